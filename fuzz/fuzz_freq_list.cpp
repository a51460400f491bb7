// The frequencies Paste Frequencies takes out of any clipboard text: whatever the text, each
// is a frequency the checker gave, above 25 MHz and listed once; no more come out than the
// text has "." characters; a value of the tone table comes out only where it was the first
// frequency of one of the text's lines.

#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include "core/frequency.h"
#include "core/number_text.h"
#include "fuzz_support.h"
#include "platform/numbers.h"

namespace {

// Frequencies between 25 and 1300 MHz with four decimals, as the frequency checker gives them.
QString check_frequency(const QString& text) {
    const double v = val(text);
    return v >= 25 && v <= 1300 ? format_fixed(v, 4) : QString();
}

const QStringList kTones = {"67.0", "100.0", "123.0", "156.7", "250.3"};

// True when the value is the first frequency of one of the lines, read the same way.
bool leads_a_line(const QString& text, Frequency value) {
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\\r\\n]")))) {
        const QStringList first = freq_list_from_text(line, check_frequency, {});
        if (!first.isEmpty() && Frequency::from_mhz_text(first.first()) == value) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    const QString text =
        QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList found = freq_list_from_text(text, check_frequency, kTones);
    FUZZ_CHECK(found.size() <= text.count(u'.'));
    QList<Frequency> tones;
    for (const QString& t : kTones) tones << *Frequency::from_mhz_text(t);
    QList<Frequency> seen;
    for (const QString& f : found) {
        FUZZ_CHECK(check_frequency(f) == f);
        const std::optional<Frequency> value = Frequency::from_mhz_text(f);
        FUZZ_CHECK(value && *value > Frequency::from_whole_mhz(25));
        FUZZ_CHECK(!seen.contains(*value));
        seen << *value;
        if (tones.contains(*value)) {
            FUZZ_CHECK(leads_a_line(text, *value));
        }
    }
    return 0;
}
