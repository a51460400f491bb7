/*
 * Ties each stored text of a list or check box to its control through dynamic Qt properties. The
 * show functions write them, and the stored_or functions compare them with the control's present
 * state to choose between the remembered text and the control's own. No signal marks a change, so
 * a user who picks another entry and then returns to the first gets the remembered text again.
 * Text boxes remember only their typing limit.
 */
#include "editors/kept_values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>

#include "vocabulary_ui/combo_selection.h"

namespace {

// Marks the entries show_stored_text adds, so that drop_stored_values can tell them from the
// list's own.
constexpr int kExtraRole = Qt::UserRole + 7;
constexpr const char* kStoredText = "zorm_stored_text";
constexpr const char* kStoredIndex = "zorm_stored_index";
constexpr const char* kStoredFlag = "zorm_stored_flag";
constexpr const char* kTypingLimit = "zorm_typing_limit";

// Room for the text the box holds, never less than the typing limit: a stored text keeps its
// length, and what the user deletes of it gives no room to type past the limit. A new length
// puts the box's text in again, which moves the cursor to the end: the user's place is put
// back.
void fit_max_length(QLineEdit* box, qsizetype length) {
    const int limit = box->property(kTypingLimit).toInt();
    // With a limit of 10, a stored text of 14 gives room for 14; cut to 12 it leaves 12, and cut
    // to 8 it leaves 10.
    const int room = int(std::max<qsizetype>(limit, length));
    if (box->maxLength() == room) return;
    const int cursor = box->cursorPosition();
    box->setMaxLength(room);
    box->setCursorPosition(cursor);
}

}  // namespace

QString without_quotes(const QString& text) {
    QString t = text;
    // Each end is tested by itself, so a quote at one end only is dropped too.
    if (t.startsWith(u'"')) t.remove(0, 1);
    if (t.endsWith(u'"')) t.chop(1);
    return t;
}

void show_stored_text(QComboBox* box, const QString& stored, const QString& lookup) {
    if (!box || (stored.isEmpty() && lookup.isEmpty())) return;
    int index = box->findText(lookup, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        // Adding to an empty list makes Qt select the new entry, which would run the box's
        // reaction before the properties below are set.
        const QSignalBlocker quiet(box);
        box->addItem(lookup);
        index = box->count() - 1;
        box->setItemData(index, true, kExtraRole);
    }
    // Both properties are set before the selection, so a reaction that asks stored_or_current
    // already gets the new text.
    box->setProperty(kStoredText, stored);
    box->setProperty(kStoredIndex, index);
    select_combo_index(box, index);
}

void limit_typing(QLineEdit* box, int limit) {
    box->setProperty(kTypingLimit, limit);
    box->setMaxLength(limit);
    // textEdited comes from the user's edits only, not from setText, so show_stored_text fits the
    // length itself.
    QObject::connect(box, &QLineEdit::textEdited, box,
                     [box](const QString& text) { fit_max_length(box, text.size()); });
}

void show_stored_text(QLineEdit* box, const QString& stored) {
    if (!box) return;
    // Room is made first, because setText cuts a text to the maximum length.
    if (box->property(kTypingLimit).isValid()) fit_max_length(box, stored.size());
    box->setText(stored);
}

QString stored_or_current(const QComboBox* box) {
    if (!box) return QString();
    const QVariant index = box->property(kStoredIndex);
    // The position is compared, not the text, so entries must keep their places while a text is
    // remembered.
    if (index.isValid() && index.toInt() == box->currentIndex())
        return box->property(kStoredText).toString();
    return box->currentText();
}

bool is_flag_on(const QString& text) {
    const QString t = without_quotes(text).trimmed();
    return t == QStringLiteral("1") || t.compare(QStringLiteral("on"), Qt::CaseInsensitive) == 0;
}

void show_stored_flag(QCheckBox* box, const QString& stored) {
    if (!box) return;
    box->setChecked(is_flag_on(stored));
    box->setProperty(kStoredFlag, stored);
}

QString stored_or_flag(const QCheckBox* box, const QString& on, const QString& off) {
    if (!box) return off;
    const QVariant stored = box->property(kStoredFlag);
    // An empty stored text counts as none. A stored "On" comes back as "On" while ticked;
    // unticked, the box gives off.
    if (stored.isValid() && !stored.toString().isEmpty() &&
        is_flag_on(stored.toString()) == box->isChecked())
        return stored.toString();
    return box->isChecked() ? on : off;
}

void drop_stored_values(QWidget* window) {
    if (!window) return;
    for (QComboBox* box : window->findChildren<QComboBox*>()) {
        // An invalid QVariant removes a dynamic property, so the isValid tests above then fail.
        box->setProperty(kStoredText, QVariant());
        box->setProperty(kStoredIndex, QVariant());
        const QSignalBlocker quiet(box);
        // Runs backwards, so that a removal does not shift the entries still to be visited.
        for (int i = box->count() - 1; i >= 0; --i)
            if (box->itemData(i, kExtraRole).toBool()) box->removeItem(i);
    }
    for (QCheckBox* box : window->findChildren<QCheckBox*>())
        box->setProperty(kStoredFlag, QVariant());
}
