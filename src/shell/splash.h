#pragma once
// The splash window shown while the program starts: edition and version, on top of
// everything, closed when the start-up has finished. It never blocks and is not shown on a
// screenless platform.

#include <QPointer>
#include <QWidget>

class frm_splash : public QWidget {
    Q_OBJECT
  public:
    frm_splash(const QString& edition_name, const QString& version_text, QWidget* parent = nullptr);
};

// The splash window shown now, if any.
struct SplashState {
    QPointer<frm_splash> window;
};

struct ShellSessions;

// Shows the splash window of s, made when none is open yet.
void show_splash(const ShellSessions& s);
void close_splash(SplashState& s);
