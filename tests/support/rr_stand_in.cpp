/*
 * Serves the description and the method calls of a web service from data files or from replies a
 * test has set, spoiled as the current mode asks. The description goes straight to answer() with
 * its own mode. A method call first passes through method_reply(), which finds the body by method
 * name and first parameter, and then through answer(), which turns body and mode into the HTTP
 * reply. Modes and replies are looked up at each request, so a test can change them between calls.
 */
#include "support/rr_stand_in.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "support/test_env.h"

namespace {

// Declares the ns1 prefix that rr_envelope uses, and leaves Envelope and Body open for
// kEnvelopeTail to close.
const QByteArray kEnvelopeHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:ns1=\"urn:rrstandin\">"
    "<SOAP-ENV:Body>";
const QByteArray kEnvelopeTail = "</SOAP-ENV:Body></SOAP-ENV:Envelope>\n";

// A file that cannot be opened gives an empty array, which method_reply takes as "none here" and
// goes on to its next source.
QByteArray data_file(const QString& name) {
    QFile f(QStringLiteral(ZORM_TEST_DATA_DIR "/rr/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

LocalHttpServer::Reply xml(int status, const QByteArray& body) {
    return {status, body, "text/xml; charset=utf-8", false, {}};
}

}  // namespace

// return_xml goes in as it stands, so the caller must escape its text.
QByteArray rr_envelope(const QString& method, const QByteArray& return_xml) {
    return kEnvelopeHead + "<ns1:" + method.toUtf8() + "Response>" + return_xml +
           "</ns1:" + method.toUtf8() + "Response>" + kEnvelopeTail;
}

// Both handlers hold this, so the object must stay where it was made while the server runs.
RrStandIn::RrStandIn() {
    server_.set_handler(QStringLiteral("/soap2/"), [this](const LocalHttpServer::Request& req) {
        return answer(wsdl_mode_, data_file(QStringLiteral("wsdl.xml")), req);
    });
    server_.set_handler(QStringLiteral("/soap2/index.php"),
                        [this](const LocalHttpServer::Request& req) { return method_reply(req); });
}

QString RrStandIn::base_url() const {
    return server_.url(QStringLiteral("/soap2/")).toString();
}

// Description and methods share one server, so Refused here or in set_method_mode stops both, and
// no later mode opens it again.
void RrStandIn::set_wsdl_mode(Mode m) {
    wsdl_mode_ = m;
    if (m == Mode::Refused) server_.close();
}

void RrStandIn::set_method_mode(Mode m) {
    method_mode_ = m;
    if (m == Mode::Refused) server_.close();
}

// Keeps the whole header value, "Basic " and the base64 of user:password, which answer() compares
// byte for byte.
void RrStandIn::set_account(const QString& user, const QString& password) {
    basic_auth_ = "Basic " + (user + u':' + password).toUtf8().toBase64();
}

// An empty envelope counts as none set: method_reply then looks for a file.
void RrStandIn::set_method_reply(const QString& method, const QByteArray& envelope) {
    replies_.insert(method, envelope);
}

void RrStandIn::set_method_reply_for(const QString& method, const QString& first_value,
                                     const QByteArray& envelope) {
    replies_for_.insert(method + u'#' + first_value, envelope);
}

void RrStandIn::set_method_mode_for(const QString& method, const QString& first_value, Mode m) {
    modes_for_.insert(method + u'#' + first_value, m);
}

// The name is cut at its first underscore: "getX_34.xml" loses its last 4 characters, the cut
// falls at 4, and the body answers getX with first value "34". A method name with an underscore of
// its own would be cut too early.
void RrStandIn::serve_trunk_shapes() {
    const QDir dir(QStringLiteral(ZORM_TEST_DATA_DIR "/rr/shapes"));
    for (const QString& file : dir.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
        const QString name = file.chopped(4);
        const QByteArray body = data_file(QStringLiteral("shapes/") + file);
        const qsizetype cut = name.indexOf(u'_');
        if (cut < 0)
            set_method_reply(name, body);
        else
            set_method_reply_for(name.left(cut), name.mid(cut + 1), body);
    }
}

QList<QByteArray> RrStandIn::method_requests() const {
    QList<QByteArray> out;
    for (const auto& r : server_.requests())
        if (r.method == "POST") out << r.body;
    return out;
}

// The body comes from the first of these that is not empty: the reply set for method and first
// value, the reply set for the method, the file "method_value.xml", the file "method.xml".
LocalHttpServer::Reply RrStandIn::method_reply(const LocalHttpServer::Request& req) const {
    // The header may come in quotes; what follows its first "#" is the method, so "urn:x#getX"
    // gives getX.
    QString action = QString::fromUtf8(req.headers.value("soapaction"));
    action.remove(u'"');
    const QString method = action.section(u'#', 1);
    // The first parameter's value picks a reply or fixture of its own when there is one.
    static const QRegularExpression first_param(
        QStringLiteral("<ns1:\\w+[^>]*><(\\w+)[^>]*>([^<]*)</\\1>"));
    // Takes the text of the element directly after the call's opening tag: <ns1:getX><id>34</id>
    // gives "34". White space between the two tags would prevent the match.
    const auto m = first_param.match(QString::fromUtf8(req.body));
    // Stored keys all contain "#", so the empty key of a request without a match finds nothing in
    // either table.
    const QString first_key = m.hasMatch() ? method + u'#' + m.captured(2) : QString();
    // A mode set for this value goes before the mode of all methods. Its body is the reply set for
    // the same value, with no fall back to the files.
    if (modes_for_.contains(first_key)) {
        const Mode mode = modes_for_.value(first_key);
        if (mode == Mode::WrongElement)
            return xml(200, data_file(QStringLiteral("wrong_element.xml")));
        return answer(mode, replies_for_.value(first_key), req);
    }
    QByteArray body = replies_for_.value(first_key);
    if (body.isEmpty()) body = replies_.value(method);
    if (body.isEmpty() && m.hasMatch())
        body = data_file(method + u'_' + m.captured(2) + QStringLiteral(".xml"));
    // Every method has an envelope of its own; an unknown one is answered with no body.
    if (body.isEmpty()) body = data_file(method + QStringLiteral(".xml"));
    // These two modes are settled here because answer() is not given the method's name and treats
    // them like Ok.
    if (method_mode_ == Mode::WrongElement)
        return xml(200, data_file(QStringLiteral("wrong_element.xml")));
    if (method_mode_ == Mode::NilReturn)
        return xml(200, rr_envelope(method, "<return xsi:nil=\"true\"/>"));
    return answer(method_mode_, body, req);
}

LocalHttpServer::Reply RrStandIn::answer(Mode mode, const QByteArray& ok_body,
                                         const LocalHttpServer::Request& req) const {
    switch (mode) {
        case Mode::Ok:
        case Mode::Refused:
        case Mode::WrongElement:
        case Mode::NilReturn:
            return xml(200, ok_body);
        case Mode::Silent:
            return {200, {}, "text/xml", true, {}};
        case Mode::FaultLogin:
            return xml(500, data_file(QStringLiteral("fault_login.xml")));
        case Mode::FaultOther:
            return xml(500, data_file(QStringLiteral("fault_other.xml")));
        case Mode::FaultNoString:
            return xml(500, data_file(QStringLiteral("fault_no_string.xml")));
        case Mode::Html500:
            return {500, "<html><body>Internal error</body></html>", "text/html", false, {}};
        case Mode::Html404:
            return {404, "<html><body>Not found</body></html>", "text/html", false, {}};
        case Mode::Empty:
            return xml(200, QByteArray());
        case Mode::Garbage:
            return xml(200, "this is no XML at all \x01\x02");
        case Mode::CutOff:
            return xml(200, ok_body.left(ok_body.size() / 2));
        // The body's own XML declaration is cut away, since one may stand only at the very start
        // of a document.
        case Mode::Doctype:
            return xml(200, "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"aaaa\">]>" +
                                ok_body.mid(ok_body.indexOf("<SOAP-ENV:Envelope")));
        // Every element is closed again, so the depth is the only thing unusual about this reply.
        case Mode::Deep:
            return xml(200, kEnvelopeHead + QByteArray("<a>").repeated(10000) +
                                QByteArray("</a>").repeated(10000) + kEnvelopeTail);
        // 33 MB of spaces, just past 32 MB, inside an envelope that is otherwise well formed.
        case Mode::TooLarge:
            return xml(200, kEnvelopeHead + QByteArray(33 * 1024 * 1024, ' ') + kEnvelopeTail);
        // Without an account every request is challenged. The test for empty is needed because a
        // missing header also reads as empty and would match.
        case Mode::Challenge:
            if (!basic_auth_.isEmpty() && req.headers.value("authorization") == basic_auth_)
                return xml(200, ok_body);
            return {401,
                    "<html>Authorization required</html>",
                    "text/html",
                    false,
                    {{"WWW-Authenticate", "Basic realm=\"rr\""}}};
    }
    return xml(200, ok_body);
}
