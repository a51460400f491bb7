#pragma once
// One exchange with the web service: the request envelope with its authInfo block, the POST,
// the reply read whole into a tree, and the failures each told by one message.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "rr/client/rr_xml.h"
#include "rr/client/wsdl.h"

struct RrClientState;
struct RrSession;

enum class RrCallStatus {
    Ok,
    Busy,           // another exchange waits for its reply; nothing sent
    NotSent,        // the method is missing or the address is refused; nothing sent
    CannotConnect,  // refused or unknown host
    TimedOut,
    HttpError,  // an HTTP status without a Fault
    Unreadable,
    TransportError,
    Fault,
    Unexpected,  // the reply's element is not the method's
};

struct RrCallResult {
    RrCallStatus status = RrCallStatus::Ok;
    QString message;  // the one message of a failed call
    bool ok() const { return status == RrCallStatus::Ok; }
};

struct RrParam {
    QString name;
    std::variant<qint32, QString> value;
};

struct RrAuthInfo {
    QString username, password, appKey, version;
};

// The request envelope: the method element in ns, the parameters in order, authInfo last.
QByteArray build_rr_request(const QString& element, const QString& ns,
                            const std::vector<RrParam>& params, const RrAuthInfo& auth);

// A reply read whole. Items referred to by href="#id" are found through their id.
class RrReply {
  public:
    // The first element of the Body (resolved), or nullptr.
    const XmlNode* first() const { return first_; }
    bool is_fault() const;
    // The method's return value: the first child of the reply element, or nullptr when it is
    // missing or nil.
    const XmlNode* return_value() const;
    // A node with its reference resolved.
    const XmlNode* deref(const XmlNode* n) const;
    bool nil(const XmlNode* n) const;
    // The child of a local name (resolved); nullptr when missing.
    const XmlNode* child(const XmlNode* n, const QString& local) const;
    // The items of an array: nullopt when n is missing, nil or no array.
    std::optional<std::vector<const XmlNode*>> items(const XmlNode* n) const;
    // The text of a simple element; nullopt when missing, nil or a struct.
    std::optional<QString> value(const XmlNode* parent, const QString& local) const;

    // The fields of a record, read from the children of an item: a missing, nil or
    // unconvertible element leaves the field as it is. Each says whether the element gave the
    // field its value, so a reader can tell a number the reply left out from a 0 it sent.
    bool read(const XmlNode* item, const QString& name, qint16& field) const;
    bool read(const XmlNode* item, const QString& name, qint32& field) const;
    bool read(const XmlNode* item, const QString& name, double& field) const;
    bool read(const XmlNode* item, const QString& name, bool& field) const;
    bool read(const XmlNode* item, const QString& name, QString& field) const;

    friend std::optional<RrReply> read_rr_reply(QByteArrayView bytes);

  private:
    std::shared_ptr<XmlNode> root_;
    QHash<QString, const XmlNode*> ids_;
    const XmlNode* first_ = nullptr;
};

// The reply of bytes: nullopt unless they are well-formed XML with an Envelope holding a Body
// with a first element.
std::optional<RrReply> read_rr_reply(QByteArrayView bytes);

// The authInfo block of the login values.
RrAuthInfo add_auth_info(const RrClientState& c);

// One wrapper call in a session: method lookup, guards, exchange, reply check.
class RrCall {
  public:
    // ns_suffix is appended to the target namespace for the method element.
    RrCall(RrSession& session, RrMethod method, const QString& ns_suffix = QString());
    // Sends the request and reads the reply; false (result set, its message shown) when no
    // reply of the service could be used.
    bool exchange(const std::vector<RrParam>& params);
    // Takes a reply's bytes in place of an exchange (reading a reply without the transport);
    // false, with the result set and nothing shown, when they are no usable reply.
    bool take_reply(QByteArrayView bytes);
    // Whether the reply's element is the method's; otherwise the "Unexpected Return:" box
    // (when report) and result Unexpected.
    bool expected_reply(bool report = true);
    const RrReply& reply() const { return *reply_; }
    const XmlNode* return_value() const { return reply_->return_value(); }
    // The session the call works in, whose records its reader fills.
    RrSession& session() const { return session_; }
    RrCallResult result;

  private:
    RrSession& session_;
    RrMethod method_;
    QString ns_suffix_;
    std::optional<RrReply> reply_;
};

// Shows a failed call's message unless the client's calls are quiet.
void rr_show_message(const RrClientState& c, const QString& text);

// The message of an address that is refused, or "" for an address the client may use:
// https, or any scheme on a loopback host.
QString rr_address_refusal(const QString& url);

void soap_create_objects();
void soap_free_objects();
void soap_unexpected_return(const RrClientState& c, const QString& name);
void soap_log(const QString& text, bool delete_log);
