// The scanner's "profile.cfg" as the profile rewriter reads it: any bytes. The rewrite drops
// only empty lines, keeps every other line or gives its keyword's line with all items on, and
// a second rewrite changes nothing.

#include <QDir>

#include "card/card_features.h"
#include "fuzz_support.h"
#include "platform/text_file.h"

namespace {

bool keyword_line(const QString& line) {
    for (const char* keyword : {"ServiceType", "CustomServiceType", "QuickKeys"}) {
        const QString k = QString::fromLatin1(keyword);
        if (line.startsWith(k) && line.mid(k.size()).split(u'\t', Qt::SkipEmptyParts).size() ==
                                      line.count(QStringLiteral("\tOn")))
            return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    const QString card = empty_folder(QStringLiteral("volume/BCDx36HP"));
    const QString path = scanner_profile_path(card);
    FUZZ_CHECK(path == QDir(card).filePath(QStringLiteral("profile.cfg")));
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    FUZZ_CHECK(write_file_bytes(FileKind::Kept, path, input));
    const auto before = read_text_lines(path);
    FUZZ_CHECK(before.has_value());

    const ProfileRewrite once = rewrite_scanner_profile(path);
    FUZZ_CHECK(once.found && once.write.ok);
    const auto after = read_text_lines(path);
    FUZZ_CHECK(after.has_value());
    qsizetype kept = 0;
    for (const QString& line : *before) kept += line.isEmpty() ? 0 : 1;
    FUZZ_CHECK(after->size() == kept);
    qsizetype i = 0;
    for (const QString& line : *before) {
        if (line.isEmpty()) continue;
        const QString& out = (*after)[i++];
        FUZZ_CHECK(out == line || keyword_line(out));
    }
    const QByteArray bytes = read_file_bytes(path).value_or(QByteArray());
    FUZZ_CHECK(rewrite_scanner_profile(path).write.ok);
    FUZZ_CHECK(read_file_bytes(path).value_or(QByteArray()) == bytes);
    return 0;
}
