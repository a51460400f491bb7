#pragma once
// A set of on-screen keys of a virtual-control window (keybie, marker_click): push buttons in
// one button group whose ids are the keys' indices. A key's name stays what the key mapping
// takes ("t", "u"); its caption may differ (arrows for the knob keys, the scanner's own texts
// on the soft keys). The keys take no keyboard focus, as the pictures they stand for did.

#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QPushButton;
class QWidget;

class KeyPanel : public QObject {
    Q_OBJECT
  public:
    // One key per name, in index order; parent holds them (the caller lays them out).
    KeyPanel(const QStringList& names, QWidget* parent, const QString& array_name);

    QPushButton* key(int index) const;
    int count() const { return static_cast<int>(keys_.size()); }
    QButtonGroup* group() const { return group_; }
    QString caption(int index) const;
    void set_caption(int index, const QString& caption);

  Q_SIGNALS:
    // The index of the clicked key.
    void clicked(int index);

  private:
    QButtonGroup* group_ = nullptr;
    std::vector<QPushButton*> keys_;
};
