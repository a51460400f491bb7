// The program as a user installs it: `cmake --install` into a temporary root (DESTDIR) puts
// every file in its place, the installed program finds its data files, and `cpack -G DEB`
// makes a package of the same files that names what it depends on.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtEndian>

#include "data/alert_tones.h"
#include "support/test_env.h"

namespace {

struct Outcome {
    int status = -1;
    QString out;
};

Outcome run(const QString& program, const QStringList& args, const QString& destdir = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!destdir.isEmpty()) env.insert("DESTDIR", destdir);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(240000)) return {-1, "did not finish: " + program};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAll())};
}

const QStringList kIconSizes{"16", "22", "24", "32", "48", "64", "128", "256"};

// Every file the install puts below the prefix, as paths below it.
QStringList installed_files() {
    QStringList files{"bin/zorm536",
                      "share/zorm536/editor.dll",
                      "share/zorm536/zorm536.pdf",
                      "share/applications/zorm536.desktop",
                      "lib/udev/rules.d/60-zorm536-scanners.rules",
                      "share/doc/zorm536/README.md",
                      "share/doc/zorm536/copyright",
                      "share/doc/zorm536/changelog.gz",
                      "share/man/man1/zorm536.1.gz"};
    for (int n = 1; n <= 9; ++n) files << QStringLiteral("share/zorm536/alert%1.wav").arg(n);
    for (const QString& s : kIconSizes)
        files << QStringLiteral("share/icons/hicolor/%1x%1/apps/zorm536.png").arg(s);
    return files;
}

quint32 le32(const QByteArray& b, int at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 le16(const QByteArray& b, int at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}

// What is wrong with alert n's file, or "" when it is the 16-bit mono RIFF of its pattern.
QString alert_file_fault(const QString& path, int n) {
    const QByteArray b = read_bytes(path);
    const qsizetype data = qsizetype(alert_tones::alert_samples(n)) * 2;
    if (b.size() != 44 + data)
        return QStringLiteral("%1 bytes, not %2").arg(b.size()).arg(44 + data);
    if (!b.startsWith("RIFF") || b.mid(8, 8) != "WAVEfmt " || b.mid(36, 4) != "data")
        return "not a RIFF wave file";
    if (le32(b, 4) != quint32(36 + data) || le32(b, 40) != quint32(data)) return "chunk sizes";
    if (le16(b, 20) != 1 || le16(b, 22) != 1 || le32(b, 24) != quint32(alert_tones::kAlertRate) ||
        le16(b, 34) != 16)
        return "format is not 16-bit mono PCM at the alert rate";
    // A tone, not silence: some sample is loud.
    int loudest = 0;
    for (qsizetype i = 44; i + 1 < b.size(); i += 2)
        loudest = std::max(loudest, std::abs(int(qFromLittleEndian<qint16>(b.constData() + i))));
    if (loudest < 8000) return QStringLiteral("silent (loudest sample %1)").arg(loudest);
    return {};
}

class InstallTest : public ZormTest {
  protected:
    // The Debian package cpack makes of the build, in the test's folder.
    void make_package(QString& deb) {
        const QString out = tmp_path("package");
        QDir().mkpath(out);
        const Outcome pack =
            run("cpack", {"-G", "DEB", "--config", ZORM_BUILD_DIR "/CPackConfig.cmake", "-B", out});
        ASSERT_EQ(pack.status, 0) << pack.out.toStdString();
        const QStringList debs = QDir(out).entryList({"*.deb"});
        ASSERT_EQ(debs.size(), 1) << debs.join(' ').toStdString();
        deb = out + "/" + debs[0];
    }
};

TEST_F(InstallTest, EveryFileIsInItsPlaceAndTheInstalledProgramFindsItsData) {
    const QString root = tmp_path("root");
    const Outcome install =
        run(ZORM_CMAKE_COMMAND, {"--install", ZORM_BUILD_DIR, "--prefix", "/usr"}, root);
    ASSERT_EQ(install.status, 0) << install.out.toStdString();
    const QString prefix = root + "/usr/";
    for (const QString& f : installed_files())
        EXPECT_TRUE(QFileInfo(prefix + f).isFile()) << "missing: " << f.toStdString();
    EXPECT_TRUE(QFileInfo(prefix + "bin/zorm536").isExecutable());

    const Outcome validate =
        run("desktop-file-validate", {prefix + "share/applications/zorm536.desktop"});
    EXPECT_EQ(validate.status, 0) << validate.out.toStdString();
    EXPECT_EQ(validate.out, "") << "hints or warnings";
    for (const QString& s : kIconSizes) {
        const QImage icon(prefix +
                          QStringLiteral("share/icons/hicolor/%1x%1/apps/zorm536.png").arg(s));
        EXPECT_EQ(icon.width(), s.toInt());
        EXPECT_EQ(icon.height(), s.toInt());
    }

    const QByteArray rule = read_bytes(prefix + "lib/udev/rules.d/60-zorm536-scanners.rules");
    for (const char* part : {"ATTRS{idVendor}==\"1965\"", "GROUP=\"dialout\"",
                             "ENV{ID_MM_DEVICE_IGNORE}=\"1\"", "ATTR{power/control}=\"on\""})
        EXPECT_TRUE(rule.contains(part)) << part;

    // The probe stands beside the installed program and says which files the program opens.
    const QString probe = prefix + "bin/data_probe";
    ASSERT_TRUE(QFile::copy(ZORM_DATA_PROBE, probe));
    const Outcome found = run(probe, {});
    ASSERT_EQ(found.status, 0) << found.out.toStdString();
    QStringList expected{QDir::cleanPath(prefix + "share/zorm536/editor.dll")};
    for (int n = 1; n <= 9; ++n)
        expected << QDir::cleanPath(prefix + QStringLiteral("share/zorm536/alert%1.wav").arg(n));
    expected << QDir::cleanPath(prefix + "share/zorm536/zorm536.pdf");
    EXPECT_EQ(found.out.split('\n', Qt::SkipEmptyParts), expected);
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(alert_file_fault(expected[n], n), "") << "alert" << n;
}

TEST_F(InstallTest, ThePackageHoldsTheSameFilesAndNamesItsDependencies) {
    QString deb;
    ASSERT_NO_FATAL_FAILURE(make_package(deb));

    const Outcome info = run("dpkg-deb", {"--field", deb, "Package", "Depends", "Recommends"});
    ASSERT_EQ(info.status, 0) << info.out.toStdString();
    EXPECT_TRUE(info.out.contains("Package: zorm536"));
    for (const char* dep : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6serialport6",
                            "libqt6multimedia6", "libarchive13"})
        EXPECT_TRUE(info.out.contains(dep)) << dep << " in " << info.out.toStdString();
    // The window system's plug-in comes with libqt6gui6; a package of plug-ins named by hand
    // only pulls in what nothing loads.
    EXPECT_FALSE(info.out.contains("qt6-qpa-plugins")) << info.out.toStdString();
    // Help > Manual opens the PDF with xdg-open.
    EXPECT_TRUE(info.out.contains(QRegularExpression("(?m)^Recommends:.*\\bxdg-utils\\b")))
        << info.out.toStdString();

    // The packaged program is stripped: no symbol table and no debugging sections.
    const QString unpacked = tmp_path("unpacked");
    const Outcome extract = run("dpkg-deb", {"-x", deb, unpacked});
    ASSERT_EQ(extract.status, 0) << extract.out.toStdString();
    const Outcome sections = run("readelf", {"-S", "-W", unpacked + "/usr/bin/zorm536"});
    ASSERT_EQ(sections.status, 0) << sections.out.toStdString();
    EXPECT_TRUE(sections.out.contains(".text")) << sections.out.toStdString();
    EXPECT_FALSE(sections.out.contains(".symtab")) << "not stripped";
    EXPECT_FALSE(sections.out.contains(".debug_")) << "debugging sections in the package";

    // The copyright file in the machine-readable form, covering every file.
    const QString copyright =
        QString::fromUtf8(read_bytes(unpacked + "/usr/share/doc/zorm536/copyright"));
    EXPECT_TRUE(copyright.startsWith(
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"))
        << copyright.toStdString();
    for (const char* field :
         {"\nUpstream-Name: zorm536\n", "\nFiles: *\n", "\nCopyright: ", "\nLicense: "})
        EXPECT_TRUE(copyright.contains(field)) << field;
    EXPECT_EQ(QFileInfo(unpacked + "/usr/share/doc/zorm536/copyright").permissions() &
                  (QFile::ExeOwner | QFile::WriteOther),
              QFile::Permissions());

    const Outcome contents = run("dpkg-deb", {"--contents", deb});
    ASSERT_EQ(contents.status, 0) << contents.out.toStdString();
    for (const QString& f : installed_files())
        EXPECT_TRUE(contents.out.contains("./usr/" + f)) << "not packaged: " << f.toStdString();
}

// The package by Debian's rules: a maintainer one can write to, lines of the description that
// fit a terminal, a changelog and a manual page; lintian, where it is installed, finds no error.
TEST_F(InstallTest, ThePackageFollowsDebiansRules) {
    QString deb;
    ASSERT_NO_FATAL_FAILURE(make_package(deb));

    const Outcome info = run("dpkg-deb", {"--field", deb, "Maintainer", "Description", "Version"});
    ASSERT_EQ(info.status, 0) << info.out.toStdString();
    const QRegularExpression maintainer("(?m)^Maintainer: [^<\\n]+<[^@>]+@[^@>.]+\\.[^@>]+>$");
    EXPECT_TRUE(maintainer.match(info.out).hasMatch()) << info.out.toStdString();
    EXPECT_FALSE(info.out.contains("localhost")) << info.out.toStdString();
    for (const QString& line : info.out.split('\n'))
        EXPECT_LT(line.size(), 80) << line.toStdString();

    const QString unpacked = tmp_path("unpacked");
    ASSERT_EQ(run("dpkg-deb", {"-x", deb, unpacked}).status, 0);
    // A native package's changelog: CHANGELOG.md as the entry of the package's version.
    const Outcome changelog =
        run("gzip", {"-dc", unpacked + "/usr/share/doc/zorm536/changelog.gz"});
    ASSERT_EQ(changelog.status, 0) << changelog.out.toStdString();
    EXPECT_TRUE(changelog.out.startsWith("zorm536 (" ZORM_VERSION ") unstable; urgency=medium\n"))
        << changelog.out.left(200).toStdString();
    EXPECT_TRUE(changelog.out.contains("[ Unreleased ]")) << changelog.out.left(400).toStdString();
    EXPECT_TRUE(QRegularExpression(
                    "\\n -- [^\\n]+<[^>]+>  \\w{3}, \\d{2} \\w{3} \\d{4} [0-9:]{8} \\+0000\\n$")
                    .match(changelog.out)
                    .hasMatch())
        << changelog.out.right(200).toStdString();
    for (const QString& line : changelog.out.split('\n'))
        EXPECT_LE(line.size(), 80) << line.toStdString();
    // The manual page: the manual's text under the sections a manual page has.
    const Outcome page = run("gzip", {"-dc", unpacked + "/usr/share/man/man1/zorm536.1.gz"});
    ASSERT_EQ(page.status, 0);
    for (const char* part : {".TH ZORM536 1 ", "\n.SH NAME\nzorm536 \\- ", "\n.SH SYNOPSIS\n",
                             "\n.SH DESCRIPTION\n", "\n.SH \"SERIAL\\-PORT SET\\-UP ON LINUX\"\n"})
        EXPECT_TRUE(page.out.contains(part)) << part;

    const QString lintian = QStandardPaths::findExecutable("lintian");
    if (!lintian.isEmpty()) {
        const Outcome checked = run(lintian, {"--fail-on", "error", deb});
        EXPECT_EQ(checked.status, 0) << checked.out.toStdString();
        EXPECT_FALSE(checked.out.contains(QRegularExpression("(?m)^E: ")))
            << checked.out.toStdString();
    }
}

}  // namespace
