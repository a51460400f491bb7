// The window's half of "Import": the selection handed to the import command, and what the
// command changed shown again.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "rr/import_ui/frm_import_rr.h"
#include "rr/import_ui/import_busy_scope.h"
#include "rr/import_ui/import_filter_pages.h"
#include "rr/import_ui/import_option_pages.h"
#include "rr/import_ui/import_window_state.h"

namespace {

// The hourglass for as long as the import runs, whichever way it ends.
class WaitCursor {
  public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

ImportSelection FrmImportRR::import_selection() const {
    ImportSelection s;
    s.TV1 = &TV1;
    s.tv2 = &tv2;
    s.ListView1 = ListView1;
    s.ListView2 = ListView2;
    s.ListView3 = ListView3;
    s.ListView4 = ListView4;
    s.ListView5 = ListView5;
    s.List2 = List2;
    s.view_type = import_mode();
    s.selected_sid = import_rr_system_id();
    const CascadeSelection chosen = cascade->selection();
    s.CboSystem = chosen.system_text;
    s.CboCounty = chosen.county_text;
    for (size_t i = 0; i < Label2.size(); ++i) s.Label2[i] = Label2[i]->text();
    s.Label20 = Label20->text();
    for (size_t i = 0; i < Label10.size(); ++i) s.Label10[i] = Label10[i]->text();
    for (size_t i = 0; i < Label21.size(); ++i) {
        s.Label21[i] = Label21[i]->text();
        s.Label22[i] = Label22[i]->text();
        s.Label23[i] = Label23[i]->text();
    }
    for (size_t i = 0; i < Label24.size(); ++i) s.Label24[i] = Label24[i]->text();
    for (size_t i = 0; i < option1.size(); ++i)
        if (option1[i]->isChecked()) s.option1 = int(i);
    s.Text1 = Text1->text();
    s.Text10 = Text10->text();
    for (size_t i = 0; i < check8.size(); ++i) s.check8[i] = check8[i]->isChecked();
    s.Check12 = talkgroup_kinds->kinds();
    s.Check2 = Check2->isChecked();
    s.Check3 = Check3->isChecked();
    s.Check5 = Check5->isChecked();
    s.Check7 = Check7->isChecked();
    s.Check9 = Check9->isChecked();
    s.Combo2 = untagged->tags();
    for (size_t i = 0; i < Check13.size(); ++i) {
        s.Check13[i] = Check13[i]->isChecked();
        s.Combo3[i] = Combo3[i]->currentText();
        s.Combo4[i] = Combo4[i]->currentText();
        s.Combo5[i] = Combo5[i]->currentText();
    }
    return s;
}

void FrmImportRR::apply_import(const ImportSelection& s) {
    ListView1 = s.ListView1;
    ListView2 = s.ListView2;
    ListView3 = s.ListView3;
    ListView4 = s.ListView4;
    Text1->setText(s.Text1);
    Text10->setText(s.Text10);
    check8[3]->setChecked(s.check8[3]);
    Check2->setChecked(s.Check2);
    Label2[4]->setText(s.Label2[4]);
}

void FrmImportRR::Command2_Click() {
    if (busy()) return;
    // The import command belongs to the record builders; without them the button does nothing.
    const auto& command = sessions_.state.hooks.Command2_Click;
    if (!command) return;
    // One import at a time: the county lookup of a site lets events run while it waits.
    const ImportBusyScope busy(this);
    const WaitCursor wait;
    set_status(QStringLiteral("Wait processing data"));
    ImportSelection s = import_selection();
    command(s);
    apply_import(s);
    set_status(QStringLiteral("Done"));
}
