#pragma once
// The splash window shown while the program starts: edition and version, on top of
// everything, closed when the start-up has finished. It never blocks and is not shown on a
// screenless platform.

#include <QWidget>

class frm_splash : public QWidget {
    Q_OBJECT
  public:
    explicit frm_splash(QWidget* parent = nullptr);
};

void show_splash();
void close_splash();
