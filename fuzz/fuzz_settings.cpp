// The settings value reader: any bytes as the settings file, then the values the program
// reads from it. A value is never longer than the file, and a value read, saved and read
// again keeps what the second read gave.

#include <QString>
#include <array>
#include <iterator>

#include "core/settings_store.h"
#include "fuzz_support.h"
#include "platform/settings_backend.h"

namespace {

// The program's store over the settings file each input is.
BackendSettingsStore& file_settings() {
    static BackendSettingsStore store;
    return store;
}

struct Name {
    const char* section;
    const char* name;
};

// Values under the edition's key, under a section of it, and the import window's key with
// its secret.
const Name kNames[] = {{"", "lastfile"}, {"", "name"}, {"com", "port"}, {"grid", "ucol_width1"}};
const char* const kRrNames[] = {"user", "pass"};

// What a value read as: from the file the input gave, and after the first save.
struct Reads {
    QString first;
    QString second;
};

QString read_one(const Name& n) {
    return file_settings().get_setting(QLatin1String(n.name), QStringLiteral("dflx"),
                                       QLatin1String(n.section));
}

QString read_rr(const char* name) {
    return file_settings().get_rr_setting(QLatin1String(name), QStringLiteral("dflx"));
}

// Every value is saved before the file is synced and read again, once for all of them: a
// sync writes the whole file, so syncing after each value, as a lone save does, wrote the
// same bytes a dozen times an input and took most of its time.
void save_all(const std::array<Reads, std::size(kNames)>& values,
              const std::array<Reads, std::size(kRrNames)>& rr, QString Reads::*read) {
    const settings_backend::DeferredSync one_write;
    for (size_t i = 0; i < std::size(kNames); ++i)
        file_settings().save_setting(QLatin1String(kNames[i].name), values[i].*read,
                                     QLatin1String(kNames[i].section));
    for (size_t i = 0; i < std::size(kRrNames); ++i)
        file_settings().save_rr_setting(QLatin1String(kRrNames[i]), rr[i].*read);
}

void check_round_trips(qsizetype size) {
    std::array<Reads, std::size(kNames)> values;
    std::array<Reads, std::size(kRrNames)> rr;
    for (size_t i = 0; i < std::size(kNames); ++i) {
        const QString name = QLatin1String(kNames[i].name);
        const QString section = QLatin1String(kNames[i].section);
        const QString raw = file_settings().read_registry_value(settings_key_path(section), name);
        FUZZ_CHECK(raw.size() <= size);
        values[i].first = read_one(kNames[i]);
        FUZZ_CHECK(values[i].first.size() <= qMax(raw.size(), qsizetype(4)));
    }
    for (size_t i = 0; i < std::size(kRrNames); ++i) rr[i].first = read_rr(kRrNames[i]);
    save_all(values, rr, &Reads::first);
    for (size_t i = 0; i < std::size(kNames); ++i) values[i].second = read_one(kNames[i]);
    for (size_t i = 0; i < std::size(kRrNames); ++i) rr[i].second = read_rr(kRrNames[i]);
    save_all(values, rr, &Reads::second);
    for (size_t i = 0; i < std::size(kNames); ++i)
        FUZZ_CHECK(read_one(kNames[i]) == values[i].second);
    for (size_t i = 0; i < std::size(kRrNames); ++i)
        FUZZ_CHECK(read_rr(kRrNames[i]) == rr[i].second);
}

// A list the user writes by hand: kept as the list it reads as, and stored as read, it reads
// back the same, and no item is empty or longer than the file.
void check_list(qsizetype size) {
    const QString name = QStringLiteral("extra_ports");
    const QString section = QStringLiteral("com");
    const QStringList first = file_settings().keep_setting_list(name, section);
    for (const QString& item : first) FUZZ_CHECK(!item.isEmpty() && item.size() <= size);
    FUZZ_CHECK(file_settings().get_setting_list(name, section) == first);
    file_settings().save_setting_list(name, first, section);
    FUZZ_CHECK(file_settings().get_setting_list(name, section) == first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    settings_backend::set_file_path(input_file(QStringLiteral("settings.ini"), data, size));
    check_list(qsizetype(size));
    check_round_trips(qsizetype(size));
    return 0;
}
