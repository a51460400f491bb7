#pragma once
// The web service's stand-in on 127.0.0.1: the description at "/soap2/?wsdl&v=15" and the
// methods at "/soap2/index.php", answered by SOAPAction (and the first parameter's value)
// from the hand-written envelopes of tests/data/rr/. A mode makes it fail one way.

#include <QByteArray>
#include <QHash>
#include <QString>

#include "support/local_http_server.h"

class RrStandIn {
  public:
    enum class Mode {
        Ok,
        Silent,         // accepts and never answers
        Refused,        // no longer listens
        FaultLogin,     // 500 with the Fault "Invalid Username or Password"
        FaultOther,     // 500 with another Fault
        FaultNoString,  // 500 with a Fault without faultstring
        Html500,        // 500 with an HTML page
        Html404,
        Empty,         // 200 with no body
        Garbage,       // 200 with text that is no XML
        CutOff,        // 200 with an envelope cut off mid-element
        Doctype,       // 200 with a document type declaration
        Deep,          // 200 with elements nested 10 000 deep
        TooLarge,      // 200 with a body over 32 MB
        WrongElement,  // 200 with another reply element
        NilReturn,     // 200 with a nil return value
        Challenge,     // 401 unless the request carries the account below
    };

    RrStandIn();
    // The base address, ending in "/soap2/".
    QString base_url() const;
    // The mode of the description and of the methods.
    void set_wsdl_mode(Mode m);
    void set_method_mode(Mode m);
    // The account a challenge accepts.
    void set_account(const QString& user, const QString& password);
    // Answers a method with these bytes instead of its fixture.
    void set_method_reply(const QString& method, const QByteArray& envelope);
    // The same for the requests whose first parameter has this value; then the mode that
    // answers just those requests (a fault or silence for one state among several).
    void set_method_reply_for(const QString& method, const QString& first_value,
                              const QByteArray& envelope);
    void set_method_mode_for(const QString& method, const QString& first_value, Mode m);
    // The trunked systems of tests/data/rr/shapes/ besides the fixtures: the state of New
    // Jersey (34) lists them, and the trunk types and flavours name them. Their sites hold what
    // the service sends for some systems: LCNs the user picks with gaps, frequencies without
    // lcn (nil or empty), the channel numbers of DMR Tier 3 and NXDN systems in ch_id, nil
    // colour codes, the RAN "0" of Project 25 sites and several sites of one name. A file
    // "method.xml" answers every request of its method, "method_value.xml" those whose first
    // parameter has that value.
    void serve_trunk_shapes();
    const QList<LocalHttpServer::Request>& requests() const { return server_.requests(); }
    // The POSTed envelopes, in order.
    QList<QByteArray> method_requests() const;

  private:
    LocalHttpServer::Reply answer(Mode mode, const QByteArray& ok_body,
                                  const LocalHttpServer::Request& req) const;
    LocalHttpServer::Reply method_reply(const LocalHttpServer::Request& req) const;
    LocalHttpServer server_;
    Mode wsdl_mode_ = Mode::Ok;
    Mode method_mode_ = Mode::Ok;
    QByteArray basic_auth_;
    QHash<QString, QByteArray> replies_;
    QHash<QString, QByteArray> replies_for_;  // by method, "#" and first value
    QHash<QString, Mode> modes_for_;
};

// A reply envelope of method around a return value's XML.
QByteArray rr_envelope(const QString& method, const QByteArray& return_xml);
