// The settings value reader: any bytes as the settings file, then the values the program
// reads from it. A value is never longer than the file, and a value read, saved and read
// again keeps what the second read gave.

#include <QString>

#include "core_ui/program_settings.h"
#include "fuzz_support.h"
#include "platform/settings_backend.h"

namespace {

struct Name {
    const char* section;
    const char* name;
};

// Values under the edition's key, under a section of it, and the import window's key with
// its secret.
const Name kNames[] = {{"", "lastfile"}, {"", "name"}, {"com", "port"}, {"grid", "ucol_width1"}};
const char* const kRrNames[] = {"user", "pass"};

void check_round_trip(const QString& name, const QString& section, qsizetype size) {
    const QString raw = read_registry_value(settings_key_path(section), name);
    FUZZ_CHECK(raw.size() <= size);
    const QString first = get_setting(name, QStringLiteral("dflx"), section);
    FUZZ_CHECK(first.size() <= qMax(raw.size(), qsizetype(4)));
    save_setting(name, first, section);
    const QString second = get_setting(name, QStringLiteral("dflx"), section);
    save_setting(name, second, section);
    FUZZ_CHECK(get_setting(name, QStringLiteral("dflx"), section) == second);
}

// A list the user writes by hand: kept as the list it reads as, and stored as read, it reads
// back the same, and no item is empty or longer than the file.
void check_list(qsizetype size) {
    const QString name = QStringLiteral("extra_ports");
    const QString section = QStringLiteral("com");
    const QStringList first = keep_setting_list(name, section);
    for (const QString& item : first) FUZZ_CHECK(!item.isEmpty() && item.size() <= size);
    FUZZ_CHECK(get_setting_list(name, section) == first);
    save_setting_list(name, first, section);
    FUZZ_CHECK(get_setting_list(name, section) == first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    settings_backend::set_file_path(input_file(QStringLiteral("settings.ini"), data, size));
    check_list(qsizetype(size));
    for (const Name& n : kNames)
        check_round_trip(QLatin1String(n.name), QLatin1String(n.section), qsizetype(size));
    for (const char* n : kRrNames) {
        const QString name = QLatin1String(n);
        const QString first = get_rr_setting(name, QStringLiteral("dflx"));
        save_rr_setting(name, first);
        const QString second = get_rr_setting(name, QStringLiteral("dflx"));
        save_rr_setting(name, second);
        FUZZ_CHECK(get_rr_setting(name, QStringLiteral("dflx")) == second);
    }
    return 0;
}
