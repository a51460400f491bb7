// The button as its container sees it: properties, notices, looks and events.

#include "widgets_ui/candy_button.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "support/test_env.h"
#include "widgets/candy_paint.h"

namespace {

// Drives a real CandyButton inside a plain container and checks what can be observed from outside:
// property values, change notices, stored properties, surface pixels, signals, mask and size.
// SetUp loads the button from a small property bag before showing it, because nothing is drawn
// until properties have been loaded or initialised. Tests then change it through setters or
// through events, and read the result back with px for pixels and notices for the names it
// reports. Pixel probes rely on the 43 by 33 size given in SetUp, so changing that size means
// recalculating the coordinates and colours.
class CandyButtonTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        container = std::make_unique<QWidget>();
        container->resize(200, 100);
        // The container is the Qt parent and deletes the button, so the fixture keeps a plain
        // pointer that must not be deleted separately.
        button = new CandyButton(container.get());
        PropertyBag bag;
        // An empty caption keeps text off the face, so the pixel probes do not depend on the font.
        bag.WriteProperty(QStringLiteral("caption"), QString());
        button->ReadProperties(bag, container->font());
        button->setGeometry(10, 10, 43, 33);
        container->show();
    }
    // Masking drops the alpha byte, so the value compares directly with rgb(), which is masked the
    // same way.
    QRgb px(int x, int y) const { return button->surface().pixel(x, y) & 0xFFFFFF; }
    static QRgb rgb(int r, int g, int b) { return qRgb(r, g, b) & 0xFFFFFF; }
    // The spy lives for one call, so notices from earlier setters are not counted. The result
    // keeps the order of emission, which lets a test check sequence as well as names.
    QStringList notices(const std::function<void()>& change) {
        QSignalSpy spy(button, &CandyButton::propertyChanged);
        change();
        QStringList out;
        for (const QList<QVariant>& args : spy) out << args.at(0).toString();
        return out;
    }

    // A pointer move as the window system delivers it, with no button held.
    void move_to(QPoint at, Qt::MouseButtons held = Qt::NoButton) {
        // The event is built and sent directly, so the real cursor position plays no part. A drag
        // passes the held button in the buttons argument; the button argument stays NoButton, as
        // Qt expects for a move.
        QMouseEvent e(QEvent::MouseMove, at, button->mapToGlobal(at), Qt::NoButton, held,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(button, &e);
    }

    std::unique_ptr<QWidget> container;
    CandyButton* button = nullptr;
};

TEST_F(CandyButtonTest, ColourSchemesSetTheFourColoursUntilOneIsSetAlone) {
    button->setColorScheme(3);
    EXPECT_EQ(button->ColorScheme(), 3);
    // Colours hold red in the low byte and blue in the third: 8388608 is 0x800000, a blue of 128
    // with no red or green.
    EXPECT_EQ(button->ColorButtonUp(), 8388608);
    EXPECT_EQ(button->ColorButtonHover(), 10485760);
    EXPECT_EQ(button->ColorButtonDown(), 15728640);
    EXPECT_EQ(button->ColorBright(), 16711680);
    // Setting one colour by hand drops the scheme to 0, and that notice comes before the one for
    // the colour itself. The other three colours keep what scheme 3 gave them.
    EXPECT_EQ(notices([this] { button->setColorButtonDown(255); }),
              QStringList({"m_ColorScheme", "m_ColorButtonDown"}));
    EXPECT_EQ(button->ColorScheme(), 0);
    EXPECT_EQ(button->ColorButtonUp(), 8388608);
    EXPECT_EQ(button->ColorBright(), 16711680);
    // Neither 0 nor 7 carries colours of its own: the number is stored unclamped, one notice goes
    // out, and the 255 set by hand survives.
    for (int scheme : {0, 7}) {
        EXPECT_EQ(notices([&] { button->setColorScheme(scheme); }), QStringList({"m_ColorScheme"}));
        EXPECT_EQ(button->ColorScheme(), scheme);
        EXPECT_EQ(button->ColorButtonDown(), 255);
    }
}

TEST_F(CandyButtonTest, EachSchemeGivesItsFourColours) {
    struct Row {
        int scheme;
        qint32 up, hover, down, bright;
    };
    for (const Row& r : {Row{1, 0xD06720, 0xE99950, 0xA06710, 0xFFEDB0},
                         Row{2, 0xD09060, 0xE06000, 0xA98050, 0xFFFAFA},
                         Row{3, 0x800000, 0xA00000, 0xF00000, 0xFF0000},
                         Row{4, 0x000080, 0x0000A0, 0x0000F0, 0x0000FF},
                         Row{5, 0x008000, 0x00A000, 0x00C000, 0x00FF00},
                         Row{6, 0x008080, 0x00A0A0, 0x00C0C0, 0x00FFFF}}) {
        // The rows run on the same button, so each scheme must replace all four colours left by
        // the one before it.
        button->setColorScheme(r.scheme);
        EXPECT_EQ(button->ColorButtonUp(), r.up) << r.scheme;
        EXPECT_EQ(button->ColorButtonHover(), r.hover) << r.scheme;
        EXPECT_EQ(button->ColorButtonDown(), r.down) << r.scheme;
        EXPECT_EQ(button->ColorBright(), r.bright) << r.scheme;
        EXPECT_EQ(button->ColorScheme(), r.scheme);
    }
}

TEST_F(CandyButtonTest, SettersNoticesClampingAndUnchangedValues) {
    // Brightness is limited to -100 to 100 in the setter: 150 is stored as 100 and -250 as -100.
    button->setBorderBrightness(150);
    EXPECT_EQ(button->BorderBrightness(), 100);
    button->setBorderBrightness(-250);
    EXPECT_EQ(button->BorderBrightness(), -100);
    // Style and alignment are already 0 after loading, so setting 0 again must stay silent. A
    // notice here would report a change that did not happen.
    EXPECT_TRUE(notices([this] { button->setStyle(0); }).isEmpty());
    EXPECT_TRUE(notices([this] { button->setPictureAlignment(0); }).isEmpty());
    EXPECT_EQ(notices([this] { button->setStyle(2); }), QStringList({"Style"}));
    EXPECT_EQ(notices([this] { button->setForecolor(5); }), QStringList({"ForeColor"}));
    EXPECT_EQ(notices([this] { button->setEnabledProperty(false); }), QStringList({"Enabled"}));
    // Enabled is the button's own property, separate from QWidget's flag. Qt withholds mouse
    // events from a disabled widget, so leaving the flag on is what lets a disabled button go on
    // tracking the pointer.
    EXPECT_TRUE(button->isEnabled());  // the widget itself stays on
    // Taken after the button is disabled, so the comparison below covers the two highlight setters
    // and nothing else.
    const QImage before = button->surface();
    EXPECT_EQ(notices([this] { button->setIconHighLite(true); }), QStringList({"IconHighLite"}));
    EXPECT_EQ(notices([this] { button->setCaptionHighLiteColor(7); }),
              QStringList({"CaptionHighLiteColor"}));
    EXPECT_EQ(button->surface(), before);  // not redrawn
}

TEST_F(CandyButtonTest, PropertiesRoundTripAndDefaultsAreLeftOut) {
    PropertyBag empty;
    button->WriteProperties(empty, container->font());
    // These nine are written even though the test changed none of them. Style, font, picture and
    // the rest are absent because they hold their defaults; the font's default is the container
    // font passed in.
    EXPECT_EQ(empty.keys(), QStringList({"borderbrightness", "caption", "checked", "colorbright",
                                         "colorbuttondown", "colorbuttonhover", "colorbuttonup",
                                         "colorscheme", "displayhand"}));
    button->setCaption(QStringLiteral("&Open"));
    button->setColorScheme(5);
    button->setBorderBrightness(-40);
    button->setStyle(7);
    button->setPictureAlignment(2);
    button->setChecked(true);
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    button->setPicture(picture);
    QFont font = container->font();
    // The size must differ from the container's font, otherwise the font would count as a default
    // and the round trip would not exercise it.
    font.setPointSize(font.pointSize() + 3);
    button->setFontProperty(font);
    PropertyBag bag;
    button->WriteProperties(bag, container->font());

    // The copy is a stack object with a parent. It is destroyed before the container and removes
    // itself from the parent's children, so it is not deleted twice.
    CandyButton copy(container.get());
    copy.ReadProperties(bag, container->font());
    EXPECT_EQ(copy.Caption(), "&Open");
    EXPECT_EQ(copy.text(), "&Open");
    // QAbstractButton derives an Alt shortcut from an ampersand in its text. Here the text keeps
    // the ampersand but the shortcut must be empty.
    EXPECT_TRUE(copy.shortcut().isEmpty());
    EXPECT_EQ(copy.ColorScheme(), 5);
    EXPECT_EQ(copy.ColorButtonUp(), 32768);
    EXPECT_EQ(copy.BorderBrightness(), -40);
    EXPECT_EQ(copy.Style(), 7);
    EXPECT_EQ(copy.PictureAlignment(), 2);
    EXPECT_TRUE(copy.Checked());
    EXPECT_EQ(copy.Picture(), picture);
    EXPECT_EQ(copy.Font(), font);
}

TEST_F(CandyButtonTest, LoadingTakesStoredValuesAsTheyAreUnderAnyCase) {
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("BORDERBRIGHTNESS"), 150);
    bag.WriteProperty(QStringLiteral("colorbuttonup"), 123);
    bag.WriteProperty(QStringLiteral("Caption"), QStringLiteral("Save"));
    CandyButton loaded(container.get());
    // The spy is attached before loading, so a count of 0 at the end shows that loading sends no
    // change notices.
    QSignalSpy spy(&loaded, &CandyButton::propertyChanged);
    loaded.ReadProperties(bag, container->font());
    // Loading bypasses the setter's limit: 150 stays 150, where setBorderBrightness would store
    // 100.
    EXPECT_EQ(loaded.BorderBrightness(), 150);
    EXPECT_EQ(loaded.ColorButtonUp(), 123);
    // A stored colour does not affect the scheme, and keys missing from the bag fall back to
    // defaults: hover becomes 16760976, which is 0xFFC090.
    EXPECT_EQ(loaded.ColorScheme(), 0);
    EXPECT_EQ(loaded.ColorButtonHover(), 16760976);
    EXPECT_EQ(loaded.Caption(), "Save");
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(CandyButtonTest, NothingIsDrawnBeforeThePropertiesAreIn) {
    CandyButton fresh(container.get());
    fresh.setGeometry(0, 0, 43, 33);
    fresh.show();
    const QImage blank = fresh.surface();
    // The caption is set while no properties are in, so the surface must stay exactly as it was.
    fresh.setCaption(QStringLiteral("Up"));
    EXPECT_EQ(fresh.surface(), blank);
    // InitProperties is the other way to make the button ready, for a new one with nothing stored;
    // the name passed in becomes its caption.
    fresh.InitProperties(QStringLiteral("CandyButton1"));
    EXPECT_EQ(fresh.Caption(), "CandyButton1");
    fresh.setForecolor(0);
    EXPECT_NE(fresh.surface(), blank);
}

TEST_F(CandyButtonTest, EnterGivesPressAndReleaseButNoClickOtherKeysNothing) {
    QSignalSpy down(button, &CandyButton::MouseDown), up(button, &CandyButton::MouseUp),
        clicks(button, &CandyButton::clicked);
    button->setFocus();
    // Space would click an ordinary Qt button. Here it must produce no press, no release and no
    // click, so the sum of the three counts is 0.
    QTest::keyPress(button, Qt::Key_Space);
    QTest::keyRelease(button, Qt::Key_Space);
    EXPECT_EQ(down.count() + up.count() + clicks.count(), 0);
    QTest::keyPress(button, Qt::Key_Return);
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down.at(0), QList<QVariant>({1, 0, 0.0f, 0.0f}));
    // The bottom left pixel has this colour on a pressed face, so the key changes the look as well
    // as sending the signal.
    EXPECT_EQ(px(0, 32), rgb(247, 246, 245));  // pressed
    QTest::keyRelease(button, Qt::Key_Return);
    ASSERT_EQ(up.count(), 1);
    EXPECT_EQ(up.at(0), QList<QVariant>({1, 0, 0.0f, 0.0f}));
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(CandyButtonTest, AClickWhenOnNothingWhenOff) {
    QSignalSpy clicks(button, &CandyButton::clicked), down(button, &CandyButton::MouseDown),
        dbl(button, &CandyButton::DblClick);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 15));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(button->has_focus());
    // A click does not toggle Checked; that state changes through its property.
    EXPECT_FALSE(button->Checked());
    button->setEnabledProperty(false);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 15));
    QTest::mouseDClick(button, Qt::LeftButton, {}, QPoint(20, 15));
    // The spies count from the start of the test, so totals still at 1 mean the disabled button
    // added nothing to the first click.
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(down.count(), 1);
    EXPECT_EQ(dbl.count(), 0);
    button->setEnabledProperty(true);
    QTest::mouseDClick(button, Qt::LeftButton, {}, QPoint(20, 15));
    EXPECT_EQ(dbl.count(), 1);
}

TEST_F(CandyButtonTest, EntryNeedsAMoveOffTheFirstRowAndColumnLeaveRestoresTheLook) {
    QSignalSpy enter(button, &CandyButton::MouseEnter), leave(button, &CandyButton::MouseLeave),
        moves(button, &CandyButton::MouseMove);
    const QImage resting = button->surface();
    // A move to row 0 and column 0 does not count as entering; the move to (5, 5) does, and
    // further moves inside must not report entry again.
    move_to(QPoint(0, 0));
    EXPECT_EQ(enter.count(), 0);
    move_to(QPoint(5, 5));
    EXPECT_EQ(enter.count(), 1);
    EXPECT_GE(moves.count(), 1);
    EXPECT_TRUE(button->mouse_inside());
    EXPECT_EQ(px(10, 1), rgb(255, 240, 202));  // hover
    move_to(QPoint(6, 6));
    EXPECT_EQ(enter.count(), 1);
    button->setChecked(true);
    // Captured while the pointer is inside and the button is checked, to be compared after the
    // leave.
    const QImage latched = button->surface();
    QEvent leave_event(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave_event);
    EXPECT_EQ(leave.count(), 1);
    EXPECT_FALSE(button->mouse_inside());
    EXPECT_EQ(button->surface(), latched);  // no redraw while checked
    // Unchecking draws the resting look rather than hover, which shows that the leave was recorded
    // even though it caused no redraw.
    button->setChecked(false);
    EXPECT_EQ(button->surface(), resting);
}

TEST_F(CandyButtonTest, DraggingOutWithTheLeftButtonEndsTheHoverAtTheEdge) {
    QSignalSpy clicks(button, &CandyButton::clicked);
    move_to(QPoint(5, 5));
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    move_to(QPoint(43, 10), Qt::LeftButton);  // on the right edge: still inside
    EXPECT_TRUE(button->mouse_inside());
    // Columns of a 43 pixel wide button run from 0 to 42, yet x = 43 still counts as inside and 44
    // is the first position outside. No Leave event is sent, so the move's position alone ends the
    // hover.
    move_to(QPoint(44, 10), Qt::LeftButton);
    EXPECT_FALSE(button->mouse_inside());
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(44, 10));
    EXPECT_EQ(px(10, 1), rgb(206, 231, 255));  // focused, from the press
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(CandyButtonTest, DisabledButtonsStillTrackThePointerAndFocus) {
    button->setEnabledProperty(false);
    QSignalSpy enter(button, &CandyButton::MouseEnter), moves(button, &CandyButton::MouseMove);
    move_to(QPoint(5, 5));
    EXPECT_EQ(enter.count(), 1);
    // Disabling silences MouseMove but not MouseEnter, so the inside state stays right if the
    // button is enabled again under the pointer.
    EXPECT_EQ(moves.count(), 0);
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(button, &in);
    EXPECT_TRUE(button->has_focus());
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(button, &out);
    EXPECT_FALSE(button->has_focus());
}

TEST_F(CandyButtonTest, RoundedStylesShapeTheButtonAndSquareOnesDoNot) {
    button->resize(60, 33);
    button->setStyle(2);
    EXPECT_EQ(button->corner_radius(), 17);
    // Rounded styles cut the widget with a mask: the corner (0, 0) falls outside it and the centre
    // (30, 16) inside.
    EXPECT_FALSE(button->mask().isEmpty());
    EXPECT_FALSE(button->mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(button->mask().contains(QPoint(30, 16)));
    button->setStyle(0);
    EXPECT_TRUE(button->mask().isEmpty());
    // Going back to a square style clears the mask but leaves the last radius in place, so a
    // nonzero radius does not mean the current style is rounded.
    EXPECT_EQ(button->corner_radius(), 17);
}

TEST_F(CandyButtonTest, HooksAndTheirReportsReachTheButtonOnly) {
    // Loading again hooks the button a second time.
    button->ReadProperties(PropertyBag(), container->font());
    // SetUp already loaded the button once. The second load must report the repeated hook exactly
    // once and leave the hooks in place.
    EXPECT_EQ(prompts.messages(), QStringList({"Window handle is already subclassed."}));
    EXPECT_TRUE(button->hooks().list(button, HookList::After)->holds(QEvent::MouseMove));
    EXPECT_TRUE(button->hooks().list(button, HookList::After)->holds(QEvent::Leave));
    EXPECT_EQ(button->hooks().list(button, HookList::Before)->count, 0);
}

TEST_F(CandyButtonTest, ItsSizeShowsTheWholeCaptionClearOfBordersAndPicture) {
    QImage picture(16, 16, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    button->setPicture(picture);
    const QString captions[] = {QStringLiteral("Up"), QStringLiteral("\u00C9quipe Montr\u00E9al"),
                                QStringLiteral("Stra\u00DFe"),
                                QStringLiteral("A caption longer than any stored width")};
    for (int alignment : {0, 1, 2, 3}) {
        button->setPictureAlignment(alignment);
        for (const QString& caption : captions) {
            SCOPED_TRACE(caption.toStdString() + " aligned " + std::to_string(alignment));
            button->setCaption(caption);
            // The hint is checked without resizing: the content is placed at the suggested size
            // with the same arguments a button of that size would have.
            const QSize size = button->sizeHint();
            const QFontMetrics fm(button->Font());
            const int cw = fm.horizontalAdvance(caption), ch = fm.height();
            const ContentPlacement at =
                content_placement(alignment, size.width(), size.height(), 16, 16, cw, ch,
                                  button->corner_radius() ? button->corner_radius() : 8, normal);
            // Clear of the three-pixel borders on both sides, inside top and bottom.
            EXPECT_GE(at.caption.x(), 3);
            EXPECT_LE(at.caption.x() + cw, size.width() - 3);
            EXPECT_GE(at.caption.y(), 0);
            EXPECT_LE(at.caption.y() + ch, size.height());
            // Beside the picture, the caption keeps clear of it.
            if (alignment >= 2) {
                // QRect counts whole pixels, so a caption starting in the column right after the
                // picture does not intersect it.
                const QRect drawn_picture(at.picture, QSize(16, 16));
                EXPECT_FALSE(drawn_picture.intersects(QRect(at.caption, QSize(cw, ch))));
            }
            // With the minimum equal to the hint, a layout cannot shrink the button until its
            // caption is cut.
            EXPECT_EQ(button->minimumSizeHint(), size);
        }
    }
}

}  // namespace
