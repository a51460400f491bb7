#include "core_ui/widget_helpers.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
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
