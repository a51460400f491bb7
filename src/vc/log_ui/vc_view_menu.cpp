// The View menu of the virtual-control windows: the display panels aligned left or centred.

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "vc/log_ui/vc_window.h"

void VcWindow::build_view_menu() {
    // The View menu.
    mnu_vw = new QMenu(QStringLiteral("View"), this);
    // An action group is exclusive by default, so checking one alignment clears the other.
    auto* group = new QActionGroup(mnu_vw);
    const char* const align[] = {"Align Left", "Align Center"};
    for (int i = 0; i < 2; ++i) {
        mnu_vw1[i] = mnu_vw->addAction(QString::fromLatin1(align[i]));
        mnu_vw1[i]->setCheckable(true);
        group->addAction(mnu_vw1[i]);
        // triggered follows the user's choice but not setChecked, so restore_place can tick the
        // stored alignment without running the click.
        connect(mnu_vw1[i], &QAction::triggered, this, [this, i] { mnu_vw1_Click(i); });
    }
    mnu_vw1[0]->setChecked(true);
}

void VcWindow::mnu_vw1_Click(int index) {
    // Kept for close_step, which saves it, and for later resizes.
    view_alignment = index;
    alignview(index);
    mnu_vw1[index]->setChecked(true);
}

void VcWindow::alignview(int) {}

void VcWindow::popup_view_menu(QWidget* panel, const QPoint& at) {
    mnu_vw->popup(panel->mapToGlobal(at));
}
