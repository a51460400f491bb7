#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <optional>
#include <utility>

#include "platform/ansi_codec.h"
#include "platform/text_file.h"
#include "support/test_env.h"

namespace {

QByteArray all_bytes_except_line_ends() {
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        if (i != '\r' && i != '\n') b += char(i);
    return b;
}

// The lines the streaming reader gives for the file at path.
QStringList streamed_lines(const QString& path) {
    TextLineReader reader;
    EXPECT_TRUE(reader.open(path));
    QStringList lines;
    QString line;
    while (reader.next(line)) lines << line;
    return lines;
}

}  // namespace

TEST(AnsiCodec, EveryByteRoundTrips) {
    QByteArray all;
    for (int i = 0; i < 256; ++i) all += char(i);
    const QString text = decode_ansi(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(encode_ansi(text), all);
}

TEST(AnsiCodec, ShowsTheCodePagesCharacters) {
    EXPECT_EQ(decode_ansi("\xE9"), QStringLiteral("\u00E9"));  // é
    EXPECT_EQ(decode_ansi("\x80"), QStringLiteral("\u20AC"));  // €
    EXPECT_EQ(decode_ansi("\x93\x94"), QStringLiteral("\u201C\u201D"));
    EXPECT_EQ(decode_ansi("\x81").at(0).unicode(), 0x81);  // undefined byte keeps its value
    EXPECT_EQ(encode_ansi(QStringLiteral("\u20AC\u00E9")), QByteArray("\x80\xE9"));
    EXPECT_EQ(encode_ansi(QStringLiteral("\u4E2D")), QByteArray("?"));
}

TEST(AnsiCodec, ChangesOfCaseStayInTheCodePage) {
    // Every byte's letter in either case is a character of the code page: the one Unicode
    // gives where the code page holds it, else the letter as it was.
    for (int b = 0; b < 256; ++b) {
        const QChar c = ansi_to_unicode(uchar(b));
        for (const auto& [changed, unicode] : {std::pair{upper_in_code_page(c), c.toUpper()},
                                               {lower_in_code_page(c), c.toLower()}}) {
            EXPECT_GE(unicode_to_ansi(changed), 0) << "byte " << b;
            EXPECT_EQ(changed, unicode_to_ansi(unicode) >= 0 ? unicode : c) << "byte " << b;
        }
    }
    struct Case {
        const char* what;
        QString text, upper, lower;
    };
    const Case cases[] = {
        {"capitals outside the code page", QStringLiteral("\u00B5 \u0192 \u00DF"),
         QStringLiteral("\u00B5 \u0192 \u00DF"), QStringLiteral("\u00B5 \u0192 \u00DF")},
        {"pairs of the code page's upper half", QStringLiteral("\u00FF\u0161\u0153\u017E\u00E9"),
         QStringLiteral("\u0178\u0160\u0152\u017D\u00C9"),
         QStringLiteral("\u00FF\u0161\u0153\u017E\u00E9")},
        {"ASCII", QStringLiteral("Fire 1"), QStringLiteral("FIRE 1"), QStringLiteral("fire 1")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(upper_in_code_page(c.text), c.upper) << c.what;
        EXPECT_EQ(lower_in_code_page(c.upper), c.lower) << c.what;
        EXPECT_EQ(encode_ansi(upper_in_code_page(c.text)).count('?'), 0) << c.what;
    }
}

TEST(TextLines, SplitsEveryKindOfLineEnd) {
    struct Case {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"\r", {""}},
        {"a\rb\r\nc\rd", {"a", "b", "c", "d"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(split_text_lines(QString::fromLatin1(c.text)), c.lines) << c.text;
        // The same lines from the undecoded bytes.
        QStringList from_bytes;
        for (QByteArrayView l : split_byte_lines(c.text)) from_bytes << QString::fromLatin1(l);
        EXPECT_EQ(from_bytes, c.lines) << c.text;
    }
}

// Lines for other programs in each encoding: CR LF after every line, UTF-8's mark only where
// asked for, and in Windows-1252 "?" for what the code page cannot hold.
TEST(TextLines, EachEncodingWritesItsBytes) {
    const QStringList lines{QString::fromUtf8("Caf\xc3\xa9,\xe2\x82\xac 5"),
                            QString::fromUtf8("\xe2\x86\x92")};
    const struct {
        TextEncoding encoding;
        QByteArray bytes;
    } cases[] = {
        {TextEncoding::Utf8, "Caf\xc3\xa9,\xe2\x82\xac 5\r\n\xe2\x86\x92\r\n"},
        {TextEncoding::Utf8WithBom,
         "\xef\xbb\xbf"
         "Caf\xc3\xa9,\xe2\x82\xac 5\r\n\xe2\x86\x92\r\n"},
        {TextEncoding::Windows1252, "Caf\xe9,\x80 5\r\n?\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text_lines_bytes(lines, c.encoding), c.bytes) << int(c.encoding);
    EXPECT_EQ(text_lines_bytes({}, TextEncoding::Utf8WithBom), "\xef\xbb\xbf");
}

class TextFileTest : public ZormTest {};

TEST_F(TextFileTest, WritesCrLfAndReadsBackEveryByte) {
    const QString path = tmp_path("all.txt");
    const QString line = decode_ansi(all_bytes_except_line_ends());
    ASSERT_TRUE(write_text_lines(FileKind::Kept, path, {line, QString(), QStringLiteral("end")}));
    EXPECT_EQ(read_bytes(path), all_bytes_except_line_ends() + "\r\n\r\nend\r\n");
    const auto back = read_text_lines(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, (QStringList{line, QString(), QStringLiteral("end")}));
}

TEST_F(TextFileTest, StreamingReaderAgreesWithWholeFileSplitAcrossChunks) {
    // A CR LF pair falls exactly on the reader's 64 KiB chunk boundary.
    QByteArray bytes(65535, 'x');
    bytes += "\r\nsecond\rthird\nlast";
    const QString path = tmp_path("big.txt");
    write_bytes(path, bytes);
    const QStringList streamed = streamed_lines(path);
    EXPECT_EQ(streamed, *read_text_lines(path));
    ASSERT_EQ(streamed.size(), 4);
    EXPECT_EQ(streamed[0].size(), 65535);
    EXPECT_EQ(streamed[1], QStringLiteral("second"));
}

TEST_F(TextFileTest, StreamingReaderReadsALineOfManyChunks) {
    // The first line fills three chunks but for its CR, which ends the third; its LF starts
    // the fourth. A 5 MB line once took the reader a minute in the fuzzing build.
    QByteArray bytes(3 * 65536 - 1, 'x');
    bytes += "\r\nafter\r\n";
    bytes += QByteArray(5 * 1024 * 1024, 'y');
    const QString path = tmp_path("long.txt");
    write_bytes(path, bytes);
    const QStringList streamed = streamed_lines(path);
    ASSERT_EQ(streamed.size(), 3);
    EXPECT_EQ(streamed[0], QString(3 * 65536 - 1, u'x'));
    EXPECT_EQ(streamed[1], QStringLiteral("after"));
    EXPECT_EQ(streamed[2], QString(5 * 1024 * 1024, u'y'));
    EXPECT_EQ(streamed, *read_text_lines(path));
}

const std::pair<FileKind, const char*> kFileKinds[] = {{FileKind::Kept, "kept"},
                                                       {FileKind::Session, "session"}};

TEST_F(TextFileTest, EitherKindWritesANewFileAndReplacesAnOldOneLeavingNothingBeside) {
    for (const auto& [kind, name] : kFileKinds) {
        SCOPED_TRACE(name);
        const QString folder = tmp_path(name);
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/f.tmp");
        ASSERT_TRUE(
            write_text_lines(kind, path, {QStringLiteral("one"), QStringLiteral("\u20ac")}));
        EXPECT_EQ(read_bytes(path), QByteArray("one\r\n\x80\r\n"));
        ASSERT_TRUE(write_file_bytes(kind, path, QByteArray("two\r\n")));
        EXPECT_EQ(read_bytes(path), QByteArray("two\r\n"));
        ASSERT_TRUE(write_text_lines(kind, path, {}));
        EXPECT_EQ(read_bytes(path), QByteArray());
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"f.tmp"});
    }
}

TEST_F(TextFileTest, FailedWriteOfEitherKindKeepsTheOldFile) {
    for (const auto& [kind, name] : kFileKinds) {
        SCOPED_TRACE(name);
        const QString folder = tmp_path(name);
        // A folder where the file should be cannot be replaced.
        QDir().mkpath(folder + QStringLiteral("/dir.txt"));
        EXPECT_FALSE(write_text_lines(kind, folder + QStringLiteral("/dir.txt"), {"x"}));
        EXPECT_FALSE(write_text_lines(kind, folder + QStringLiteral("/no/such/f.txt"), {"x"}));
        EXPECT_FALSE(write_text_lines(kind, QString(), {QStringLiteral("x")}));

        // A full disk: the old file stays, and no half-written copy takes its place; a new
        // file is not left half-written either.
        const QString old = folder + QStringLiteral("/old.txt");
        const QString fresh = folder + QStringLiteral("/new.txt");
        write_bytes(old, "old content\r\n");
        {
            FileSizeLimit full_disk(8);
            FileWriteError error;
            EXPECT_FALSE(write_text_lines(kind, old, {QString(100, u'n')}, &error));
            EXPECT_NE(error.number, 0);
            // The write stopped after 8 bytes: the reason is the system's for the rest.
            EXPECT_EQ(error.text, QStringLiteral("File too large"));
            EXPECT_FALSE(write_text_lines(kind, fresh, {QString(100, u'n')}));
        }
        EXPECT_EQ(read_bytes(old), QByteArray("old content\r\n"));
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"old.txt"});
    }
}

// A disk that fills part-way through the write: the reason names the full disk.
TEST_F(TextFileTest, AWriteThatFillsTheDiskSaysSo) {
    const QString folder = tmp_path("small");
    const std::optional<QByteArray> answer = run_on_small_file_system(folder, 16, [&] {
        QByteArray out;
        for (const auto& [kind, name] : kFileKinds) {
            const QString path = folder + u'/' + QLatin1String(name) + QStringLiteral(".hpd");
            FileWriteError error;
            const bool written = write_file_bytes(kind, path, QByteArray(64 * 1024, 'x'), &error);
            out += QByteArray(name) + ": " + (written ? "written" : "not written") + ", " +
                   error.text.toUtf8() + ", left: " +
                   QDir(folder).entryList(QDir::Files | QDir::Hidden).join(u' ').toUtf8() + '\n';
        }
        return out;
    });
    if (!answer) GTEST_SKIP() << "no file system of its own can be mounted here";
    EXPECT_EQ(QString::fromUtf8(*answer),
              QStringLiteral("kept: not written, No space left on device, left: \n"
                             "session: not written, No space left on device, left: \n"));
}

TEST_F(TextFileTest, MissingFileReadsAsNothingAndAFullDiskStopsAnAppend) {
    EXPECT_FALSE(read_text_lines(tmp_path("missing.txt")).has_value());
    // A folder is no file; an empty file is one; a file that tells no size is read to its end.
    QDir().mkpath(tmp_path("folder"));
    EXPECT_FALSE(read_file_bytes(tmp_path("folder")).has_value());
    EXPECT_FALSE(read_file_bytes(QString()).has_value());
    write_bytes(tmp_path("empty.txt"), QByteArray());
    EXPECT_EQ(read_file_bytes(tmp_path("empty.txt")), QByteArray());
    // Files around the first read's room read whole, each as it was written.
    for (const qsizetype size : {1, 16383, 16384, 16385, 40000}) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i) bytes[i] = char('a' + i % 23);
        const QString sized = tmp_path(QStringLiteral("sized%1.txt").arg(size));
        write_bytes(sized, bytes);
        EXPECT_EQ(read_file_bytes(sized), bytes) << size;
    }
    const auto status = read_file_bytes(QStringLiteral("/proc/self/status"));
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(status->contains("VmRSS"));

    const QString path = tmp_path("log.txt");
    ASSERT_TRUE(append_text_line(path, QStringLiteral("one")));
    ASSERT_TRUE(append_text_line(path, QStringLiteral("two")));
    EXPECT_EQ(read_bytes(path), QByteArray("one\r\ntwo\r\n"));
    // An append that the disk refuses says so and leaves the file as it was: a line written in
    // part would glue the next one to it.
    {
        FileSizeLimit full_disk(12);
        EXPECT_FALSE(append_text_line(path, QStringLiteral("three")));
        EXPECT_EQ(read_bytes(path), QByteArray("one\r\ntwo\r\n"));
    }
    ASSERT_TRUE(append_text_line(path, QStringLiteral("four")));
    EXPECT_EQ(read_bytes(path), QByteArray("one\r\ntwo\r\nfour\r\n"));
}

TEST_F(TextFileTest, StreamedCopyKeepsEveryByteAndLeavesTheTargetOnFailure) {
    // Larger than one piece, so the copy takes several reads.
    QByteArray bytes;
    for (int i = 0; i < 3 * 1024 * 1024 + 17; ++i) bytes += char(i * 7);
    const QString from = tmp_path("rec.wav");
    write_bytes(from, bytes);
    ASSERT_TRUE(copy_file_streamed(from, tmp_path("copy.wav")));
    EXPECT_EQ(read_bytes(tmp_path("copy.wav")), bytes);

    const QString kept = tmp_path("kept.wav");
    write_bytes(kept, "old");
    {
        FileSizeLimit full_disk(1000);
        FileWriteError why;
        EXPECT_FALSE(copy_file_streamed(from, kept, &why));
        EXPECT_NE(why.number, 0);
    }
    EXPECT_EQ(read_bytes(kept), QByteArray("old"));
    EXPECT_FALSE(copy_file_streamed(tmp_path("missing.wav"), kept));
    EXPECT_EQ(read_bytes(kept), QByteArray("old"));
}
