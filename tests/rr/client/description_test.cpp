// The service description: parsed into tables, looked up by method number, and fetched anew
// at every connection from the stand-in.

#include <gtest/gtest.h>

#include <QFile>

#include "rr/client/wsdl.h"
#include "rr_fixture.h"
#include "support/test_sessions.h"

namespace {

QByteArray wsdl_fixture() {
    return fixture_bytes(QStringLiteral("rr/wsdl.xml"));
}

// A small description around the given children of definitions.
QByteArray small_wsdl(const QByteArray& children, const QByteArray& declarations =
                                                      "xmlns=\"w\" xmlns:soap=\"s\" "
                                                      "xmlns:SOAP-ENC=\"e\" xmlns:SOAP-ENV=\"v\" "
                                                      "xmlns:wsdl=\"w\" xmlns:tns=\"t\" "
                                                      "xmlns:xsi=\"x\"") {
    // The default declarations satisfy the parser, so a test passes its own only to leave one out.
    // The target namespace comes after them.
    return "<definitions " + declarations + " targetNamespace=\"urn:t\">" + children +
           "</definitions>";
}

// Holds two operations, but defines messages for getTag only. The lookup test relies on getMode
// pointing to messages that do not exist.
const QByteArray kOneOperation =
    "<message name=\"getTagRequest\"><part name=\"id\" type=\"xsd:int\"/></message>"
    "<message name=\"getTagResponse\"><part name=\"return\" type=\"xsd:anyType\"/></message>"
    "<portType name=\"P\"><operation name=\"getTag\"><documentation>d</documentation>"
    "<input message=\"tns:getTagRequest\"/><output message=\"tns:getTagResponse\"/></operation>"
    "<operation name=\"getMode\"><documentation>m</documentation>"
    "<input message=\"tns:getModeRequest\"/><output message=\"tns:getModeResponse\"/>"
    "</operation></portType>";

// One operation entry for a binding. The action is a parameter so that two entries with the same
// name can be told apart.
QByteArray binding_op(const QByteArray& name, const QByteArray& action) {
    return "<operation name=\"" + name + "\"><soap:operation soapAction=\"" + action +
           "\" style=\"rpc\"/><input><soap:body use=\"encoded\" namespace=\"n\" "
           "encodingStyle=\"es\"/></input><output><soap:body use=\"encoded\" namespace=\"n\" "
           "encodingStyle=\"es\"/></output></operation>";
}

// Imports, types, elements and messages are counted from 1, so the last entry's index equals the
// count, as in elements[4] of four. Operations start at 0 and end with one empty entry, which is
// why 29 operations make a table of 30. The 58 messages are a request and a response for each
// operation.
TEST(WsdlParserTest, TheFixtureFillsEveryTable) {
    QString fault;
    const WsdlTables t = parse_wsdl(wsdl_fixture(), &fault);
    EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
    EXPECT_EQ(t.wsdl_target_namespace, "urn:rrstandin");
    EXPECT_EQ(t.wsdl_namespaces[5], "urn:rrstandin");  // xmlns:tns
    EXPECT_EQ(t.wsdl_schema_namespace, "urn:rrstandin");
    ASSERT_EQ(t.import_count, 2);
    EXPECT_EQ(t.wsdl_imports[1], "http://schemas.xmlsoap.org/soap/encoding/");
    ASSERT_EQ(t.type_count, 3);
    const WsdlComplexType& auth = t.wsdl_types[1];
    EXPECT_EQ(auth.name, "authInfo");
    ASSERT_EQ(auth.element_count, 4);
    EXPECT_EQ(auth.elements[4].name, "version");
    EXPECT_EQ(auth.elements[4].type, "xsd:string");
    // An array type has no elements of its own; its content is described only by the base, the
    // reference and the item type.
    const WsdlComplexType& array = t.wsdl_types[3];
    EXPECT_TRUE(array.is_array);
    EXPECT_EQ(array.array_base, "SOAP-ENC:Array");
    EXPECT_EQ(array.array_reference, "SOAP-ENC:arrayType");
    EXPECT_EQ(array.array_item_type, "tns:Tag[]");
    EXPECT_EQ(array.element_count, 0);
    EXPECT_EQ(t.message_count, 58);
    EXPECT_EQ(t.wsdl_messages[1].name, "getTrsTalkgroupsRequest");
    EXPECT_EQ(t.wsdl_messages[1].part_count, 2);
    EXPECT_EQ(t.operation_count, 29);
    EXPECT_EQ(t.wsdl_operations.size(), 30u);
    EXPECT_TRUE(t.wsdl_operations[29].name.isEmpty());
    EXPECT_EQ(t.wsdl_operations[0].documentation, "getTrsTalkgroups");
    EXPECT_EQ(t.binding_count, 29);
    EXPECT_EQ(t.wsdl_binding_info.style, "rpc");
    EXPECT_EQ(t.wsdl_bindings[4].output_encoding_style,
              "http://schemas.xmlsoap.org/soap/encoding/");
    EXPECT_EQ(t.wsdl_service.location, "http://127.0.0.1/unused/");
}

// The first attribute goes to the name and the second to the type, whatever they are called. With
// type written first, "xsd:int" therefore lands in the name.
TEST(WsdlParserTest, ElementAttributesAreTakenByPosition) {
    const WsdlTables t = parse_wsdl(
        small_wsdl("<types><xsd:schema targetNamespace=\"s\"><xsd:complexType name=\"T\"><xsd:all>"
                   "<xsd:element type=\"xsd:int\" name=\"first\"/></xsd:all></xsd:complexType>"
                   "</xsd:schema></types>"));
    ASSERT_EQ(t.type_count, 1);
    EXPECT_EQ(t.wsdl_types[1].elements[1].name, "xsd:int");
    EXPECT_EQ(t.wsdl_types[1].elements[1].type, "first");
}

TEST(WsdlParserTest, EdgeCases) {
    // Without xmlns:SOAP-ENV the reading stops after the first three declarations.
    QString fault;
    // xmlns:wsdl is present here but comes after the missing declaration, so its entry 4 staying
    // empty shows that the reading stops rather than skips. The target namespace is still filled.
    WsdlTables t = parse_wsdl(small_wsdl(kOneOperation,
                                         "xmlns=\"w\" xmlns:soap=\"s\" "
                                         "xmlns:SOAP-ENC=\"e\" xmlns:wsdl=\"w\""),
                              &fault);
    EXPECT_EQ(fault, "ParseWSDL: 91 - Missing definitions xmlns:SOAP-ENV");
    EXPECT_EQ(t.wsdl_target_namespace, "urn:t");
    EXPECT_EQ(t.wsdl_namespaces[2], "e");
    EXPECT_TRUE(t.wsdl_namespaces[4].isEmpty());
    EXPECT_EQ(t.operation_count, 0);

    // Two operations give entries 0, 1 and an empty entry 2.
    t = parse_wsdl(small_wsdl(kOneOperation), &fault);
    // The string still held the fault of the parse before, so this also checks that parse_wsdl
    // clears it on success.
    EXPECT_TRUE(fault.isEmpty());
    EXPECT_EQ(t.operation_count, 2);
    ASSERT_EQ(t.wsdl_operations.size(), 3u);
    EXPECT_TRUE(t.wsdl_operations[2].name.isEmpty());

    // An operation without documentation stops the reading there.
    t = parse_wsdl(small_wsdl("<portType name=\"P\"><operation name=\"a\"><input message=\"x\"/>"
                              "<output message=\"y\"/></operation></portType>"),
                   &fault);
    EXPECT_EQ(fault, "ParseWSDL: 91 - Missing documentation");

    // Text that is not XML, or a definitions without children, is ignored without a fault.
    for (const QByteArray& text : {QByteArray("not xml"), QByteArray("<definitions/>"),
                                   QByteArray("<a><b></a>"), QByteArray()}) {
        t = parse_wsdl(text, &fault);
        EXPECT_TRUE(fault.isEmpty());
        EXPECT_EQ(t.operation_count, 0);
        // Entry 0 exists even when nothing was read, since messages are counted from 1.
        EXPECT_EQ(t.wsdl_messages.size(), 1u);
    }
}

// Parses the fixture straight into the client's state, so the lookups are tested without a server.
class MethodLookupTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        rr.client.wsdl = parse_wsdl(wsdl_fixture());
    }
    RrSession rr;
};

// The expected values are built from the method's name: for getTag the input is
// "tns:getTagRequest" and the action ends in "#getTag". This ties the operation, message and
// binding tables together for each number.
TEST_F(MethodLookupTest, EveryMethodNumberFindsItsElementsAndAction) {
    for (int n = 0; n < kRrMethodCount; ++n) {
        const QString name = rr_method_name(n);
        ASSERT_FALSE(name.isEmpty()) << n;
        EXPECT_TRUE(select_rr_method(rr.client, n)) << n;
        const RrClientState& c = rr.client;
        EXPECT_EQ(c.soap_method_name, name);
        EXPECT_EQ(c.soap_input_message, "tns:" + name + "Request");
        // Skips the four characters of the "tns:" prefix.
        EXPECT_EQ(c.soap_output_message.mid(4), name + "Response");
        EXPECT_EQ(c.soap_binding.soap_action, "urn:rrstandin#" + name);
    }
    // The loop takes its names from rr_method_name itself and would not notice two numbers trading
    // places; these fixed pairs pin the order at two points.
    EXPECT_EQ(rr_method_name(13), "getCountryInfo");
    EXPECT_EQ(rr_method_name(28), "getUserData");
}

TEST_F(MethodLookupTest, AMethodOutsideTheTableOrTheDescriptionClearsTheSelection) {
    for (int n : {-1, 30}) {
        // A valid selection comes first in each round, so the empty fields below prove that the
        // failed call cleared them and that they were not empty all along.
        ASSERT_TRUE(select_rr_method(rr.client, 2));
        EXPECT_TRUE(rr_method_name(n).isEmpty());
        EXPECT_FALSE(select_rr_method(rr.client, n)) << n;
        EXPECT_TRUE(rr.client.soap_input_message.isEmpty());
        EXPECT_TRUE(rr.client.soap_binding.soap_action.isEmpty());
    }
    rr.client.wsdl = parse_wsdl(small_wsdl(kOneOperation +
                                           "<binding name=\"B\" type=\"t\">"
                                           "<soap:binding style=\"rpc\" transport=\"h\"/>" +
                                           binding_op("getTag", "first") +
                                           binding_op("getTag", "second") + "</binding>"));
    EXPECT_TRUE(select_rr_method(rr.client, int(RrMethod::getTag)));
    EXPECT_EQ(rr.client.soap_binding.soap_action, "first");  // the first of two
    // getMode has an operation but no messages and no binding.
    EXPECT_FALSE(select_rr_method(rr.client, int(RrMethod::getMode)));
    // The name is set even though the selection failed, so a filled name does not mean that a
    // method is ready to use. Only the return value tells.
    EXPECT_EQ(rr.client.soap_method_name, "getMode");
    EXPECT_TRUE(rr.client.soap_binding.soap_action.isEmpty());
    // This method is absent from the small description altogether, so the input message is cleared
    // as well.
    EXPECT_FALSE(select_rr_method(rr.client, int(RrMethod::getTrsSites)));
    EXPECT_TRUE(rr.client.soap_input_message.isEmpty());
}

using InitSoapTest = RrClientTest;

TEST_F(InitSoapTest, FetchesParsesAndCachesTheDescription) {
    // An old cache is put in place first: the later comparison passes only if the fetched text
    // replaces it, with a line end added.
    write_bytes(tmp_path("work/RR_Soap.wsdl"), "stale");
    ASSERT_TRUE(INITSOAP(rr.client, rr_configured_app_key(settings_store())));
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(u'|').toStdString();
    const RrClientState& c = rr.client;
    EXPECT_EQ(c.wsdl.operation_count, 29);
    EXPECT_EQ(c.rr_app_key, kTestKey);
    EXPECT_EQ(c.rr_api_version, "15");
    EXPECT_EQ(read_bytes(c.wsdl_cache_path), wsdl_fixture() + "\r\n");
    // A server that does not ask for the account is reached with a single request.
    ASSERT_EQ(stand.requests().size(), 1);
    EXPECT_EQ(stand.requests()[0].method, "GET");
    EXPECT_EQ(stand.requests()[0].path, "/soap2/?wsdl&v=15");
    // The account is given only when the server asks for it.
    EXPECT_FALSE(stand.requests()[0].headers.contains("authorization"));
}

TEST_F(InitSoapTest, EachFailureShowsOneBoxAndLeavesTheTablesEmpty) {
    // This text follows the specific cause in each failure's box, so it begins with the line break
    // that separates the two.
    const QString load = QStringLiteral("\r\nError, can't load WSDL site, check firewall settings");
    const QString unreadable = QStringLiteral("Error, the web service's reply could not be read.");
    const struct {
        const char* name;
        RrStandIn::Mode mode;
        bool account;
        bool result;
        QString message;
    } cases[] = {
        {"ok", RrStandIn::Mode::Ok, false, true, QString()},
        {"challenge answered", RrStandIn::Mode::Challenge, true, true, QString()},
        {"challenge refused", RrStandIn::Mode::Challenge, false, false,
         "Error, the web service answered HTTP 401." + load},
        {"500 with HTML", RrStandIn::Mode::Html500, false, false,
         "Error, the web service answered HTTP 500." + load},
        {"empty", RrStandIn::Mode::Empty, false, false, unreadable + load},
        {"not XML", RrStandIn::Mode::Garbage, false, false, unreadable + load},
        {"DOCTYPE", RrStandIn::Mode::Doctype, false, false, unreadable + load},
        {"cut off mid-element", RrStandIn::Mode::CutOff, false, false, unreadable + load},
        {"nested 10 000 deep", RrStandIn::Mode::Deep, false, false, unreadable + load},
        {"over 32 MB", RrStandIn::Mode::TooLarge, false, false, unreadable + load},
        {"silent", RrStandIn::Mode::Silent, false, false, "Unexpected HTTP TimeOut" + load},
        // Last: the stand-in stops listening.
        {"refused", RrStandIn::Mode::Refused, false, false,
         "Error, Can not connect to server." + load},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The tables of an earlier connection must not outlive a failed one.
        rr.client.wsdl = parse_wsdl(wsdl_fixture());
        stand.set_account(c.account ? kTestUser : QStringLiteral("other"), kTestPassword);
        stand.set_wsdl_mode(c.mode);
        // Only the silent stand-in is waited out; the large body needs time on a busy machine.
        rr.client.description_timeout_ms = c.mode == RrStandIn::Mode::Silent ? 1500 : 30000;
        // Without this the boxes of earlier rows would add up, and the comparison with a one-entry
        // list would fail.
        prompts.clear();
        EXPECT_EQ(INITSOAP(rr.client, rr_configured_app_key(settings_store())), c.result);
        if (c.message.isEmpty())
            EXPECT_TRUE(prompts.messages().isEmpty());
        else
            EXPECT_EQ(prompts.messages(), QStringList{c.message});
        // A failed fetch has to empty the tables filled at the top of the loop; otherwise later
        // lookups would work from an outdated description.
        if (!c.result) {
            EXPECT_EQ(rr.client.wsdl.operation_count, 0);
            EXPECT_EQ(rr.client.wsdl.message_count, 0);
        }
    }
    // The stale cache of the last good fetch is never read back.
    EXPECT_TRUE(QFile::exists(rr.client.wsdl_cache_path));
}

// Calls ParseWSDL directly on prepared text, without a fetch, so the box holds the parser's
// message alone and not the line about loading.
TEST_F(InitSoapTest, ADescriptionMissingADeclarationShowsOnlyTheParseMessage) {
    stand.set_wsdl_mode(RrStandIn::Mode::Ok);
    QByteArray text = wsdl_fixture();
    // If the fixture spelled this declaration differently, nothing would be removed and the
    // expected message would not appear.
    text.replace("xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" ", "");
    write_bytes(tmp_path("wsdl.xml"), text);
    rr.client.wsdl_text = QString::fromUtf8(text);
    // True is returned despite the fault; the caller learns of it from the box and from the empty
    // tables.
    EXPECT_TRUE(ParseWSDL(rr.client));
    EXPECT_EQ(prompts.messages(),
              QStringList{"ParseWSDL: 91 - Missing definitions xmlns:SOAP-ENV"});
    EXPECT_EQ(rr.client.wsdl.operation_count, 0);
}

TEST_F(InitSoapTest, AnAddressThatIsNotHttpsOrLoopbackIsRefusedBeforeAnyConnection) {
    rr.client.rr_base_url = QStringLiteral("http://api.example.invalid/soap2/");
    EXPECT_FALSE(INITSOAP(rr.client, rr_configured_app_key(settings_store())));
    // The box names the address rule and not a failed connection, which shows that the check comes
    // before any attempt to connect.
    EXPECT_EQ(prompts.messages(),
              QStringList{"Error, the web service address must begin with https://.\r\n"
                          "Error, can't load WSDL site, check firewall settings"});
    EXPECT_TRUE(stand.requests().isEmpty());
}

}  // namespace
