// Names pasted into the editors' name boxes: a box takes only what the list file can hold
// (its code page, no control characters), so the name saved is the name shown.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <functional>

#include "app_fixture.h"
#include "editors/frm_mdi_favedit.h"
#include "editors/frm_mdi_siteedit.h"
#include "editors/frm_mdi_systemedit.h"
#include "listfiles/file_menu.h"
#include "listfiles/hpi_file.h"
#include "listfiles/list_document.h"
#include "listfiles_ui/program_session.h"
#include "platform/ansi_codec.h"
#include "support/pasted_texts.h"

namespace {

struct NameField {
    const char* name;
    const char* node;  // the browser node whose editor holds the box
    std::function<QLineEdit*()> box;
    // Where the saved name lies, from the list file's path.
    std::function<QByteArray(const QString& list_path)> saved;
};

// The name token of the list file's first line that starts with tag and a tab.
QByteArray list_token(const QString& path, const QByteArray& tag) {
    for (const QByteArray& line : read_bytes(path).split('\n'))
        if (line.startsWith(tag + '\t')) return line.split('\t').value(3);
    return "(no " + tag + " line)";
}

const NameField kFields[] = {
    {"SystemName", "SYS-001", [] { return system_editor().txt_sysname; },
     [](const QString& path) { return list_token(path, "Conventional"); }},
    {"SiteName", "SIT-002-001", [] { return site_editor().txt_sysname; },
     [](const QString& path) { return list_token(path, "Site"); }},
    {"DepartmentName", "GRP-999-001-000", [] { return dept_editor().grp_text_box; },
     [](const QString& path) { return list_token(path, "C-Group"); }},
    // The list's own name is kept in the list's settings file, one column a line.
    {"FavoritesListName", "FAV-001", [] { return fav_editor().txt_sysname; },
     [](const QString& path) {
         return read_bytes(hpi_path(path)).split('\n').value(3).chopped(1);
     }},
};

void PrintTo(const NameField& f, std::ostream* os) {
    *os << f.name;
}

using Case = std::tuple<NameField, PastedText>;

class NameFieldsTest : public AppTest, public ::testing::WithParamInterface<Case> {};

TEST_P(NameFieldsTest, TheBoxShowsWhatTheSavedFileHolds) {
    const auto& [field, pasted] = GetParam();
    const QString path = open_fixture_list();
    click(QString::fromLatin1(field.node));
    QLineEdit* box = field.box();
    ASSERT_TRUE(box->isVisible());
    box->setFocus();
    box->selectAll();
    QApplication::clipboard()->setText(pasted.text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    const QString shown = box->text();
    EXPECT_EQ(shown, pasted.shown);

    click("SYS-002");  // the edit is stored as the user leaves it
    ASSERT_TRUE(file_save_list(document()));
    const QByteArray saved = field.saved(path);
    EXPECT_EQ(saved, encode_ansi(pasted.shown));
    EXPECT_EQ(decode_ansi(saved), shown);
}

INSTANTIATE_TEST_SUITE_P(EveryNameField, NameFieldsTest,
                         ::testing::Combine(::testing::ValuesIn(kFields),
                                            ::testing::ValuesIn(kPastedTexts)),
                         field_and_text_name<NameField>);

}  // namespace
