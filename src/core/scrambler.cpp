/*
 * Shifts the code of each character by an amount that depends on its position, and reads and
 * writes files whose lines are shifted this way. Both directions run through shift_text and differ
 * in sign and message. Positions start again at 1 on each line, so one line can be handled without
 * the others. Reading keeps a line that fails, while writing gives up before the file is touched.
 */
#include "core/scrambler.h"

#include <QStringView>
#include <array>

#include "core/desktop_utils.h"
#include "platform/ansi_codec.h"
#include "platform/prompter.h"
#include "platform/text_file.h"

namespace {

// One addend per band of positions: 1-9, 10-20, 21-30, 31-40, 41-50 and 51 on. Files and
// settings written with other values cannot be read back, so these never change.
constexpr std::array<int, 6> kBandAddends{7, 3, 11, 5, 2, 9};

int band_addend(qsizetype position) {
    if (position <= 9) return kBandAddends[0];
    if (position <= 20) return kBandAddends[1];
    if (position <= 30) return kBandAddends[2];
    if (position <= 40) return kBandAddends[3];
    if (position <= 50) return kBandAddends[4];
    return kBandAddends[5];
}

int code_page_code(char32_t c) {
    // A character above 0xFFFF does not fit one QChar, so it is sent to "?" without asking the
    // code page.
    const int code = c <= 0xFFFF ? unicode_to_ansi(QChar(char16_t(c))) : -1;
    return code < 0 ? '?' : code;
}

std::optional<QString> shift_text(const QString& text, int direction, const QString& message) {
    QString result;
    result.reserve(text.size());
    qsizetype position = 0;
    for (char32_t c : QStringView(text).toUcs4()) {
        ++position;
        // "A" (65) becomes 65 + 1 + 7 = 73, "I", at position 1, and 65 + 10 + 3 = 78, "N", at
        // position 10. Codes do not wrap round, which limits the length: "z" (122) fails from
        // position 125 on, where 122 + 125 + 9 = 256.
        const qsizetype code = code_page_code(c) + direction * (position + band_addend(position));
        if (code < 0 || code > 255) return std::nullopt;
        result += ansi_to_unicode(static_cast<unsigned char>(code));
    }
    if (result.size() != text.size()) msg_box(message, MsgButtons::Ok);
    return result;
}

}  // namespace

std::optional<QString> scramble_text(const QString& text) {
    return shift_text(text, +1, QStringLiteral("error=127"));
}

std::optional<QString> unscramble_text(const QString& text) {
    return shift_text(text, -1, QStringLiteral("error=128"));
}

QString county_centre_file() {
    return program_file_path(QStringLiteral("editor.dll"));
}

std::optional<QStringList> read_scrambled_lines(const QString& path) {
    std::optional<QStringList> lines = read_text_lines(path);
    if (!lines) return std::nullopt;
    for (QString& line : *lines) line = unscramble_text(line).value_or(line);
    return lines;
}

bool write_scrambled_lines(const QString& path, const QStringList& lines) {
    QStringList stored;
    stored.reserve(lines.size());
    for (const QString& line : lines) {
        const std::optional<QString> s = scramble_text(line);
        // The smallest shift is 8, so only the control codes 0 to 5 can land on 10 or 13 and break
        // the line in two.
        if (!s || s->contains(u'\r') || s->contains(u'\n')) return false;
        stored << *s;
    }
    return write_text_lines(FileKind::Kept, path, stored);
}
