// README names every fuzz target and every benchmark the tree has, and no other, so that a
// reader who runs what it lists runs them all.

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QSet>

#include "support/test_env.h"

namespace {

QString source_text(const QString& path) {
    return QString::fromUtf8(read_bytes(QStringLiteral(ZORM_SOURCE_DIR "/") + path));
}

QSet<QString> captures(const QString& text, const QString& pattern) {
    QSet<QString> found;
    const QRegularExpression re(pattern);
    for (auto it = re.globalMatch(text); it.hasNext();) found.insert(it.next().captured(1));
    return found;
}

// The README's paragraph on the fuzz targets: from where it starts naming what they feed to
// the next item of the list.
QString fuzz_paragraph(const QString& readme) {
    const qsizetype from = readme.indexOf(QStringLiteral("The targets feed"));
    const qsizetype to = readme.indexOf(QStringLiteral("- `scripts/fuzz --long"), from);
    return from < 0 || to < 0 ? QString() : readme.mid(from, to - from);
}

QString listed(const QSet<QString>& names) {
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    return sorted.join(' ');
}

TEST(ReadmeListsTest, TheFuzzTargetsAreTheOnesTheTreeBuilds) {
    const QSet<QString> built =
        captures(source_text("fuzz/CMakeLists.txt"), QStringLiteral("\\nzorm_fuzz\\((\\w+)"));
    const QString paragraph = fuzz_paragraph(source_text("README.md"));
    ASSERT_FALSE(paragraph.isEmpty()) << "README has no paragraph on what the targets feed";
    // Each target stands in backticks inside parentheses, alone or with others: (`a`, `b`).
    QSet<QString> named;
    for (const QString& group : captures(paragraph, QStringLiteral("\\(([^)]*)\\)")))
        named |= captures(group, QStringLiteral("`(\\w+)`"));
    ASSERT_FALSE(built.isEmpty());
    EXPECT_EQ(listed(built - named), "") << "built, not in README";
    EXPECT_EQ(listed(named - built), "") << "in README, not built";
}

TEST(ReadmeListsTest, TheBenchmarksAreTheOnesTheTreeHas) {
    QSet<QString> present;
    for (const QString& f : QDir(ZORM_SOURCE_DIR "/bench").entryList({"*_bench.cpp"}))
        present.insert(f.chopped(4));
    const QSet<QString> named =
        captures(source_text("README.md"), QStringLiteral("\\./build-bench/bench/(\\w+)"));
    ASSERT_FALSE(present.isEmpty());
    EXPECT_EQ(listed(present - named), "") << "in bench/, not in README";
    EXPECT_EQ(listed(named - present), "") << "in README, not in bench/";
}

}  // namespace
