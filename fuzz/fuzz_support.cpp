#include "fuzz_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core_ui/program.h"
#include "listfiles_ui/program_session.h"
#include "platform/credential_store.h"
#include "platform/prompter.h"
#include "platform/settings_backend.h"

namespace {

struct Process {
    int argc = 1;
    char arg0[6] = "fuzz";
    char* argv[2] = {arg0, nullptr};
    std::unique_ptr<QCoreApplication> app;
    QTemporaryDir scratch;
    // Nothing may wait for a person, and the messages are not worth the time to print.
    DecliningPrompter prompter{false};
    MemoryCredentialStore secrets;
};

Process& process() {
    static Process* p = [] {
        QStandardPaths::setTestModeEnabled(true);
        auto* made = new Process;
        made->app = std::make_unique<QCoreApplication>(made->argc, made->argv);
        if (!made->scratch.isValid()) fuzz_fail("no scratch folder", __FILE__, __LINE__);
        set_prompter(&made->prompter);
        set_credential_store(&made->secrets);
        // Relative paths an input names stay inside the scratch folder.
        QDir::setCurrent(made->scratch.path());
        return made;
    }();
    return *p;
}

}  // namespace

void fresh_program() {
    process();
    reset_program();
    list_settings().data_folder = empty_folder(QStringLiteral("data"));
    list_settings().temp_folder = empty_folder(QStringLiteral("temp")) + u'/';
}

FuzzRun::~FuzzRun() {
    settings_backend::set_file_path(QString());
    reset_program();
}

QString scratch_path(const QString& name) {
    return process().scratch.filePath(name);
}

QString empty_folder(const QString& name) {
    const QString path = scratch_path(name);
    QDir(path).removeRecursively();
    if (!QDir().mkpath(path)) fuzz_fail("cannot make a scratch folder", __FILE__, __LINE__);
    return path;
}

QString input_file(const QString& name, const uint8_t* data, size_t size) {
    const QString path = scratch_path(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        fuzz_fail("cannot write the input file", __FILE__, __LINE__);
    return path;
}

QByteArray file_bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

qsizetype line_count(const uint8_t* data, size_t size) {
    qsizetype n = 1;
    for (size_t i = 0; i < size; ++i)
        if (data[i] == '\n' || data[i] == '\r') ++n;
    return n;
}

void fuzz_fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "\n*** broken promise: %s (%s:%d)\n", what, file, line);
    std::abort();
}
