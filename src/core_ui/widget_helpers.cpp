#include "core_ui/widget_helpers.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "platform/numbers.h"

void paste_freq_list(QListWidget* list, const FrequencyChecker& check_frequency,
                     const QStringList& ctcss_tones) {
    if (!list) return;
    list->clear();
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return;
    list->addItems(freq_list_from_text(clipboard->text(), check_frequency, ctcss_tones));
}

void set_topmost(QWidget* window, int flag) {
    if (!window) return;
    const bool on_top = flag == -1;
    const bool visible = window->isVisible();
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != on_top) {
        // Changing a window's flags hides it and may let the window manager place it anew.
        const QRect place = window->geometry();
        window->setWindowFlag(Qt::WindowStaysOnTopHint, on_top);
        window->setGeometry(place);
        if (visible) window->show();
    }
    if (visible) {
        window->raise();
        window->activateWindow();
    }
}

namespace {

const QScreen* screen_of(const QWidget* window) {
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// The frame around the window: as the window system draws it, but at least room for a title
// bar and borders. Before a window is shown no frame is drawn yet, and a window system that
// draws a thin one (or none) may still put a title bar of the desktop's own around the window
// later; sized for less, a window of a laptop's screen would end below its bottom edge.
// The frame the window system has drawn around the window: none before it is shown.
QMargins drawn_margins(const QWidget* window) {
    const QRect frame = window->frameGeometry(), inner = window->geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// Set on a window that place_where_user_left placed.
constexpr const char* kPlacedByUser = "zorm_placed_by_user";

QMargins frame_margins(const QWidget* window) {
    if (window->windowFlags() & Qt::FramelessWindowHint) return {};
    const QMargins drawn = drawn_margins(window);
    const QMargins least(6, 38, 6, 6);
    return {std::max(drawn.left(), least.left()), std::max(drawn.top(), least.top()),
            std::max(drawn.right(), least.right()), std::max(drawn.bottom(), least.bottom())};
}

}  // namespace

void center_on_screen(QWidget* window) {
    if (!window) return;
    const QScreen* screen = screen_of(window);
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    window->move(area.x() + (area.width() - window->width()) / 2,
                 area.y() + (area.height() - window->height()) / 2);
    keep_within_screen(window);
}

QSize screen_room(const QWidget* window) {
    const QScreen* screen = screen_of(window);
    if (!screen) return {};
    return screen->availableGeometry().marginsRemoved(frame_margins(window)).size();
}

void keep_within_screen(QWidget* window) {
    if (!window || (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
    const QScreen* screen = screen_of(window);
    if (!screen) return;
    const QRect avail = screen->availableGeometry();
    const QRect area = avail.marginsRemoved(frame_margins(window));
    QRect place = window->geometry();
    place.setSize(place.size().boundedTo(area.size()).expandedTo(window->minimumSize()));
    // A place the user chose was measured with the frame the window system drew around it:
    // it is moved only as far as that frame needs to be on the screen, not by the reserve.
    const QRect reach = window->property(kPlacedByUser).toBool()
                            ? avail.marginsRemoved(drawn_margins(window))
                            : area;
    place.moveLeft(std::clamp(place.left(), reach.left(),
                              std::max(reach.left(), area.right() + 1 - place.width())));
    place.moveTop(std::clamp(place.top(), reach.top(),
                             std::max(reach.top(), area.bottom() + 1 - place.height())));
    if (place != window->geometry()) window->setGeometry(place);
}

void place_where_user_left(QWidget* window, const QRect& place) {
    if (!window) return;
    window->setProperty(kPlacedByUser, true);
    window->setGeometry(place);
    keep_within_screen(window);
}

namespace {

// Set on a window whose content scroll_beyond_screen put in a scroll area.
constexpr const char* kScrolls = "zorm_scrolls";

// What the window needs to show its content whole: its least size, and its layout's; a
// window placed by hand, without a layout, needs the size it was drawn at.
QSize least_size(const QWidget* window) {
    QSize least = window->minimumSize();
    if (const QLayout* layout = window->layout())
        return least.expandedTo(layout->totalMinimumSize());
    return least.expandedTo(window->size());
}

QScrollArea* new_scroll_area(QWidget* content) {
    auto* area = new QScrollArea;
    area->setObjectName(QStringLiteral("screen_scroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(content);
    // What the window paints behind its controls (a shaded band) still shows behind them.
    content->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    return area;
}

// Moves the window's controls and layout into content, each where it was, shown as it was.
void move_into(QWidget* window, QWidget* content) {
    QList<QWidget*> shown;
    for (QObject* o : window->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && !w->isHidden()) shown << w;
    // A layout taken by another widget takes the controls it places with it.
    if (QLayout* layout = window->layout()) content->setLayout(layout);
    for (QObject* o : window->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow()) continue;
        const QPoint place = w->pos();
        w->setParent(content);
        w->move(place);
    }
    for (QWidget* w : shown) w->show();
}

}  // namespace

bool scroll_beyond_screen(QWidget* window) {
    if (!window || window->property(kScrolls).toBool()) return false;
    const QSize room = screen_room(window);
    if (!room.isValid()) return false;
    auto* main = qobject_cast<QMainWindow*>(window);
    QWidget* central = main ? main->centralWidget() : nullptr;
    if (main && !central) return false;
    const QSize least = least_size(window);
    if (least.width() <= room.width() && least.height() <= room.height()) return false;
    window->setProperty(kScrolls, true);
    QSize need = least;
    if (main) {
        // The menus, tool bars and status bar stay where they are; the content scrolls.
        QScrollArea* area = new_scroll_area(main->takeCentralWidget());
        main->setCentralWidget(area);
        // Added to a window being shown, it is shown now, not after the events to come.
        area->show();
        // The window's least size follows its layout's, which holds the scroll area now.
        main->layout()->activate();
    } else {
        auto* content = new QWidget;
        content->setObjectName(QStringLiteral("screen_scroll_content"));
        // Inside, the content keeps the least size the window had: a layout adds what it needs
        // (a wrapped label's height at the width given too), a window placed by hand keeps the
        // size it was drawn at.
        const bool laid_out = window->layout();
        content->setMinimumSize(laid_out ? window->minimumSize() : least);
        move_into(window, content);
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        auto* frame = new QVBoxLayout(window);
        frame->setContentsMargins(0, 0, 0, 0);
        QScrollArea* area = new_scroll_area(content);
        frame->addWidget(area);
        area->show();
        // Laid out anew in its own widget, the content may ask a pixel more than before.
        need = need.expandedTo(content->minimumSizeHint());
    }
    // Scrolling one way takes a scroll bar's breadth the other way, where the room allows it.
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    QSize size = need;
    if (need.height() > room.height()) size.rwidth() += bar;
    if (need.width() > room.width()) size.rheight() += bar;
    window->resize(size.boundedTo(room));
    return true;
}

namespace {

class ScreenKeeper : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        const Qt::WindowType type = w->windowType();
        if (w->isWindow() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool)) {
            scroll_beyond_screen(w);
            keep_within_screen(w);
        }
        return false;
    }
};

}  // namespace

void keep_windows_within_screen() {
    // Found by name: the keeper declares no meta-object of its own, so a search by its type
    // would take any child of the application for it.
    static const QString kName = QStringLiteral("screen_keeper");
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly)) return;
    auto* keeper = new ScreenKeeper(app);
    keeper->setObjectName(kName);
    app->installEventFilter(keeper);
}

int caption_width(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        if (push->autoDefault() || push->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->menu()) option.features |= QStyleOptionButton::HasMenu;
    }
    QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    if (!button->icon().isNull()) text.rwidth() += button->iconSize().width() + 4;
    // Without a text in the option the style adds its margins and nothing else.
    return button->style()->sizeFromContents(QStyle::CT_PushButton, &option, text, button).width();
}

QRect twips_rect(int left, int top, int width, int height) {
    return QRect(twips_to_pixels(left), twips_to_pixels(top), twips_to_pixels(width),
                 twips_to_pixels(height));
}

void set_least_twips(QWidget* control, int width, int height) {
    if (width > 0) control->setMinimumWidth(twips_to_pixels(width));
    if (height > 0) control->setMinimumHeight(twips_to_pixels(height));
}

void set_window_least_twips(QWidget* window, int width, int height) {
    const QSize least(twips_to_pixels(width), twips_to_pixels(height));
    const QLayout* layout = window->layout();
    window->setMinimumSize(layout ? layout->totalMinimumSize().expandedTo(least) : least);
}

int line_edit_width(const QLineEdit* box, const QString& sample) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.state |= QStyle::State_Sunken;
    const QMargins text = box->textMargins(), contents = box->contentsMargins();
    // The box keeps two pixels each side of its text and one for the cursor.
    const int width = box->fontMetrics().horizontalAdvance(sample) + 2 * 2 + 1 + text.left() +
                      text.right() + contents.left() + contents.right();
    const QSize size(width, box->fontMetrics().height());
    return box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, size, box).width();
}

void set_tool_tip(QWidget* widget, const QString& tip) {
    if (widget->toolTip() != tip) widget->setToolTip(tip);
}
