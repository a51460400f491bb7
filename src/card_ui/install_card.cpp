#include "card_ui/install_card.h"

#include <QPointer>

#include "card_ui/frm_patrol.h"
#include "card_ui/frm_patrol2.h"
#include "card_ui/frm_system_saver.h"
#include "card_ui/frm_system_selector.h"
#include "card_ui/system_importer_window.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/windows.h"

namespace {

template <typename Window>
void unload_card_window(QPointer<Window>& slot) {
    if (!slot) return;
    slot->close();
    delete slot.data();
}

// Each opening makes the window afresh (make, given the main window as its parent); it is
// deleted when it closes.
template <typename Window, typename Make>
void show_card_window(QPointer<Window>& slot, bool modal, const Make& make) {
    unload_card_window(slot);
    Window* w = make(main_window());
    w->setAttribute(Qt::WA_DeleteOnClose);
    slot = w;
    if (modal)
        w->exec();
    else
        w->show();
}

// The window's handler over its slot, made by make.
template <typename Window, typename Make>
WindowHandler card_window(QPointer<Window>& slot, Make make) {
    return {[&slot, make](bool modal) { show_card_window(slot, modal, make); },
            [&slot] { unload_card_window(slot); }};
}

}  // namespace

void install_card(const CardSessions& s, CardWindows& windows) {
    register_window(QStringLiteral("frm_patrol"),
                    card_window(windows.patrol, [s](QWidget* p) { return new frm_patrol(s, p); }));
    register_window(QStringLiteral("frm_patrol2"), card_window(windows.patrol2, [s](QWidget* p) {
                        return new frm_patrol2(s, p);
                    }));
    install_system_importer(s.list, s.shell, windows.importer);
    register_window(QStringLiteral("frm_system_saver"), card_window(windows.saver, [s](QWidget* p) {
                        return new frm_system_saver(s.list, s.card, p);
                    }));
    register_window(QStringLiteral("frm_system_selector"),
                    card_window(windows.selector,
                                [s](QWidget* p) { return new frm_system_selector(s.list, p); }));
}
