#include <gtest/gtest.h>

#include "editors/frm_mdi_editor.h"
#include "editors/frm_mdi_siteedit.h"
#include "editors/frm_mdi_systemedit.h"
#include "editors_fixture.h"
#include "listfiles_ui/program_session.h"
#include "shell/windows.h"

class QuickKeyLabelTest : public EditorTest {};

// Each editor's quick-key label opens the layout window as the Setup menu does, so the
// editor's own key is in the store before the window reads it and no editor stores an old key
// over the window's afterwards.
TEST_F(QuickKeyLabelTest, EachLabelStoresTheEditorsBeforeAndResetsAfter) {
    QStringList calls;
    store().hooks.commit_all = [&] { calls << "commit all"; };
    store().hooks.goto_def = [&] { calls << "goto_def"; };
    register_window(QStringLiteral("frm_qkview"),
                    {[&](bool modal) { calls << (modal ? "modal" : "modeless"); }, {}});
    const QStringList once{"commit all", "modal", "goto_def"};

    system_editor().Label1_Click(21);
    EXPECT_EQ(calls, once);
    calls.clear();
    site_editor().Label1_Click(10);
    EXPECT_EQ(calls, once);
    calls.clear();
    dept_editor().qk_label_Click(0);
    EXPECT_EQ(calls, once);

    calls.clear();
    system_editor().Label1_Click(20);
    site_editor().Label1_Click(9);
    dept_editor().qk_label_Click(1);
    EXPECT_TRUE(calls.isEmpty());
}
