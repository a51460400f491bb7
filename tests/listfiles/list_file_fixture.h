#pragma once
// A store with a session folder, a sink that records what the list-file operations show, and
// helpers to read and write list files in the test's folder.

#include <QFileInfo>
#include <QStringList>
#include <functional>
#include <ostream>

#include "listfiles/list_file_sink.h"
#include "store/store_fixture.h"

class RecordingSink : public ListFileSink {
  public:
    void show_status(const QString& t) override { status << t; }
    void show_panel(const QString& t) override { panel << t; }
    void show_caption(const QString& t) override { caption << t; }
    void file_chosen(const QString& p) override { files << p; }
    void set_busy(bool on) override { busy << on; }
    void yield_events() override {
        ++yields;
        if (on_yield) on_yield();
    }

    QStringList status, panel, caption, files;
    QList<bool> busy;
    int yields = 0;
    std::function<void()> on_yield;
};

class ListFileTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        set_list_file_sink(&sink);
        program().data_folder = tmp_path("data");
    }

    // A fixture of tests/data/listfiles copied into the test's folder.
    QString fixture(const QString& name) {
        return copy_fixture(QStringLiteral("listfiles/") + name, tmp_path("lists"));
    }
    // A list file of the given lines (CR LF) in the test's folder.
    QString list_file(const QString& name, const QStringList& lines) {
        QByteArray bytes;
        for (const QString& l : lines) bytes += l.toLatin1() + "\r\n";
        const QString path = tmp_path("lists/" + name);
        write_bytes(path, bytes);
        return path;
    }
    // The lines of a department's channel file.
    QStringList channel_lines(int system, int group) {
        const QString text =
            QString::fromLatin1(read_bytes(temp_file(group_file_name(system, group))));
        QStringList lines = text.split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }
    // Keys of the store in store order.
    QStringList store_keys() {
        QStringList keys;
        tv().for_each([&](TreeNode* n) { keys << n->key; });
        return keys;
    }

    RecordingSink sink;
};
