// The fixture walk: what the program's readers and writers make of the repository's list,
// card, import and reply fixtures, written as one text file. Run at two revisions, the two
// files are the same byte for byte unless a behaviour changed (scripts/compare-outputs).
//
//     fixture_outputs <tests/data> <fuzz/corpus> <output file>

#include <QCoreApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <deque>

#include "outputs.h"
#include "platform/credential_store.h"
#include "platform/prompter.h"
#include "platform/settings_backend.h"
#include "workspace.h"

namespace {

std::deque<QString>& dialog_paths() {
    static std::deque<QString> paths;
    return paths;
}

// Declines every question and keeps every message in the record, where it was shown.
class RecordingPrompter final : public Prompter {
  public:
    explicit RecordingPrompter(Outputs& out) : out_(out) {}
    MsgAnswer message(const QString& text, MsgButtons buttons, MsgIcon, const QString&) override {
        out_.field(QStringLiteral("message"), text);
        return declined_.message(text, buttons, MsgIcon::None, QString());
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    QString file_dialog(const FileDialogRequest&) override {
        if (dialog_paths().empty()) return QString();
        const QString path = dialog_paths().front();
        dialog_paths().pop_front();
        return path;
    }
    QString folder_dialog(const FolderDialogRequest&) override { return QString(); }
    void beep() override { out_.line(QStringLiteral("beep")); }

  private:
    Outputs& out_;
    DecliningPrompter declined_{false};
};

}  // namespace

void queue_dialog_paths(const QStringList& paths) {
    dialog_paths().assign(paths.begin(), paths.end());
}

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: fixture_outputs <tests/data> <fuzz/corpus> <output file>\n");
        return 2;
    }
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    // Hit lines and numbers are written in the default locale's forms.
    QLocale::setDefault(QLocale::c());
    QTemporaryDir scratch;
    if (!scratch.isValid()) return 2;
    const WalkFolders folders{QDir(QString::fromLocal8Bit(argv[1])).absolutePath(),
                              QDir(QString::fromLocal8Bit(argv[2])).absolutePath(), scratch.path()};
    Outputs out;
    out.add_placeholder(folders.scratch, QStringLiteral("<scratch>"));
    out.add_placeholder(folders.fixtures, QStringLiteral("<fixtures>"));
    out.add_placeholder(folders.corpus, QStringLiteral("<corpus>"));
    RecordingPrompter prompts(out);
    set_prompter(&prompts);
    MemoryCredentialStore secrets;
    set_credential_store(&secrets);
    settings_backend::set_file_path(folders.scratch + QStringLiteral("/settings/settings.ini"));
    QDir::setCurrent(folders.scratch);

    walk_lists(folders, out);
    walk_card(folders, out);
    walk_imports(folders, out);
    walk_replies(folders, out);

    set_prompter(nullptr);
    set_credential_store(nullptr);
    settings_backend::set_file_path(QString());
    QFile file(QString::fromLocal8Bit(argv[3]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(out.text()) != out.text().size()) {
        std::fprintf(stderr, "fixture_outputs: cannot write %s\n", argv[3]);
        return 1;
    }
    for (const auto& [kind, count] : out.kinds()) std::printf("%s: %d\n", qPrintable(kind), count);
    return 0;
}
