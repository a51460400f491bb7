/*
 * Shows the window's display lines in a frameless block or strip, and a timer decides whether it
 * is on screen. Text comes in through set_lines on the window's state_changed; keys and restoring
 * go out through the host_ callbacks, which may be empty. The mouse events of pictures and lines
 * are caught in eventFilter, which drags the view, switches its mode and opens the menu. The
 * constructor restores mini_mode, place_ and the tick of ah, and Form_QueryUnload saves them. A
 * MiniViewLink owned by the window deletes the view.
 */
#include "vc/log_ui/mini_view.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "core/settings_store.h"
#include "core_ui/widget_helpers.h"
#include "platform/numbers.h"
#include "vc/link/reply_handling.h"
#include "vc/link_ui/display_lines.h"
#include "vc/log_ui/vc_window.h"

namespace {

const QString kLineLook = QStringLiteral("background: black; color: rgb(0, 255, 255);");
const QString kGlyphLook = QStringLiteral("background: black; color: rgb(128, 128, 128);");
const QString kCloseGlyph = QStringLiteral("✕");

QFont line_font() {
    QFont f(QStringLiteral("Lucida Console"));
    f.setStyleHint(QFont::Monospace);
    f.setPointSizeF(8.25);
    f.setBold(true);
    return f;
}

QLabel* make_label(QWidget* parent, const QString& name, const QString& caption,
                   const QString& look, QRect twips) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);  // "&" shows as itself
    l->setStyleSheet(look);
    l->setFont(line_font());
    l->setGeometry(twips);
    return l;
}

QPushButton* make_button(QWidget* parent, const QString& name, const QString& caption,
                         const char* colour, QRect twips) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setStyleSheet(QStringLiteral("background-color: %1;").arg(QLatin1String(colour)));
    b->setGeometry(twips);
    // A click sends its key without moving the focus to the button.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

MiniView::MiniView(const MiniViewPolicy& policy, MiniViewHost host, SettingsStore& settings)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint),
      policy_(policy),
      host_(std::move(host)),
      settings_(settings) {
    // Showing the view every 250 ms must not take the keyboard from the user's window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The controls must exist first: the load step below ticks ah and places and shows the
    // pictures.
    build();
    // The load step.
    const MiniViewSettings s = restore_mini_view(policy_, screen_twips(), settings_);
    move_to(s.left, s.top);
    mini_mode = s.mode;
    ah->setChecked(s.auto_hide);
    // The strip lies where the block does, so a change of mode only swaps which one is visible and
    // resizes the window.
    Picture2->move(Picture1->pos());
    changemode(mini_mode);
    Timer2 = new QTimer(this);
    Timer2->setInterval(2500);
    connect(Timer2, &QTimer::timeout, this, &MiniView::Timer2_Timer);
    Timer2->start();
}

// The child widgets are still alive in this body, so the tick of ah can be read for saving.
MiniView::~MiniView() {
    Form_QueryUnload();
}

void MiniView::build() {
    const QSize d = policy_.design;
    resize(twips_rect(0, 0, d.width(), d.height()).size());
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setStyleSheet(QStringLiteral("background: black;"));
    // Made 30 twips larger than the window each way; the window clips the surplus.
    Picture1->setGeometry(twips_rect(0, 0, d.width() + 30, d.height() + 30));
    // Lines stand 240 twips apart, the third at 480. Entries 0, 4 and 5 of Label1 stay null, which
    // is why loops over the labels list 1, 2, 3, 6 and 7.
    for (int i = 1; i <= 3; ++i)
        Label1[i] = make_label(Picture1, QStringLiteral("Label1(%1)").arg(i), QStringLiteral("-"),
                               kLineLook, twips_rect(0, (i - 1) * 240, policy_.line_width, 195));
    Label2 = make_label(Picture1, QStringLiteral("Label2"), QStringLiteral("busy"), kLineLook,
                        twips_rect(180, 660, 435, 255));
    Label2->hide();
    Shape1 = new QFrame(Picture1);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(twips_rect(60, 780, 75, 75));
    // A radius of half the width turns the square marker into a disc; 0 keeps it square.
    const int radius = policy_.round_marker ? Shape1->width() / 2 : 0;
    Shape1->setStyleSheet(
        QStringLiteral("background: rgb(255, 0, 0); border-radius: %1px;").arg(radius));
    Label4 = make_label(Picture1, QStringLiteral("Label4"), kCloseGlyph, kGlyphLook,
                        twips_rect(policy_.close_left, 0, 195, 195));

    Picture2 = new QFrame(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setStyleSheet(QStringLiteral("background: black;"));
    Picture2->setGeometry(twips_rect(0, 0, 4515, 255));
    Picture2->hide();
    Label1[7] = make_label(Picture2, QStringLiteral("Label1(7)"), QStringLiteral("-"), kLineLook,
                           twips_rect(0, 0, 2115, 195));
    Label1[6] = make_label(Picture2, QStringLiteral("Label1(6)"), QStringLiteral("-"), kLineLook,
                           twips_rect(2160, 0, 2115, 195));
    Label3 = make_label(Picture2, QStringLiteral("Label3"), kCloseGlyph, kGlyphLook,
                        twips_rect(4320, 0, 195, 195));

    // The buttons lie on the window, over the block picture.
    Command1 = make_button(this, QStringLiteral("Command1"), QStringLiteral("Hold/Res"),
                           "rgb(255, 192, 192)", twips_rect(0, 900, 915, 255));
    Command2 = make_button(this, QStringLiteral("Command2"), QStringLiteral("Scan"),
                           "rgb(128, 255, 128)", twips_rect(900, 900, 555, 255));
    Command3 = make_button(this, QStringLiteral("Command3"), QStringLiteral("Avoid"),
                           "rgb(128, 255, 255)", twips_rect(1440, 900, 795, 255));
    connect(Command1, &QPushButton::clicked, this, &MiniView::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &MiniView::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &MiniView::Command3_Click);

    tabm = new QMenu(QStringLiteral("Tab"), this);
    ah = tabm->addAction(QStringLiteral("AutoHide"));
    ah->setCheckable(true);
    tabm->addSeparator();
    mnu_close = tabm->addAction(QStringLiteral("Close"));
    // A checkable action reverses its own tick when chosen: that is ah_Click.
    connect(mnu_close, &QAction::triggered, this, &MiniView::mnu_close_Click);

    for (QObject* o : {static_cast<QObject*>(Picture1), static_cast<QObject*>(Picture2),
                       static_cast<QObject*>(Label4)})
        o->installEventFilter(this);
    for (int i : {1, 2, 3, 6, 7}) Label1[i]->installEventFilter(this);
}

QSize MiniView::screen_twips() const {
    if (host_.screen_twips) return host_.screen_twips();
    const QScreen* s = QGuiApplication::primaryScreen();
    // Without a screen a size of 1024 by 768 pixels is assumed, so the load step still has bounds
    // to work with.
    const QSize px = s ? s->size() : QSize(1024, 768);
    return px * kTwipsPerPixel;
}

void MiniView::move_to(int left, int top) {
    // The place is kept in twips beside the widget's pixel position, so saving writes the value
    // given here and not one converted back from pixels.
    place_ = QPoint(left, top);
    move(twips_to_pixels(left), twips_to_pixels(top));
}

void MiniView::showie() {
    // An empty callback counts as permission.
    if (host_.show_allowed && !host_.show_allowed()) return;
    show();
    raise();
    for (int i : {1, 2, 3, 6, 7}) Label1[i]->setVisible(true);
}

void MiniView::changemode(const QString& mode) {
    // A mode without a layout leaves size and pictures as they were; the view is only raised.
    if (const std::optional<MiniLayout> layout = mini_layout(policy_, mode)) {
        resize(twips_rect(0, 0, layout->size.width(), layout->size.height()).size());
        Picture1->setVisible(layout->block_shown);
        Picture2->setVisible(!layout->block_shown);
    }
    raise();
}

void MiniView::set_lines(const std::array<QByteArray, 3>& lines) {
    for (int i = 0; i < 3; ++i) set_line(i + 1, display_text(lines[i]));
}

void MiniView::set_line(int index, const QString& caption) {
    // An index outside 1 to 3 is dropped, which keeps the strip's copies from being set directly.
    // An unchanged caption is dropped too, as every state change sends all three lines.
    if (index < 1 || index > 3 || Label1[index]->text() == caption) return;
    Label1[index]->setText(caption);
    // Label1_Change: the strip shows the first and the third line.
    Label1[7]->setText(Label1[1]->text());
    Label1[6]->setText(Label1[3]->text());
}

void MiniView::follow_busy() {
    if (host_.busy) Label2->setVisible(host_.busy());
}

void MiniView::Timer2_Timer() {
    // The first tick comes after 2500 ms, the later ones every 250 ms.
    if (Timer2->interval() == 2500) Timer2->setInterval(250);
    // The marker must be brought up to date first, as its state is an input of the decision below.
    follow_busy();
    const bool minimised = host_.minimised && host_.minimised();
    // isHidden() reads the marker's own flag. isVisible() would be false whenever the view itself
    // is hidden, so a busy window would go unnoticed then.
    if (mini_view_visibility(minimised, ah->isChecked(), !Label2->isHidden()) ==
        MiniVisibility::Hide)
        hide();
    else
        showie();
}

void MiniView::Command1_Click() {
    if (host_.dokey1) host_.dokey1(QStringLiteral("CHANNEL"));
}

void MiniView::Command2_Click() {
    if (host_.dokey1) host_.dokey1(policy_.scan_key);
}

void MiniView::Command3_Click() {
    if (host_.dokey1) host_.dokey1(QStringLiteral("AVOID"));
}

void MiniView::Label4_Click() {
    hide();
    if (host_.restore) host_.restore();
}

void MiniView::ah_Click() {
    ah->toggle();
}

void MiniView::mnu_close_Click() {
    // The tick removed here is also what Form_QueryUnload will save, unless it is set again before
    // then.
    ah->setChecked(false);
    hide();
    if (host_.restore) host_.restore();
}

void MiniView::Form_QueryUnload() {
    // An explicit call is followed by the destructor's; the flag lets only the first one write.
    if (unloaded_) return;
    unloaded_ = true;
    MiniViewSettings s;
    s.mode = mini_mode;
    s.left = place_.x();
    s.top = place_.y();
    s.auto_hide = ah->isChecked();
    save_mini_view(policy_, s, settings_);
}

bool MiniView::is_line(QObject* o) const {
    for (int i : {1, 2, 3, 6, 7})
        if (o == Label1[i]) return true;
    return false;
}

// The grab offset is taken off the pointer's place: held 300 twips from the left with the pointer
// at 6000, the view's left becomes 5700.
void MiniView::drag_to(QPoint global_pixels) {
    move_to(global_pixels.x() * kTwipsPerPixel - grab_x,
            global_pixels.y() * kTwipsPerPixel - grab_y);
}

bool MiniView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label4) {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            Label4_Click();
        // The event is only observed; the label still gets it.
        return false;
    }
    const bool background = watched == Picture1 || watched == Picture2;
    const bool line = is_line(watched);
    if (!background && !line) return QWidget::eventFilter(watched, event);
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    // Paint, resize and other events that are not mouse events go on to the widget untouched.
    if (!mouse) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (mouse->button() == Qt::LeftButton) {
                drag_active = 1;
                const QPoint at = mouse->position().toPoint();
                grab_x = pixels_to_twips(at.x());
                grab_y = pixels_to_twips(at.y());
            } else if (mouse->button() == Qt::RightButton) {
                tabm->popup(mouse->globalPosition().toPoint());
            }
            // Taken here, a press on a line does not travel on to the picture behind it, which
            // would note the grab again in its own coordinates.
            return true;
        case QEvent::MouseMove:
            // Moves without a left press before them, such as those with the right button held,
            // are swallowed without effect.
            if (drag_active != 1) return true;
            if (background) {
                drag_to(mouse->globalPosition().toPoint());
                // Stored at every move, so the place outlives a program that stops unclosed.
                save_mini_view_place(policy_, place_.x(), place_.y(), settings_);
            } else if (mouse->buttons() & Qt::LeftButton) {
                // A drag by a line moves the view alike but leaves the storing to the close step.
                drag_to(mouse->globalPosition().toPoint());
            }
            return true;
        case QEvent::MouseButtonRelease:
            drag_active = 0;
            return true;
        case QEvent::MouseButtonDblClick:
            // The strip's bare background does not switch the mode; its lines and the whole block
            // do.
            if (watched == Picture2) return true;
            if (const std::optional<QString> next = toggled_mini_mode(mini_mode)) {
                // Kept in mini_mode as well as applied, so that the next double click starts from
                // it and the close step saves it.
                mini_mode = *next;
                changemode(mini_mode);
            }
            return true;
        default:
            return false;
    }
}

// ---- the window's side ----

namespace {

// Lives as a child of the window: it keeps the view, follows the window's state and unloads
// the view when the window closes.
class MiniViewLink : public QObject {
  public:
    MiniViewLink(VcWindow& window, MiniView* view) : QObject(&window), view_(view) {
        setObjectName(QStringLiteral("mini_view_link"));
        window.installEventFilter(this);
    }
    // The view has no parent, so the link must delete it if no close event did; after one, the
    // pointer is null and this does nothing. When the link dies as a child, the window's own part
    // is already destroyed, so the view's destructor must not call its host callbacks.
    ~MiniViewLink() override { delete view_.data(); }
    MiniView* view() const { return view_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter is installed on the window alone, so the cast holds.
        auto* window = static_cast<QWidget*>(watched);
        if (!view_) return false;
        // Shows the view at once instead of at the next timer tick.
        if (event->type() == QEvent::WindowStateChange && window->isMinimized()) {
            view_->showie();
        } else if (event->type() == QEvent::Close) {
            // A filter runs before the window handles the event, so the view's settings are
            // written while the window is still whole. view_ becomes null, and later events end at
            // the check above.
            delete view_.data();
        }
        return false;
    }

  private:
    QPointer<MiniView> view_;
};

}  // namespace

void attach_mini_view(VcWindow& window, MiniView* view) {
    auto* link = new MiniViewLink(window, view);
    // With link as its context, the connection ends when the link is destroyed.
    QObject::connect(&window.reply_handling(), &VcReplyHandling::state_changed, link,
                     [&window, link] {
                         if (MiniView* v = link->view()) {
                             v->set_lines(window.state().mini_view_lines());
                             v->follow_busy();
                         }
                     });
}

// The callbacks refer to the window without owning it, so they may run only while it lives.
// screen_twips stays empty, which selects the primary screen.
MiniViewHost mini_view_host(VcWindow& window) {
    MiniViewHost host;
    host.minimised = [&window] { return window.isMinimized(); };
    // Ticked on first use: a window without the box shows its view.
    host.show_allowed = [&window] { return !window.Check15 || window.Check15->isChecked(); };
    host.busy = [&window] { return window.state().busy; };
    host.dokey1 = [&window](const QString& key) { window.dokey1(key); };
    host.restore = [&window] { window.showNormal(); };
    return host;
}

MiniView* mini_view_of(const VcWindow& window) {
    // The link declares no meta-object of its own: it is found by its name.
    const QObject* link =
        window.findChild<QObject*>(QStringLiteral("mini_view_link"), Qt::FindDirectChildrenOnly);
    // The cast trusts the name alone, so no other direct child of the window may be called
    // "mini_view_link". The result is also null for a window that was never given a view.
    return link ? static_cast<const MiniViewLink*>(link)->view() : nullptr;
}
