#include "fuzz_support.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <typeindex>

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
    ListSession fresh{};
    // Nothing has run since the session was put back (the last run's end did it).
    bool session_fresh = true;
};

// Puts a table's rows back to those of a fresh table. A fresh row owns no memory, so a row
// whose bytes are still those it had when last put back is fresh as it is: one pass over the
// table's memory finds the few rows an input changed, where comparing every row field by
// field, or making the table anew, took longer than many readers.
template <typename Row>
class PutBack {
  public:
    void operator()(Row* rows, const Row* fresh, size_t count) {
        const auto* at = reinterpret_cast<const unsigned char*>(rows);
        const size_t size = count * sizeof(Row);
        if (at != kept_at_ || kept_.size() != size) {
            std::copy(fresh, fresh + count, rows);
            kept_.assign(at, at + size);
            kept_at_ = at;
            return;
        }
        // The fuzzer takes no notice of bytes that compare equal.
        if (std::memcmp(at, kept_.data(), size) == 0) return;
        for (size_t i = 0; i < count; ++i) {
            const size_t offset = i * sizeof(Row);
            if (std::memcmp(at + offset, kept_.data() + offset, sizeof(Row)) == 0) continue;
            rows[i] = fresh[i];
            std::memcpy(kept_.data() + offset, at + offset, sizeof(Row));
        }
    }
    void operator()(std::vector<Row>& rows, const std::vector<Row>& fresh) {
        if (rows.size() != fresh.size()) rows = fresh;
        (*this)(rows.data(), fresh.data(), rows.size());
    }

  private:
    const unsigned char* kept_at_ = nullptr;
    std::vector<unsigned char> kept_;
};

// The system table's rows, where they lie one after the other (they do: a vector).
void put_back_systems(SystemTable& table, SystemTable& fresh) {
    static PutBack<SystemRow> put_back;
    constexpr int last = SystemTable::kRows - 1;
    SystemRow* rows = table.edit(0);
    const SystemRow* fresh_rows = fresh.edit(0);
    if (table.edit(last) != rows + last || fresh.edit(last) != fresh_rows + last) {
        table = fresh;
        return;
    }
    put_back(rows, fresh_rows, size_t(SystemTable::kRows));
}

// The trees cannot be copied, and a new one is a few empty containers.
void renew_tree(NodeTree& tree) {
    std::destroy_at(&tree);
    std::construct_at(&tree);
}

// Each part of the session is named here, so that one added to it, to its store or to its
// tables stops the build until it is put back too.
void renew(ListSession& session, ListSession& fresh) {
    static PutBack<FavListEntry> put_back_entries;
    static PutBack<QString> put_back_files;
    auto& [settings, store, lists, files] = session;
    settings = fresh.settings;
    files = fresh.files;

    auto& [tv_data, tree_view, index_count, systems, groups, clip_system, clip_group, clip_site,
           qkey_usage, expanded_keys, loaded_group, unwritten, hooks] = store;
    const StoreState& f = fresh.store;
    renew_tree(tv_data);
    renew_tree(tree_view);
    index_count = f.channel_index_count;
    put_back_systems(systems, fresh.store.system_table);
    groups = f.group_table;
    clip_system = f.clip_system;
    clip_group = f.clip_group;
    clip_site = f.clip_site;
    qkey_usage = f.qkey_usage;
    expanded_keys = f.saved_expanded_keys;
    loaded_group = f.max_loaded_group;
    unwritten = f.channels_unwritten;
    hooks = f.hooks;

    auto& [entries, system_files, load_gaps, system_gaps, last_list_path] = lists;
    put_back_entries(entries, fresh.lists.fav_list_table);
    put_back_files(system_files, fresh.lists.system_files);
    load_gaps = fresh.lists.load_gaps;
    system_gaps = fresh.lists.system_gaps;
    last_list_path = fresh.lists.last_list_path;
}

// Removes what the folder holds, and keeps the folder: links are removed, never followed.
// False when something could not be removed or the folder not read.
bool remove_contents(int parent, const char* name) {
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    bool removed = true;
    while (const dirent* e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        struct stat st;
        if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            removed = false;
        } else if (S_ISDIR(st.st_mode)) {
            removed = remove_contents(fd, e->d_name) && removed;
            removed = ::unlinkat(fd, e->d_name, AT_REMOVEDIR) == 0 && removed;
        } else {
            removed = ::unlinkat(fd, e->d_name, 0) == 0 && removed;
        }
    }
    ::closedir(dir);
    return removed;
}

// Whether path is a folder with nothing in it; false when it cannot be read.
bool empty_dir(const char* path) {
    DIR* dir = ::opendir(path);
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
    if (!p.session_fresh) renew(*p.session, p.fresh);
    p.session_fresh = false;
    list_settings().data_folder = empty_folder(QStringLiteral("data"));
    list_settings().temp_folder = empty_folder(QStringLiteral("temp")) + u'/';
}

// The program's settings file is the run's own, not one in the user's folders that every
// input and every target running beside it would write.
void own_settings_file() {
    settings_backend::set_file_path(scratch_path(QStringLiteral("program.ini")));
}

// Qt keeps what it read of a closed settings file for the next reader of that file: the keys of
// one input's file would be freed by the next input, and an input that allocates more than it
// frees is searched for leaks. Of a file that is gone it keeps nothing, and the next input
// starts without settings, as a new program does.
void let_go_of_settings_file() {
    const QString settings = settings_backend::file_path();
    if (settings.startsWith(process().scratch.path() + u'/')) QFile::remove(settings);
    settings_backend::set_file_path(QString());
}

}  // namespace

void fresh_program() {
    process().session_fresh = false;
    start_program();
}

FuzzRun::FuzzRun() {
    start_program();
    own_settings_file();
}

FuzzRun::~FuzzRun() {
    let_go_of_settings_file();
    // What the input put in the session goes with the input, as a new session's would.
    Process& p = process();
    renew(*p.session, p.fresh);
    p.session_fresh = true;
}

SettingsRun::SettingsRun() {
    own_settings_file();
}

SettingsRun::~SettingsRun() {
    let_go_of_settings_file();
}

QString scratch_path(const QString& name) {
    return process().scratch.filePath(name);
}

QString empty_folder(const QString& name) {
    const QString path = scratch_path(name);
    // Most inputs write nothing into a folder: one that is still an empty folder we may write
    // into is left as it is, and one an input wrote into is emptied in place.
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (::lstat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
        (st.st_mode & S_IRWXU) == S_IRWXU &&
        (empty_dir(native.constData()) || remove_contents(AT_FDCWD, native.constData())))
        return path;
    QDir(path).removeRecursively();
    if (!QDir().mkpath(path)) fuzz_fail("cannot make a scratch folder", __FILE__, __LINE__);
    return path;
}

QString input_file(const QString& name, const uint8_t* data, size_t size) {
    const QString path = scratch_path(name);
    // Written with the system's own calls, as a QFile would write it: the QFile's parts were a
    // few allocations of every input of the targets that read a file.
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) fuzz_fail("cannot write the input file", __FILE__, __LINE__);
    size_t written = 0;
    while (written < size) {
        const ssize_t n = ::write(fd, data + written, size - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += size_t(n);
    }
    if (::close(fd) != 0 || written != size)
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

ListSession& list_session() {
    return *process().session;
}

ListSettings& list_settings() {
    return list_session().settings;
}

StoreState& store() {
    return list_session().store;
}

ListTables& list_tables() {
    return list_session().lists;
}

ListFileState& list_files() {
    return list_session().files;
}

ListDocument document() {
    return list_session().document();
}
