/*
 * Carries out one SOAP call: writes the request envelope, posts it, reads the reply into a tree
 * and answers questions about that tree. RrCall::exchange selects the method, builds the request
 * with the login values, posts it and keeps the reply; expected_reply then checks that the reply
 * belongs to the method, and readers take fields out through RrReply. take_reply enters the same
 * path with bytes already at hand. The message names are read from the client state, so the method
 * has to be selected before the request is built or a reply is checked.
 */
#include "rr/client/soap_exchange.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamWriter>
#include <cmath>

#include "core/file_helpers.h"
#include "platform/prompter.h"
#include "platform/text_file.h"
#include "platform_net/http_client.h"
#include "rr/client/rr_session.h"

namespace {

const QString kEnvNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kEncNs = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
const QString kXsdNs = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString kXsiNs = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
// Compared letter for letter with the faultstring of a reply; a match calls the login_refused
// hook.
const QString kRefusedLogin = QStringLiteral("Invalid Username or Password");

// The type goes out as plain attribute text, so its xsd prefix depends on the namespace that
// build_rr_request declares on the Envelope. writeCharacters escapes signs such as the ampersand
// in the text.
void write_value(QXmlStreamWriter& w, const QString& name, const QString& type,
                 const QString& text) {
    w.writeStartElement(name);
    w.writeAttribute(kXsiNs, QStringLiteral("type"), type);
    w.writeCharacters(text);
    w.writeEndElement();
}

// Of two elements with the same id the first in document order stays, since an element is entered
// before its children. The map holds pointers into the tree, so the tree must not move afterwards.
void index_ids(const XmlNode& n, QHash<QString, const XmlNode*>& ids) {
    if (auto id = n.attribute(QStringLiteral("id")); id && !ids.contains(*id)) ids.insert(*id, &n);
    for (const XmlNode& c : n.children) index_ids(c, ids);
}

// Matches without the prefix, since each sender picks its own: SOAP-ENV:Body and soap:Body are
// both Body.
const XmlNode* child_local(const XmlNode& n, const QString& local) {
    for (const XmlNode& c : n.children)
        if (c.local_name() == local) return &c;
    return nullptr;
}

// The reply as it may go into the fault log: no account name, password or key in it.
QString masked_reply(const RrClientState& c, const QByteArray& body) {
    // The closing tag must repeat the name caught by the second group, and the value between may
    // run over several lines. The tags stay, with or without a prefix, and only the value becomes
    // ***.
    static const QRegularExpression secret(
        QStringLiteral(
            "(<(?:[\\w.-]+:)?(username|password|appKey)\\b[^>]*>)(.*?)(</(?:[\\w.-]+:)?\\2\\s*>)"),
        QRegularExpression::DotMatchesEverythingOption);
    QString text = QString::fromUtf8(body);
    text.replace(secret, QStringLiteral("\\1***\\4"));
    // The password and the key are also replaced where they occur outside their own elements, as
    // in a fault text quoting them. Empty ones are skipped: replacing an empty string would insert
    // *** around every character.
    for (const QString& s : {c.rr_password, c.rr_app_key})
        if (!s.isEmpty()) text.replace(s, QStringLiteral("***"));
    return text;
}

void append_fault_log(const RrSession& rr, const QByteArray& body) {
    const RrClientState& c = rr.client;
    if (c.rr_work_folder.isEmpty()) return;
    QDir().mkpath(c.rr_work_folder);
    const QString path = QDir(c.rr_work_folder).filePath(QStringLiteral("faultlog.txt"));
    // The key, user and password lines carry their labels alone; the login values are not written
    // beside them.
    const QStringList lines = {
        QDateTime::currentDateTime().toString(QStringLiteral("MM-dd-yyyy/HH:mm:ss")),
        QStringLiteral("Application: ") + QString::number(rr.model_code),
        QStringLiteral("Key:"),
        QStringLiteral("USer:"),
        QStringLiteral("PW:"),
        QStringLiteral("Version:") + c.rr_api_version,
        masked_reply(c, body),
    };
    for (const QString& line : lines) append_text_line(path, line);
}

// A whole number of a text, in [lo, hi].
std::optional<qint64> whole_number(const QString& text, qint64 lo, qint64 hi) {
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    // A value outside the range is refused, not cut down: 40000 read for a qint16 field gives
    // nullopt, where a plain cast would store -25536.
    if (!ok || v < lo || v > hi) return std::nullopt;
    return v;
}

}  // namespace

QByteArray build_rr_request(const QString& element, const QString& ns,
                            const std::vector<RrParam>& params, const RrAuthInfo& auth) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    // Declared ahead of the Envelope so that they land on it. The xsd prefix occurs only inside
    // attribute values, which the writer does not see as a use, so it would not declare that one
    // by itself.
    w.writeNamespace(kEnvNs, QStringLiteral("SOAP-ENV"));
    w.writeNamespace(kEncNs, QStringLiteral("SOAP-ENC"));
    w.writeNamespace(kXsdNs, QStringLiteral("xsd"));
    w.writeNamespace(kXsiNs, QStringLiteral("xsi"));
    w.writeStartElement(kEnvNs, QStringLiteral("Envelope"));
    w.writeAttribute(kEnvNs, QStringLiteral("encodingStyle"), kEncNs);
    w.writeStartElement(kEnvNs, QStringLiteral("Body"));
    if (ns.isEmpty()) {
        w.writeStartElement(element);
    } else {
        // The declaration must precede the start element to belong to it. The parameters and
        // authInfo inside are written without a namespace.
        w.writeNamespace(ns, QStringLiteral("ns1"));
        w.writeStartElement(ns, element);
    }
    for (const RrParam& p : params) {
        if (const qint32* n = std::get_if<qint32>(&p.value))
            write_value(w, p.name, QStringLiteral("xsd:int"), QString::number(*n));
        else
            write_value(w, p.name, QStringLiteral("xsd:string"), std::get<QString>(p.value));
    }
    w.writeStartElement(QStringLiteral("authInfo"));
    write_value(w, QStringLiteral("username"), QStringLiteral("xsd:string"), auth.username);
    write_value(w, QStringLiteral("password"), QStringLiteral("xsd:string"), auth.password);
    write_value(w, QStringLiteral("appKey"), QStringLiteral("xsd:string"), auth.appKey);
    write_value(w, QStringLiteral("version"), QStringLiteral("xsd:string"), auth.version);
    w.writeEndElement();  // authInfo
    w.writeEndElement();  // method
    w.writeEndElement();  // Body
    w.writeEndElement();  // Envelope
    w.writeEndDocument();
    return out;
}

std::optional<RrReply> read_rr_reply(QByteArrayView bytes) {
    std::optional<XmlNode> tree = parse_xml_tree(bytes);
    if (!tree || tree->local_name() != u"Envelope") return std::nullopt;
    RrReply r;
    // The tree goes to the heap before it is indexed: first_ and ids_ point into it, and copies or
    // moves of the reply share the one tree, so the pointers stay good.
    r.root_ = std::make_shared<XmlNode>(std::move(*tree));
    index_ids(*r.root_, r.ids_);
    const XmlNode* body = child_local(*r.root_, QStringLiteral("Body"));
    if (!body || body->children.empty()) return std::nullopt;
    r.first_ = r.deref(&body->children.front());
    return r;
}

bool RrReply::is_fault() const {
    return first_ && first_->local_name() == u"Fault";
}

const XmlNode* RrReply::deref(const XmlNode* n) const {
    // A chain of references is followed a few steps, never round a loop.
    for (int step = 0; n && step < 8; ++step) {
        const std::optional<QString> href = n->attribute(QStringLiteral("href"));
        if (!href || !href->startsWith(u'#')) return n;
        // An id that is not in the reply gives null and ends the loop. After eight references the
        // node reached counts only if it is no reference itself, so two that point at each other
        // end as null.
        n = ids_.value(href->mid(1), nullptr);
    }
    return n && !n->attribute(QStringLiteral("href")) ? n : nullptr;
}

// A missing node counts as nil, so callers need one test for both. The prefix of the nil attribute
// does not matter.
bool RrReply::nil(const XmlNode* n) const {
    if (!n) return true;
    const std::optional<QString> v = n->attribute_local(QStringLiteral("nil"));
    return v && (*v == u"true" || *v == u"1");
}

const XmlNode* RrReply::return_value() const {
    if (!first_ || first_->children.empty()) return nullptr;
    // Taken by position, whatever its name, and resolved before the nil test, so a reference to a
    // nil element also counts as no value.
    const XmlNode* v = deref(&first_->children.front());
    return nil(v) ? nullptr : v;
}

const XmlNode* RrReply::child(const XmlNode* n, const QString& local) const {
    if (!n) return nullptr;
    const XmlNode* c = child_local(*n, local);
    return c ? deref(c) : nullptr;
}

std::optional<std::vector<const XmlNode*>> RrReply::items(const XmlNode* n) const {
    if (!n || nil(n)) return std::nullopt;
    bool array = n->attribute_local(QStringLiteral("arrayType")).has_value();
    if (!array) {
        // Without an arrayType attribute the element is an array if all its children are named
        // item. One without children passes too and gives an empty list. With the attribute the
        // names do not matter.
        array = true;
        for (const XmlNode& c : n->children)
            if (c.local_name() != u"item") array = false;
    }
    if (!array) return std::nullopt;
    std::vector<const XmlNode*> out;
    out.reserve(n->children.size());
    for (const XmlNode& c : n->children) {
        const XmlNode* item = deref(&c);
        // An item that cannot be resolved stands as an empty one, keeping its position.
        static const XmlNode empty;
        out.push_back(item ? item : &empty);
    }
    return out;
}

std::optional<QString> RrReply::value(const XmlNode* parent, const QString& local) const {
    const XmlNode* c = child(parent, local);
    // An empty element passes and yields an empty string, not nullopt: it was there, with no text.
    if (!c || nil(c) || !c->children.empty()) return std::nullopt;
    return c->text;
}

bool RrReply::read(const XmlNode* item, const QString& name, qint16& field) const {
    const auto t = value(item, name);
    const auto v = t ? whole_number(*t, -32768, 32767) : std::nullopt;
    if (v) field = qint16(*v);
    return v.has_value();
}

bool RrReply::read(const XmlNode* item, const QString& name, qint32& field) const {
    const auto t = value(item, name);
    const auto v = t ? whole_number(*t, -2147483648LL, 2147483647LL) : std::nullopt;
    if (v) field = qint32(*v);
    return v.has_value();
}

bool RrReply::read(const XmlNode* item, const QString& name, double& field) const {
    const auto t = value(item, name);
    if (!t) return false;
    bool ok = false;
    const double v = t->trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return false;
    field = v;
    return true;
}

bool RrReply::read(const XmlNode* item, const QString& name, bool& field) const {
    const auto t = value(item, name);
    if (!t) return false;
    const QString v = t->trimmed();
    // Other spellings, such as "True", count as unreadable and leave the field alone.
    if (v != u"true" && v != u"1" && v != u"false" && v != u"0") return false;
    field = v == u"true" || v == u"1";
    return true;
}

bool RrReply::read(const XmlNode* item, const QString& name, QString& field) const {
    const auto t = value(item, name);
    if (t) field = *t;
    return t.has_value();
}

RrAuthInfo add_auth_info(const RrClientState& c) {
    return {c.rr_user, c.rr_password, c.rr_app_key, c.rr_api_version};
}

// A nonzero quiet holds back only the box; a failed exchange has its message in result already.
void rr_show_message(const RrClientState& c, const QString& text) {
    if (c.quiet == 0) msg_box(text);
}

QString rr_address_refusal(const QString& url) {
    const QUrl u(url);
    if (u.scheme() == u"https") return QString();
    if (is_loopback_url(u)) return QString();
    return QStringLiteral("Error, the web service address must begin with https://.");
}

RrCall::RrCall(RrSession& session, RrMethod method, const QString& ns_suffix)
    : session_(session), method_(method), ns_suffix_(ns_suffix) {}

bool RrCall::exchange(const std::vector<RrParam>& params) {
    RrClientState& c = session_.client;
    auto fail = [&](RrCallStatus status, const QString& message) {
        result = {status, message};
        if (!message.isEmpty()) rr_show_message(c, message);
        return false;
    };
    // A busy client is turned away without a message, and before selecting a method could change
    // the state that the running call still uses.
    if (c.busy) {
        result = {RrCallStatus::Busy, QString()};
        return false;
    }
    soap_create_objects();
    if (!select_rr_method(c, int(method_)))
        return fail(RrCallStatus::NotSent,
                    QStringLiteral("Error, the web service does not offer ") +
                        rr_method_name(int(method_)) + u'.');
    const QString endpoint = c.rr_base_url + QStringLiteral("index.php");
    if (const QString refusal = rr_address_refusal(endpoint); !refusal.isEmpty())
        return fail(RrCallStatus::NotSent, refusal);
    // The first four characters of the message name, the length of a prefix such as "tns:", are
    // cut off to get the element name, so the code relies on a prefix of exactly that length.
    const QByteArray envelope =
        build_rr_request(c.soap_input_message.mid(4), c.wsdl.wsdl_target_namespace + ns_suffix_,
                         params, add_auth_info(c));
    HttpOptions options;
    options.timeout_ms = c.call_timeout_ms;
    options.max_body = kXmlMaxBytes;
    options.headers = {{"Content-Type", "text/xml; charset=utf-8"},
                       {"SOAPAction", '"' + c.soap_binding.soap_action.toUtf8() + '"'}};
    // Held only during the post, so a second call started meanwhile is refused with Busy.
    c.busy = true;
    const HttpReply http = http_post(QUrl(endpoint), envelope, options);
    c.busy = false;
    switch (http.error) {
        case HttpErrorKind::None:
            break;
        case HttpErrorKind::CannotConnect:
            return fail(RrCallStatus::CannotConnect,
                        QStringLiteral("Error, Can not connect to server."));
        case HttpErrorKind::TimedOut:
            // Whole seconds, rounded down: a limit of 2500 ms reads as 2.
            return fail(RrCallStatus::TimedOut,
                        QStringLiteral("Error, no answer from the web service within %1 seconds.")
                            .arg(c.call_timeout_ms / 1000));
        case HttpErrorKind::TooLarge:
            return fail(RrCallStatus::Unreadable,
                        QStringLiteral("Error, the web service's reply could not be read."));
        case HttpErrorKind::Other:
            return fail(RrCallStatus::TransportError,
                        QStringLiteral("HTTP connect error: %1 - %2 Check your firewall!")
                            .arg(http.error_number)
                            .arg(http.error_text));
    }
    reply_ = read_rr_reply(http.body);
    // A fault is looked for before the HTTP status is judged, since SOAP services send faults with
    // status 500; the other way round the user would see only the number and not the fault's text.
    if (reply_ && reply_->is_fault()) {
        const XmlNode* f = reply_->first();
        const QString code = reply_->value(f, QStringLiteral("faultcode")).value_or(QString());
        const QString string = reply_->value(f, QStringLiteral("faultstring")).value_or(QString());
        fail(RrCallStatus::Fault,
             QStringLiteral("FaultCode:   ") + code + QStringLiteral("\r\nFaultString: ") + string);
        if (string == kRefusedLogin && c.hooks.login_refused) c.hooks.login_refused();
        append_fault_log(session_, http.body);
        reply_.reset();
        return false;
    }
    // Checked before the missing reply, so an error page that is no envelope is told by its status
    // and not as unreadable.
    if (http.status < 200 || http.status > 299) {
        reply_.reset();
        return fail(RrCallStatus::HttpError,
                    QStringLiteral("Error, the web service answered HTTP %1.").arg(http.status));
    }
    if (!reply_)
        return fail(RrCallStatus::Unreadable,
                    QStringLiteral("Error, the web service's reply could not be read."));
    result = {};
    return true;
}

bool RrCall::take_reply(QByteArrayView bytes) {
    // Needed though nothing is sent: expected_reply compares the reply with the message name of
    // the selected method.
    if (!select_rr_method(session_.client, int(method_))) {
        result = {RrCallStatus::NotSent, QString()};
        return false;
    }
    reply_ = read_rr_reply(bytes);
    if (!reply_ || reply_->is_fault()) {
        // The status is chosen by whether reply_ holds a fault or nothing, so it has to be set
        // before the reset.
        result = {reply_ ? RrCallStatus::Fault : RrCallStatus::Unreadable, QString()};
        reply_.reset();
        return false;
    }
    result = {};
    return true;
}

// Needs the reply kept by a successful exchange or take_reply. With report off the status still
// turns to Unexpected, but no message is stored or shown.
bool RrCall::expected_reply(bool report) {
    const QString name = reply_->first()->local_name();
    const RrClientState& c = session_.client;
    if (name == c.soap_output_message.mid(4)) return true;
    const QString message =
        QStringLiteral("Unexpected Return:") + name + QStringLiteral(" - ") + c.soap_method_name;
    result = {RrCallStatus::Unexpected, report ? message : QString()};
    if (report) soap_unexpected_return(c, name);
    return false;
}

void soap_create_objects() {
    soap_free_objects();
}

void soap_free_objects() {
    // Every exchange keeps its request and reply inside its own call; nothing outlives it.
}

void soap_unexpected_return(const RrClientState& c, const QString& name) {
    rr_show_message(c, QStringLiteral("Unexpected Return:") + name + QStringLiteral(" - ") +
                           c.soap_method_name);
}

void soap_log(const QString& text, bool delete_log) {
    if (!delete_log) return;
    QFile::remove(
        QDir(get_special_folder(kFolderDocuments)).filePath(QStringLiteral("soaplog.txt")));
    msg_box(QStringLiteral("Log file deleted."));
}
