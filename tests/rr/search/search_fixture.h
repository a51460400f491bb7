#pragma once
// The frequency search window against a fresh stand-in of the web service: the client's
// address at the stand-in, settings and secrets in the test's folder, short timers, a
// recording page opener, and the import window's name answered by a recorder.

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTimer>

#include "rr/search/frequency_search.h"
#include "rr/search_ui/frm_rr_search.h"
#include "rr/search_ui/install_rr_search.h"
#include "shell/windows.h"
#include "support/recording_desktop.h"
#include "support/rr_stand_in.h"
#include "support/test_env.h"
#include "support/test_sessions.h"

inline const QString kSearchUser = QStringLiteral("scanfan");
inline const QString kSearchPassword = QStringLiteral("s3cret!pw");

// One searchStateFreq request as the stand-in received it.
struct StateRequest {
    QString stid, freq, tone;
    // Lets whole lists of requests be compared in one expectation.
    bool operator==(const StateRequest&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StateRequest. Failures then show the three fields instead of raw bytes.
inline void PrintTo(const StateRequest& r, std::ostream* os) {
    *os << "{" << r.stid.toStdString() << ", \"" << r.freq.toStdString() << "\", \""
        << r.tone.toStdString() << "\"}";
}

// A hit of a searchStateFreq reply, written as the service lays it out.
struct HitXml {
    QString out = QStringLiteral("154.43");
    QString descr = QStringLiteral("Fire Dispatch");
    QString alpha = QStringLiteral("FD Disp");
    QString callsign = QStringLiteral("KAB123");
    QString tone = QStringLiteral("100.0 PL");
    QString mode = QStringLiteral("1");
    QString klass = QStringLiteral("BM");
    QString tag = QStringLiteral("3");  // "" for a hit without tags
    // An id of "0" stands for none, so a default hit belongs to county 100 and to no system or
    // agency.
    QString scid = QStringLiteral("111"), sid = QStringLiteral("0"), aid = QStringLiteral("0"),
            ctid = QStringLiteral("100");
};

// Replaces the characters <, >, & and the double quote with entities that XML knows too. Line
// breaks pass through unchanged.
inline QByteArray escape_xml(const QString& s) {
    return s.toHtmlEscaped().toUtf8();
}

inline QByteArray hits_envelope(const QList<HitXml>& hits) {
    QByteArray items;
    for (const HitXml& h : hits) {
        items += "<item><out>" + escape_xml(h.out) + "</out><in>0</in><callsign>" +
                 escape_xml(h.callsign) + "</callsign><descr>" + escape_xml(h.descr) +
                 "</descr><alpha>" + escape_xml(h.alpha) + "</alpha><tone>" + escape_xml(h.tone) +
                 "</tone><mode>" + escape_xml(h.mode) + "</mode><class>" + escape_xml(h.klass) +
                 "</class><scid>" + escape_xml(h.scid) + "</scid><sid>" + escape_xml(h.sid) +
                 "</sid><aid>" + escape_xml(h.aid) + "</aid><ctid>" + escape_xml(h.ctid) +
                 "</ctid>";
        // A hit without a tag has no tags element at all, which is a different input for the
        // reader than an empty one.
        if (!h.tag.isEmpty())
            items += "<tags SOAP-ENC:arrayType=\"ns1:Tag[1]\"><item><tagId>" + escape_xml(h.tag) +
                     "</tagId><tagDescr>Tag</tagDescr></item></tags>";
        items += "</item>";
    }
    // The array size is taken from the list, so it agrees with the items; an empty list gives
    // Hit[0] and no items.
    return rr_envelope(QStringLiteral("searchStateFreq"), "<return SOAP-ENC:arrayType=\"ns1:Hit[" +
                                                              QByteArray::number(hits.size()) +
                                                              "]\">" + items + "</return>");
}

// Only the id and the name vary, the other fields being fixed filler. The id is not escaped, so
// pass plain digits.
inline QByteArray county_envelope(const QString& ctid, const QString& name) {
    return rr_envelope(QStringLiteral("getCountyInfo"),
                       "<return><ctid>" + ctid.toUtf8() + "</ctid><countyName>" + escape_xml(name) +
                           "</countyName><countyHeader>" + escape_xml(name) +
                           "</countyHeader><stid>36</stid><lat>42.6</lat><lon>-73.9</lon>"
                           "<range>20</range><lastUpdated>2024-01-15</lastUpdated></return>");
}

class SearchTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        save_setting(QStringLiteral("rr_base_url"), stand.base_url(), QStringLiteral("rr"));
        save_setting(QStringLiteral("rr_app_key"), QStringLiteral("87654321"),
                     QStringLiteral("rr"));
        RrClientState& c = rr_session().client;
        c.rr_work_folder = tmp_path("work");
        // Thirty seconds leaves room for a slow machine; a test that waits for a timeout lowers
        // the call timeout itself.
        c.description_timeout_ms = 30000;
        c.call_timeout_ms = 30000;
        sessions->rr_search.timings.login_delay = 20;
        sessions->rr_search.timings.search_delay = 10;
        install_rr_search(search_sessions());
        // Showing the import window only raises a counter. The lambda holds this fixture's
        // address, so the entry must not be used after the test.
        register_window(QStringLiteral("FrmImportRR"), {[this](bool) { ++import_shown; }, [] {}});
    }
    void TearDown() override {
        // The window goes first, and settle() lets its remaining events run before the base class
        // tears down what they may use.
        unload_rr_search_window(sessions->rr_search);
        settle();
        ZormTest::TearDown();
    }
    // Must come before the login runs, which works with the stored account.
    void store_account(const QString& user = kSearchUser,
                       const QString& password = kSearchPassword) {
        save_rr_setting(QStringLiteral("user"), user);
        save_rr_setting(QStringLiteral("pass"), password);
    }
    // What install_program gives the search window.
    RrSearchSessions search_sessions() const {
        return {sessions->rr, sessions->settings, sessions->shell, sessions->rr_search,
                sessions->windows};
    }
    // Opens the window (it loads at once) without letting its login timer run.
    frm_rr_search* open() {
        show_rr_search_window(search_sessions(), false);
        return rr_search_window(sessions->rr_search);
    }
    // Opens the window with the stored account and waits for its login.
    frm_rr_search* open_logged_in() {
        store_account();
        frm_rr_search* w = open();
        // The wait gives up after its limit without a word, so the next line checks the login
        // again and prints the collected messages if it failed.
        settle_until([&] { return w->logged_in(); });
        EXPECT_TRUE(w->logged_in()) << prompts.messages().join(u'|').toStdString();
        settle();
        prompts.clear();
        // Noted last, after the remaining events have run, so requests_of() starts with the first
        // request the test itself causes.
        stand_requests_before = int(stand.method_requests().size());
        return w;
    }
    // Chooses the entry of a state box by its text ("" chooses none).
    static void choose(QComboBox* box, const QString& text) {
        // findText() gives -1 for an unknown text, which chooses nothing; the assertion then
        // fails. It leaves only this function, so the caller goes on.
        box->setCurrentIndex(text.isEmpty() ? -1 : box->findText(text));
        ASSERT_EQ(box->currentText(), text);
    }
    static void settle(int ms = 0) { run_events_for(ms); }
    template <typename Done>
    static void settle_until(Done done, int max_ms = 15000) {
        run_events_until(done, max_ms);
    }
    // The requests of a method since the login, with their parameters' values by name.
    QList<QHash<QString, QString>> requests_of(const QString& method) const {
        QList<QHash<QString, QString>> out;
        const QList<QByteArray> bodies = stand.method_requests();
        // Matches elements that hold only text: the content may not contain "<", and the closing
        // tag must repeat the opening name. So <freq type="x">0154.4300</freq> gives freq and
        // 0154.4300, while the elements around it are skipped. A slash inside the opening tag
        // rules a match out, which excludes self-closing elements.
        static const QRegularExpression param(QStringLiteral("<(\\w+)[^>/]*>([^<]*)</\\1>"));
        for (qsizetype i = stand_requests_before; i < bodies.size(); ++i) {
            const QString body = QString::fromUtf8(bodies[i]);
            // The name must follow a ":" or a "<", so a prefixed and a plain element both count,
            // but a longer name that merely ends the same way does not.
            if (!body.contains(u':' + method + QStringLiteral("Request")) &&
                !body.contains(u'<' + method + QStringLiteral("Request")))
                continue;
            QHash<QString, QString> values;
            auto it = param.globalMatch(body);
            while (it.hasNext()) {
                const auto m = it.next();
                // The first value of a name wins; insert() alone would let a later one replace it.
                if (!values.contains(m.captured(1))) values.insert(m.captured(1), m.captured(2));
            }
            out << values;
        }
        return out;
    }
    QList<StateRequest> state_requests() const {
        QList<StateRequest> out;
        // A parameter that is absent from the request comes out as "", the same as an empty one.
        for (const auto& v : requests_of(QStringLiteral("searchStateFreq")))
            out << StateRequest{v.value("stid"), v.value("freq"), v.value("tone")};
        return out;
    }
    QStringList county_requests() const {
        QStringList out;
        for (const auto& v : requests_of(QStringLiteral("getCountyInfo"))) out << v.value("ctid");
        return out;
    }
    // Counts from the start of the test, unlike requests_of(), so GETs made during the login are
    // included.
    int description_gets() const {
        int n = 0;
        for (const auto& r : stand.requests())
            if (r.method == "GET") ++n;
        return n;
    }

    RrStandIn stand;
    RecordingUrlOpener pages;
    int import_shown = 0;
    // Stays 0 when a test never logs in, and then the readers cover all requests.
    int stand_requests_before = 0;
};
