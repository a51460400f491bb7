#pragma once
// The web service's description read into tables, and the lookup that gives a method's
// request element, reply element and SOAP action by the method's number.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct RrClientState;

struct WsdlPart {
    QString name;
    QString type;
};

struct WsdlComplexType {
    QString name;
    std::vector<WsdlPart> elements{1};  // from index 1
    qint16 element_count = 0;
    QString array_base;
    QString array_reference;
    QString array_item_type;
    bool is_array = false;
};

struct WsdlMessage {
    QString name;
    std::vector<WsdlPart> parts{1};  // from index 1
    qint16 part_count = 0;
};

struct WsdlOperation {
    QString name, documentation, input_message, output_message;
};

struct WsdlBindingOperation {
    QString name, soap_action, style;
    QString input_use, input_namespace, input_encoding_style;
    QString output_use, output_namespace, output_encoding_style;
    bool operator==(const WsdlBindingOperation&) const = default;
};

struct WsdlBindingInfo {
    QString name, type, style, transport;
};

struct WsdlService {
    QString name, port_name, port_binding, location;
};

// The parsed description. Lists "from index 1" keep an empty slot 0; the operation and
// binding lists run from 0 and keep one empty entry at index count.
struct WsdlTables {
    QString wsdl_target_namespace;
    QStringList wsdl_namespaces =
        QStringList(7);  // xmlns, soap, SOAP-ENC, SOAP-ENV, wsdl, tns, xsi
    QString wsdl_schema_namespace;
    QStringList wsdl_imports = QStringList(1);
    int import_count = 0;
    std::vector<WsdlComplexType> wsdl_types{1};
    int type_count = 0;
    std::vector<WsdlMessage> wsdl_messages{1};
    int message_count = 0;  // the highest index
    QString wsdl_port_type_name;
    std::vector<WsdlOperation> wsdl_operations{1};
    int operation_count = 0;
    WsdlBindingInfo wsdl_binding_info;
    std::vector<WsdlBindingOperation> wsdl_bindings{1};
    int binding_count = 0;
    WsdlService wsdl_service;
};

// The method numbers of the service, 0 to 28.
enum class RrMethod : int {
    getTrsTalkgroups = 0,
    getTrsTalkgroupCats = 1,
    getTrsDetails = 2,
    getTrsBySysid = 3,
    getTrsSites = 4,
    getStatesByList = 5,
    getCountiesByList = 6,
    getTag = 7,
    getMode = 8,
    getTrsType = 9,
    getTrsFlavor = 10,
    getTrsVoice = 11,
    getCountryList = 12,
    getCountryInfo = 13,
    getStateInfo = 14,
    getCountyInfo = 15,
    getAgencyInfo = 16,
    getSubcatFreqs = 17,
    searchCountyFreq = 18,
    searchStateFreq = 19,
    searchMetroFreq = 20,
    getCountyFreqsByTag = 21,
    getAgencyFreqsByTag = 22,
    getMetroArea = 23,
    getZipcodeInfo = 24,
    fccGetCallsign = 25,
    fccGetRadioServiceCode = 26,
    fccGetProxCallsigns = 27,
    getUserData = 28,
};
inline constexpr int kRrMethodCount = 29;

// Reads a description into tables. A text that is not well-formed XML, or has no
// definitions element with children, gives empty tables and no fault. A required element or
// attribute that is missing stops the reading there: what was read stays, and fault receives
// the text of the "ParseWSDL: " message.
WsdlTables parse_wsdl(QByteArrayView text, QString* fault = nullptr);

// Reads wsdl_text into the client's tables, showing the fault when the reading stopped.
// True when it stopped on a fault.
bool ParseWSDL(RrClientState& c);

// The operation name of a method number; "" for a number outside 0 to 28.
QString rr_method_name(int index);

// Looks method index up in the client's tables: soap_method_name, soap_input_message,
// soap_output_message and soap_binding are emptied and then set from what is found. True
// only when the operation, its two messages and its binding were all found.
bool select_rr_method(RrClientState& c, int index);
