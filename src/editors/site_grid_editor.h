#pragma once
// The text editor laid over one cell of the site-frequency grid: opened by a double click,
// F2, Enter or typing, it commits on Enter, Tab or leaving it and cancels on Escape. The
// owner decides what a committed text becomes; a text it refuses on Enter or Tab stays in the
// box to be mended.

#include <QObject>
#include <functional>

class FlexGridView;
class QLineEdit;

class SiteGridEditor : public QObject {
    Q_OBJECT
  public:
    // commit(row, column, text) runs for every committed edit; false: the text was refused.
    SiteGridEditor(FlexGridView* view, std::function<bool(int, int, const QString&)> commit);

    // Opens on the current cell: typed replaces its text, else the cell's text is edited.
    void open(const QString& typed, bool replace);
    // With commit, a refused text keeps the box open when keep_refused is set.
    void close(bool commit, bool keep_refused = false);
    QLineEdit* box() const { return box_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    FlexGridView* view_;
    QLineEdit* box_;
    std::function<bool(int, int, const QString&)> commit_;
    int row_ = 0;
    int col_ = 0;
};
