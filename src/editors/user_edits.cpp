/*
 * Connects one callback to the user-driven signals of the input widgets that exist below a window
 * at the time of the call; widgets added later are not covered. With the window as context, the
 * connections end when it is destroyed.
 */
#include "editors/user_edits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

void on_user_edits(QWidget* window, const std::function<void()>& mark) {
    if (!window) return;
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        // A list's own text box reports through its list.
        if (!qobject_cast<QComboBox*>(box->parentWidget()))
            QObject::connect(box, &QLineEdit::textEdited, window, [mark] { mark(); });
    for (QCheckBox* box : window->findChildren<QCheckBox*>())
        QObject::connect(box, &QCheckBox::clicked, window, [mark] { mark(); });
    for (QComboBox* box : window->findChildren<QComboBox*>())
        QObject::connect(box, &QComboBox::activated, window, [mark] { mark(); });
}
