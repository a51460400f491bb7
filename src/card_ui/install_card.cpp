/*
 * Registers the factories of four card windows under their names, leaves the importer to an
 * installer of its own, and makes list saves from the File menu take the card's save lock.
 */
#include "card_ui/install_card.h"

#include "card/card_locator.h"
#include "card/card_write_lock.h"
#include "card_ui/frm_patrol.h"
#include "card_ui/frm_patrol2.h"
#include "card_ui/frm_system_saver.h"
#include "card_ui/frm_system_selector.h"
#include "card_ui/system_importer_window.h"
#include "listfiles/list_session.h"
#include "shell/fresh_window.h"

void install_card(const CardSessions& s, CardWindows& windows) {
    // A list saved onto a card from the File menu waits for the card's writes as they wait for
    // each other.
    s.list.files.hooks.card_lock = [&card = s.card](const QString& path, const auto& waiting) {
        // card is captured by reference and the hook is kept after install_card returns, so the
        // card session must outlive the list session's hooks.
        return card_save_lock(card.write_lock_held, card.file_menu_saves, path, waiting);
    };
    // The factories copy s, so they can open a window long after this call without the caller's
    // object.
    register_window(
        s.windows, QStringLiteral("frm_patrol"),
        fresh_window(s.shell, windows.patrol, [s](QWidget* p) { return new frm_patrol(s, p); }));
    register_window(
        s.windows, QStringLiteral("frm_patrol2"),
        fresh_window(s.shell, windows.patrol2, [s](QWidget* p) { return new frm_patrol2(s, p); }));
    install_system_importer(s.list, s.shell, s.windows, s.commands, windows.importer);
    register_window(s.windows, QStringLiteral("frm_system_saver"),
                    fresh_window(s.shell, windows.saver, [s](QWidget* p) {
                        return new frm_system_saver(s.list, s.card, p);
                    }));
    register_window(s.windows, QStringLiteral("frm_system_selector"),
                    fresh_window(s.shell, windows.selector,
                                 [s](QWidget* p) { return new frm_system_selector(s.list, p); }));
}
