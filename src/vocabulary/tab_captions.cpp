/*
 * Builds the fixed list of editor tab captions once, on first use.
 */
#include "vocabulary/tab_captions.h"

const QStringList& editor_tab_captions() {
    static const QStringList table = [] {
        QStringList t(kEditorTabCaptions, QString());
        t[0] = QStringLiteral("Frequencies");
        return t;
    }();
    return table;
}
