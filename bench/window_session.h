#pragma once
// The program as main builds it, main window and all, over a generated list in a temporary
// folder, for the benchmarks that measure what the user waits for in the window.

#include <QApplication>
#include <QTemporaryDir>

#include "app/install_program.h"
#include "bench_sessions.h"
#include "browser/node_click.h"
#include "list_generator.h"
#include "listfiles/file_menu.h"
#include "listfiles/list_document.h"
#include "listfiles_ui/program_session.h"
#include "platform/node_tree.h"
#include "platform/prompter.h"
#include "platform/text_file.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/paths.h"
#include "shell/shell_state.h"
#include "shell/startup.h"

// Answers the file dialogs with the path set before each command; any message box is
// counted, and answered Yes so nothing waits.
class BenchPrompter : public Prompter {
  public:
    MsgAnswer message(const QString&, MsgButtons, MsgIcon, const QString&) override {
        ++messages;
        return MsgAnswer::Yes;
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    QString file_dialog(const FileDialogRequest&) override { return next_file; }
    QString folder_dialog(const FolderDialogRequest&) override { return QString(); }
    void beep() override {}
    QString next_file;
    int messages = 0;
};

// Widgets need an application object; the benchmark's main does not make one. It lives until
// the process ends: destroyed at exit, after the program's own objects, it would crash.
inline void ensure_application() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "zorm_bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

struct WindowSession {
    // shown: the window is shown, so the open and the save paint it as they go.
    explicit WindowSession(const ListShape& shape = ListShape{}, bool shown = false) {
        ensure_application();
        sessions = &fresh_bench_program();
        set_prompter(&prompter);
        set_folder_roots(sessions->folder_roots,
                         {dir.filePath("Documents"), dir.filePath("AppData"),
                          dir.filePath("Common"), dir.filePath("Program")});
        install_program(*sessions);
        window = new mdi_editor_patrol(shell_sessions(*sessions));
        MDIForm_Load(*window, false);
        if (shown) {
            window->show();
            QCoreApplication::processEvents();
        }
        path = dir.filePath("big.hpd");
        bytes = generate_list(shape);
        write_file_bytes(FileKind::Kept, path, bytes);
    }
    ~WindowSession() {
        delete window;
        set_folder_roots(sessions->folder_roots, {});
        set_prompter(nullptr);
        // The next benchmark starts from sessions of its own, as a new program would.
        bench_sessions_slot().reset();
    }

    // File > Close All, then File > Open of the list.
    void open() {
        file_close_all(document());
        prompter.next_file = path;
        file_open_list(document());
    }
    // File > Save As of the list's node.
    bool save_as(const QString& target) {
        click(QStringLiteral("FAV-001"));
        prompter.next_file = target;
        return file_save_list_as(document());
    }
    static void click(const QString& key) {
        NodeTree& tv = shell().TreeView2;
        TreeNode* n = tv.find(key);
        tv.set_selected(n);
        TreeView2_NodeClick(browser_sessions(bench_sessions()), n);
    }

    ProgramSessions* sessions = nullptr;
    BenchPrompter prompter;
    QTemporaryDir dir;
    mdi_editor_patrol* window = nullptr;
    QString path;
    QByteArray bytes;
};
