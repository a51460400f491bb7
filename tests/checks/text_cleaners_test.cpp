// Every cleaner judged on each of the 256 code-page bytes against the keep / drop / "_" sets
// it is meant to have, plus the rules that depend on order or position.
#include "checks/text_cleaners.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "core/value_text.h"
#include "platform/ansi_codec.h"

using namespace Qt::StringLiterals;

namespace {

enum class Fate { Keep, Drop, Underscore };

struct Codes {
    int first;
    int last;
};

struct CleanerCase {
    const char* name;
    std::function<QString(const QString&)> clean;
    std::initializer_list<Codes> dropped;
    std::initializer_list<Codes> underscored;
    bool upper_cases = false;  // kept lower-case letters come back upper-cased
};

Fate expected_fate(const CleanerCase& c, int code) {
    for (const Codes& r : c.dropped)
        if (code >= r.first && code <= r.last) return Fate::Drop;
    for (const Codes& r : c.underscored)
        if (code >= r.first && code <= r.last) return Fate::Underscore;
    return Fate::Keep;
}

QString byte_text(int code) {
    return QString(ansi_to_unicode(static_cast<unsigned char>(code)));
}

QString all_bytes() {
    QString s;
    for (int code = 0; code < 256; ++code) s += byte_text(code);
    return s;
}

// The cleaners whose fate of a byte does not depend on its neighbours. clean_hex_text is
// keeps a to f upper-cased and drops the other lower-case letters.
const CleanerCase kCases[] = {
    // A name keeps every character its file holds: only the control codes go (the five bytes
    // the code page leaves undefined decode to C1 control codes).
    {"clean_name",
     clean_name,
     {{0, 31}, {127, 127}, {0x81, 0x81}, {0x8D, 0x8D}, {0x8F, 0x90}, {0x9D, 0x9D}},
     {}},
    {"make_safe_filename",
     make_safe_filename,
     {{1, 31},
      {34, 34},
      {42, 42},
      {47, 47},
      {58, 58},
      {60, 64},
      {92, 92},
      {94, 94},
      {96, 96},
      {123, 255}},
     {{46, 46}}},
    {"clean_hex_text",
     clean_hex_text,
     {{1, 45}, {47, 47}, {58, 64}, {71, 96}, {103, 255}},
     {},
     true},
    // The same, with TAB, LF and CR kept as the separators of cells and rows.
    {"clean_paste_text",
     clean_paste_text,
     {{0, 8},
      {11, 12},
      {14, 31},
      {127, 127},
      {0x81, 0x81},
      {0x8D, 0x8D},
      {0x8F, 0x90},
      {0x9D, 0x9D}},
     {}},
    {"clean_freq_text", clean_freq_text, {{1, 45}, {47, 47}, {59, 255}}, {}},
    {"limit_name",
     [](const QString& t) { return limit_name(t, u"default"_s); },
     {{1, 20}, {127, 255}},
     {}},
};

}  // namespace

TEST(TextCleaners, EachByteIsKeptDroppedOrReplacedByItsCleanersTable) {
    for (const CleanerCase& c : kCases) {
        for (int code = 0; code < 256; ++code) {
            const QString in = byte_text(code);
            const QString out = c.clean(in);
            switch (expected_fate(c, code)) {
                case Fate::Keep:
                    EXPECT_EQ(out, c.upper_cases ? in.toUpper() : in) << c.name << " code " << code;
                    break;
                case Fate::Drop:
                    // limit_name answers an empty result with nothing, not its default.
                    EXPECT_EQ(out, QString()) << c.name << " code " << code;
                    break;
                case Fate::Underscore:
                    EXPECT_EQ(out, u"_"_s) << c.name << " code " << code;
                    break;
            }
        }
    }
}

TEST(TextCleaners, TalkgroupIdKeepsDigitsStarMinusAndSmallI) {
    for (int code = 0; code < 256; ++code) {
        const bool kept =
            code == 0 || code == '*' || code == '-' || (code >= '0' && code <= '9') || code == 'i';
        // A lone "I" leads the text, so it becomes "i".
        const QString expected = code == 'I' ? u"i"_s : kept ? byte_text(code) : QString();
        EXPECT_EQ(clean_tgid(u"5"_s + byte_text(code)).mid(1), code == 'I' ? QString() : expected)
            << "code " << code << " after a digit";
        EXPECT_EQ(clean_tgid(byte_text(code)), expected) << "code " << code << " alone";
    }
}

TEST(TextCleaners, ApplyingACleanerToItsOwnResultChangesNothing) {
    const QString all = all_bytes();
    for (const CleanerCase& c : kCases) {
        const QString once = c.clean(all + all);
        EXPECT_EQ(c.clean(once), once) << c.name;
    }
    const QString lower_hex = clean_hex_text(all.toLower());
    EXPECT_EQ(clean_hex_text(lower_hex), lower_hex);
    const QString tg = clean_tgid(u"I-12*i"_s + all);
    EXPECT_EQ(clean_tgid(tg), tg);
}

TEST(TextCleaners, RulesOfSingleCleaners) {
    struct Case {
        const char* what;
        QString got;
        QString expected;
    };
    const Case cases[] = {
        {"name keeps commas, blanks and apostrophes", clean_name(u"O'Hare, Tower; 1"_s),
         u"O'Hare, Tower; 1"_s},
        {"name quotes and brackets", clean_name(u"\"Fire\" [x]\\ = `"_s), u"\"Fire\" [x]\\ = `"_s},
        {"name accents", clean_name(u"\u00c9quipe Montr\u00e9al \u00b5 \u0192 \u20ac"_s),
         u"\u00c9quipe Montr\u00e9al \u00b5 \u0192 \u20ac"_s},
        {"name beyond the code page", clean_name(u"Fire \u03a9\u65e5 1\U0001F600"_s), u"Fire  1"_s},
        {"file name dots and colons", make_safe_filename(u"a.b: c/d*?"_s), u"a_b cd"_s},
        {"hex upper-cases first", clean_hex_text(u" f2a g."_s), u"F2A."_s},
        {"paste keeps separators", clean_paste_text(u"a\tb\r\nc\"d\"\x01\u00e9"_s),
         u"a\tb\r\nc\"d\"\u00e9"_s},
        {"freq drops decimal comma and unit", clean_freq_text(u"146,52 MHz"_s), u"14652"_s},
        {"freq keeps colon", clean_freq_text(u"1:2"_s), u"1:2"_s},
        {"tgid leading I", clean_tgid(u"I123"_s), u"i123"_s},
        {"tgid inner I", clean_tgid(u"12I3"_s), u"123"_s},
        {"tgid I behind plus", clean_tgid(u"+I12"_s), u"12"_s},
        {"tgid separators", clean_tgid(u"1,234 i*-"_s), u"1234i*-"_s},
        {"limit_name empty gives default", limit_name(QString(), u"Group"_s), u"Group"_s},
        {"limit_name blanks stay", limit_name(u"   "_s, u"Group"_s), u"   "_s},
        {"limit_name cuts before removing",
         limit_name(QString(63, u'a') + u"\u00e9bcdef"_s, u"x"_s), QString(63, u'a')},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}
