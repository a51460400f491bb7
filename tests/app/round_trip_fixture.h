#pragma once
// The running program as the round trips drive it: the File menu's actions of the main window,
// each dialog answered by the scripted prompter, and what the program said on the way.

#include <QAction>
#include <QDir>

#include "app_fixture.h"
#include "list_generator.h"
#include "listfiles/file_menu.h"
#include "round_trip_table.h"

class RoundTripTest : public AppTest {
  protected:
    // The action of caption in menu of the running window, triggered.
    void trigger(const char* menu, const QString& caption) {
        QAction* a = window->menu_action(QString::fromLatin1(menu), caption);
        ASSERT_NE(a, nullptr) << caption.toStdString();
        a->trigger();
    }
    void file_command(FileCommand command) { trigger("mnu_file", file_menu_caption(command)); }
    // File > Open HPD File of path.
    void open_list(const QString& path) {
        prompts.answer_file(path);
        file_command(FileCommand::OpenList);
    }
    // File > Add HPD File of path, beside the lists open.
    void add_list(const QString& path) {
        prompts.answer_file(path);
        file_command(FileCommand::AddList);
    }
    // File > Save HPD File As of the list of the browser's node key (the first system's when
    // empty) under path, as the save dialog gives it: the bytes of the list file it names.
    QByteArray save_as_path(const QString& path, const QString& key = QString()) {
        if (store().tv_data.roots().empty()) return {};
        click(key.isEmpty() ? store().tv_data.roots().front()->key : key);
        QDir().mkpath(QFileInfo(path).absolutePath());
        prompts.answer_file(path);
        file_command(FileCommand::SaveListAs);
        const QString written =
            path.endsWith(QStringLiteral(".hpd"), Qt::CaseInsensitive) ? path : path + ".hpd";
        return read_bytes(written);
    }
    // The same into the test's folder "saved" under name.
    QByteArray save_as(const QString& name, const QString& key = QString()) {
        return save_as_path(tmp_path("saved/" + name), key);
    }
    // Copies of the lists under tests/ (listfiles, card and transfer) in the test's folder
    // under folder, in that order, each folder's by name.
    QStringList lists_under_tests(const QString& folder) {
        QStringList lists;
        const QString data = QStringLiteral(ZORM_TEST_DATA_DIR);
        for (const char* kind : {"listfiles", "card", "transfer"})
            for (const QString& n :
                 QDir(data + "/" + kind).entryList({"*.hpd"}, QDir::Files, QDir::Name))
                lists << copy_fixture(QString::fromLatin1(kind) + "/" + n,
                                      tmp_path(folder + "/" + QString::fromLatin1(kind)));
        return lists;
    }
    // The list of real shapes in the test's folder under folder.
    QString real_shaped_copy(const QString& folder) {
        const QString path = tmp_path(folder + "/real_shaped.hpd");
        write_bytes(path, real_shaped_list());
        return path;
    }
    // A generated list of 999 systems, as real lists mix them, in the test's folder under
    // folder.
    QString generated_copy(const QString& folder) {
        ListShape shape;
        shape.channels = 5000;
        const QString path = tmp_path(folder + "/generated.hpd");
        write_bytes(path, generate_list(shape));
        return path;
    }
    // File > Close All, the question (when asked) answered yes; what was said before and the
    // question are cleared.
    void close_all() {
        if (list_settings().unsaved_changes == 1 && !store().tv_data.empty())
            prompts.answer(MsgAnswer::Yes);
        file_command(FileCommand::CloseAll);
        ASSERT_TRUE(store().tv_data.empty());
        prompts.clear();
    }
};

// The lines of a companion settings file that a list reads back (the header and lines 4 and 6
// to 13): whether the list is open, its file's name and its path come from where it is read.
inline QStringList companion_lines(const QByteArray& hpi) {
    QStringList lines = QString::fromLatin1(hpi).split(QStringLiteral("\r\n"));
    QStringList out;
    for (int i = 0; i < 13; ++i)
        if (i != 1 && i != 2 && i != 4) out << lines.value(i);
    return out;
}
