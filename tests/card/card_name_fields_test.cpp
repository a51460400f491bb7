// Names pasted into the card windows' name boxes: a box takes only what the card's index can
// hold (its code page, no control characters), so the name written is the name shown.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <tuple>

#include "editors/frm_edit_fav.h"
#include "listfiles_ui/program_session.h"
#include "patrol_fixture.h"
#include "platform/ansi_codec.h"
#include "support/pasted_texts.h"

namespace {

class CardNameFieldsTest;

// What a field's road leaves: the box's text once pasted into, and the name the index holds.
struct Outcome {
    QString shown;
    QByteArray saved;
};

struct CardField {
    const char* name;
    // Pastes the text into the box, writes the card's index and reads the name back.
    std::function<Outcome(CardNameFieldsTest&, const QString& text)> road;
};

void PrintTo(const CardField& f, std::ostream* os) {
    *os << f.name;
}

// The name token of the index line that names the list file.
QByteArray name_in_index(const QByteArray& index, const QByteArray& file) {
    for (const QByteArray& line : index.split('\n')) {
        const QList<QByteArray> tokens = line.split('\t');
        if (tokens.value(2).startsWith(file)) return tokens.value(1);
    }
    return "(no line for " + file + ")";
}

class CardNameFieldsTest : public PatrolTest,
                           public ::testing::WithParamInterface<std::tuple<CardField, PastedText>> {
  public:
    void TearDown() override {
        list_settings().x36_edition = true;
        PatrolTest::TearDown();
    }

    // The basic panel's name of a new list.
    Outcome new_list_basic(const QString& text) {
        card_with_lists();
        open_list("card/systems.hpd", "Systems");
        auto w = open(0);
        w->Command5_Click(0);
        const QString shown = paste_into(w->Text2, text);
        w->Combo3->setCurrentIndex(0);
        w->command13_Click();
        return {shown, name_in_index(index_bytes(), "f_000003.hpd")};
    }
    // The name of a card row, in the dialog its double click opens.
    Outcome edited_row(const QString& text) {
        card_with_lists();
        auto w = open(0);
        w->ListView1->setCurrentItem(w->ListView1->topLevelItem(1));
        QString shown;
        QTimer::singleShot(0, [&] {
            if (auto* d = qobject_cast<frm_edit_fav*>(QApplication::activeModalWidget())) {
                shown = paste_into(d->Text1, text);
                d->Command1_Click(0);
            }
        });
        w->ListView1_DblClick();
        return {shown, name_in_index(index_bytes(), "f_000002.hpd")};
    }
    // The other edition's name of a new list.
    Outcome new_list_other_edition(const QString& text) {
        list_settings().x36_edition = false;
        hp_card_with_lists();
        open_list("card/list_b.hpd", "Fire");
        auto w = open2(0);
        const QString shown = paste_into(w->Text1, text);
        w->Command1_Click();
        return {shown, name_in_index(hp_index_bytes(), "favorites_000003.hpd")};
    }
    // The other edition's index editor, its row's name updated and the index saved.
    Outcome index_editor_other_edition(const QString& text) {
        list_settings().x36_edition = false;
        hp_card_with_lists();
        auto w = open2(2);
        w->ListView1->setCurrentItem(w->ListView1->topLevelItem(0));
        w->ListView1_Click();
        const QString shown = paste_into(w->Text2, text);
        w->Command7_Click();
        prompts.answer(MsgAnswer::Yes);
        w->Command6_Click(1);
        return {shown, name_in_index(hp_index_bytes(), "favorites_000002.hpd")};
    }
};

const CardField kFields[] = {
    {"NewListBasicPanel", &CardNameFieldsTest::new_list_basic},
    {"EditedRow", &CardNameFieldsTest::edited_row},
    {"NewListOtherEdition", &CardNameFieldsTest::new_list_other_edition},
    {"IndexEditorOtherEdition", &CardNameFieldsTest::index_editor_other_edition},
};

TEST_P(CardNameFieldsTest, TheBoxShowsWhatTheIndexHolds) {
    const auto& [field, pasted] = GetParam();
    const Outcome out = field.road(*this, pasted.text);
    EXPECT_EQ(out.shown, pasted.shown);
    EXPECT_EQ(out.saved, encode_ansi(pasted.shown));
    EXPECT_EQ(decode_ansi(out.saved), out.shown);
}

INSTANTIATE_TEST_SUITE_P(EveryCardNameField, CardNameFieldsTest,
                         ::testing::Combine(::testing::ValuesIn(kFields),
                                            ::testing::ValuesIn(kPastedTexts)),
                         field_and_text_name<CardField>);

}  // namespace
