#pragma once
// What the favorites-list targets share: the byte codecs' agreement with the string codecs
// (fuzz_channel_codecs), and the read of any bytes into an empty store as list 1 with the
// parser's promises checked on the way (fuzz_list, fuzz_list_whole).

#include <QByteArray>
#include <QString>
#include <optional>

#include "fuzz_support.h"
#include "listfiles/hpd_writer.h"
#include "listfiles/list_apply.h"
#include "listfiles/list_builder.h"
#include "listfiles/list_document.h"
#include "listfiles/list_file_state.h"
#include "listfiles/list_parser.h"
#include "listfiles/record_codec.h"
#include "listfiles/value_maps.h"
#include "listfiles_ui/program_session.h"
#include "platform/ansi_codec.h"
#include "store/list_tables.h"
#include "store/store_state.h"

namespace list_fuzz {

// The byte codecs of channels and talkgroups give what the string codecs give, both ways;
// service is the number a record without a service type takes.
inline void check_channel_bytes(const ParsedList& list, const QString& service) {
    for (const ParsedSystem& system : list.systems)
        for (const ListRecord& r : system.records) {
            if (r.kind != ListRecordKind::ConvChannel && r.kind != ListRecordKind::Talkgroup)
                continue;
            const bool talkgroup = r.kind == ListRecordKind::Talkgroup;
            const DecodedRecord d =
                talkgroup ? decode_talkgroup(r.tokens(), 3) : decode_conv_channel(r.tokens(), 3);
            QByteArray line;
            FUZZ_CHECK(append_channel_line(line, r.text, talkgroup, 3) == d.tail);
            FUZZ_CHECK(line == encode_ansi(d.fields.join(u',')));
            const QStringList t = talkgroup ? encode_talkgroup(d.fields, service)
                                            : encode_conv_channel(d.fields, service);
            QByteArray record;
            const bool written = append_channel_record(record, line, !talkgroup, d.tail, service);
            FUZZ_CHECK(written == (!d.fields[1].isEmpty() && !t[5].isEmpty()));
            if (written) FUZZ_CHECK(record == encode_ansi(join_list_line(t + d.tail)));
        }
}

// Puts the parsed list bytes into the store, empty as the run or fresh_program left it, as
// list 1. The parser's own promises are checked on the way: it reads no more lines than the
// bytes hold, and every record and issue names one of them.
inline ReadResult load_list(const QByteArray& bytes) {
    const ParsedList list = parse_list(bytes, list_settings().max_groups);
    FUZZ_CHECK(list.lines <= bytes.size() + 1);
    for (const ListIssue& issue : list.issues)
        FUZZ_CHECK(issue.line >= 1 && issue.line <= list.lines);
    for (const ParsedSystem& system : list.systems)
        FUZZ_CHECK(system.record.line >= 1 && system.record.line <= list.lines);
    StoreState& st = store();
    return apply_list(list, list_targets(document(), st.tv_data),
                      scratch_path(QStringLiteral("in.hpd")), 1, ReadMode::Normal);
}

// Reads the input as list 1 and checks what both targets promise of it: the reader keeps or
// skips each line at most twice and makes a system of a line of its own, and the list builds
// into a file's bytes, but for a channel whose audio field is a bare number, which could be a
// code of any kind: the save names the channel instead of writing it. The read's result when
// the list is one the writer writes (it holds systems, and no such channel), else nothing.
inline std::optional<ReadResult> load_and_build_list(const uint8_t* data, size_t size) {
    const ReadResult r =
        load_list(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    FUZZ_CHECK(r.ok());
    const qsizetype lines = line_count(data, size);
    FUZZ_CHECK(r.systems <= lines);
    FUZZ_CHECK(r.kept_records <= 2 * lines);
    FUZZ_CHECK(r.skipped <= 2 * lines);
    // The writer refuses a store without systems.
    if (r.systems == 0) return std::nullopt;
    const ListBytes built = build_list_bytes(store().tv_data, {.list_no = 1}, {}, list_settings());
    FUZZ_CHECK(built.ok());
    if (built.squelch_without_form.isEmpty()) return r;
    FUZZ_CHECK(!write_hpd_file(document(), scratch_path(QStringLiteral("out.hpd")), store().tv_data,
                               {.list_no = 1})
                    .ok);
    return std::nullopt;
}

}  // namespace list_fuzz
