#include "layout_check.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include "core_ui/widget_helpers.h"
#include "vocabulary/grid_setup.h"
#include "widgets_ui/candy_button.h"

namespace {

// What the text takes in the font, "&" shown as an underline where the control draws it so.
QSize text_size(const QFontMetrics& fm, const QString& text, bool mnemonic) {
    return fm.size(mnemonic ? Qt::TextShowMnemonic : 0, text);
}

QSize group_box_needs(const QGroupBox* g) {
    const QFontMetrics fm = g->fontMetrics();
    int width = text_size(fm, g->title() + u' ', true).width();
    if (g->isCheckable())
        width += g->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, g) +
                 g->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, g);
    const int margin = g->isFlat() ? 0 : 8;
    return {width + 2 * margin, fm.height()};
}

QString caption_of(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    return {};
}

// The size the control's caption needs, invalid for a control without one.
QSize caption_needs(const QWidget* w) {
    if (caption_of(w).isEmpty()) return {};
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->wordWrap()) return {0, l->heightForWidth(l->width())};
        return l->minimumSizeHint();
    }
    if (const auto* c = qobject_cast<const CandyButton*>(w)) {
        // The owner-drawn button paints its caption in its own font inside a border of up to
        // three pixels.
        const QSize text = text_size(QFontMetrics(c->Font()), c->Caption(), true);
        return {text.width() + 6, text.height()};
    }
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w) ||
        qobject_cast<const QToolButton*>(w)) {
        const QSize hint = w->sizeHint();
        return {hint.width(), w->fontMetrics().height()};
    }
    // A push button: the text and the style's margins, without the least width the style
    // gives every captioned button.
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return {caption_width(b), b->fontMetrics().height()};
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) return group_box_needs(g);
    return {};
}

// The part of w's rectangle (in its own coordinates) that its ancestors up to window show.
// Inside a scroll area the rest scrolls into view, so the clipping stops there.
QRect shown_rect(const QWidget* w, const QWidget* window) {
    QRect shown = w->rect();
    QPoint offset(0, 0);
    const QWidget* child = w;
    for (const QWidget* p = w->parentWidget(); p && child != window; p = p->parentWidget()) {
        offset += child->pos();
        if (qobject_cast<const QAbstractScrollArea*>(p->parentWidget()) &&
            p == static_cast<const QAbstractScrollArea*>(p->parentWidget())->viewport())
            break;
        shown &= p->rect().translated(-offset);
        child = p;
        if (p == window) break;
    }
    return shown;
}

QString control_name(const QWidget* w) {
    if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_")))
        return w->objectName();
    const QString caption = caption_of(w);
    return QString::fromLatin1(w->metaObject()->className()) +
           (caption.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(caption));
}

// Whether w lies inside a workspace below window: the editors there are looked at on their own.
bool in_workspace(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QMdiArea*>(p)) return true;
    return false;
}

void cut_captions(QWidget* window, std::vector<LayoutFault>& faults) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->isWindow() || in_workspace(w, window)) continue;
        const QSize needs = caption_needs(w);
        if (!needs.isValid()) continue;
        const QRect shown = shown_rect(w, window);
        const bool wrapped = qobject_cast<const QLabel*>(w) && static_cast<QLabel*>(w)->wordWrap();
        if (wrapped) {
            if (needs.height() > shown.height())
                faults.push_back({LayoutFault::Kind::Cut, control_name(w), caption_of(w),
                                  needs.height(), shown.height(), QStringLiteral("height")});
            continue;
        }
        if (needs.width() > shown.width())
            faults.push_back({LayoutFault::Kind::Cut, control_name(w), caption_of(w), needs.width(),
                              shown.width(), QString()});
        else if (needs.height() > shown.height())
            faults.push_back({LayoutFault::Kind::Cut, control_name(w), caption_of(w),
                              needs.height(), shown.height(), QStringLiteral("height")});
    }
}

void cut_tabs(QWidget* window, std::vector<LayoutFault>& faults) {
    for (QTabBar* bar : window->findChildren<QTabBar*>()) {
        if (!bar->isVisibleTo(window) || in_workspace(bar, window)) continue;
        const QRect shown = shown_rect(bar, window);
        const bool scrolls = bar->sizeHint().width() > shown.width();
        const int buttons = scrolls ? 2 * bar->style()->pixelMetric(
                                              QStyle::PM_TabBarScrollButtonWidth, nullptr, bar)
                                    : 0;
        for (int i = 0; i < bar->count(); ++i) {
            if (bar->tabText(i).isEmpty() || !bar->isTabVisible(i)) continue;
            const QRect tab = bar->tabRect(i);
            const int needed = text_size(bar->fontMetrics(), bar->tabText(i), true).width() +
                               bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
            const int given = std::max(0, (tab & shown.adjusted(0, 0, -buttons, 0)).width());
            if (needed > given)
                faults.push_back({LayoutFault::Kind::Cut,
                                  control_name(bar) + QStringLiteral(" tab %1").arg(i),
                                  bar->tabText(i), needed, given, QString()});
        }
    }
}

// A column header a list or grid shows narrower than its text. A column the list stretches
// to its last pixel is judged by the width it is given.
void cut_headers(QWidget* window, std::vector<LayoutFault>& faults) {
    for (QHeaderView* h : window->findChildren<QHeaderView*>()) {
        if (h->orientation() != Qt::Horizontal || !h->isVisibleTo(window) ||
            in_workspace(h, window) || !h->model())
            continue;
        for (int i = 0; i < h->count(); ++i) {
            if (h->isSectionHidden(i) || h->sectionSize(i) == 0) continue;
            const QString text = h->model()->headerData(i, Qt::Horizontal).toString();
            if (text.isEmpty()) continue;
            const int needed = h->sectionSizeHint(i);
            if (needed > h->sectionSize(i))
                faults.push_back({LayoutFault::Kind::Header, control_name(h->parentWidget()), text,
                                  needed, h->sectionSize(i), QString()});
        }
    }
}

// Whether a list's column holds alpha tags, by its header ("AlphaTag:", "Tag:").
bool tag_column(const QString& header) {
    QString h = header.toLower();
    h.remove(u':').remove(u' ');
    return h == u"alphatag" || h == u"tag";
}

// A column of alpha tags wider than its widest tag needs: the room it takes is the room the
// columns after it lack, on a narrower screen or in a larger font pushing them out of view.
void wide_tag_columns(QWidget* window, std::vector<LayoutFault>& faults) {
    // The widest tag a column shows whole, with the margins around a cell's text.
    const int tag_room = free_text_value_limit() + 16;
    for (QTreeView* view : window->findChildren<QTreeView*>()) {
        if (!view->isVisibleTo(window) || in_workspace(view, window) || !view->model()) continue;
        const QHeaderView* h = view->header();
        for (int i = 0; i < h->count(); ++i) {
            const QString text = h->model()->headerData(i, Qt::Horizontal).toString();
            if (h->isSectionHidden(i) || !tag_column(text)) continue;
            const int room = std::max(tag_room, h->sectionSizeHint(i));
            if (h->sectionSize(i) > room)
                faults.push_back({LayoutFault::Kind::Header, control_name(view), text, room,
                                  h->sectionSize(i), QStringLiteral("wider than its tags need")});
        }
    }
}

// A cell of a shown grid whose column cuts its text. A free-text column (the alpha tag) gives
// its values only so much room: a longer value shows whole in the cell's tooltip instead.
void cut_cells(QWidget* window, std::vector<LayoutFault>& faults) {
    for (QTableView* view : window->findChildren<QTableView*>()) {
        if (!view->isVisibleTo(window) || in_workspace(view, window) || !view->model()) continue;
        const QAbstractItemModel* m = view->model();
        for (int col = 0; col < m->columnCount(); ++col) {
            if (view->isColumnHidden(col) || view->columnWidth(col) == 0) continue;
            const QString header = m->headerData(col, Qt::Horizontal).toString();
            const bool free_text = is_free_text_column(header);
            for (int row = 0; row < m->rowCount(); ++row) {
                const QModelIndex cell = m->index(row, col);
                const QString text = cell.data().toString();
                if (text.isEmpty() || view->isRowHidden(row)) continue;
                if (free_text &&
                    view->fontMetrics().horizontalAdvance(text) > free_text_value_limit())
                    continue;
                const int needed = view->sizeHintForIndex(cell).width();
                if (needed > view->columnWidth(col))
                    faults.push_back({LayoutFault::Kind::Cell,
                                      control_name(view) + QStringLiteral(" \"%1\"").arg(header),
                                      text, needed, view->columnWidth(col), QString()});
            }
        }
    }
}

// A toolbar too narrow for its buttons hides the last ones behind its extension button.
void hidden_tools(QWidget* window, std::vector<LayoutFault>& faults) {
    for (QToolBar* bar : window->findChildren<QToolBar*>()) {
        if (!bar->isVisibleTo(window) || in_workspace(bar, window)) continue;
        for (QToolButton* ext : bar->findChildren<QToolButton*>(
                 QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly)) {
            if (!ext->isVisibleTo(window)) continue;
            QStringList hidden;
            for (QAction* a : bar->actions())
                if (QWidget* w = bar->widgetForAction(a); w && !w->isVisibleTo(window))
                    hidden << caption_of(w);
            faults.push_back({LayoutFault::Kind::Cut, control_name(bar), hidden.join(u','),
                              bar->sizeHint().width(), bar->width(), QString()});
        }
    }
}

// Parents whose children are the parts of one Qt control, laid over each other by design.
bool composite(const QWidget* p) {
    return qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QComboBox*>(p) ||
           qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QTabBar*>(p) ||
           qobject_cast<const QTabWidget*>(p) || qobject_cast<const QStackedWidget*>(p) ||
           qobject_cast<const QSplitter*>(p) || qobject_cast<const QToolBar*>(p) ||
           qobject_cast<const QMenuBar*>(p) || qobject_cast<const QStatusBar*>(p) ||
           qobject_cast<const QMainWindow*>(p) || qobject_cast<const QMdiSubWindow*>(p) ||
           qobject_cast<const QLineEdit*>(p) || qobject_cast<const QDockWidget*>(p) ||
           qobject_cast<const QAbstractButton*>(p);
}

// A label without text, picture or frame draws nothing: it may lie under anything.
bool draws_nothing(const QWidget* w) {
    const auto* l = qobject_cast<const QLabel*>(w);
    return l && l->text().isEmpty() && l->pixmap().isNull() && l->frameShape() == QFrame::NoFrame;
}

void overlaps(QWidget* window, std::vector<LayoutFault>& faults) {
    QList<QWidget*> parents = window->findChildren<QWidget*>();
    parents.prepend(window);
    for (QWidget* p : parents) {
        if (p != window && (!p->isVisibleTo(window) || in_workspace(p, window))) continue;
        if (composite(p)) continue;
        QList<QWidget*> kids;
        for (QObject* o : p->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow() || !w->isVisibleTo(window) || qobject_cast<QSizeGrip*>(w) ||
                draws_nothing(w) || w->objectName().startsWith(QStringLiteral("qt_")))
                continue;
            kids << w;
        }
        for (int i = 0; i < kids.size(); ++i)
            for (int j = i + 1; j < kids.size(); ++j) {
                // Only what lies inside the parent is seen.
                const QRect both = kids[i]->geometry() & kids[j]->geometry() & p->rect();
                if (both.isEmpty()) continue;
                faults.push_back({LayoutFault::Kind::Overlap,
                                  control_name(p) + u'/' + control_name(kids[i]),
                                  control_name(kids[j]), both.width(), both.height(),
                                  QStringLiteral("at %1,%2").arg(both.x()).arg(both.y())});
            }
    }
}

QString size_text(QSize s) {
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// Whether w is the content of a scroll area, scrolled into view where it does not fit.
bool scrolls(const QWidget* w) {
    const QWidget* viewport = w->parentWidget();
    const auto* area =
        viewport ? qobject_cast<const QAbstractScrollArea*>(viewport->parentWidget()) : nullptr;
    return area && area->viewport() == viewport;
}

void sizes(QWidget* window, const QRect& available, bool editors_whole,
           std::vector<LayoutFault>& faults) {
    const QString name = control_name(window);
    QSize least = window->minimumSize();
    if (window->layout()) least = least.expandedTo(window->minimumSizeHint());
    if (window->width() < least.width() || window->height() < least.height())
        faults.push_back({LayoutFault::Kind::Size, name, size_text(window->size()), 0, 0,
                          QStringLiteral("below its minimum ") + size_text(least)});
    // An editor scrolls inside its frame in the workspace, but one that needs more than the
    // screen holds can never be seen whole.
    if (!window->isWindow()) {
        if ((editors_whole || !scrolls(window)) &&
            (least.width() > available.width() || least.height() > available.height()))
            faults.push_back(
                {LayoutFault::Kind::Size, name, size_text(least), 0, 0,
                 QStringLiteral("needs more than the screen's ") + size_text(available.size())});
        return;
    }
    // A window whose whole content scrolls may scroll down, but what it shows side by side
    // (a control window's display and keys) is seen together.
    const auto* main = qobject_cast<const QMainWindow*>(window);
    for (const QScrollArea* area : window->findChildren<QScrollArea*>()) {
        const QWidget* holder = area->parentWidget();
        const bool whole = holder == window || (main && area == main->centralWidget());
        if (whole && area->isVisibleTo(window) && area->horizontalScrollBar()->isVisibleTo(window))
            faults.push_back({LayoutFault::Kind::Size, name, size_text(window->size()), 0, 0,
                              QStringLiteral("scrolling sideways to show its %1 px")
                                  .arg(area->widget() ? area->widget()->width() : 0)});
    }
    const QSize frame = window->frameGeometry().size();
    if (frame.width() > available.width() || frame.height() > available.height())
        faults.push_back(
            {LayoutFault::Kind::Size, name, size_text(frame), 0, 0,
             QStringLiteral("larger than the screen's ") + size_text(available.size())});
    // Where a window opens is measured on its screen: the desktop places windows within what
    // its panel leaves, the offscreen screen within all of it.
    else if (window->screen() &&
             !window->screen()->availableGeometry().contains(window->frameGeometry()))
        faults.push_back({LayoutFault::Kind::Size, name, size_text(frame), 0, 0,
                          QStringLiteral("not within the screen at ") +
                              QStringLiteral("%1,%2").arg(window->x()).arg(window->y())});
}

}  // namespace

QString kind_name(LayoutFault::Kind kind) {
    switch (kind) {
        case LayoutFault::Kind::Cut:
            return QStringLiteral("cut");
        case LayoutFault::Kind::Overlap:
            return QStringLiteral("overlap");
        case LayoutFault::Kind::Size:
            return QStringLiteral("size");
        case LayoutFault::Kind::Header:
            return QStringLiteral("header");
        case LayoutFault::Kind::Cell:
            return QStringLiteral("cell");
    }
    return {};
}

QString describe(const QString& window, const LayoutFault& f) {
    switch (f.kind) {
        case LayoutFault::Kind::Cell:
            return QStringLiteral("%1: %2 cuts the cell \"%3\": needs %4 px, given %5")
                .arg(window, f.control, f.text)
                .arg(f.needed)
                .arg(f.given);
        case LayoutFault::Kind::Header:
            if (!f.detail.isEmpty())
                return QStringLiteral("%1: %2 column \"%3\" is %4 px, %5: %6 px")
                    .arg(window, f.control, f.text)
                    .arg(f.given)
                    .arg(f.detail)
                    .arg(f.needed);
            return QStringLiteral("%1: %2 cuts its column header \"%3\": needs %4 px, given %5")
                .arg(window, f.control, f.text)
                .arg(f.needed)
                .arg(f.given);
        case LayoutFault::Kind::Cut:
            return QStringLiteral("%1: %2 cuts \"%3\": needs %4 px %5, given %6")
                .arg(window, f.control, f.text)
                .arg(f.needed)
                .arg(f.detail.isEmpty() ? QStringLiteral("wide") : QStringLiteral("high"))
                .arg(f.given);
        case LayoutFault::Kind::Overlap:
            return QStringLiteral("%1: %2 and %3 overlap by %4x%5 %6")
                .arg(window, f.control, f.text)
                .arg(f.needed)
                .arg(f.given)
                .arg(f.detail);
        case LayoutFault::Kind::Size:
            return QStringLiteral("%1: %2 is %3, %4").arg(window, f.control, f.text, f.detail);
    }
    return {};
}

std::vector<LayoutFault> layout_faults(QWidget* window, const QRect& available,
                                       bool editors_whole) {
    std::vector<LayoutFault> faults;
    cut_captions(window, faults);
    cut_tabs(window, faults);
    cut_headers(window, faults);
    wide_tag_columns(window, faults);
    cut_cells(window, faults);
    hidden_tools(window, faults);
    overlaps(window, faults);
    sizes(window, available, editors_whole, faults);
    return faults;
}

int caption_width_needed(const QWidget* control) {
    const QSize needs = caption_needs(control);
    return needs.isValid() ? needs.width() : 0;
}

void dump_tree(const QWidget* w, int depth) {
    if (depth > 0 && !w->isVisible()) return;
    printf("%*s%s %s [%s] %d,%d %dx%d min %dx%d\n", depth * 2, "", w->metaObject()->className(),
           qPrintable(w->objectName()), qPrintable(caption_of(w).left(30)), w->x(), w->y(),
           w->width(), w->height(), w->minimumSizeHint().width(), w->minimumSizeHint().height());
    for (QObject* o : w->children())
        if (auto* c = qobject_cast<QWidget*>(o)) dump_tree(c, depth + 1);
}
