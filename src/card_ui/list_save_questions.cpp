/*
 * Guards a save onto the card with message boxes, giving back a list number or a yes only when the
 * save may go ahead.
 */
#include "card_ui/list_save_questions.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/prompter.h"

std::optional<int> list_to_overwrite(const QComboBox* lists) {
    // An empty box has the current index -1 too, so a card without lists ends here.
    if (lists->currentIndex() < 0) {
        msg_box(QStringLiteral("Please select a favorite file."));
        return std::nullopt;
    }
    if (msg_box(QStringLiteral("Warning, data in existing Favorite List will be lost, Continue?"),
                MsgButtons::YesNo) != MsgAnswer::Yes) {
        beep();
        return std::nullopt;
    }
    return lists->itemData(lists->currentIndex()).toInt();
}

bool new_list_named(const QLineEdit* name) {
    if (!name->text().isEmpty()) return true;
    msg_box(QStringLiteral("Please enter a name for the new Favorite List"));
    return false;
}
