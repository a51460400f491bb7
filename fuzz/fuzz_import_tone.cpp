// An import list's tone text read by each conventional family's rules: the first byte picks
// the family, the rest is the tone text and, after the first line feed, the mode id. Both
// come from the web service as they are.

#include "fuzz_support.h"
#include "rr/other_models/conv_tones.h"
#include "vocabulary/tone_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const ToneRules* families[] = {&tone_rules245(),   &tone_rules396(), &tone_rules330(),
                                   &tone_rules_grid(), &tone_rules500(), &tone_rules250()};
    const ToneRules& rules = *families[data[0] % 6];
    const QString input =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const qsizetype feed = input.indexOf(u'\n');
    const QString text = feed < 0 ? input : input.left(feed);
    const QString mode = feed < 0 ? QString() : input.mid(feed + 1);
    const ReadTone t = read_tone(text, mode, rules);

    bool known_kind = t.kind.isEmpty();
    for (const ToneMarker& m : rules.markers) known_kind |= t.kind == QLatin1String(m.kind);
    for (const ToneMarker& m : rules.mode_kinds) known_kind |= t.kind == QLatin1String(m.kind);
    FUZZ_CHECK(known_kind);
    FUZZ_CHECK(t.value.size() <= text.size());
    // What a family strips (the record separator among it) never reaches a record.
    for (const QChar c : t.value)
        for (const ToneCharRange& r : rules.dropped)
            FUZZ_CHECK(c.unicode() < r.first || c.unicode() > r.last);
    FUZZ_CHECK(t.ctcss >= 0 && t.ctcss <= rules.ctcss_last);
    FUZZ_CHECK(t.dcs >= 0 && t.dcs <= kDcsCodeCount);
    FUZZ_CHECK(t.ctcss == 0 || ctcss_tones()[t.ctcss] == t.value);
    FUZZ_CHECK(t.dcs == 0 || dcs_codes()[t.dcs] == t.value);
    FUZZ_CHECK(t.matched().isEmpty() || t.matched() == t.value);
    return 0;
}
