/*
 * Gathers the state of the import window's controls and lists into one ImportSelection for an
 * import to work on, then puts the parts it may have changed back into the window. Reading covers
 * far more than writing back, so a change to any other field of the selection does not reach the
 * window.
 */
#include "rr/import_ui/import_selection_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "rr/import/import_view_data.h"
#include "rr/import_ui/import_cascade.h"
#include "rr/import_ui/import_controls.h"
#include "rr/import_ui/import_filter_pages.h"
#include "rr/import_ui/import_option_pages.h"

ImportSelection read_import_selection(const ImportControls& c, const ImportLists& lists,
                                      const ImportProgress& progress) {
    ImportSelection s;
    // The trees are handed over by address, so lists must outlive the selection. That is also why
    // show_import_result has no trees to put back.
    s.TV1 = &lists.TV1;
    s.tv2 = &lists.tv2;
    s.ListView1 = lists.ListView1;
    s.ListView2 = lists.ListView2;
    s.ListView3 = lists.ListView3;
    s.ListView4 = lists.ListView4;
    s.ListView5 = lists.ListView5;
    s.List2 = lists.List2;
    s.view_type = progress.view_type;
    s.selected_sid = progress.selected_sid;
    const CascadeSelection chosen = c.cascade->selection();
    s.CboSystem = chosen.system_text;
    s.CboCounty = chosen.county_text;
    for (size_t i = 0; i < c.Label2.size(); ++i) s.Label2[i] = c.Label2[i]->text();
    s.Label20 = c.Label20->text();
    for (size_t i = 0; i < c.Label10.size(); ++i) s.Label10[i] = c.Label10[i]->text();
    for (size_t i = 0; i < c.Label21.size(); ++i) {
        s.Label21[i] = c.Label21[i]->text();
        s.Label22[i] = c.Label22[i]->text();
        s.Label23[i] = c.Label23[i]->text();
    }
    for (size_t i = 0; i < c.Label24.size(); ++i) s.Label24[i] = c.Label24[i]->text();
    // With none checked, option1 keeps the value ImportSelection starts with; if several were
    // checked, the highest index would win.
    for (size_t i = 0; i < c.option1.size(); ++i)
        if (c.option1[i]->isChecked()) s.option1 = int(i);
    s.Text1 = c.Text1->text();
    s.Text10 = c.Text10->text();
    for (size_t i = 0; i < c.check8.size(); ++i) s.check8[i] = c.check8[i]->isChecked();
    s.Check12 = c.talkgroup_kinds->kinds();
    s.Check2 = c.Check2->isChecked();
    s.Check3 = c.Check3->isChecked();
    s.Check5 = c.Check5->isChecked();
    s.Check7 = c.Check7->isChecked();
    s.Check9 = c.Check9->isChecked();
    // These are service tag ids, 0 for none, whereas the LED rows below pass the words shown in
    // their combo boxes.
    s.Combo2 = c.untagged->tags();
    for (size_t i = 0; i < c.Check13.size(); ++i) {
        s.Check13[i] = c.Check13[i]->isChecked();
        s.Combo3[i] = c.Combo3[i]->currentText();
        s.Combo4[i] = c.Combo4[i]->currentText();
        s.Combo5[i] = c.Combo5[i]->currentText();
    }
    return s;
}

// ListView5 and List2 are read but not put back. Setting a text or a tick that differs from the
// present one emits the control's change signals, so connected handlers run here too.
void show_import_result(const ImportControls& c, ImportLists& lists, const ImportSelection& s) {
    lists.ListView1 = s.ListView1;
    lists.ListView2 = s.ListView2;
    lists.ListView3 = s.ListView3;
    lists.ListView4 = s.ListView4;
    c.Text1->setText(s.Text1);
    c.Text10->setText(s.Text10);
    c.check8[3]->setChecked(s.check8[3]);
    c.Check2->setChecked(s.Check2);
    c.Label2[4]->setText(s.Label2[4]);
}
