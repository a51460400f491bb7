/*
 * Places the import window's controls from a layout kept in twips and turned into pixels when it
 * is applied. A size change is read by take_size(), worked through the layout functions and
 * written to the widgets by apply(), which also makes room for larger fonts. A second record in
 * twips, placement_, follows the window's own position and size through moves, drags and the
 * restore from the settings.
 */
#include "rr/import_ui/import_window_layout.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include "core/settings_store.h"
#include "platform/numbers.h"
#include "platform_ui/node_tree_model.h"
#include "rr/import/import_placement.h"
#include "rr/import/import_window_hooks.h"
#include "rr/import_ui/data_list_view.h"
#include "rr/import_ui/import_cascade.h"
#include "rr/import_ui/import_login_strip.h"
#include "rr/import_ui/import_status_bar.h"

namespace {

// The offsets are in twips and are added before the conversion; they move the rectangle and leave
// its size alone.
QRect pixels(const TwipRect& r, int dx = 0, int dy = 0) {
    return QRect(twips_to_pixels(r.left + dx), twips_to_pixels(r.top + dy),
                 twips_to_pixels(r.width), twips_to_pixels(r.height));
}

// The screen's size in twips.
QSize screen_twips(const ImportSurroundings& surroundings) {
    const QSize injected = surroundings.screen_twips;
    if (injected.isValid()) return injected;
    const QScreen* s = QGuiApplication::primaryScreen();
    const QSize px = s ? s->size() : QSize(1024, 768);
    return px * kTwipsPerPixel;
}

}  // namespace

// The codes are bits that add up: left and right held together give 3.
int import_button_code(Qt::MouseButtons b) {
    int code = 0;
    if (b & Qt::LeftButton) code |= 1;
    if (b & Qt::RightButton) code |= 2;
    if (b & Qt::MiddleButton) code |= 4;
    return code;
}

int import_shift_code(Qt::KeyboardModifiers m) {
    int code = 0;
    if (m & Qt::ShiftModifier) code |= 1;
    if (m & Qt::ControlModifier) code |= 2;
    if (m & Qt::AltModifier) code |= 4;
    return code;
}

void ImportWindowLayout::moved(bool spontaneous) {
    // Only moves from the window system are taken over. mouse_move() records its own in exact
    // twips, which a trip through whole pixels could round.
    if (spontaneous) placement_.moveTopLeft(window_->pos() * kTwipsPerPixel);
}

void ImportWindowLayout::resized(bool spontaneous) {
    if (spontaneous) placement_.setSize(window_->size() * kTwipsPerPixel);
}

void ImportWindowLayout::show_talkgroups(bool on) {
    choose_tree_widths(layout_, on);
    show_talkgroup_tree(c_, on);
    apply();
}

void ImportWindowLayout::take_size() {
    // The size in twips the window has now; a size of our own making keeps its exact twips.
    auto twips = [](int px, int placed) {
        return px == twips_to_pixels(placed) ? placed : pixels_to_twips(px);
    };
    layout_.width = twips(window_->width(), placement_.width());
    layout_.height = twips(window_->height(), placement_.height());
}

void ImportWindowLayout::resize(bool loaded) {
    // The window_->resize() below can send a resize event straight back here, which would rework
    // layout_ halfway through.
    if (in_resize_) return;
    in_resize_ = true;
    take_size();
    layout_.min_width = least_twips(true).width();
    dock_status_bar(layout_);
    const bool normal = !(window_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
    const int asked = layout_.width;
    // isHidden() tells whether the tree itself was hidden; isVisible() would also be false while
    // another tab is in front or the window is not shown yet.
    form_resize(layout_, loaded, normal, !c_.tv2_view->isHidden());
    // The width came back changed, so what was docked and aligned for the old one is done again
    // before the window follows. placement_ is only widened here.
    if (layout_.width != asked) {
        if (placement_.width() < layout_.width) placement_.setWidth(layout_.width);
        dock_status_bar(layout_);
        ::align(layout_);
        window_->resize(twips_to_pixels(layout_.width), window_->height());
    }
    apply();
    in_resize_ = false;
}

void ImportWindowLayout::align() {
    take_size();
    dock_status_bar(layout_);
    ::align(layout_);
    apply();
}

void ImportWindowLayout::options_panel_resized() {
    picture6_resize(layout_);
    apply();
}

// Pixels the header needs beyond the room above the tabs: a need of 130 with 120 there gives 10,
// and a header that fits gives 0.
int ImportWindowLayout::header_lift() const {
    return std::max(0, c_.header->minimumSizeHint().height() - twips_to_pixels(layout_.SSTab1.top));
}

int ImportWindowLayout::options_growth() const {
    return std::max(0,
                    c_.Frame3->minimumSizeHint().height() - twips_to_pixels(layout_.Frame3.height));
}

QSize ImportWindowLayout::least_twips(bool with_tabs) const {
    // The import options take the window's width less 500 twips, the tabs less 330.
    int tabs = 2 * c_.SSTab1->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    for (int i = 0; i < c_.SSTab1->count(); ++i)
        if (with_tabs && c_.SSTab1->isTabVisible(i))
            tabs += c_.SSTab1->tabBar()->tabRect(i).width();
    // The widest need of the three rows wins, and kImportMinWidth is the floor below it.
    const int width = std::max({c_.header->minimumSizeHint().width(),
                                c_.Frame3->minimumSizeHint().width() + twips_to_pixels(500),
                                tabs + twips_to_pixels(330)});
    const int height = header_lift() + options_growth();
    return {std::max(kImportMinWidth, pixels_to_twips(width)), 8000 + pixels_to_twips(height)};
}

void ImportWindowLayout::apply() {
    if (!c_.SSTab1) return;
    const ImportLayout& l = layout_;
    // Rows that need more room in the font in use push the tab control's top down and its
    // bottom up; the pages' contents shrink with it.
    const int lift = header_lift(), grow = options_growth(), squeeze = lift + grow;
    c_.header->setGeometry(0, 0, twips_to_pixels(l.width), twips_to_pixels(l.SSTab1.top) + lift);
    // With a lift of 10 and a growth of 6, the tab control becomes 16 pixels shorter; the trees
    // and panels on its pages lose the same 16.
    c_.SSTab1->setGeometry(pixels(l.SSTab1).adjusted(0, lift, 0, -grow));
    // Controls on the pages stand in the tab control's coordinates; the pages begin below
    // the tabs.
    const int tabs = pixels_to_twips(c_.SSTab1->tabBar()->sizeHint().height() + 2);
    c_.TV1_view->setGeometry(pixels(l.TV1, 0, -tabs).adjusted(0, 0, 0, -squeeze));
    c_.tv2_view->setGeometry(pixels(l.tv2, 0, -tabs).adjusted(0, 0, 0, -squeeze));
    for (int i = 0; i < 2; ++i) {
        // The strip keeps its height and moves up by what the tree loses.
        QRect strip = pixels(l.Picture5[size_t(i)], 0, -tabs).translated(0, -squeeze);
        strip.setWidth(std::max(strip.width(), c_.Picture5[i]->minimumSizeHint().width()));
        c_.Picture5[i]->setGeometry(strip);
    }
    for (int i = 0; i < 7; ++i)
        c_.Picture6[i]->setGeometry(
            pixels(l.Picture6[size_t(i)], 0, -tabs).adjusted(0, 0, 0, -squeeze));
    c_.ListView6_view->setGeometry(pixels(l.ListView6).adjusted(0, 0, 0, -squeeze));
    c_.ListView7_view->setFixedHeight(twips_to_pixels(l.ListView7.height));
    c_.Frame3->setGeometry(pixels(l.Frame3).adjusted(0, -grow, 0, 0));
    c_.status_bar->setGeometry(pixels(l.StatusBar1));
    // Picture7 is kept in the window's coordinates, so the bar's position is taken off; the bar
    // must be placed first.
    for (int i = 0; i < 3; ++i)
        c_.status_bar->panels[size_t(i)]->setGeometry(
            pixels(l.Picture7[size_t(i)]).translated(-c_.status_bar->pos()));
}

void ImportWindowLayout::paint_band() {
    band_ = colour_band(placement_.height());
    window_->update();
}

void ImportWindowLayout::paint(QPainter& p) const {
    // The lines run to a fixed 32000 twips and are clipped at the window's edge, so a change of
    // width needs no new band.
    const double right = twips_to_pixels(32000);
    for (const BandLine& line : band_) {
        p.setPen(QColor(line.red, line.green, line.blue));
        const double y = line.y / kTwipsPerPixel;
        p.drawLine(QLineF(0, y, right, y));
    }
}

bool ImportWindowLayout::on_background(const QPoint& px) const {
    // The parts' own backgrounds between their controls are the window's.
    const QWidget* w = window_->childAt(px);
    return !w || w == c_.header || w == c_.login || w == c_.cascade;
}

void ImportWindowLayout::mouse_down(int Button, float X, float Y) {
    drag_start(drag_, Button, X, Y);
}

void ImportWindowLayout::mouse_move(int Button) {
    const auto& cursor = surroundings_.cursor_px;
    // A screen position is needed: one relative to the window would shift as the window moves.
    const QPoint at = cursor ? cursor() : QCursor::pos();
    int left = 0, top = 0;
    if (!drag_move(drag_, Button, at.x(), at.y(), left, top)) return;
    placement_.moveTop(top);
    placement_.moveLeft(left);
    window_->move(twips_to_pixels(left), twips_to_pixels(top));
}

void ImportWindowLayout::mouse_up() {
    drag_end(drag_);
}

void ImportWindowLayout::restore_placement(const SettingsStore& settings) {
    const QSize screen = screen_twips(surroundings_);
    // The drawn size, or more where the captions need it in the font in use; the tabs, not all
    // chosen yet, widen the window once it shows.
    const QSize least = least_twips(false);
    const QRect g = restored_import_placement(
        [&settings](const QString& name, const QString& fallback) {
            return settings.get_rr_setting(name, fallback);
        },
        screen, least);
    window_->setGeometry(g.left() / kTwipsPerPixel, g.top() / kTwipsPerPixel,
                         g.width() / kTwipsPerPixel, g.height() / kTwipsPerPixel);
    // Stored after setGeometry() and in full twips; the division above drops remainders, which
    // take_size() recovers from here while the pixel size still matches.
    placement_ = g;
}
