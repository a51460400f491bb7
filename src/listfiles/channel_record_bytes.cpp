// The channel records, most of a large list, between a file's bytes and a department file's
// line without a text of every token: the same lines and records as the codecs of
// record_codec.cpp give through whole texts.
#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "core/csv_fields.h"
#include "core/value_text.h"
#include "listfiles/record_codec.h"
#include "listfiles/squelch_codes.h"
#include "listfiles/system_types.h"
#include "listfiles/value_maps.h"
#include "platform/ansi_codec.h"
#include "store/record_fields.h"

namespace {

using VM = ValueMap;
using FieldRule = ListFieldRule;

namespace ch = channel_field;
namespace tg = talkgroup_field;

// Room for the tokens of the longest modelled channel record, which is longer than a
// department file's line.
constexpr std::size_t kChannelPieces = std::max(modelled::kConvChannel, modelled::kTalkgroup);
static_assert(kChannelPieces >= std::size_t(std::max(int(ch::kLineCount), int(tg::kCount))));
using Views = std::array<QByteArrayView, kChannelPieces>;

// The first count pieces of text split at sep (those it lacks stay empty); gives where the
// text after the last piece kept begins, or -1 when nothing follows it.
qsizetype split_views(QByteArrayView text, char sep, Views& views, std::size_t count) {
    qsizetype start = 0;
    for (std::size_t i = 0; i < count && i < views.size(); ++i) {
        const qsizetype end = text.indexOf(sep, start);
        views[i] = text.sliced(start, (end < 0 ? text.size() : end) - start);
        if (end < 0) return -1;
        start = end + 1;
    }
    return start;
}

// One token or field on its way out: the input's own bytes where the value passes unchanged
// (the code page decodes and encodes every byte back to itself), else a decoded text.
struct Piece {
    QByteArrayView bytes;
    QString text;
    bool is_text = false;

    void set(QString t) {
        text = std::move(t);
        is_text = true;
    }
    void append_to(QByteArray& out) const {
        if (is_text)
            append_ansi(out, text);
        else
            out += bytes;
    }
};

void replace_in(QByteArray& out, qsizetype from, char before, char after) {
    char* d = out.data();
    for (qsizetype i = from; i < out.size(); ++i)
        if (d[i] == before) d[i] = after;
}

// The rules of the "C-Freq" or the "TGID" record (talkgroup), looked up once.
std::span<const FieldRule> channel_rules(bool talkgroup) {
    static const auto rules_of = [](std::string_view tag) {
        for (const ListRecordLayout& layout : list_record_layouts())
            if (tag == layout.tag) return layout.fields;
        return std::span<const FieldRule>();
    };
    static const std::span<const FieldRule> conventional = rules_of("C-Freq");
    static const std::span<const FieldRule> talkgroups = rules_of("TGID");
    return talkgroup ? talkgroups : conventional;
}

// A channel line's squelch mode and code with the kind the line names for it.
Squelch line_squelch(const Views& f) {
    SquelchCode code{squelch_kind_of_token(decode_ansi(f[ch::kSqKind])),
                     decode_ansi(f[ch::kSqCode])};
    if (code.text.isEmpty()) code.kind = SquelchKind::None;
    return {decode_ansi(f[ch::kSqMode]), std::move(code)};
}

}  // namespace

QStringList append_channel_line(QByteArray& out, QByteArrayView record, bool talkgroup,
                                int number) {
    const int modelled_tokens = talkgroup ? modelled::kTalkgroup : modelled::kConvChannel;
    Views t{};
    const qsizetype rest = split_views(record, '\t', t, std::size_t(modelled_tokens));
    std::array<Piece, kChannelPieces> fields{};
    for (const FieldRule& rule : channel_rules(talkgroup)) {
        const QByteArrayView token = t[std::size_t(rule.file)];
        if (rule.map == VM::Verbatim)
            fields[std::size_t(rule.internal)].bytes = token;
        else
            fields[std::size_t(rule.internal)].set(read_value(rule.map, list_token_text(token)));
    }
    static_assert(int(ch::kNumber) == int(tg::kNumber));
    fields[ch::kNumber].set(QString::number(number));
    int count = talkgroup ? int(tg::kCount) : int(ch::kCount);
    if (!talkgroup) {
        Squelch squelch = read_audio_option(list_token_text(t[list_token::kAudioOption]));
        fields[ch::kSqMode].set(std::move(squelch.mode));
        if (!squelch.code.text.isEmpty()) {
            fields[ch::kSqKind].set(squelch_kind_token(squelch.code.kind));
            count = ch::kLineCount;
        }
        fields[ch::kSqCode].set(std::move(squelch.code.text));
    }
    for (int i = 0; i < count; ++i) {
        if (i > 0) out += ',';
        const qsizetype at = out.size();
        fields[std::size_t(i)].append_to(out);
        // A token's commas, as the comma form holds them.
        if (!fields[std::size_t(i)].is_text) replace_in(out, at, ',', char(kValueComma));
    }
    return rest < 0 ? QStringList() : list_tokens(record.sliced(rest));
}

bool append_channel_record(QByteArray& out, QByteArrayView line, bool conventional,
                           const QStringList& tail, const QString& default_service,
                           std::optional<Squelch>* no_form) {
    Views f{};
    split_views(line, ',', f, std::size_t(conventional ? int(ch::kLineCount) : int(tg::kCount)));
    // Field 1 holds the frequency of a channel line and the talkgroup of a talkgroup line.
    static_assert(int(ch::kFrequency) == int(tg::kTalkgroup));
    static_assert(list_token::kFrequency == list_token::kTalkgroupId);
    if (f[ch::kFrequency].isEmpty()) return false;
    const int modelled_tokens = conventional ? modelled::kConvChannel : modelled::kTalkgroup;
    std::array<Piece, kChannelPieces> t{};
    t[list_token::kTag].bytes = conventional ? QByteArrayView("C-Freq") : QByteArrayView("TGID");
    for (const FieldRule& rule : channel_rules(!conventional)) {
        Piece& token = t[std::size_t(rule.file)];
        const QByteArrayView v = f[std::size_t(rule.internal)];
        if (v.isEmpty())
            token.set(rule.fallback ? QString::fromLatin1(rule.fallback) : default_service);
        else if (rule.map == VM::Verbatim)
            token.bytes = v;
        else
            token.set(write_value(rule.map, decode_ansi(v)));
    }
    static_assert(int(ch::kAlphaTag) == int(tg::kAlphaTag));
    t[list_token::kName].set(
        limit_written_name(field_value(decode_ansi(f[ch::kAlphaTag])), QString()));
    if (conventional) {
        const Squelch squelch = line_squelch(f);
        const std::optional<QString> form = audio_option_form(squelch);
        if (!form && no_form) *no_form = squelch;
        t[list_token::kAudioOption].set(form.value_or(QString()));
    } else
        t[list_token::kTalkgroupId].set(clean_tgid(decode_ansi(f[tg::kTalkgroup])));
    const Piece& id = t[list_token::kTalkgroupId];
    if (id.is_text ? id.text.isEmpty() : id.bytes.isEmpty()) return false;

    // Each token's own commas come back; the TABs between the tokens are the separators.
    for (int i = 0; i < modelled_tokens; ++i) {
        if (i > 0) out += '\t';
        const qsizetype at = out.size();
        t[std::size_t(i)].append_to(out);
        replace_in(out, at, char(kValueComma), ',');
    }
    for (const QString& token : tail) {
        out += '\t';
        const qsizetype at = out.size();
        append_ansi(out, token);
        replace_in(out, at, char(kValueComma), ',');
    }
    return true;
}
