#pragma once
// A box holding a folder's or a file's path. A path longer than the box shows its start and
// its end with "…" between them while the box is not being edited, instead of only its end;
// being edited, the box shows it whole and scrolls as any box. The whole path is the box's
// text and its tool tip.

#include <QLineEdit>

class PathBox : public QLineEdit {
  public:
    explicit PathBox(const QString& path, QWidget* parent = nullptr);

    // What the box shows of its text now.
    QString shown_text() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The room the text is drawn in.
    QRect text_rect() const;
};
