#include "fuzz_support.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <typeindex>

#include "core_ui/program.h"
#include "listfiles/list_session.h"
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
    // The list session's tables hold a thousand rows each: made and freed for every input
    // they took longer than most readers. The process keeps one session, reachable from here
    // so that a leak check sees what it holds, and puts it back to the state of a fresh one.
    std::shared_ptr<ListSession> session = std::make_shared<ListSession>();
    const ListSession fresh{};
    // Nothing has run since the session was put back (the last run's end did it).
    bool session_fresh = true;
};

// A part added to the session, or to its tables, must be put back in renew() too.
static_assert(sizeof(ListSession) == sizeof(ListSettings) + sizeof(StoreState) +
                                         sizeof(ListTables) + sizeof(ListFileState));
static_assert(sizeof(ListTables) ==
              sizeof(ListTables::fav_list_table) + sizeof(ListTables::system_files) +
                  sizeof(ListTables::load_gaps) + sizeof(ListTables::system_gaps) +
                  sizeof(ListTables::last_list_path));

// Puts a table's rows back to those of a fresh table. A fresh row owns no memory, so a row
// whose bytes are still those it had when last put back is fresh as it is: one pass over the
// table's memory finds the few rows an input changed, where comparing every row field by
// field took longer than many readers.
template <typename Row>
class PutBack {
  public:
    void operator()(std::vector<Row>& rows, const std::vector<Row>& fresh) {
        if (rows.size() != fresh.size()) rows = fresh;
        const auto* at = reinterpret_cast<const unsigned char*>(rows.data());
        const size_t size = rows.size() * sizeof(Row);
        if (at != kept_at_ || kept_.size() != size) {
            rows = fresh;
            kept_.assign(at, at + size);
            kept_at_ = at;
            return;
        }
        for (size_t i = 0; i < rows.size(); ++i) {
            const size_t offset = i * sizeof(Row);
            if (std::memcmp(at + offset, kept_.data() + offset, sizeof(Row)) == 0) continue;
            rows[i] = fresh[i];
            std::memcpy(kept_.data() + offset, at + offset, sizeof(Row));
        }
    }

  private:
    const unsigned char* kept_at_ = nullptr;
    std::vector<unsigned char> kept_;
};

// The store's trees cannot be copied, and a new store costs little beside the tables.
void renew(ListSession& s, const ListSession& fresh) {
    static PutBack<FavListEntry> put_back_entries;
    static PutBack<QString> put_back_files;
    s.settings = fresh.settings;
    std::destroy_at(&s.store);
    std::construct_at(&s.store);
    put_back_entries(s.lists.fav_list_table, fresh.lists.fav_list_table);
    put_back_files(s.lists.system_files, fresh.lists.system_files);
    s.lists.load_gaps = fresh.lists.load_gaps;
    s.lists.system_gaps = fresh.lists.system_gaps;
    s.lists.last_list_path = fresh.lists.last_list_path;
    s.files = fresh.files;
}

// Whether path is a folder with nothing in it; false when it cannot be read.
bool empty_dir(const QString& path) {
    DIR* dir = ::opendir(QFile::encodeName(path).constData());
    if (!dir) return false;
    bool empty = true;
    while (const dirent* e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
            empty = false;
            break;
        }
    }
    ::closedir(dir);
    return empty;
}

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

// A fresh program, its list session the process's own.
void start_program() {
    Process& p = process();
    reset_program();
    if (!p.session_fresh) renew(*p.session, p.fresh);
    p.session_fresh = false;
    program().parts[std::type_index(typeid(ListSession))] = p.session;
    list_settings().data_folder = empty_folder(QStringLiteral("data"));
    list_settings().temp_folder = empty_folder(QStringLiteral("temp")) + u'/';
}

}  // namespace

void fresh_program() {
    process().session_fresh = false;
    start_program();
}

FuzzRun::FuzzRun() {
    start_program();
    // The program's settings file is the run's own, not one in the user's folders that every
    // input and every target running beside it would write.
    settings_backend::set_file_path(scratch_path(QStringLiteral("program.ini")));
}

FuzzRun::~FuzzRun() {
    // Qt keeps what it read of a closed settings file for the next reader of that file: the
    // keys of one input's file would be freed by the next input, and an input that allocates
    // more than it frees is searched for leaks. Of a file that is gone it keeps nothing, and
    // the next input starts without settings, as a new program does.
    const QString settings = settings_backend::file_path();
    if (settings.startsWith(process().scratch.path() + u'/')) QFile::remove(settings);
    settings_backend::set_file_path(QString());
    // What the input put in the session goes with the input, as a new session's would.
    reset_program();
    Process& p = process();
    renew(*p.session, p.fresh);
    p.session_fresh = true;
}

QString scratch_path(const QString& name) {
    return process().scratch.filePath(name);
}

QString empty_folder(const QString& name) {
    const QString path = scratch_path(name);
    // Most inputs write nothing into a folder: one that is still an empty folder we may write
    // into is left as it is.
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (::lstat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
        (st.st_mode & S_IRWXU) == S_IRWXU && empty_dir(path))
        return path;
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
