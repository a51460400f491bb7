#pragma once
// The favorites-list editor: the settings of one open list (its FavListEntry in
// fav_list_table): the list's name, GPS location control, quick key and number tag, with its
// file name and paths shown. The main window fills it (show_fav_list) and every commit of the
// open editors runs its store step (Command1_Click).
//
// The store step writes only into the entry the window was filled for, and only what the
// user changed there: a list merely shown, or an entry the window does not hold, is never
// written, and the monitor column is never touched.

#include <QWidget>

#include "editors/editor_sessions.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frm_mdi_favedit : public QWidget {
    Q_OBJECT
  public:
    explicit frm_mdi_favedit(const EditorSessions& sessions, QWidget* parent = nullptr);

    QLabel* Label3 = nullptr;  // list number and in-use flag
    QLineEdit* txt_filename = nullptr;
    QLineEdit* txt_longfilename = nullptr;
    QLineEdit* txt_longnamescanner = nullptr;
    QLineEdit* txt_sysname = nullptr;  // "Favorite Tag:"
    QLabel* Label2 = nullptr;          // the tag's character count
    QCheckBox* Check1 = nullptr;       // GPS control "Enabled"
    QComboBox* cmb_qkey = nullptr;
    QLineEdit* txt_numtag = nullptr;
    QPushButton* Command1 = nullptr;  // "save", never shown

    // Entry list of fav_list_table into the window.
    void show_fav_list(int list);
    // The list's file fields anew, when it is the list shown (after Save As); what the user
    // typed in the other fields stays.
    void show_list_file(int list);
    // Stores the window into entry edit_fav_list, when that is the entry it was filled for.
    void Command1_Click();
    void cmb_qkey_Click();  // the list's quick key chosen: into its record

    // The entry the window was last filled for; -1 before the first.
    int filled_list() const { return filled_list_; }

  private:
    // The sessions the window reads and changes, given when it is made.
    EditorSessions sessions_;
    void user_changed();

    int filled_list_ = -1;
    bool filling_ = false;
    bool changed_ = false;
};

// The window of s.family, created given s and put into the main window on first use.
frm_mdi_favedit& fav_editor(const EditorSessions& s);
