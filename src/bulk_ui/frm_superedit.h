#pragma once
// The bulk channel editor: the conventional channels or talkgroups of one system (or of all)
// in a list with check boxes, ten setting rows, and the apply of the enabled rows to the
// ticked channels' lines in their department files.

#include <QDialog>
#include <map>

#include "platform/node_tree.h"

struct ListSession;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;

class frm_superedit : public QDialog {
    Q_OBJECT
  public:
    // The channels are those of list's store and its department files.
    explicit frm_superedit(ListSession& list, QWidget* parent = nullptr);

    QRadioButton* Option2[2] = {};
    QComboBox* Combo1 = nullptr;
    QTreeWidget* ListView3 = nullptr;
    QPushButton* Command2[2] = {};
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    std::map<int, QCheckBox*> check1;
    std::map<int, QComboBox*> cmb_s;
    NodeTree TreeView1;  // conventional channels
    NodeTree TreeView2;  // talkgroups

    // The browser's channel and talkgroup records into TreeView1 and TreeView2.
    void Command8_Click();
    // The systems of the kind ("csystem", "tsystem") into "Select System:".
    void vul_list(const QString& kind);
    void define_combos();
    void Combo1_Click();             // "Select System:": the system's channels into the list
    void Option2_Click(int index);   // "Conv. frequencies" (0) or "TalkGroups" (1)
    void Command2_Click(int index);  // "Select All" (0), "UnSelect All" (1)
    void Command3_Click();           // "Apply Settings To Selected Channels"
    void Command4_Click();           // "Close"

  private:
    ListSession& list_;

    void set_columns(const QString& value_header, const QString& place_header);
    void fill_row4(bool talkgroups);
};
