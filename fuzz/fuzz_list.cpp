// The favorites-list reader: any bytes parsed, put into an empty store as list 1, and the list
// written back. The first write puts the input in the writer's form (fields it cannot hold are
// emptied, records it does not keep are left out); reading what was written and writing it
// again must give the same bytes: Open then Save settles after one round.

#include <QByteArray>
#include <QString>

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

namespace {

// The byte codecs of channels and talkgroups give what the string codecs give, both ways.
void check_channel_bytes(const ParsedList& list) {
    const QString service = default_service_number(list_settings());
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

// Empties the store and puts the parsed list bytes into it as list 1. The parser's own
// promises are checked on the way: it reads no more lines than the bytes hold, and every
// record and issue names one of them.
ReadResult load_list(const QByteArray& bytes) {
    fresh_program();
    const ParsedList list = parse_list(bytes, list_settings().max_groups);
    FUZZ_CHECK(list.lines <= bytes.size() + 1);
    for (const ListIssue& issue : list.issues)
        FUZZ_CHECK(issue.line >= 1 && issue.line <= list.lines);
    for (const ParsedSystem& system : list.systems)
        FUZZ_CHECK(system.record.line >= 1 && system.record.line <= list.lines);
    check_channel_bytes(list);
    StoreState& st = store();
    return apply_list(list, list_targets(document(), st.tv_data),
                      scratch_path(QStringLiteral("in.hpd")), 1, ReadMode::Normal);
}

// The bytes of list 1 as the writer makes them.
QByteArray written_list() {
    const QString out = scratch_path(QStringLiteral("out.hpd"));
    const WriteResult w = write_hpd_file(document(), out, store().tv_data, {.list_no = 1});
    FUZZ_CHECK(w.ok);
    return file_bytes(out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    const ReadResult r =
        load_list(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    FUZZ_CHECK(r.ok());
    const qsizetype lines = line_count(data, size);
    // Each system comes from a line of its own; a line is kept or skipped as a record and
    // at most once more as a record's tail.
    FUZZ_CHECK(r.systems <= lines);
    FUZZ_CHECK(r.kept_records <= 2 * lines);
    FUZZ_CHECK(r.skipped <= 2 * lines);
    // The writer refuses a store without systems.
    if (r.systems == 0) return 0;
    // Nor does it write a channel whose audio field is a bare number, which could be a code of
    // any kind: the save names the channel instead.
    const ListBytes built = build_list_bytes(store().tv_data, {.list_no = 1}, {}, list_settings());
    FUZZ_CHECK(built.ok());
    if (!built.squelch_without_form.isEmpty()) {
        FUZZ_CHECK(!write_hpd_file(document(), scratch_path(QStringLiteral("out.hpd")),
                                   store().tv_data, {.list_no = 1})
                        .ok);
        return 0;
    }
    const QByteArray first = written_list();

    const ReadResult again = load_list(first);
    FUZZ_CHECK(again.ok() && again.systems == r.systems);
    FUZZ_CHECK(written_list() == first);
    return 0;
}
