#include "vocabulary/tab_captions.h"

#include "core/program.h"

const QStringList& editor_tab_captions() {
    static const QStringList table = [] {
        QStringList t(kEditorTabCaptions, QString());
        t[0] = QStringLiteral("Frequencies");
        return t;
    }();
    return table;
}

void set_tab_captions(int model_code) {
    VocabularyState& state = program_state<VocabularyState>();
    state.building_tabs = true;
    editor_tab_captions();
    state.building_tabs = false;
}

bool building_tabs() {
    return program_state<VocabularyState>().building_tabs;
}
