/*
 * Cleans names and tags for the import's record lines and prepares the selection its builders
 * read. Service texts go through service_name or record_field, while a custom system name takes
 * its own route. create_systekst and sync_listviews change the selection in place, so checked rows
 * are worth counting only after the marks are copied.
 */
#include "rr/builder/import_helpers.h"

#include "checks/text_cleaners.h"
#include "core/csv_fields.h"
#include "platform/ansi_codec.h"
#include "rr/builder/builder_state.h"
#include "rr/import/import_columns.h"

QString service_name(const QString& text) {
    QString t = text;
    // Decoded first, so a doubly encoded "&amp;quot;" becomes "&quot;" here and "'" on the next
    // line.
    t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    t.replace(QStringLiteral("&quot;"), QStringLiteral("'"));
    t.replace(u'"', u'\'');
    return clean_name(t);
}

QString filter_sp(const QString& invoer) {
    return service_name(invoer).replace(u',', u';');
}

QString record_field(const QString& text) {
    return imported_field_text(text);
}

QString system_name_field(const ImportSelection& s, const QString& name) {
    if (s.option1 == 2) return to_field_text(name);
    return record_field(name);
}

namespace {

QString squeezed_name(const QString& text, int tag_width) {
    QString t = text;
    t.remove(u' ');
    return t.left(tag_width);
}

}  // namespace

void create_systekst(RrBuilderState& b, ImportSelection& s, int tag_width) {
    QString& name = b.import_system_name;
    // Cleared first, so an option1 other than 1 or 2 leaves the name empty.
    name.clear();
    if (s.option1 == 1) {
        s.Text1 = squeezed_name(s.Text1, tag_width);
        name = s.Text1;
    } else if (s.option1 == 2) {
        s.Text1 = squeezed_name(s.Text1, tag_width);
        s.Text10 = clean_name(s.Text10).left(tag_width);
        name = s.Text10;
    }
}

void sync_listviews(ImportSelection& s) {
    // Old marks go first, because the loops below only set marks and clear none.
    s.ListView1.uncheck_all();
    s.ListView2.uncheck_all();
    s.ListView3.uncheck_all();
    s.ListView4.uncheck_all();
    const auto check = [](DataList& list, const QString& key) {
        list.set_checked(list.row_of(key), true);
    };
    if (s.view_type == 0) {
        if (s.TV1)
            s.TV1->for_each([&](const TreeNode* n) {
                if (!n->checked) return;
                // One tree feeds both lists, so a checked node's key is looked up in each.
                check(s.ListView2, n->key);
                check(s.ListView4, n->key);
            });
        if (s.tv2)
            s.tv2->for_each([&](const TreeNode* n) {
                if (n->checked) check(s.ListView1, n->key);
            });
    } else if (s.TV1) {
        s.TV1->for_each([&](const TreeNode* n) {
            if (n->checked) check(s.ListView3, n->key);
        });
    }
}

QString tag_case(const ImportSelection& s, const QString& tag) {
    return s.Check7 ? upper_in_code_page(tag) : tag;
}

int count_checked_listitems(const DataList& list) {
    int n = 0;
    for (int i = 0; i < list.count(); ++i)
        if (list.row(i).checked) ++n;
    return n;
}

QString conventional_tag(const ImportSelection& s, int row, int width) {
    QString desc = s.ListView3.text(row, lv3::kDescription);
    // With width 16, "County Fire Dispatch" loses its spaces and ends as "CountyFireDispat";
    // without Check3 it ends as "County Fire Disp".
    if (s.Check3 && desc.size() > width) desc.remove(u' ');
    QString tag = s.ListView3.text(row, lv3::kDisplay);
    // An empty display tag falls back to the description even when Check5 is set.
    if (tag.isEmpty() || !s.Check5) tag = desc;
    tag = tag.left(width);
    return service_name(tag_case(s, tag));
}
