#include "core_ui/widget_helpers.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/numbers.h"
#include "support/test_env.h"

namespace {

// Normalises like the frequency checker does: four decimals inside 25 to 1300 MHz, else "".
QString check_frequency(const QString& text) {
    const double v = val(text);
    return v >= 25 && v <= 1300 ? format_fixed(v, 4) : QString();
}

QStringList tones() {
    return {"67.0", "71.9", "100.0", "123.0", "250.3"};
}

QStringList list_texts(const QListWidget& list) {
    QStringList out;
    for (int i = 0; i < list.count(); ++i) out << list.item(i)->text();
    return out;
}

using WidgetHelpersTest = ZormTest;

}  // namespace

TEST_F(WidgetHelpersTest, PasteFreqListReplacesTheListFromTheClipboard) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    ASSERT_NE(clipboard, nullptr);
    QListWidget list;
    list.addItems({"old 1", "old 2"});

    clipboard->setText("154.2800, 154.3400 PL 100.0 / 453.125MHz");
    paste_freq_list(&list, check_frequency, tones());
    EXPECT_EQ(list_texts(list), QStringList({"154.2800", "154.3400", "453.1250"}));

    clipboard->clear();
    paste_freq_list(&list, check_frequency, tones());
    EXPECT_EQ(list.count(), 0);

    clipboard->setText("154.28");
    paste_freq_list(&list, nullptr, tones());  // no checker: nothing is a frequency
    EXPECT_EQ(list.count(), 0);
}

TEST_F(WidgetHelpersTest, TopmostKeepsPlaceAndSize) {
    QWidget window;
    window.setGeometry(120, 140, 320, 200);
    window.show();
    const QRect place = window.geometry();

    set_topmost(&window, -1);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), place);

    set_topmost(&window, -1);  // already on top: nothing changes
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    set_topmost(&window, 0);
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), place);

    set_topmost(&window, 1);  // only -1 means on top
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    QWidget hidden;
    set_topmost(&hidden, -1);
    EXPECT_TRUE(hidden.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(hidden.isVisible());
    set_topmost(nullptr, -1);
}

// Wherever a window is asked to open and however large, it opens within the screen's available
// area, frame included, and keeps its size where that fits.
TEST_F(WidgetHelpersTest, KeepWithinScreenBringsEveryWindowOntoTheScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* what;
        QRect asked;
    };
    const Case cases[] = {
        {"fits", {100, 100, 400, 300}},
        {"off the right", {area.right() - 50, 100, 400, 300}},
        {"off the bottom", {100, area.bottom() - 20, 400, 300}},
        {"above and left", {-300, -200, 400, 300}},
        {"taller than the screen", {10, 10, 1232, 1022}},
        {"wider and taller", {0, 0, area.width() + 200, area.height() + 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool shown : {false, true}) {
            QWidget window;
            window.setGeometry(c.asked);
            if (shown) window.show();
            keep_within_screen(&window);
            EXPECT_TRUE(area.contains(window.geometry())) << shown;
            if (shown) {
                EXPECT_TRUE(area.contains(window.frameGeometry()));
            }
            if (c.asked.width() <= area.width() / 2) {
                EXPECT_EQ(window.size(), c.asked.size());
            }
        }
    }
    QWidget fitting;
    fitting.setGeometry(100, 100, 400, 300);
    keep_within_screen(&fitting);
    EXPECT_EQ(fitting.geometry(), QRect(100, 100, 400, 300)) << "a window that fits stays put";
}

// The application already has children of its own (its event dispatcher among them): the
// keeper is installed once all the same, and a window shown off the screen is brought on it.
TEST_F(WidgetHelpersTest, EveryWindowShownIsKeptOnTheScreen) {
    ASSERT_FALSE(qApp->children().isEmpty());
    keep_windows_within_screen();
    keep_windows_within_screen();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.setGeometry(area.right() - 50, 100, 400, 300);
    window.show();
    EXPECT_TRUE(area.contains(window.frameGeometry())) << "shown without being asked";
    qsizetype keepers = 0;
    for (const QObject* child : qApp->children())
        if (child->objectName() == QStringLiteral("screen_keeper")) ++keepers;
    EXPECT_EQ(keepers, 1);
}

// A window that needs more than the screen holds (a large font does that) opens at the room the
// screen has, its content whole in a scroll area: a laid-out window, one placed by hand and a
// main window's content alike. One that fits is left as it is.
TEST_F(WidgetHelpersTest, AWindowLargerThanTheScreenScrollsItsContent) {
    keep_windows_within_screen();
    QWidget probe;
    const QSize room = screen_room(&probe);
    const QSize beyond = room + QSize(300, 300);

    QWidget laid_out;
    auto* column = new QVBoxLayout(&laid_out);
    auto* tall = new QPushButton(QStringLiteral("tall"), &laid_out);
    tall->setMinimumSize(beyond);
    column->addWidget(tall);
    auto* hidden = new QPushButton(QStringLiteral("hidden"), &laid_out);
    column->addWidget(hidden);
    hidden->hide();

    QWidget by_hand;
    by_hand.resize(beyond);
    auto* corner = new QPushButton(QStringLiteral("corner"), &by_hand);
    corner->move(beyond.width() - 80, beyond.height() - 30);

    QMainWindow main;
    auto* central = new QPushButton(QStringLiteral("central"));
    central->setMinimumSize(beyond);
    main.setCentralWidget(central);

    for (QWidget* window : {&laid_out, &by_hand, static_cast<QWidget*>(&main)}) {
        SCOPED_TRACE(window == &laid_out ? "laid out" : window == &main ? "main" : "by hand");
        window->show();
        auto* area = window->findChild<QScrollArea*>();
        ASSERT_NE(area, nullptr) << "the content scrolls";
        EXPECT_EQ(window->size(), room);
        EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(
            window->frameGeometry()));
        EXPECT_FALSE(scroll_beyond_screen(window)) << "once only";
    }
    EXPECT_TRUE(tall->isVisible());
    EXPECT_FALSE(hidden->isVisible()) << "a control hidden stays hidden";
    EXPECT_GE(tall->parentWidget()->width(), beyond.width());
    EXPECT_TRUE(corner->isVisible());
    EXPECT_EQ(corner->pos(), QPoint(beyond.width() - 80, beyond.height() - 30));
    EXPECT_EQ(corner->parentWidget()->size(), beyond) << "the drawn size, scrolled";
    EXPECT_TRUE(central->isVisible());

    QWidget fitting;
    auto* small = new QPushButton(QStringLiteral("small"), &fitting);
    fitting.resize(400, 300);
    fitting.show();
    EXPECT_EQ(fitting.findChild<QScrollArea*>(), nullptr);
    EXPECT_EQ(small->parentWidget(), &fitting);
    EXPECT_EQ(fitting.size(), QSize(400, 300));
}

// A box measured for a text shows that text whole inside its frame and margins.
TEST_F(WidgetHelpersTest, LineEditWidthHoldsTheSample) {
    for (const QString& sample :
         {QStringLiteral("-105.418609"), QStringLiteral("\u00C9quipe Montr\u00E9al"),
          QStringLiteral("Stra\u00DFe"), QString(40, u'W')}) {
        QLineEdit box;
        box.setText(sample);
        box.setFixedWidth(line_edit_width(&box, sample));
        box.show();
        box.setCursorPosition(0);
        const int frame = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box);
        EXPECT_GE(box.width(), box.fontMetrics().horizontalAdvance(sample) + 2 * 2 + 2 * frame)
            << sample.toStdString();
    }
}
