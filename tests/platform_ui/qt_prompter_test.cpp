#include "platform_ui/qt_prompter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>

#include "platform/prompter.h"
#include "support/test_env.h"

namespace {

class QtPrompterTest : public ZormTest {
  protected:
    void TearDown() override {
        set_prompter(nullptr);
        ZormTest::TearDown();
    }
};

// A message box with a short text is still wide enough for its whole title beside the title
// bar's icon and buttons.
TEST_F(QtPrompterTest, AMessageBoxIsWideEnoughForItsTitle) {
    set_prompter(&qt_prompter());
    for (const char* title : {"Zorm536PRO", "Manage Full Database (US models only!)",
                              "CSV Mapper: Import And Modify CSV Files .104"}) {
        SCOPED_TRACE(title);
        int width = 0;
        QString shown_title;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            width = box->width();
            shown_title = box->windowTitle();
            box->done(QMessageBox::Ok);
        });
        EXPECT_EQ(msg_box(QStringLiteral("Done."), MsgButtons::Ok, MsgIcon::None,
                          QString::fromUtf8(title)),
                  MsgAnswer::Ok);
        EXPECT_EQ(shown_title, QString::fromUtf8(title));
        QFont bold = QApplication::font();
        bold.setBold(true);
        const QFontMetrics m(bold);
        // The title, and the icon and three buttons of the bar, each at least a line high.
        EXPECT_GE(width, m.horizontalAdvance(shown_title) + 4 * m.height());
    }
}

// The program parts a message's lines with CR (and CR LF): each is a line of the box, never run
// into the next, and a text with "<" in it is shown as it is, not read as markup.
TEST_F(QtPrompterTest, EachLineOfAMessageIsALineOfTheBox) {
    set_prompter(&qt_prompter());
    const struct {
        const char* text;
        const char* shown;
        int lines;
    } cases[] = {
        {"There was an error saving this file: /small/A.qxf / No space left on device.\r"
         "59 more systems were not saved.",
         "There was an error saving this file: /small/A.qxf / No space left on device.\n"
         "59 more systems were not saved.",
         2},
        {"county.mem: not everything was imported.\r\nline without its system: 1\r\nLines: 2",
         "county.mem: not everything was imported.\nline without its system: 1\nLines: 2", 3},
        {"The list \"<b>Fire</b>\" was saved.", "The list \"<b>Fire</b>\" was saved.", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QString text;
        Qt::TextFormat format = Qt::AutoText;
        int height = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                text = label->text();
                format = label->textFormat();
                height = label->sizeHint().height();
            }
            box->done(QMessageBox::Ok);
        });
        msg_box(QString::fromUtf8(c.text));
        EXPECT_EQ(text, QString::fromUtf8(c.shown));
        EXPECT_EQ(format, Qt::PlainText);
        const QFontMetrics m(QApplication::font());
        EXPECT_GE(height, c.lines * m.lineSpacing());
    }
}

// A message without a title of its own carries the name set for the program.
TEST_F(QtPrompterTest, AMessageWithoutATitleCarriesTheProgramsName) {
    set_prompter(&qt_prompter());
    set_message_title(QStringLiteral("Zorm536PRO"));
    QString shown_title;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown_title = box->windowTitle();
            box->done(QMessageBox::Ok);
        }
    });
    msg_box(QStringLiteral("Done."));
    set_message_title(QString());
    EXPECT_EQ(shown_title, "Zorm536PRO");
}

// A message belongs to the window the user works in: a second window in front (a virtual
// control over the main window) owns the box, not the main window the prompter was given.
TEST_F(QtPrompterTest, AMessageBelongsToTheActiveWindow) {
    set_prompter(&qt_prompter());
    QWidget main_window, other;
    set_prompter_owner(&main_window);
    main_window.show();
    other.show();
    for (QWidget* front : {&other, &main_window}) {
        front->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(front));
        QWidget* parent = nullptr;
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                parent = box->parentWidget();
                box->done(QMessageBox::Ok);
            }
        });
        msg_box(QStringLiteral("No sound input."));
        EXPECT_EQ(parent, front) << (front == &other ? "the other window" : "the main window");
    }
    set_prompter_owner(nullptr);
}

// Input boxes and file dialogs belong to the window in front too.
TEST_F(QtPrompterTest, InputBoxesAndFileDialogsBelongToTheActiveWindow) {
    set_prompter(&qt_prompter());
    QWidget main_window, other;
    set_prompter_owner(&main_window);
    main_window.show();
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    const auto parent_of_next_dialog = [](QWidget*& parent) {
        QTimer::singleShot(0, [&parent] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                parent = dialog->parentWidget();
                dialog->reject();
            }
        });
    };
    QWidget* parent = nullptr;
    parent_of_next_dialog(parent);
    EXPECT_EQ(prompter().input(QStringLiteral("Name:"), QStringLiteral("Name"), QString()),
              std::nullopt);
    EXPECT_EQ(parent, &other) << "input box";
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    parent = nullptr;
    parent_of_next_dialog(parent);
    FileDialogRequest request;
    request.filters = {{QStringLiteral("HPD Files"), QStringLiteral("*.hpd")}};
    EXPECT_EQ(prompter().file_dialog(request), QString());
    EXPECT_EQ(parent, &other) << "file dialog";
    set_prompter_owner(nullptr);
}

}  // namespace
