#include "fuzz_support.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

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
    QString inside;  // the scratch folder's path with its "/": the start of what lies in it
};

// Whether two stretches of memory hold the same bytes, read past the sanitizers: their memcmp
// checks the shadow of both stretches and hands every comparison to the fuzzer, which took
// most of the time of putting the tables back, a megabyte an input. The words are taken 32
// bytes at a time, as the fuzz build's optimisation would not make them.
__attribute__((no_sanitize("address", "undefined", "coverage"))) bool same_bytes(
    const unsigned char* a, const unsigned char* b, size_t size) {
    using Words = std::uint64_t __attribute__((vector_size(32)));
    size_t i = 0;
    for (; i + 128 <= size; i += 128) {
        Words x[4], y[4];
        std::memcpy(x, a + i, sizeof x);
        std::memcpy(y, b + i, sizeof y);
        const Words differ = (x[0] ^ y[0]) | (x[1] ^ y[1]) | (x[2] ^ y[2]) | (x[3] ^ y[3]);
        if ((differ[0] | differ[1] | differ[2] | differ[3]) != 0) return false;
    }
    for (; i < size; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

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
        if (same_bytes(at, kept_.data(), size)) return;
        for (size_t i = 0; i < count; ++i) {
            const size_t offset = i * sizeof(Row);
            if (same_bytes(at + offset, kept_.data() + offset, sizeof(Row))) continue;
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

// Calls f with the name and the type (DT_UNKNOWN when the file system does not tell) of each
// entry but "." and ".." of the folder open as fd; false when the folder could not be read.
// The entries are read into a buffer on the stack: opendir takes 32 KB from the heap for its
// own, which the sanitizer's allocator poisons and holds in its quarantine, a few times an
// input.
template <typename F>
bool each_entry(int fd, F&& f) {
#ifdef SYS_getdents64
    alignas(8) char buffer[2048];
    for (;;) {
        const long n = ::syscall(SYS_getdents64, fd, buffer, sizeof buffer);
        if (n < 0) return false;
        if (n == 0) return true;
        // Each entry: its inode and offset (8 bytes each), its length (2), its type (1), then
        // its name and a NUL.
        for (long at = 0; at < n;) {
            unsigned short length = 0;
            std::memcpy(&length, buffer + at + 16, sizeof length);
            const auto type = static_cast<unsigned char>(buffer[at + 18]);
            const char* name = buffer + at + 19;
            at += length;
            if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) f(name, type);
        }
    }
#else
    const int own = ::dup(fd);
    DIR* dir = own < 0 ? nullptr : ::fdopendir(own);
    if (!dir) {
        if (own >= 0) ::close(own);
        return false;
    }
    while (const dirent* e = ::readdir(dir))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            f(e->d_name, static_cast<unsigned char>(e->d_type));
    ::closedir(dir);
    return true;
#endif
}

// Removes what the folder open as fd holds, and keeps the folder: links are removed, never
// followed. False when something could not be removed or the folder not read.
bool remove_entries(int fd) {
    bool removed = true;
    const bool read = each_entry(fd, [&](const char* name, unsigned char type) {
        bool folder = type == DT_DIR;
        if (type == DT_UNKNOWN) {
            struct stat st;
            if (::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
                removed = false;
                return;
            }
            folder = S_ISDIR(st.st_mode);
        }
        if (!folder) {
            removed = ::unlinkat(fd, name, 0) == 0 && removed;
            return;
        }
        const int inner = ::openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        removed = inner >= 0 && remove_entries(inner) && removed;
        if (inner >= 0) ::close(inner);
        removed = ::unlinkat(fd, name, AT_REMOVEDIR) == 0 && removed;
    });
    return read && removed;
}

// Empties the folder at path, when it is a folder (not a link to one) that we may write into,
// and keeps it: false when it is none or something in it could not be removed.
bool emptied_in_place(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    const bool ours = ::fstat(fd, &st) == 0 && (st.st_mode & S_IRWXU) == S_IRWXU;
    const bool emptied = ours && remove_entries(fd);
    ::close(fd);
    return emptied;
}

Process& process() {
    static Process* p = [] {
        QStandardPaths::setTestModeEnabled(true);
        auto* made = new Process;
        made->app = std::make_unique<QCoreApplication>(made->argc, made->argv);
        if (!made->scratch.isValid()) fuzz_fail("no scratch folder", __FILE__, __LINE__);
        made->inside = made->scratch.path() + u'/';
        set_prompter(&made->prompter);
        set_credential_store(&made->secrets);
        // Relative paths an input names stay inside the scratch folder.
        QDir::setCurrent(made->scratch.path());
        // The process is never destroyed (the targets' statics may use it to the end), so its
        // scratch folder goes at exit: left, every run would leave one in memory for good.
        std::atexit([] { process().scratch.remove(); });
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
    // The folder's path is the same for every run: its form with the "/" is made once.
    const QString temp = empty_folder(QStringLiteral("temp"));
    static const QString temp_folder = temp + u'/';
    list_settings().temp_folder = temp_folder;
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
    if (settings.startsWith(process().inside)) ::unlink(QFile::encodeName(settings).constData());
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
    // A target names the same few files for every input: each path is made once, and kept
    // for the process as the scratch folder is.
    static QHash<QString, QString> paths;
    auto it = paths.constFind(name);
    if (it == paths.cend()) it = paths.insert(name, process().scratch.filePath(name));
    return *it;
}

QString empty_folder(const QString& name) {
    // The folders' paths and their names for the system, made once as scratch_path's.
    static QHash<QString, std::pair<QString, QByteArray>> folders;
    auto it = folders.constFind(name);
    if (it == folders.cend()) {
        const QString made = scratch_path(name);
        it = folders.insert(name, {made, QFile::encodeName(made)});
    }
    const auto& [path, native] = *it;
    // Most inputs write nothing into a folder: one that is still a folder we may write into
    // is emptied in place, most often of nothing.
    if (emptied_in_place(native.constData())) return path;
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
