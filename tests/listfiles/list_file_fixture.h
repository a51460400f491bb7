#pragma once
// A document of the test's own with a session folder, a sink that records what the list-file
// operations show, and helpers to build its store and to read and write list files in the
// test's folder.

#include <QFileInfo>
#include <QStringList>
#include <functional>
#include <memory>
#include <ostream>

#include "listfiles/hpd_reader.h"
#include "listfiles/list_document.h"
#include "listfiles/list_file_sink.h"
#include "store/node_keys.h"
#include "store/store_fixture.h"
#include "support/document_test.h"

// Records of each modelled kind with every token, as the file holds them.
namespace sample_records {
inline QString conv(const QString& name) {
    return "Conventional\t\t\t" + name +
           "\tOff\t\tConventional\tOff\tOff\t0\tOff\tOff\t400\tAuto\t8";
}
inline QString trunk(const QString& name, const QString& type = "Motorola") {
    return "Trunk\t\t\t" + name + "\tOff\t\t" + type +
           "\tOff\tOff\tAuto\tIgnore\tSrch\tOff\tOff\t0\tOff\tOff\tAnalog\tOff";
}
inline const QString kCGroup =
    "C-Group\t\t\tDept\tOff\t0.000000\t0.000000\t0.0\tCircle\tOff\tGlobal";
inline const QString kTGroup = "T-Group\t\t\tDept\tOff\t0.000000\t0.000000\t0.0\tCircle\tOff";
inline const QString kCFreq =
    "C-Freq\t\t\tCh\tOff\t154430000\tFM\t\t3\tOff\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff";
inline const QString kTgid =
    "TGID\t\t\tTg\tOff\t100\tALL\t2\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff\tAny";
inline const QString kSite =
    "Site\t\t\tS\tOff\t0\t0\t0\tAUTO\tStandard\tWide\tCircle\tOff\t400\tAuto\t8\tOff\tSrch\tGlobal";
inline const QString kHeader1 = "TargetModel\tBCDx36HP";
inline const QString kHeader2 = "FormatVersion\t1.00";
}  // namespace sample_records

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

class ListFileTest : public StoreDocumentTest {
  protected:
    void SetUp() override {
        StoreDocumentTest::SetUp();
        set_up_list_files();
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
    // A fresh document in place of the test's, with the session folder and the sink of the
    // start: what a fresh program is to the program's state.
    void start_afresh() {
        renew(own_session);
        use_session_folder();
        set_up_list_files();
    }
    // A fresh document with the list at path read as list 1.
    void start_with_list(const QString& path) {
        start_afresh();
        ASSERT_TRUE(read_hpd_file(doc, path, tv(), 0, 1).ok());
    }
    // Keys of the store in store order.
    QStringList store_keys() {
        QStringList keys;
        tv().for_each([&](TreeNode* n) { keys << n->key; });
        return keys;
    }

    RecordingSink sink;

  private:
    void set_up_list_files() {
        doc.files.sink = &sink;
        doc.settings.data_folder = tmp_path("data");
    }
    // A part of the document made anew where it lies, so that doc refers to the new one.
    template <typename Part>
    static void renew(Part& part) {
        std::destroy_at(&part);
        std::construct_at(&part);
    }
};
