#pragma once
// The members of the other models' editor windows that the builders reach, one constant each,
// under the name the window gives it. EditorMembers takes no other name, so a builder cannot
// reach a member that is not listed here, and the binding test sees every member a builder
// may use.

#include <QString>

enum class EditorMember : int {
    // The bank editor (the work form of the bank models), by bank b:
    convgrid,   // channel grid of bank b; element 0 is the department editor's
    trunkgrid,  // talkgroup grid of bank b; element 0 is the department editor's
    cmb_type,   // system type of bank b (combo box)
    cm_afs,     // EDACS ID form of bank b (combo box)
    cm_b0,      // fleet-map block sizes 0 to 7 of bank b (combo boxes)
    cm_b1,
    cm_b2,
    cm_b3,
    cm_b4,
    cm_b5,
    cm_b6,
    cm_b7,
    cm_step,       // step of band-plan row r, at b * 10 + r (combo box)
    opt_3600,      // option buttons of bank b, at b * 10 + n
    opt_9600,      //
    opt_splint,    //
    txt_fr,        // base of band-plan row r, at b * 10 + r (text box)
    txt_off,       // offset of band-plan row r, at b * 10 + r (text box)
    chk_cc,        // bank b holds control channels (check box)
    leeg_status,   // procedure after a site's frequencies are written
    apply_bnames,  // procedure that shows the bank names again
    // The work form of the models that keep their systems in a tree:
    TreeView1,
    // The work form of the models that finish an import on a timer: its Enabled value.
    Timer1,
    // The main window of the model with system, talkgroup and channel grids:
    tsgrid,           // trunk-system grid
    tgrid1,           // talkgroup grid
    grid1,            // channel grid
    qtext,            // name of scan list k - 9 (text box)
    Check2,           // scan list k + 1 in use (check box)
    Command11_Click,  // procedure taking one Integer (called with 4 after scan-list names)
    maak_tscombo,     // procedure that refills the trunk-system list
    count_objects,    // procedure that counts the window's objects after an import
    // The main window of model 95:
    apply_bn_Click,  // procedure that applies the bank names
};
inline constexpr int kEditorMemberCount = int(EditorMember::apply_bn_Click) + 1;

// The name the window gives the member ("convgrid", "Command11_Click").
QString editor_member_name(EditorMember member);

// Fleet-map block combo k, 0 to 7.
EditorMember cm_b(int k);
