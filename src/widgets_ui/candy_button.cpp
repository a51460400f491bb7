/*
 * Keeps the button's properties in p_ and redraws its whole look into image_ when one of them or
 * the pointer, focus or key state changes; a paint then copies the image. Most setters store the
 * value, send propertyChanged and call DrawButton(). Nothing is drawn until InitProperties() or
 * ReadProperties() has set m_ReadyToDraw. Events enter through event(), which lets the hook
 * registry run QToolButton's handling and with it the handlers here; HookedMessage() then sees
 * moves and leaves and keeps the hover state.
 */
#include "widgets_ui/candy_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "widgets/candy_colors.h"
#include "widgets/candy_paint.h"

namespace {

// The codes add up: left and middle held together give 1 + 4 = 5.
int button_code(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
           (b & Qt::MiddleButton ? 4 : 0);
}

// Shift with Alt gives 1 + 4 = 5; no modifier gives 0.
int shift_code(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

bool is_enter(const QKeyEvent* e) {
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

}  // namespace

// Mouse tracking brings moves with no button held; without it the pointer could pass over and
// HookedMessage() would see no entry.
CandyButton::CandyButton(QWidget* parent) : QToolButton(parent) {
    setMouseTracking(true);
    set_text(p_.Caption);
    p_.Font = font();
}

// The hook's handler captures this, so it is taken out while the members it uses still exist.
CandyButton::~CandyButton() {
    hooks_.sc_UnSubclassAll();
}

// The container reads the caption as the button's text. An ampersand in it only underlines:
// the button takes no keyboard shortcut from it.
void CandyButton::set_text(const QString& caption) {
    QToolButton::setText(caption);
    // Has to follow setText(), which makes a shortcut of its own from an ampersand in the caption.
    setShortcut(QKeySequence());
}

QSize CandyButton::sizeHint() const {
    // The size can be asked for before a resize has run update_shape(), so a radius of 0 is
    // measured as 8.
    return content_size(p_, shape_.corner_radius != 0 ? shape_.corner_radius : 8);
}

QSize CandyButton::minimumSizeHint() const {
    return sizeHint();
}

// The checked look overrides the state asked for, so callers may pass hover or normal without
// testing Checked. A caller that unchecks the button must clear p_.Checked first.
void CandyButton::DrawButton(ButtonState state) {
    if (p_.Checked) state = checked;
    if (!m_ReadyToDraw) return;
    // Stays empty for a button without a parent. The container's colour is read at each draw, so a
    // palette change there shows only after the next one.
    std::optional<QColor> back;
    if (QWidget* container = parentWidget())
        back = container->palette().color(container->backgroundRole());
    ::DrawButton(image_, p_, shape_, state, back);
    update();
}

void CandyButton::update_shape() {
    const QRegion outer = UpdateWindowShape(shape_, p_.Style, width(), height());
    // An empty region means the shape needs no mask, and an earlier style's mask has to come off.
    if (outer.isEmpty())
        clearMask();
    else
        setMask(outer);
}

// Not const, because each read also schedules a repaint. The image itself is left as it is.
bool CandyButton::Enabled() {
    update();
    return p_.Enabled;
}

void CandyButton::setEnabledProperty(bool v) {
    p_.Enabled = v;
    Q_EMIT propertyChanged(QStringLiteral("Enabled"));
    DrawButton(normal);
}

// The number is stored last because each colour setter drops a scheme in force. Going from scheme
// 2 to a known scheme 3, setColorButtonUp() sets the number to 0 and announces it, the other three
// find 0, and then 3 is stored and announced again. A number scheme_colors() does not know is
// stored too, with the colours left alone.
void CandyButton::setColorScheme(int v) {
    SchemeColors c;
    if (scheme_colors(v, c)) {
        setColorButtonUp(c.up);
        setColorButtonHover(c.hover);
        setColorButtonDown(c.down);
        setColorBright(c.bright);
    }
    p_.ColorScheme = v;
    Q_EMIT propertyChanged(QStringLiteral("m_ColorScheme"));
    DrawButton(normal);
}

void CandyButton::setBorderBrightness(int v) {
    // Out-of-range values are limited, not refused: 150 is stored as 100 and -250 as -100.
    p_.BorderBrightness = Clamp(v, -100, 100);
    Q_EMIT propertyChanged(QStringLiteral("m_BorderBrightness"));
    DrawButton(normal);
}

// The highlight settings show at the next redraw, not now.
template <typename T>
void CandyButton::set_quiet(T CandyProperties::*field, T v, const char* notice) {
    p_.*field = v;
    Q_EMIT propertyChanged(QString::fromLatin1(notice));
}

void CandyButton::setIconHighLite(bool v) {
    set_quiet(&CandyProperties::IconHighLite, v, "IconHighLite");
}

void CandyButton::setIconHighLiteColor(qint32 v) {
    set_quiet(&CandyProperties::IconHighLiteColor, v, "IconHighLiteColor");
}

void CandyButton::setCaptionHighLite(bool v) {
    set_quiet(&CandyProperties::CaptionHighLite, v, "CaptionHighLite");
}

void CandyButton::setCaptionHighLiteColor(qint32 v) {
    set_quiet(&CandyProperties::CaptionHighLiteColor, v, "CaptionHighLiteColor");
}

// A colour set by itself no longer belongs to a scheme, so the scheme number falls back to 0. Both
// fields are stored before the first notice goes out, so a listener reads a consistent pair.
void CandyButton::set_face_colour(qint32 CandyProperties::*field, qint32 v, const char* notice) {
    const bool had_scheme = p_.ColorScheme != 0;
    p_.*field = v;
    if (had_scheme) {
        p_.ColorScheme = 0;
        Q_EMIT propertyChanged(QStringLiteral("m_ColorScheme"));
    }
    Q_EMIT propertyChanged(QString::fromLatin1(notice));
    DrawButton(normal);
}

void CandyButton::setColorBright(qint32 v) {
    set_face_colour(&CandyProperties::ColorBright, v, "m_ColorBright");
}

void CandyButton::setColorButtonDown(qint32 v) {
    set_face_colour(&CandyProperties::ColorButtonDown, v, "m_ColorButtonDown");
}

void CandyButton::setColorButtonUp(qint32 v) {
    set_face_colour(&CandyProperties::ColorButtonUp, v, "m_ColorButtonUp");
}

void CandyButton::setColorButtonHover(qint32 v) {
    set_face_colour(&CandyProperties::ColorButtonHover, v, "m_ColorButtonHover");
}

// Unlike the four face colours, this one leaves the scheme number as it is.
void CandyButton::setForecolor(qint32 v) {
    p_.forecolor = v;
    Q_EMIT propertyChanged(QStringLiteral("ForeColor"));
    DrawButton(normal);
}

void CandyButton::setPicture(const QImage& v) {
    p_.Picture = v;
    Q_EMIT propertyChanged(QStringLiteral("Picture"));
    DrawButton(normal);
}

// The field is set before the draw, since DrawButton() would otherwise still force the checked
// look when unchecking. The notice goes out after the draw here, so a listener finds the new look
// in the surface.
void CandyButton::setChecked(bool v) {
    p_.Checked = v;
    DrawButton(v ? checked : (m_MouseInside ? hover : normal));
    Q_EMIT propertyChanged(QStringLiteral("Checked"));
}

void CandyButton::setStyle(int v) {
    if (v == p_.Style) return;
    p_.Style = v;
    Q_EMIT propertyChanged(QStringLiteral("Style"));
    // Comes before the draw, which reads the new shape from shape_.
    update_shape();
    DrawButton(normal);
}

void CandyButton::setPictureAlignment(int v) {
    if (v == p_.PictureAlignment) return;
    p_.PictureAlignment = v;
    Q_EMIT propertyChanged(QStringLiteral("PictureAlignment"));
    DrawButton(normal);
}

void CandyButton::setCaption(const QString& v) {
    p_.Caption = v;
    // The caption is kept twice: p_.Caption is what gets drawn and measured, the button's text is
    // what the container reads.
    set_text(v);
    Q_EMIT propertyChanged(QStringLiteral("Caption"));
    DrawButton(normal);
}

void CandyButton::setFontProperty(const QFont& v) {
    p_.Font = v;
    setFont(v);
    Q_EMIT propertyChanged(QStringLiteral("Font"));
    DrawButton(normal);
}

// Draws nothing itself; the next resize, show or drawing setter does, now that drawing is allowed.
void CandyButton::InitProperties(const QString& name) {
    p_.Caption = name;
    set_text(name);
    m_ReadyToDraw = true;
}

// Fills p_ directly and not through the setters, so a load sends no notices and a stored scheme
// number does not replace the stored colours. The keys differ from some notice names: the key is
// "ColorScheme", the notice "m_ColorScheme".
void CandyButton::ReadProperties(const PropertyBag& bag, const QFont& ambient) {
    // The default stands in only for a missing key; a stored value that cannot be converted comes
    // out as 0.
    auto i32 = [&bag](const char* key, qint32 def) {
        return bag.ReadProperty(QString::fromLatin1(key), def).toInt();
    };
    auto flag = [&bag](const char* key, bool def) {
        return bag.ReadProperty(QString::fromLatin1(key), def).toBool();
    };
    p_.Enabled = flag("Enabled", true);
    p_.Font = bag.ReadProperty(QStringLiteral("Font"), ambient).value<QFont>();
    setFont(p_.Font);
    p_.Caption =
        bag.ReadProperty(QStringLiteral("Caption"), QStringLiteral("CandyButton")).toString();
    set_text(p_.Caption);
    p_.CaptionHighLite = flag("CaptionHighLite", false);
    p_.CaptionHighLiteColor = i32("CaptionHighLiteColor", kDefaultHighLiteColor);
    p_.IconHighLite = flag("IconHighLite", false);
    p_.IconHighLiteColor = i32("IconHighLiteColor", kDefaultHighLiteColor);
    p_.forecolor = i32("ForeColor", 0);
    p_.Picture = bag.ReadProperty(QStringLiteral("Picture"), QImage()).value<QImage>();
    p_.PictureAlignment = i32("PictureAlignment", 0);
    p_.Style = i32("Style", 0);
    // The default is the present state, so a bag without this key leaves the button checked or
    // unchecked as it was.
    p_.Checked = flag("Checked", p_.Checked);
    p_.ColorButtonHover = i32("ColorButtonHover", kDefaultColorButtonHover);
    p_.ColorButtonUp = i32("ColorButtonUp", kDefaultColorButtonUp);
    p_.ColorButtonDown = i32("ColorButtonDown", kDefaultColorButtonDown);
    p_.ColorBright = i32("ColorBright", kDefaultColorBright);
    p_.BorderBrightness = i32("BorderBrightness", 0);
    p_.DisplayHand = flag("DisplayHand", false);
    p_.ColorScheme = i32("ColorScheme", 0);
    setCursor(p_.DisplayHand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    start_leave_tracking();
    // Set last, so that on a first load no event can draw from half-read properties.
    m_ReadyToDraw = true;
}

// The defaults left out here must match those in ReadProperties(), or a value equal to its default
// would load as something else. This holds for the font too: a bag saved without "Font" takes on
// the ambient font given at load. The values from "Checked" on are stored even when they equal
// their defaults.
void CandyButton::WriteProperties(PropertyBag& bag, const QFont& ambient) const {
    bag.WriteProperty(QStringLiteral("Enabled"), p_.Enabled, true);
    bag.WriteProperty(QStringLiteral("Font"), p_.Font, ambient);
    bag.WriteProperty(QStringLiteral("Caption"), p_.Caption, QStringLiteral("CandyButton"));
    bag.WriteProperty(QStringLiteral("IconHighLite"), p_.IconHighLite, false);
    bag.WriteProperty(QStringLiteral("IconHighLiteColor"), p_.IconHighLiteColor,
                      kDefaultHighLiteColor);
    bag.WriteProperty(QStringLiteral("CaptionHighLite"), p_.CaptionHighLite, false);
    bag.WriteProperty(QStringLiteral("CaptionHighLiteColor"), p_.CaptionHighLiteColor,
                      kDefaultHighLiteColor);
    bag.WriteProperty(QStringLiteral("ForeColor"), p_.forecolor, 0);
    // A null picture is written as an invalid value equal to its default, which removes an earlier
    // picture from the bag; loading then gives a null image.
    if (p_.Picture.isNull())
        bag.WriteProperty(QStringLiteral("Picture"), QVariant(), QVariant());
    else
        bag.WriteProperty(QStringLiteral("Picture"), p_.Picture);
    bag.WriteProperty(QStringLiteral("PictureAlignment"), p_.PictureAlignment, 0);
    bag.WriteProperty(QStringLiteral("Style"), p_.Style, 0);
    bag.WriteProperty(QStringLiteral("Checked"), p_.Checked);
    bag.WriteProperty(QStringLiteral("ColorButtonHover"), p_.ColorButtonHover);
    bag.WriteProperty(QStringLiteral("ColorButtonUp"), p_.ColorButtonUp);
    bag.WriteProperty(QStringLiteral("ColorButtonDown"), p_.ColorButtonDown);
    bag.WriteProperty(QStringLiteral("BorderBrightness"), p_.BorderBrightness);
    bag.WriteProperty(QStringLiteral("ColorBright"), p_.ColorBright);
    bag.WriteProperty(QStringLiteral("DisplayHand"), p_.DisplayHand);
    bag.WriteProperty(QStringLiteral("ColorScheme"), p_.ColorScheme);
}

// Qt always tells a widget that the pointer left, so the probe for leave notices succeeds.
void CandyButton::start_leave_tracking() {
    m_TrackLeave = true;
    m_TrackLeaveUser32 = true;
    hooks_.sc_Subclass(this, [this](bool before, bool& handled, long& result, QObject* w,
                                    QEvent* e) { HookedMessage(before, handled, result, w, e); });
    // Watched after the button's own handling, so MouseMove is sent before the MouseEnter that the
    // same move causes.
    hooks_.sc_WatchMsg(this, QEvent::MouseMove, WatchAfter);
    hooks_.sc_WatchMsg(this, QEvent::Leave, WatchAfter);
}

// Asks for one notice only: the leave that uses it clears leave_asked_, and the next entry has to
// ask again.
void CandyButton::TrackLeave() {
    if (m_TrackLeave) leave_asked_ = true;
}

// Does not test Enabled, so entry and leave are tracked while the button is off.
void CandyButton::HookedMessage(bool, bool&, long&, QObject*, QEvent* e) {
    if (e->type() == QEvent::MouseMove) {
        const auto* me = static_cast<QMouseEvent*>(e);
        // As the platform reports the keys held with a move: buttons, then shift and control.
        const int held = button_code(me->buttons()) |
                         (me->modifiers() & Qt::ShiftModifier ? 4 : 0) |
                         (me->modifiers() & Qt::ControlModifier ? 8 : 0);
        // A pointer dragged in with just the left button down is no entry; with Shift as well,
        // held is 1 + 4 = 5 and it counts. Only the value 1 matters here, so it does no harm that
        // the middle button and Shift share the 4.
        if (held == 1 || m_MouseInside) return;
        const int x = static_cast<qint16>(me->position().x());
        const int y = static_cast<qint16>(me->position().y());
        // The cast has dropped the fraction, and the outermost left column and top row do not
        // count. On a 43 by 33 image an entry needs x from 1 to 42 and y from 1 to 32; a position
        // of 0.6 becomes 0 and is refused.
        if (x > 0 && y > 0 && x < image_.width() && y < image_.height()) {
            // Set before the signal, so a slot finds mouse_inside() true; further moves return
            // above and do not repeat MouseEnter.
            m_MouseInside = true;
            TrackLeave();
            Q_EMIT MouseEnter();
            DrawButton(hover);
        }
    } else if (e->type() == QEvent::Leave && leave_asked_) {
        leave_asked_ = false;
        m_MouseInside = false;
        Q_EMIT MouseLeave();
        if (!p_.Checked) DrawButton(m_HasFocus ? focused : normal);
    }
}

bool CandyButton::event(QEvent* e) {
    // The base class is named outright, since a plain event() call would come back here without
    // end.
    return hooks_.dispatch(this, e, [this, e] { return QToolButton::event(e); });
}

void CandyButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

void CandyButton::resizeEvent(QResizeEvent* e) {
    QToolButton::resizeEvent(e);
    // A new image has undefined contents, so it is filled at once: until the button is ready to
    // draw, a paint shows the background. A size with no area gives a null image, which cannot be
    // filled.
    image_ = QImage(size(), QImage::Format_RGB32);
    if (!image_.isNull()) image_.fill(palette().color(backgroundRole()));
    update_shape();
    DrawButton(normal);
}

void CandyButton::showEvent(QShowEvent* e) {
    QToolButton::showEvent(e);
    DrawButton(normal);
}

// Shared by the mouse and the Enter key. QToolButton by default takes focus from Tab and not from
// a click, so the flag is set here without waiting for focusInEvent().
void CandyButton::press(int button, int shift, float x, float y) {
    if (!p_.Enabled) return;
    m_HasFocus = true;
    // Qualified because QAbstractButton's pressed() signal hides the plain name inside the class.
    DrawButton(ButtonState::pressed);
    Q_EMIT MouseDown(button, shift, x, y);
}

void CandyButton::release(int button, int shift, float x, float y) {
    if (!p_.Enabled) return;
    // A press dragged off the button has lost m_MouseInside by now, so it ends in the focused
    // look; one released over the button returns to hover.
    if (!p_.Checked) {
        if (m_MouseInside)
            DrawButton(hover);
        else if (m_HasFocus)
            DrawButton(focused);
    }
    Q_EMIT MouseUp(button, shift, x, y);
}

void CandyButton::mousePressEvent(QMouseEvent* e) {
    if (!p_.Enabled) return;
    press(button_code(e->button()), shift_code(e->modifiers()), e->position().x(),
          e->position().y());
    QToolButton::mousePressEvent(e);
}

void CandyButton::mouseMoveEvent(QMouseEvent* e) {
    if (!p_.Enabled) return;
    const int button = button_code(e->buttons());
    const float x = e->position().x(), y = e->position().y();
    Q_EMIT MouseMove(button, shift_code(e->modifiers()), x, y);
    // With only the left button held, the button still receives moves from outside its edges. The
    // edges themselves count as inside: at a width of 43, x = 43 stays in and 43.5 is out.
    // HookedMessage() takes no entry while left alone is held, so dragging back in does not bring
    // the hover look back.
    if (button == 1 && (x < 0 || x > image_.width() || y < 0 || y > image_.height())) {
        m_MouseInside = false;
        DrawButton(normal);
    }
    QToolButton::mouseMoveEvent(e);
}

void CandyButton::mouseReleaseEvent(QMouseEvent* e) {
    if (!p_.Enabled) {
        setDown(false);  // a press made while on gives no click once off
        return;
    }
    release(button_code(e->button()), shift_code(e->modifiers()), e->position().x(),
            e->position().y());
    QToolButton::mouseReleaseEvent(e);  // the click, after the release
}

// The base handler is left out, as it would treat this as another press. A double click therefore
// sends MouseDown, MouseUp, DblClick and MouseUp, with a single click.
void CandyButton::mouseDoubleClickEvent(QMouseEvent*) {
    if (!p_.Enabled) return;
    DrawButton(ButtonState::pressed);
    Q_EMIT DblClick();
}

// Only Enter counts, and it gives the press and release looks without a click.
void CandyButton::keyPressEvent(QKeyEvent* e) {
    if (p_.Enabled && is_enter(e)) {
        // Reported as the left button at 0, 0 with no modifiers, whatever keys are held.
        press(1, 0, 0, 0);
        return;
    }
    // Other keys go on to the parent. QToolButton does not see them, so Space gives no click.
    e->ignore();
}

void CandyButton::keyReleaseEvent(QKeyEvent* e) {
    if (p_.Enabled && is_enter(e)) {
        release(1, 0, 0, 0);
        return;
    }
    e->ignore();
}

void CandyButton::focusInEvent(QFocusEvent* e) {
    QToolButton::focusInEvent(e);
    // The flag follows the focus even while the button is off or checked; only the redraw depends
    // on those. Hover takes precedence over the focused look.
    m_HasFocus = true;
    if (p_.Enabled && !p_.Checked && !m_MouseInside) DrawButton(focused);
}

void CandyButton::focusOutEvent(QFocusEvent* e) {
    QToolButton::focusOutEvent(e);
    m_HasFocus = false;
    if (p_.Enabled && !p_.Checked) DrawButton(normal);
}
