#pragma once
// The main window: the program's start object and the hub every other window reaches.

#include <QMainWindow>

class QMdiArea;

class mdi_editor_patrol : public QMainWindow {
    Q_OBJECT
public:
    explicit mdi_editor_patrol(QWidget* parent = nullptr);
    ~mdi_editor_patrol() override;

    QMdiArea* mdi_area() const { return mdi_area_; }

private:
    QMdiArea* mdi_area_ = nullptr;
};
