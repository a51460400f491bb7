// The name of the bank an import fills, from the "Bank Name:" choice, and the bank list shown
// again with it.

#include "checks/text_cleaners.h"
#include "rr/other_models/builders.h"

namespace {

struct BankNameRule {
    bool semicolons;    // "," becomes ";" in an agency or county name
    bool apply_bnames;  // the bank editor shows the names again
};

void rebuild_bank_list(ImportContext& c) {
    ImportSelection& s = c.s;
    const int chosen = s.Combo7;
    s.Combo7_items.clear();
    for (int i = 0; i < c.m.num_banks; ++i) {
        // Banks past the table's end have no name to show and are left out.
        if (!c.t.bank_names.inside({i})) break;
        s.Combo7_items << QStringLiteral("Bank ") + QString::number(s.bank_number_offset + i) +
                              QStringLiteral(": ") + c.t.bank_names.at({i});
    }
    s.Combo7 = chosen < s.Combo7_items.size() ? chosen : -1;
}

void name_bank(ImportContext& c, const QString& name) {
    c.t.bank_names.set({c.s.Combo7}, name);
}

void set_bank_name(ImportContext& c, const BankNameRule& rule) {
    ImportSelection& s = c.s;
    auto show_again = [&] {
        if (rule.apply_bnames) c.w.call(EditorMember::apply_bnames);
        rebuild_bank_list(c);
    };
    if (s.option1 == 1) {
        s.Text1.remove(u' ');
        if (rule.semicolons) s.Text1.replace(u',', u';');
        s.Text1 = s.Text1.left(c.m.tag_width);
        name_bank(c, s.Text1);
        show_again();
    }
    if (s.option1 != 2) return;
    s.Text10 = clean_name(s.Text10).left(c.m.tag_width);
    name_bank(c, s.Text10);
    show_again();
}

}  // namespace

void banknames96(ImportContext& c) {
    set_bank_name(c, {false, true});
}
void banknames1030(ImportContext& c) {
    set_bank_name(c, {false, true});
}
void banknames250(ImportContext& c) {
    set_bank_name(c, {true, false});
}
