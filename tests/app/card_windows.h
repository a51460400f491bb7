#pragma once
// The card windows of the running program as the road tests play them: a memory card that is
// a folder of the test's, and an item of the scanner menu whose modal card window is played
// once it has found the card.

#include <QPointer>
#include <functional>

#include "app_fixture.h"
#include "card/card_fixture.h"
#include "card_ui/frm_patrol.h"
#include "shell/menus.h"

// Runs item of the scanner menu; the card window it shows modally is played by press once the
// card is detected, and must have finished its closing steps.
inline void run_card_window(const QString& item, const std::function<void(frm_patrol&)>& press) {
    const QString menu = QStringLiteral("mnu_scanner_misc");
    bool opened = false;
    const bool pressed = play_modal<frm_patrol>(
        [&] { opened = run_command(menu, item, menu_index(menu, item)); },
        [](frm_patrol& w) { return w.scanner_detected(); },
        [&](frm_patrol& w) {
            QPointer<frm_patrol> shown(&w);
            press(w);
            EXPECT_TRUE(shown && shown->closing_done()) << "the card window is still open";
            if (shown) shown->close();
        });
    ASSERT_TRUE(opened) << item.toStdString();
    ASSERT_TRUE(pressed) << item.toStdString() << " showed no card window that found the card";
}

// Base with the program's card locator finding only the card the test inserts last.
template <class Base>
class WithScannerCard : public CardVolumes<Base> {
  protected:
    // An empty memory card of the scanner on its own volume, its folders named as the scanner
    // names them; the locator finds only it. The card's list folder.
    QString insert_card(const QString& name) {
        const QString root = this->card(name, kInfo536);
        this->volumes.roots = {root};
        return this->lists(root + "/BCDx36HP");
    }
};
