#include "print_ui/install_print.h"

#include "print_ui/html_export.h"
#include "shell/menus.h"

void install_print() {
    register_command(QStringLiteral("mnu_ex_csv1"), QStringLiteral("Create HTML of Group"),
                     [](int) { create_html_of_group(); });
}
