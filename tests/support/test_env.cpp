#include "support/test_env.h"

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>

#include "core/program.h"
#include "platform/settings_backend.h"

void ZormTest::SetUp() {
    ASSERT_TRUE(tmp.isValid());
    reset_program();
    settings_backend::set_file_path(tmp.filePath(QStringLiteral("settings/settings.ini")));
    set_credential_store(&secrets);
}

void ZormTest::TearDown() {
    settings_backend::set_file_path(QString());
    set_credential_store(nullptr);
    reset_program();
}

QString ZormTest::tmp_path(const QString& name) const {
    return tmp.filePath(name);
}

void ZormTest::use_session_folder() {
    QDir().mkpath(tmp_path("temp"));
    program().temp_folder = tmp_path("temp") + u'/';
}

QByteArray fixture_bytes(const QString& name) {
    QFile f(QStringLiteral(ZORM_TEST_DATA_DIR "/") + name);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing fixture " << name.toStdString();
        return {};
    }
    return f.readAll();
}

QString copy_fixture(const QString& name, const QString& folder) {
    const QString dest = QDir(folder).filePath(QFileInfo(name).fileName());
    write_bytes(dest, fixture_bytes(name));
    return dest;
}

QStringList table_lines(const QString& path) {
    QFile file(QStringLiteral(ZORM_TEST_DATA_DIR "/../") + path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QStringList lines;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (!line.isEmpty() && !line.startsWith(u'#')) lines << line;
    }
    return lines;
}

void write_bytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
}

QByteArray read_bytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

FileSizeLimit::FileSizeLimit(long long limit) {
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit rl{};
    getrlimit(RLIMIT_FSIZE, &rl);
    old_soft_ = static_cast<long long>(rl.rlim_cur);
    rl.rlim_cur = static_cast<rlim_t>(limit);
    setrlimit(RLIMIT_FSIZE, &rl);
}

FileSizeLimit::~FileSizeLimit() {
    rlimit rl{};
    getrlimit(RLIMIT_FSIZE, &rl);
    rl.rlim_cur = static_cast<rlim_t>(old_soft_);
    setrlimit(RLIMIT_FSIZE, &rl);
    std::signal(SIGXFSZ, old_handler_);
}

void run_events_for(int ms) {
    QCoreApplication::processEvents();
    if (ms > 0) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QCoreApplication::processEvents();
}
