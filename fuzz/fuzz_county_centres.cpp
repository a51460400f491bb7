// The county-centre reader: any bytes as the scrambled list beside the program. Both lists
// hold one entry per line read, every entry's number names a line, and a position that
// applies is two decimal numbers in range.

#include "core/value_text.h"
#include "fuzz_support.h"
#include "gps/county_centres.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    const QString path = input_file(QStringLiteral("editor.dll"), data, size);
    const CountyCentres c = load_county_centres(path);
    FUZZ_CHECK(c.entries.size() == size_t(c.lines.size()));
    FUZZ_CHECK(c.lines.size() <= line_count(data, size));
    std::vector<bool> seen(c.lines.size(), false);
    for (const CountyCentreEntry& e : c.entries) {
        FUZZ_CHECK(e.number >= 0 && e.number < c.lines.size() && !seen[e.number]);
        seen[e.number] = true;
        if (const auto pos = county_centre_position(c, e.number)) {
            FUZZ_CHECK(decimal_degrees(pos->first, false).has_value());
            FUZZ_CHECK(decimal_degrees(pos->second, true).has_value());
        }
    }
    return 0;
}
