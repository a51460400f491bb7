#include "core_ui/widget_helpers.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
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

class ScreenKeeper : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        const Qt::WindowType type = w->windowType();
        if (w->isWindow() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool))
            keep_within_screen(w);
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
