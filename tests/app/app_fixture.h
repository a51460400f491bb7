#pragma once
// The whole program as main builds it: every subsystem installed, the main window loaded
// (without its start-up timers) over folders inside the test's temporary folder. The user is
// played by node clicks, typing into the editors and the File menu commands, answered by the
// scripted prompter.

#include <QApplication>
#include <QBrush>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "app/install_program.h"
#include "browser/node_click.h"
#include "editors/frm_mdi_editor.h"
#include "listfiles/file_menu.h"
#include "listfiles/list_document.h"
#include "listfiles_ui/program_session.h"
#include "platform/flex_grid.h"
#include "platform_ui/flex_grid_view.h"
#include "platform_ui/node_tree_model.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/menus.h"
#include "shell/paths.h"
#include "shell/shell_state.h"
#include "shell/startup.h"
#include "store/channel_files.h"
#include "store/node_primitives.h"
#include "store/store_state.h"
#include "support/same_bytes.h"
#include "support/test_env.h"
#include "support/test_sessions_shell.h"

// The fields of the list files' records that the road tests read back.
constexpr int kNameField = 4;  // the name in system, site and department records
constexpr int kTagField = 2;   // the alpha tag in a channel line

// The lines of a table kept beside these tests (tests/app/name).
inline QStringList table_file_lines(const QString& name) {
    return table_lines(QStringLiteral("app/") + name);
}

// Each character typed as a keyboard delivers it, with its text (QTest's own key clicks know
// only ASCII).
inline void type_text(QWidget* target, const QString& text) {
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// A closed list box's arrow keys, up or down to the entry of text; the box reports each entry
// the keys pass as chosen, as it does for a user.
inline void arrow_to_entry(QComboBox* box, const QString& text) {
    box->setFocus(Qt::OtherFocusReason);
    const int target = box->findText(text);
    ASSERT_GE(target, 0) << text.toStdString();
    while (box->currentIndex() > target) QTest::keyClick(box, Qt::Key_Up);
    while (box->currentIndex() < target) QTest::keyClick(box, Qt::Key_Down);
}

// The keys of the browser's nodes, in browser order.
inline QStringList browser_keys() {
    QStringList keys;
    shell().TreeView2.for_each([&keys](TreeNode* n) { keys << n->key; });
    return keys;
}

// Plays the modal window of type Window that open shows: act runs on it once ready says so.
// A window that never gets ready is closed after a while, so the test fails instead of
// waiting. Whether act ran.
template <class Window>
bool play_modal(const std::function<void()>& open, const std::function<bool(Window&)>& ready,
                const std::function<void(Window&)>& act) {
    bool acted = false;
    int ticks = 0;
    QTimer timer;
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QPointer<Window> w = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (++ticks > 400) {
            timer.stop();
            if (w) w->close();
            return;
        }
        if (!w || !ready(*w)) return;
        timer.stop();
        act(*w);
        acted = true;
    });
    timer.start();
    open();
    return acted;
}

class AppTest : public ZormTest {
  public:
    void SetUp() override {
        ZormTest::SetUp();
        set_folder_roots(
            {tmp_path("Documents"), tmp_path("AppData"), tmp_path("Common"), tmp_path("Program")});
        install_program(*sessions);
        window = new mdi_editor_patrol(shell_sessions(*sessions));
        MDIForm_Load(*window, false);
        // Shown and active, so that focus moves as it does for a user: the grids take their
        // cell edits only while they have the focus.
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void TearDown() override {
        delete window;
        set_folder_roots({});
        ZormTest::TearDown();
    }

    // Starts the program afresh over empty folders in the font of size points, as a user who
    // set that font starts it: nothing an earlier walk saved (window sizes, lists) shapes the
    // next, and every window is built in that font. The caller puts the font back.
    void restart_in_font(int points) {
        AppTest::TearDown();
        QDir(tmp.path()).removeRecursively();
        QDir().mkpath(tmp.path());
        QFont font = QApplication::font();
        font.setPointSize(points);
        QApplication::setFont(font);
        SetUp();
    }

    // The systems of no list ("Unsaved Systems:") saved with File > Save As into path; the
    // bytes written.
    QByteArray save_unsaved_systems(const QString& path) {
        click("FAV-000");
        QDir().mkpath(QFileInfo(path).path());
        prompts.answer_file(path);
        const QString menu = QStringLiteral("mnu_file");
        const QString caption = file_menu_caption(FileCommand::SaveListAs);
        EXPECT_TRUE(run_command(menu, caption, menu_index(menu, caption)));
        return read_bytes(path);
    }
    // A copy of the fixture list in the test's folder, opened through File > Open.
    QString open_fixture_list(const QString& name = QStringLiteral("round_trip.hpd")) {
        const QString path = copy_fixture(QStringLiteral("listfiles/") + name, tmp_path("lists"));
        prompts.answer_file(path);
        file_open_list(document());
        return path;
    }
    // The fixture list with tokens put in place of others (each from, a whole token that
    // stands once in the list, by its to), opened through File > Open; bytes receives the
    // list as written.
    QString open_fixture_list_with(const std::vector<std::pair<QByteArray, QByteArray>>& tokens,
                                   QByteArray& bytes) {
        const QString path =
            copy_fixture(QStringLiteral("listfiles/round_trip.hpd"), tmp_path("lists"));
        bytes = read_bytes(path);
        for (const auto& [from, to] : tokens) {
            EXPECT_EQ(bytes.count('\t' + from + '\t'), 1) << from.toStdString();
            bytes.replace('\t' + from + '\t', '\t' + to + '\t');
        }
        write_bytes(path, bytes);
        prompts.answer_file(path);
        file_open_list(document());
        return path;
    }
    // A click on the browser node keyed key, as the browser view delivers it.
    void click(const QString& key) {
        TreeNode* n = shell().TreeView2.find(key);
        ASSERT_NE(n, nullptr) << key.toStdString();
        shell().TreeView2.set_selected(n);
        TreeView2_NodeClick(n);
    }

    NodeTreeView* browser_view() const { return window->findChild<NodeTreeView*>("TreeView2"); }
    // A left click on the browser's row of key, as the mouse delivers it; the branch that
    // holds it is opened first, as a user opens it.
    void click_row(const QString& key) {
        NodeTreeView* view = browser_view();
        ASSERT_NE(view, nullptr);
        TreeNode* node = shell().TreeView2.find(key);
        ASSERT_NE(node, nullptr) << key.toStdString();
        const QModelIndex index = view->node_model()->index_of(node);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        ASSERT_EQ(shell().selected_node_key, key) << "the click did not reach the node";
    }
    // The arrow keys on the browser, from the row selected down, a closed branch opened on
    // the way, until the row of key is reached.
    void arrow_to(const QString& key) {
        NodeTreeView* view = browser_view();
        ASSERT_NE(view, nullptr);
        view->setFocus(Qt::OtherFocusReason);
        for (int presses = 0; presses < 40 && shell().selected_node_key != key; ++presses) {
            const QModelIndex at = view->currentIndex();
            if (view->model()->hasChildren(at) && !view->isExpanded(at))
                QTest::keyClick(view, Qt::Key_Right);
            else
                QTest::keyClick(view, Qt::Key_Down);
        }
        ASSERT_EQ(shell().selected_node_key, key) << "the keys did not reach the node";
    }
    // The fore colour the browser draws the row of key in; invalid for the view's own.
    QColor drawn_fore(const QString& key) const {
        NodeTreeView* view = browser_view();
        TreeNode* node = shell().TreeView2.find(key);
        if (!view || !node) return {};
        const QVariant fore =
            view->model()->data(view->node_model()->index_of(node), Qt::ForegroundRole);
        return fore.isValid() ? fore.value<QBrush>().color() : QColor();
    }

    // The middle of a grid's cell in its view, where a user points at it.
    static QPoint cell_point(FlexGridView* view, int row, int col) {
        return view->visualRect(view->table_model()->table_index(row, col)).center();
    }
    // A left click on a grid's cell, as the mouse delivers it.
    static void click_cell(FlexGridView* view, int row, int col) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell_point(view, row, col));
    }

    FlexGridView* conv_view() { return dept_editor().convgrid[0]; }
    FlexGridView* trunk_view() { return dept_editor().trunkgrid[0]; }
    FlexGrid& conv() { return conv_view()->grid(); }
    FlexGrid& trunk() { return trunk_view()->grid(); }

    // Types text into a grid cell the way a user does: the first key opens the window's
    // in-cell editor box over the cell, Return writes it back.
    void type_in_cell(FlexGridView* view, int row, int col, const QString& text,
                      QLineEdit* box = nullptr) {
        ASSERT_FALSE(text.isEmpty());
        if (!box) box = dept_editor().txt_conv;
        ASSERT_TRUE(view->isVisible()) << "the grid is not shown";
        view->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(view->hasFocus());
        view->grid().set_cursor(row, col);
        QTest::keyClicks(view, text.left(1));
        ASSERT_FALSE(box->isHidden()) << "no in-cell editor opened";
        QTest::keyClicks(box, text.mid(1));
        QTest::keyClick(box, Qt::Key_Return);
        ASSERT_EQ(view->grid().TextMatrix(row, col), text);
    }

    // The lines of a department's channel file.
    static QStringList channel_lines(int system, int group) {
        QString text = QString::fromLatin1(
            read_bytes(group_file_path(system, group, list_settings().temp_folder)));
        QStringList lines = text.split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }
    static QString record(const QString& key) { return get_record(key, store().tv_data); }

    mdi_editor_patrol* window = nullptr;
};

// The program started in a font of start_points() points (0: the default font), as a user's
// starts in theirs: the grids measure their columns in the font they start in.
class AppTestInFont : public AppTest {
  protected:
    virtual int start_points() const { return 0; }
    void SetUp() override {
        if (const int points = start_points(); points > 0) {
            QFont font = default_font_;
            font.setPointSize(points);
            QApplication::setFont(font);
        }
        AppTest::SetUp();
    }
    void TearDown() override {
        AppTest::TearDown();
        QApplication::setFont(default_font_);
    }
    const QFont default_font_ = QApplication::font();
};
