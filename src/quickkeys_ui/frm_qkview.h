#pragma once
// The quick-key layout window: ten keys of a page, one list each beside the list of objects
// without a key, rearranged by dragging entries between the lists.

#include <QDialog>
#include <QListWidget>
#include <array>
#include <memory>

#include "quickkeys/quick_key_layout.h"

class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class frm_qkview;
class SettingsStore;
struct ListSession;

// One of the eleven lists: it starts and takes the window's drags, several entries at once.
class QuickKeyList : public QListWidget {
    Q_OBJECT
  public:
    QuickKeyList(frm_qkview* owner, int index, QWidget* parent);

  protected:
    void startDrag(Qt::DropActions supported) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    frm_qkview* owner_;
    int index_;
};

class frm_qkview : public QDialog {
    Q_OBJECT
  public:
    // The layouts are those of list's store; the window's size and place are kept in settings.
    frm_qkview(ListSession& list, SettingsStore& settings, QWidget* parent = nullptr);
    ~frm_qkview() override;

    QComboBox* Combo1 = nullptr;
    std::array<QRadioButton*, 10> Option1{};
    std::array<QLabel*, 11> Label1{};
    std::array<QuickKeyList*, 11> ListView1{};
    QFrame* Picture2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Command3 = nullptr;  // Cancel
    QPushButton* Command1 = nullptr;  // Ok
    std::array<QFrame*, 2> rules{};

    int drag_source = 0;
    QuickKeyEditor& editor() { return *editor_; }

    void Combo1_Click();                     // the layout chosen: its keys and lists shown
    void Option1_Click(int index);           // the page of keys "0 - 9", "10 - 19" ...
    void ListView1_OLEStartDrag(int index);  // a drag starts from key list index
    void ListView1_OLEDragDrop(int index);   // the dragged entries moved into key list index
    void ListView1_Click(int index);         // the entry clicked shown in full
    void Command1_Click();                   // "Ok": the layout kept
    void Command3_Click();                   // "Cancel"

    // Every closing ("Ok", "Cancel", the close box, Escape) comes through here.
    void done(int result) override;

  private:
    // The least size the window is drawn at, in twips.
    static constexpr int kMinWidth = 9330;
    static constexpr int kMinHeight = 8000;

    // frm_qkview_layout.cpp: the controls, in rows over the lists' grid.
    void build_layout();
    void build_lists(QGridLayout* grid);
    QWidget* build_foot();
    void show_lists();
    void show_list(int index);
    void set_key_captions();
    void Form_QueryUnload();

    SettingsStore& settings_;
    std::unique_ptr<QuickKeyEditor> editor_;
    bool place_saved_ = false;
};
