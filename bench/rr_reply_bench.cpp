// Reading a getTrsTalkgroups reply of 5 000 talkgroups into the categories, next to
// QXmlStreamReader merely walking the same bytes.
#include <benchmark/benchmark.h>

#include <QXmlStreamReader>

#include "bench_sessions.h"
#include "rr/client/rr_methods.h"
#include "rr/client/rr_session.h"

namespace {

// A reply of n talkgroups with every element the reader takes and two tags each.
QByteArray talkgroups_reply(int n) {
    // Builds the reply as one byte string that both benchmarks use as input, made before their
    // loops so that only reading is timed. The first loop passes it to rr_read_trs_talkgroups with
    // a session that prepare has set up; the second only steps through its XML tokens. The array
    // size in the opening tag comes from the same n as the item loop, so the declared and the real
    // number of items agree.
    QByteArray out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOAP-ENV:Envelope "
        "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:ns1=\"urn:b\">"
        "<SOAP-ENV:Body><ns1:getTrsTalkgroupsResponse><return SOAP-ENC:arrayType=\"ns1:Tg[" +
        QByteArray::number(n) + "]\">";
    for (int i = 0; i < n; ++i) {
        // One number feeds the id, decimal, description, alpha and sort fields: i = 7 gives
        // "Talkgroup 7, main" and "TG,7".
        const QByteArray k = QByteArray::number(i);
        out += "<item><tgId>" + k + "</tgId><tgDec>" + k +
               "</tgDec><tgSubfleet>1</tgSubfleet>"
               "<tgLtr>0</tgLtr><tgDescr>Talkgroup " +
               k + ", main</tgDescr><tgAlpha>TG," + k +
               "</tgAlpha><tgMode>D</tgMode><enc>0</enc><tgSlot>1</tgSlot>"
               "<tags SOAP-ENC:arrayType=\"ns1:Tag[2]\"><item><tagId>2</tagId></item>"
               "<item><tagId>7</tagId></item></tags><tgCid>501</tgCid><tgSort>" +
               k + "</tgSort><tgDate>2023-01-01</tgDate></item>";
    }
    return out + "</return></ns1:getTrsTalkgroupsResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

void prepare(RrSession& rr) {
    fresh_bench_program();
    // A small service description with a single operation, the one whose reply is read. It is
    // parsed here, outside the timed loop.
    rr.client.wsdl = parse_wsdl(
        "<definitions xmlns=\"w\" xmlns:soap=\"s\" xmlns:SOAP-ENC=\"e\" xmlns:SOAP-ENV=\"v\" "
        "xmlns:wsdl=\"w\" xmlns:tns=\"t\" xmlns:xsi=\"x\" targetNamespace=\"urn:b\">"
        "<message name=\"getTrsTalkgroupsRequest\"/><message name=\"getTrsTalkgroupsResponse\"/>"
        "<portType name=\"P\"><operation name=\"getTrsTalkgroups\"><documentation/>"
        "<input message=\"tns:getTrsTalkgroupsRequest\"/>"
        "<output message=\"tns:getTrsTalkgroupsResponse\"/></operation></portType>"
        "<binding name=\"B\" type=\"t\"><soap:binding style=\"rpc\" transport=\"h\"/>"
        "<operation name=\"getTrsTalkgroups\"><soap:operation soapAction=\"a\" style=\"rpc\"/>"
        "<input><soap:body use=\"e\" namespace=\"n\" encodingStyle=\"s\"/></input>"
        "<output><soap:body use=\"e\" namespace=\"n\" encodingStyle=\"s\"/></output>"
        "</operation></binding></definitions>");
    // Room for two categories with a count of one; the benchmark checks the category at index 0.
    rr.records.rr_tg_cats.resize(2);
    rr.records.rr_tg_cat_count = 1;
}

void BM_ReadTalkgroupsReply(benchmark::State& state) {
    RrSession rr;
    prepare(rr);
    const QByteArray reply = talkgroups_reply(int(state.range(0)));
    for (auto _ : state) {
        const RrCallResult r = rr_read_trs_talkgroups(rr, reply, 0);
        // The same session serves all rounds, so the count must come out as exactly 5000 each
        // time. A count that grew from round to round would be reported here as well as a failed
        // read.
        if (!r.ok() || rr.records.rr_tg_cats[0].talkgroupCount != state.range(0))
            state.SkipWithError("the reply was not read");
    }
}
BENCHMARK(BM_ReadTalkgroupsReply)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_WalkTalkgroupsReply(benchmark::State& state) {
    const QByteArray reply = talkgroups_reply(int(state.range(0)));
    for (auto _ : state) {
        // A reader goes through its data once, so each round needs a new one.
        QXmlStreamReader reader(reply);
        qint64 tokens = 0;
        // atEnd also turns true on a parse error, so the loop ends on malformed input too.
        while (!reader.atEnd()) {
            reader.readNext();
            ++tokens;
        }
        benchmark::DoNotOptimize(tokens);
    }
}
BENCHMARK(BM_WalkTalkgroupsReply)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
