/*
 * Gives the shell a factory that builds each toolbar button as a CandyButton and hands it back as
 * a plain QToolButton.
 */
#include "widgets_ui/install_widgets.h"

#include "shell/menus.h"
#include "shell/shell_state.h"
#include "widgets_ui/candy_button.h"
#include "widgets_ui/toolbar_buttons.h"

void install_widgets(ShellState& shell) {
    shell.hooks.make_toolbar_button = [](const ToolbarButton& b, QWidget* parent) {
        return static_cast<QToolButton*>(
            make_toolbar_candy_button(b.stored_caption, b.caption, parent));
    };
}
