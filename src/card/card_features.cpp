/*
 * Copies prepared list files onto the card, rewrites the scanner's profile with its service types
 * and quick keys on, and maps service buttons to captions and source files. Both writers read
 * their input within a size bound first and report through a CardWriteResult. The profile goes
 * through rewrite_scanner_profile, which reads the lines, passes them to profile_all_on_lines and
 * writes them with write_card_index.
 */
#include "card/card_features.h"

#include <QDir>
#include <QFileInfo>

#include "card/card_files.h"
#include "core/file_helpers.h"
#include "platform/text_file.h"

CardWriteResult copy_card_file(const QString& source, const QString& target) {
    CardWriteResult result;
    result.file = target;
    // The card's lists and index: one far larger than a list may be is not copied.
    const CardFileRead read = read_card_file(source, kCardListBytes);
    const auto& bytes = read.bytes;
    if (!bytes) {
        result.ok = false;
        // file names the side that failed: the source here, the target when the folder or the
        // write fails below.
        result.file = source;
        result.reason =
            read.refused.isEmpty() ? QStringLiteral("the file cannot be read") : read.refused;
        return result;
    }
    const QString folder = QFileInfo(target).absolutePath();
    FileWriteError error;
    if (!QDir().mkpath(folder)) {
        result.ok = false;
        result.reason = QStringLiteral("the folder cannot be created");
    } else if (!write_file_bytes(FileKind::Kept, target, *bytes, &error)) {
        result.ok = false;
        result.reason = error.text;
    }
    sync_folder(folder);
    return result;
}

// The profile lies beside the card folder, not in it: "/mnt/card/lists" leads to
// "/mnt/card/BCDx36HP/profile.cfg", whatever the case of the names on the card.
QString scanner_profile_path(const QString& card_folder) {
    if (card_folder.isEmpty()) return {};
    return find_path_nocase(QFileInfo(card_folder).absolutePath(),
                            QStringLiteral("BCDx36HP/profile.cfg"), EntryKind::File);
}

namespace {

// For "QuickKeys" and 3 items the line is the keyword followed by three fields, each a tab and
// "On".
QString all_on(const QString& keyword, int items) {
    return keyword + QStringLiteral("\tOn").repeated(items);
}

}  // namespace

QStringList profile_all_on_lines(const QStringList& lines) {
    QStringList out;
    for (const QString& line : lines) {
        if (line.isEmpty()) continue;
        // A matching line is replaced whole, its old values dropped. "CustomServiceType" doesn't
        // begin with "ServiceType", so the order of the tests doesn't matter.
        if (line.startsWith(QStringLiteral("ServiceType")))
            out << all_on(QStringLiteral("ServiceType"), 37);
        else if (line.startsWith(QStringLiteral("CustomServiceType")))
            out << all_on(QStringLiteral("CustomServiceType"), 10);
        else if (line.startsWith(QStringLiteral("QuickKeys")))
            out << all_on(QStringLiteral("QuickKeys"), 100);
        else
            out << line;
    }
    return out;
}

// With found false nothing was written and write tells nothing. With found true, write holds
// either the refusal or the outcome of the rewrite.
ProfileRewrite rewrite_scanner_profile(const QString& path) {
    ProfileRewrite result;
    if (path.isEmpty()) return result;
    const CardLinesRead read = read_card_lines(path, card_file_lines::kProfile);
    if (!read.refused.isEmpty()) {
        // There, but far too large to be the scanner's, or no file: not rewritten, and said why.
        result.found = true;
        result.write = {false, path, read.refused};
        return result;
    }
    const auto& lines = read.lines;
    if (!lines) return result;
    result.found = true;
    result.write = write_card_index(path, profile_all_on_lines(*lines));
    return result;
}

namespace {

struct ServiceButton {
    const char* caption;
    const char* source;  // below the service-search folder; nullptr: none
};

// The position is the button index that both lookups below take, so the order here is the order of
// the buttons.
const ServiceButton kServiceButtons[kServiceButtonCount] = {
    {"CB", "cb.hpd"},
    {"FRS", "frs.hpd"},
    {"GMRS", "gmrs.hpd"},
    {"Marine", "MarineVHF.hpd"},
    {"RailRoad", "railroad.hpd"},
    {"HAM 2 mtr", "HAM2meter.hpd"},
    {"HAM 70cm", "HAM70cm.hpd"},
    {"AIR 118-136", "Airband.hpd"},
    {"Public Safety", nullptr},
};

}  // namespace

QString service_button_caption(int index) {
    if (index < 0 || index >= kServiceButtonCount) return {};
    return QString::fromLatin1(kServiceButtons[index].caption);
}

QString service_source_path(const QString& folder, int index) {
    if (index < 0 || index >= kServiceButtonCount || !kServiceButtons[index].source) return {};
    return find_entry_nocase(folder, QString::fromLatin1(kServiceButtons[index].source),
                             EntryKind::File);
}
