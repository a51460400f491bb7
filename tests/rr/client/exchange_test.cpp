// One exchange: the request on the wire, and each way a call can fail, told by one message
// with every record left as it was.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

#include "rr/client/rr_xml.h"
#include "rr_fixture.h"
#include "support/memory_settings.h"
#include "support/test_sessions.h"

namespace {

using ExchangeTest = RrClientTest;

// The namespace of an element's prefix, declared on it or on its body or envelope.
QString namespace_of(const XmlNode& envelope, const XmlNode& element) {
    // For a name such as "m:getTagRequest" the first section is "m", so the attribute sought is
    // "xmlns:m". A name without a colon gives the whole name here, so a default xmlns declaration
    // is not found. The search runs from the element outwards, because an inner declaration
    // overrides an outer one for the same prefix. The envelope must have at least one child, since
    // the body is taken with at(0).
    const QString attr = "xmlns:" + element.name.section(u':', 0, 0);
    const XmlNode& body = envelope.children.at(0);
    for (const XmlNode* n : {&element, &body, &envelope})
        if (auto v = n->attribute(attr)) return *v;
    return QString();
}

TEST_F(ExchangeTest, TheRequestCarriesItsParametersInOrderAndAuthInfoLast) {
    connect();
    // An index of -1 is turned down before anything is posted. The count of requests below proves
    // it, as this call would have added one more.
    ASSERT_TRUE(rr_get_trs_talkgroups(rr, -1, 0, 0, 0, 0).status == RrCallStatus::NotSent);
    rr.records.rr_tg_cats.resize(2);
    rr.records.rr_tg_cat_count = 1;
    // The first argument does not go on the wire. The other four, 40000, 501, 0 and 7, become sid,
    // tgCid, tgTag and tgDec in that order, and the zero is sent like the rest, not left out.
    ASSERT_TRUE(rr_get_trs_talkgroups(rr, 0, 40000, 501, 0, 7).ok());
    ASSERT_TRUE(rr_get_county_info(rr, 100).ok());
    ASSERT_TRUE(rr_search_state_freq(rr, 36, "460.025", "").ok());
    const auto& posts = stand.requests();
    // connect() makes one post of its own and the three successful calls make one each. The method
    // calls therefore start at index 1, and the size is asserted because the lines below index up
    // to posts[3].
    ASSERT_EQ(posts.size(), 4);
    const auto& req = posts[1];
    EXPECT_EQ(req.path, "/soap2/index.php");
    EXPECT_EQ(req.headers.value("soapaction"), "\"urn:rrstandin#getTrsTalkgroups\"");
    EXPECT_EQ(req.headers.value("content-type"), "text/xml; charset=utf-8");
    const std::optional<XmlNode> doc = parse_xml_tree(req.body);
    ASSERT_TRUE(doc);
    const XmlNode& body = doc->children.at(0);
    ASSERT_EQ(body.local_name(), "Body");
    const XmlNode& method = body.children.at(0);
    EXPECT_EQ(method.local_name(), "getTrsTalkgroupsRequest");
    EXPECT_EQ(namespace_of(*doc, method), "urn:rrstandin");
    QStringList names, values, types;
    for (const XmlNode& p : method.children) {
        names << p.name;
        values << p.text;
        types << p.attribute("xsi:type").value_or(QString());
    }
    EXPECT_EQ(names, QStringList({"sid", "tgCid", "tgTag", "tgDec", "authInfo"}));
    // The fifth entry is authInfo, which holds child elements and is checked on its own below, so
    // the comparisons of values and types stop after four.
    EXPECT_EQ(values.mid(0, 4), QStringList({"40000", "501", "0", "7"}));
    EXPECT_EQ(types.mid(0, 4), QStringList(4, "xsd:int"));
    const XmlNode& auth = method.children.back();
    QStringList auth_names, auth_values;
    for (const XmlNode& a : auth.children) {
        auth_names << a.name;
        auth_values << a.text;
    }
    EXPECT_EQ(auth_names, QStringList({"username", "password", "appKey", "version"}));
    EXPECT_EQ(auth_values, QStringList({kTestUser, kTestPassword, kTestKey, "15"}));
    // getCountyInfo's element is in the target namespace followed by "/".
    const std::optional<XmlNode> county = parse_xml_tree(posts[2].body);
    const XmlNode& cm = county->children.at(0).children.at(0);
    EXPECT_EQ(namespace_of(*county, cm), "urn:rrstandin/");
    // A text parameter is typed as a string.
    const std::optional<XmlNode> search = parse_xml_tree(posts[3].body);
    // The path goes from envelope to body to method element to its second parameter, "460.025". It
    // looks like a number, yet must be marked as a string because the caller passed text.
    EXPECT_EQ(search->children.at(0).children.at(0).children.at(1).attribute("xsi:type"),
              "xsd:string");
}

TEST_F(ExchangeTest, AChangedKeyReachesAuthInfoAtTheNextConnection) {
    EXPECT_EQ(rr_configured_app_key(settings_store()), kTestKey);
    // The new key is saved before connect(), so the call made over that connection has to carry
    // it. The expectation above shows that the store gave kTestKey until now, which rules out a
    // match by chance.
    save_setting(QStringLiteral("rr_app_key"), QStringLiteral("11112222"), QStringLiteral("rr"));
    connect();
    ASSERT_TRUE(rr_get_trs_voice(rr, 0).ok());
    // value(0) gives an empty array if nothing was sent, so the expectation fails without an index
    // error. The closing "<" in the sought text marks the end of the key, so a longer key would
    // not match.
    EXPECT_TRUE(
        stand.method_requests().value(0).contains("<appKey xsi:type=\"xsd:string\">11112222<"));
}

// These tests do without RrClientTest because its store already answers with kTestKey, which would
// hide the defaults they look for.
class DefaultsTest : public ZormTest {};

TEST_F(DefaultsTest, TheAddressAndKeyHaveTheirDefaults) {
    EXPECT_EQ(rr_configured_base_url(settings_store()), "https://api.radioreference.com/soap2/");
    EXPECT_EQ(rr_configured_app_key(settings_store()), "");  // no key was given to this build
    save_setting(QStringLiteral("rr_base_url"), QStringLiteral("https://x.example/soap2/"),
                 QStringLiteral("rr"));
    EXPECT_EQ(rr_configured_base_url(settings_store()), "https://x.example/soap2/");
}

TEST_F(DefaultsTest, AStoreOfItsOwnGivesItsOwnAddressKeyAndAccount) {
    save_setting(QStringLiteral("rr_site"), QStringLiteral("program.example"),
                 QStringLiteral("rr"));
    save_rr_setting(QStringLiteral("user"), QStringLiteral("program-user"));
    // The isolation is checked in both directions. This store must show the defaults although the
    // program's store has just been given a site and a user, and what is later saved here must not
    // turn up in the program's store.
    MemorySettings given;
    EXPECT_EQ(rr_configured_site(given), "www.radioreference.com");
    EXPECT_EQ(rr_stored_account(given).user, "");
    given.save_setting(QStringLiteral("rr_base_url"), QStringLiteral("https://given.example/"),
                       QStringLiteral("rr"));
    given.save_setting(QStringLiteral("rr_app_key"), QStringLiteral("4444"), QStringLiteral("rr"));
    given.save_rr_setting(QStringLiteral("user"), QStringLiteral("given-user"));
    EXPECT_EQ(rr_configured_base_url(given), "https://given.example/");
    EXPECT_EQ(rr_configured_app_key(given), "4444");
    EXPECT_EQ(rr_stored_account(given).user, "given-user");
    EXPECT_EQ(rr_configured_site(settings_store()), "program.example");
    // No address was saved in the program's store in this test, so the default must still come
    // back after the other store was given one.
    EXPECT_EQ(rr_configured_base_url(settings_store()), "https://api.radioreference.com/soap2/");
    EXPECT_EQ(rr_stored_account(settings_store()).user, "program-user");
}

TEST_F(ExchangeTest, AMissingMethodOrARefusedAddressSendsNothing) {
    connect();
    // connect() fills the table of operations, so the rename has to follow it. The method is
    // looked up by its name in that table, and with the name gone the call ends before a request
    // is built up and sent.
    rr.client.wsdl.wsdl_operations[4].name = QStringLiteral("renamed");  // getTrsSites
    const RrCallResult r = rr_get_trs_sites(rr, 1);
    EXPECT_EQ(r.status, RrCallStatus::NotSent);
    EXPECT_EQ(prompts.messages(),
              QStringList{"Error, the web service does not offer getTrsSites."});
    prompts.clear();
    rr.client.rr_base_url = QStringLiteral("http://api.example.invalid/soap2/");
    EXPECT_EQ(rr_get_trs_voice(rr, 0).status, RrCallStatus::NotSent);
    EXPECT_EQ(prompts.messages(),
              QStringList{"Error, the web service address must begin with https://."});
    EXPECT_TRUE(stand.method_requests().isEmpty());
}

TEST_F(ExchangeTest, ACallFromATimerDuringASilentCallIsBusy) {
    connect();
    stand.set_method_mode(RrStandIn::Mode::Silent);
    // The time-out must be well above the timer's 100 ms, so that the inner call starts while the
    // outer one is still waiting. The outer call runs events during its wait, which is how the
    // timer can fire at all; the optional stays empty if it does not.
    rr.client.call_timeout_ms = 800;
    std::optional<RrCallResult> inner;
    QTimer::singleShot(100, [&] { inner = rr_get_tag(rr, 0); });
    const RrCallResult outer = rr_get_trs_voice(rr, 0);
    EXPECT_EQ(outer.status, RrCallStatus::TimedOut);
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->status, RrCallStatus::Busy);
    EXPECT_EQ(stand.method_requests().size(), 1);
    // The message shows whole seconds, cut and not rounded: 800 ms gives 0. The list holds one
    // entry, so the busy call reported nothing and just returned its status. The single request
    // above shows that it sent nothing either.
    EXPECT_EQ(prompts.messages(),
              QStringList{"Error, no answer from the web service within 0 seconds."});
}

TEST_F(ExchangeTest, EachFailureGivesOneMessageAndLeavesTheRecords) {
    const QString unreadable = QStringLiteral("Error, the web service's reply could not be read.");
    const QString login_fault =
        QStringLiteral("FaultCode:   SOAP-ENV:Client\r\nFaultString: Invalid Username or Password");
    const struct {
        const char* name;
        RrStandIn::Mode mode;
        RrCallStatus status;
        QString message;
        bool logged;
        bool refused_login;
    } cases[] = {
        {"fault login", RrStandIn::Mode::FaultLogin, RrCallStatus::Fault, login_fault, true, true},
        {"fault other", RrStandIn::Mode::FaultOther, RrCallStatus::Fault,
         "FaultCode:   SOAP-ENV:Server\r\nFaultString: Service unavailable", true, false},
        {"fault without string", RrStandIn::Mode::FaultNoString, RrCallStatus::Fault,
         "FaultCode:   SOAP-ENV:Server\r\nFaultString: ", true, false},
        {"500 HTML", RrStandIn::Mode::Html500, RrCallStatus::HttpError,
         "Error, the web service answered HTTP 500.", false, false},
        {"404 HTML", RrStandIn::Mode::Html404, RrCallStatus::HttpError,
         "Error, the web service answered HTTP 404.", false, false},
        {"401", RrStandIn::Mode::Challenge, RrCallStatus::HttpError,
         "Error, the web service answered HTTP 401.", false, false},
        {"empty", RrStandIn::Mode::Empty, RrCallStatus::Unreadable, unreadable, false, false},
        {"garbage", RrStandIn::Mode::Garbage, RrCallStatus::Unreadable, unreadable, false, false},
        {"cut off", RrStandIn::Mode::CutOff, RrCallStatus::Unreadable, unreadable, false, false},
        {"DOCTYPE", RrStandIn::Mode::Doctype, RrCallStatus::Unreadable, unreadable, false, false},
        {"deep", RrStandIn::Mode::Deep, RrCallStatus::Unreadable, unreadable, false, false},
        {"too large", RrStandIn::Mode::TooLarge, RrCallStatus::Unreadable, unreadable, false,
         false},
        {"silent", RrStandIn::Mode::Silent, RrCallStatus::TimedOut,
         "Error, no answer from the web service within 1 seconds.", false, false},
        {"refused", RrStandIn::Mode::Refused, RrCallStatus::CannotConnect,
         "Error, Can not connect to server.", false, false},
    };
    connect();
    int refused_logins = 0;
    rr.client.hooks.login_refused = [&] { ++refused_logins; };
    // Both calls must succeed first, so that there are sites and user data which a failed call
    // could damage. The copy taken below is what the live records are compared with after each
    // failure.
    ASSERT_TRUE(rr_get_trs_sites(rr, 40000).ok());
    ASSERT_TRUE(rr_get_user_data(rr));
    const RrRecords before = rr.records;
    ASSERT_EQ(before.rr_site_count, 2);
    ASSERT_EQ(before.rr_user_name, "scanfan");
    const QByteArray settings_before = read_bytes(tmp_path("settings/settings.ini"));
    for (const bool quiet : {false, true}) {
        for (const auto& c : cases) {
            // The quiet pass comes second and this row is the last in the table, so the refused
            // connection ends the whole run. Its text is still checked there through the result's
            // message, although no prompt appears.
            if (c.mode == RrStandIn::Mode::Refused && !quiet) continue;  // once, at the end
            SCOPED_TRACE(std::string(c.name) + (quiet ? " quiet" : ""));
            // The optional lets the quiet scope exist in the second pass alone. It is declared in
            // the loop body so that it covers both calls below and ends before the next case
            // begins.
            std::optional<RrQuietCalls> scope;
            if (quiet) scope.emplace(rr.client);
            stand.set_method_mode(c.mode);
            // Only the silent stand-in is waited out; the others answer well within the
            // long time-out even on a busy machine.
            rr.client.call_timeout_ms = c.mode == RrStandIn::Mode::Silent ? 1000 : 30000;
            // The log grows from case to case, so its lines are counted before the calls and the
            // difference is checked afterwards.
            const int log_lines = fault_log().count(QStringLiteral("\r\n"));
            refused_logins = 0;
            prompts.clear();
            const RrCallResult sites = rr_get_trs_sites(rr, 40000);
            // rr_get_user_data answers with a bool, so its status has to be fetched through the
            // optional result argument.
            RrCallResult user;
            EXPECT_FALSE(rr_get_user_data(rr, &user));
            EXPECT_EQ(sites.status, c.status);
            EXPECT_EQ(sites.message, c.message);
            EXPECT_EQ(user.status, c.status);
            // Quiet calls suppress the prompt but not the message in the result, which is compared
            // above in both passes. Otherwise each of the two calls shows the message once, hence
            // the list of two equal texts.
            if (quiet)
                EXPECT_TRUE(prompts.messages().isEmpty());
            else
                EXPECT_EQ(prompts.messages(), QStringList({c.message, c.message}));
            const RrRecords& now = rr.records;
            EXPECT_EQ(now.rr_site_count, before.rr_site_count);
            EXPECT_EQ(now.rr_sites.size(), before.rr_sites.size());
            EXPECT_EQ(now.rr_sites[0].siteDescr, before.rr_sites[0].siteDescr);
            EXPECT_EQ(now.rr_sites[0].siteFreqs.size(), before.rr_sites[0].siteFreqs.size());
            EXPECT_EQ(now.rr_user_name, before.rr_user_name);
            EXPECT_EQ(now.rr_subscription_expiry, before.rr_subscription_expiry);
            EXPECT_EQ(rr.client.rr_password, kTestPassword);
            // Two failing calls write one block of seven lines each, which makes 14. The login
            // hook likewise runs once for each call, which makes 2.
            EXPECT_EQ(fault_log().count(QStringLiteral("\r\n")) - log_lines, c.logged ? 14 : 0);
            EXPECT_EQ(refused_logins, c.refused_login ? 2 : 0);
        }
    }
    // The file is compared byte for byte, so neither the failed calls nor a refused login may
    // write anything to the settings.
    EXPECT_EQ(read_bytes(tmp_path("settings/settings.ini")), settings_before);
    EXPECT_FALSE(settings_before.contains(kTestPassword.toUtf8()));
    // The fault log holds no secret, and its block has its seven lines.
    const QString log = fault_log();
    EXPECT_FALSE(log.contains(kTestPassword));
    EXPECT_FALSE(log.contains(kTestKey));
    // The first block stems from the first case in the table, the login fault, which is why its
    // seventh line holds that fault's text. The labels for key, user and password must stand there
    // with no value behind them.
    const QStringList lines = log.split(QStringLiteral("\r\n"));
    EXPECT_TRUE(QRegularExpression("^\\d\\d-\\d\\d-\\d{4}/\\d\\d:\\d\\d:\\d\\d$")
                    .match(lines[0])
                    .hasMatch())
        << lines[0].toStdString();
    EXPECT_EQ(lines.mid(1, 5),
              QStringList({"Application: 245", "Key:", "USer:", "PW:", "Version:15"}));
    EXPECT_TRUE(lines[6].contains("Invalid Username or Password"));
}

TEST_F(ExchangeTest, SecretsInAFaultReplyAreMaskedInTheLog) {
    connect();
    // The credentials are planted inside the fault element because the log takes over text from
    // the reply. Blank labels in the block's head would not be enough; the values between these
    // three tags have to be replaced as well.
    stand.set_method_reply(
        "getTag", fixture_bytes("rr/fault_other.xml")
                      .replace("</SOAP-ENV:Fault>",
                               "<detail><username>scanfan</username><password>" +
                                   kTestPassword.toUtf8() + "</password><appKey>" +
                                   kTestKey.toUtf8() + "</appKey></detail></SOAP-ENV:Fault>"));
    EXPECT_EQ(rr_get_tag(rr, 0).status, RrCallStatus::Fault);
    const QString log = fault_log();
    EXPECT_TRUE(
        log.contains("<username>***</username><password>***</password><appKey>***</appKey>"))
        << log.toStdString();
    EXPECT_FALSE(log.contains(kTestPassword));
    // The prompts are built from the same reply, so they are searched for the password too.
    for (const QString& m : prompts.messages()) EXPECT_FALSE(m.contains(kTestPassword));
}

// The fault log names the model code of the session the call ran in, which the program's
// start-up gives its session; the program's own value is not read.
TEST_F(ExchangeTest, TheFaultLogNamesTheSessionsModelCode) {
    connect();
    stand.set_method_reply("getTag", fixture_bytes("rr/fault_other.xml"));
    for (const int model : {396, 0}) {
        SCOPED_TRACE(model);
        // Without the removal the second pass would read the block of the first one and find 396
        // where 0 is expected. The model 0 is written out as a number like any other.
        QFile::remove(QDir(tmp_path("work")).filePath("faultlog.txt"));
        rr.model_code = model;
        EXPECT_EQ(rr_get_tag(rr, 0).status, RrCallStatus::Fault);
        const QStringList lines = fault_log().split(QStringLiteral("\r\n"));
        ASSERT_GT(lines.size(), 1);
        EXPECT_EQ(lines[1], QStringLiteral("Application: %1").arg(model));
    }
}

// Two sessions keep their own login, description and records: a call in one leaves the other
// as it was.
TEST_F(ExchangeTest, ASessionsCallsLeaveAnotherSessionAlone) {
    connect();
    RrSession other;
    other.records.rr_user_name = QStringLiteral("someone else");
    ASSERT_TRUE(rr_get_user_data(rr));
    EXPECT_EQ(rr.records.rr_user_name, kTestUser);
    EXPECT_EQ(other.records.rr_user_name, "someone else");
    EXPECT_EQ(other.client.wsdl.operation_count, 0);
    // The other session has no description: its call sends nothing.
    const qsizetype requests = stand.method_requests().size();
    RrCallResult result;
    EXPECT_FALSE(rr_get_user_data(other, &result));
    EXPECT_EQ(result.status, RrCallStatus::NotSent);
    EXPECT_EQ(stand.method_requests().size(), requests);
    EXPECT_EQ(rr.records.rr_user_name, kTestUser);
}

TEST_F(ExchangeTest, AWrongReplyElementIsReportedAndANilReturnIsQuiet) {
    connect();
    // A successful call fills the sites first; otherwise the reset of their count further down
    // could not be told from a count that had been 0 from the start.
    ASSERT_TRUE(rr_get_trs_sites(rr, 40000).ok());
    stand.set_method_mode(RrStandIn::Mode::WrongElement);
    const RrCallResult r = rr_get_trs_details(rr, 1);
    EXPECT_EQ(r.status, RrCallStatus::Unexpected);
    EXPECT_EQ(prompts.messages(),
              QStringList{"Unexpected Return:somethingElseResponse - getTrsDetails"});
    // Kept as the service methods do: the sites' count is reset, their slots stay.
    prompts.clear();
    EXPECT_EQ(rr_get_trs_sites(rr, 40000).status, RrCallStatus::Unexpected);
    // The count falls from 2 to 0 while three slots remain with their old contents. Code that
    // walks the sites must therefore go by rr_site_count and not by the size of the container.
    EXPECT_EQ(rr.records.rr_site_count, 0);
    EXPECT_EQ(rr.records.rr_sites.size(), 3u);
    // The country step ends silently on another element.
    prompts.clear();
    EXPECT_EQ(rr_get_country_info(rr, 1).status, RrCallStatus::Unexpected);
    EXPECT_TRUE(prompts.messages().isEmpty());
    stand.set_method_mode(RrStandIn::Mode::NilReturn);
    prompts.clear();
    // A nil return counts as success, not as an unexpected reply. The user name ends up empty and
    // rr_type_count becomes -1, so code that uses this count has to cope with a negative value.
    EXPECT_TRUE(rr_get_user_data(rr));
    EXPECT_TRUE(rr.records.rr_user_name.isEmpty());
    EXPECT_TRUE(rr_get_trs_type(rr, 0).ok());
    EXPECT_EQ(rr.records.rr_type_count, -1);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(ExchangeTest, SoapLogOnlyDeletesTheTraceFile) {
    soap_log(QStringLiteral("x"), false);
    EXPECT_TRUE(prompts.messages().isEmpty());
    // The text is the same in both calls, so the flag alone decides whether the deletion takes
    // place and is reported.
    soap_log(QStringLiteral("x"), true);
    EXPECT_EQ(prompts.messages(), QStringList{"Log file deleted."});
}

TEST(ReplyReaderTest, ReferencesNilAndValues) {
    const std::optional<RrReply> r = read_rr_reply(
        "<E:Envelope xmlns:E=\"e\" xmlns:i=\"i\"><E:Body><m:xResponse xmlns:m=\"m\"><return "
        "href=\"#a\"/>"
        "</m:xResponse><multiRef id=\"a\"><n>40000</n><s>70000</s><d>1.5</d><b>1</b>"
        "<bad>12abc</bad><nul>Null</nul><z i:nil=\"true\"/><t> keep "
        "</t></multiRef></E:Body></E:Envelope>");
    ASSERT_TRUE(r);
    // The return element is empty and refers to "#a". return_value() follows that reference, so
    // the fields are read from the multiRef element with the id "a".
    const XmlNode* v = r->return_value();
    ASSERT_TRUE(v);
    // The variables start with values that differ from those in the reply, so a field that was
    // skipped can be told from one that was read. 70000 is above 32767, the largest qint16, and
    // leaves 5 in place, while the qint32 takes it.
    qint16 small = 5;
    qint32 big = 5;
    double d = 0;
    bool b = false;
    QString t = "old";
    r->read(v, "s", small);
    EXPECT_EQ(small, 5);  // outside 16 bits
    r->read(v, "s", big);
    EXPECT_EQ(big, 70000);
    r->read(v, "d", d);
    r->read(v, "b", b);
    EXPECT_DOUBLE_EQ(d, 1.5);
    EXPECT_TRUE(b);
    // Trailing letters, the word Null, a nil element and an absent one all leave the target
    // untouched. Callers therefore have to set their default before they read a field.
    for (const char* name : {"bad", "nul", "z", "missing"}) {
        qint32 n = 9;
        r->read(v, name, n);
        EXPECT_EQ(n, 9) << name;
    }
    r->read(v, "z", t);
    EXPECT_EQ(t, "old");
    r->read(v, "t", t);
    // Blanks at both ends belong to the text and must survive the parsing as well as the reading.
    EXPECT_EQ(t, " keep ");
    // A root that is no envelope and an envelope with an empty body both give no reply at all, so
    // callers have to test the optional before using it.
    EXPECT_FALSE(read_rr_reply("<a/>"));
    EXPECT_FALSE(read_rr_reply("<E:Envelope xmlns:E=\"e\"><E:Body/></E:Envelope>"));
}

// Each of the description's methods is answered with its own reply element and a value.
TEST_F(ExchangeTest, EveryMethodHasAnEnvelopeOfItsOwn) {
    connect();
    // The index is cast to RrMethod, so the enum's values have to run from 0 without gaps up to
    // kRrMethodCount. Each pass makes a new call object, which is gone before the next one is
    // made.
    for (int i = 0; i < kRrMethodCount; ++i) {
        SCOPED_TRACE(rr_method_name(i).toStdString());
        RrCall call{rr, RrMethod(i)};
        // This is an assertion because the lines below read the reply, which needs a finished
        // exchange.
        ASSERT_TRUE(call.exchange({}));
        EXPECT_TRUE(call.expected_reply(false));
        EXPECT_EQ(call.reply().first()->local_name(), rr_method_name(i) + "Response");
        EXPECT_NE(call.return_value(), nullptr);
    }
    EXPECT_TRUE(prompts.messages().isEmpty());
}

}  // namespace
