/*
 * Turns a WSDL text into lookup tables, then resolves a method number against them into the
 * message names and binding of one SOAP call. parse_wsdl builds an XML tree, finds the definitions
 * element and hands its children to one reader per section, each filling its part of a shared
 * WsdlTables. The readers fetch what they need through two helpers that throw Missing, which
 * parse_wsdl catches and turns into the fault text. ParseWSDL stores the result in the client
 * state, and it has to run before select_rr_method can find anything there.
 */
#include "rr/client/wsdl.h"

#include "platform/prompter.h"
#include "rr/client/rr_client_state.h"
#include "rr/client/rr_xml.h"

namespace {

// A required piece that is missing: the reading stops with its name.
struct Missing {
    // For an attribute this holds the element name, a space and the attribute name, for example
    // "port binding"; for an element it holds just the element name.
    QString what;
};

// Throws Missing when the attribute is absent, so the readers can use the value without a check of
// their own.
QString required_attribute(const XmlNode& n, const QString& name) {
    if (auto v = n.attribute(name)) return *v;
    throw Missing{n.name + u' ' + name};
}

// The reference points into the tree held by parse_wsdl, so it must not outlive that call.
const XmlNode& required_child(const XmlNode& n, const QString& name) {
    if (const XmlNode* c = n.descendant(name)) return *c;
    throw Missing{name};
}

// Both lists restart with a blank slot 0, so the first import or type appended lands at index 1
// and the matching count is also the highest index in use.
void read_types(const XmlNode& types, WsdlTables& t) {
    const XmlNode& schema = required_child(types, QStringLiteral("xsd:schema"));
    t.wsdl_schema_namespace = required_attribute(schema, QStringLiteral("targetNamespace"));
    t.wsdl_types.assign(1, {});
    t.type_count = 0;
    t.wsdl_imports = QStringList(1);
    t.import_count = 0;
    for (const XmlNode& c : schema.children) {
        if (c.name == u"xsd:import") {
            t.wsdl_imports.append(required_attribute(c, QStringLiteral("namespace")));
            ++t.import_count;
        } else if (c.name == u"xsd:complexType") {
            WsdlComplexType type;
            type.name = required_attribute(c, QStringLiteral("name"));
            // The type is added before its content is read, so it stays in the table with its name
            // even if a later Missing stops the reading.
            t.wsdl_types.push_back(type);
            ++t.type_count;
            WsdlComplexType& added = t.wsdl_types.back();
            // A type without children is still listed, with no elements. For the others the first
            // child alone decides the kind: "all" gives a list of elements, "complexContent" an
            // array, and anything else leaves just the name.
            if (c.children.empty()) continue;
            const XmlNode& first = c.children.front();
            if (first.local_name() == u"all") {
                std::vector<const XmlNode*> elements;
                // Every xsd:element inside, in document order.
                auto walk = [&](auto&& self, const XmlNode& n) -> void {
                    for (const XmlNode& e : n.children) {
                        if (e.name == u"xsd:element") elements.push_back(&e);
                        // The walk also goes down into an element it has just collected, so nested
                        // elements follow their parent in one flat list.
                        self(self, e);
                    }
                };
                walk(walk, first);
                for (const XmlNode* e : elements) {
                    // Name and type are the element's first two attributes, by position.
                    if (e->attributes.size() < 2) throw Missing{QStringLiteral("xsd:element")};
                    added.elements.push_back({e->attributes[0].second, e->attributes[1].second});
                }
                // The count is a qint16, so it is capped before the cast: 40000 elements would
                // give a count of 32767, while the vector still holds all of them.
                added.element_count = qint16(std::min<size_t>(elements.size(), 32767));
            } else if (first.local_name() == u"complexContent") {
                added.is_array = true;
                const XmlNode& r = required_child(first, QStringLiteral("xsd:restriction"));
                added.array_base = required_attribute(r, QStringLiteral("base"));
                const XmlNode& a = required_child(first, QStringLiteral("xsd:attribute"));
                added.array_reference = required_attribute(a, QStringLiteral("ref"));
                added.array_item_type = required_attribute(a, QStringLiteral("wsdl:arrayType"));
            }
        }
    }
}

// Called once per message element, so it appends and does not reset the list; the blank slot 0
// comes from the fresh WsdlTables.
void read_message(const XmlNode& m, WsdlTables& t) {
    WsdlMessage msg;
    msg.name = required_attribute(m, QStringLiteral("name"));
    t.wsdl_messages.push_back(msg);
    ++t.message_count;
    WsdlMessage& added = t.wsdl_messages.back();
    // Parts are collected at any depth below the message, and each goes after the blank slot 0, so
    // part_count is the index of the last one.
    auto walk = [&](auto&& self, const XmlNode& n) -> void {
        for (const XmlNode& p : n.children) {
            if (p.name == u"part") {
                added.parts.push_back({required_attribute(p, QStringLiteral("name")),
                                       required_attribute(p, QStringLiteral("type"))});
                ++added.part_count;
            }
            self(self, p);
        }
    };
    walk(walk, m);
}

// The operation elements inside n, in document order.
std::vector<const XmlNode*> operations_in(const XmlNode& n) {
    std::vector<const XmlNode*> out;
    auto walk = [&](auto&& self, const XmlNode& x) -> void {
        for (const XmlNode& c : x.children) {
            // The full name is compared, so "soap:operation" does not match. A matched operation
            // is not searched further; only other elements are walked into.
            if (c.name == u"operation")
                out.push_back(&c);
            else
                self(self, c);
        }
    };
    walk(walk, n);
    return out;
}

// Restarts the operation list, so a second port type would replace the operations of the first.
void read_port_type(const XmlNode& pt, WsdlTables& t) {
    t.wsdl_port_type_name = required_attribute(pt, QStringLiteral("name"));
    t.wsdl_operations.assign(1, {});
    t.operation_count = 0;
    for (const XmlNode* op : operations_in(pt)) {
        WsdlOperation o;
        o.name = required_attribute(*op, QStringLiteral("name"));
        o.documentation = required_child(*op, QStringLiteral("documentation")).text;
        o.input_message = required_attribute(required_child(*op, QStringLiteral("input")),
                                             QStringLiteral("message"));
        o.output_message = required_attribute(required_child(*op, QStringLiteral("output")),
                                              QStringLiteral("message"));
        // The finished operation overwrites the blank last entry and a new blank is added behind
        // it. After two operations the list has size 3, the count is 2 and index 2 is blank.
        // Because o is filled first, a Missing halfway through leaves no partial operation in the
        // table.
        t.wsdl_operations.back() = o;
        t.wsdl_operations.emplace_back();
        ++t.operation_count;
    }
}

// The binding's own attributes go straight into the tables, so those already read remain if a
// later one is missing. The operation list is built as in read_port_type, with a blank entry at
// index binding_count.
void read_binding(const XmlNode& b, WsdlTables& t) {
    t.wsdl_binding_info.name = required_attribute(b, QStringLiteral("name"));
    t.wsdl_binding_info.type = required_attribute(b, QStringLiteral("type"));
    const XmlNode& sb = required_child(b, QStringLiteral("soap:binding"));
    t.wsdl_binding_info.style = required_attribute(sb, QStringLiteral("style"));
    t.wsdl_binding_info.transport = required_attribute(sb, QStringLiteral("transport"));
    t.wsdl_bindings.assign(1, {});
    t.binding_count = 0;
    for (const XmlNode* op : operations_in(b)) {
        WsdlBindingOperation o;
        o.name = required_attribute(*op, QStringLiteral("name"));
        const XmlNode& so = required_child(*op, QStringLiteral("soap:operation"));
        o.soap_action = required_attribute(so, QStringLiteral("soapAction"));
        o.style = required_attribute(so, QStringLiteral("style"));
        // The search goes through input first because output has a soap:body of its own; looking
        // for the body directly under the operation could not tell the two apart.
        const XmlNode& in = required_child(required_child(*op, QStringLiteral("input")),
                                           QStringLiteral("soap:body"));
        o.input_use = required_attribute(in, QStringLiteral("use"));
        o.input_namespace = required_attribute(in, QStringLiteral("namespace"));
        o.input_encoding_style = required_attribute(in, QStringLiteral("encodingStyle"));
        const XmlNode& out = required_child(required_child(*op, QStringLiteral("output")),
                                            QStringLiteral("soap:body"));
        o.output_use = required_attribute(out, QStringLiteral("use"));
        o.output_namespace = required_attribute(out, QStringLiteral("namespace"));
        o.output_encoding_style = required_attribute(out, QStringLiteral("encodingStyle"));
        t.wsdl_bindings.back() = o;
        t.wsdl_bindings.emplace_back();
        ++t.binding_count;
    }
}

void read_service(const XmlNode& s, WsdlTables& t) {
    t.wsdl_service.name = required_attribute(s, QStringLiteral("name"));
    const XmlNode& port = required_child(s, QStringLiteral("port"));
    t.wsdl_service.port_name = required_attribute(port, QStringLiteral("name"));
    t.wsdl_service.port_binding = required_attribute(port, QStringLiteral("binding"));
    t.wsdl_service.location = required_attribute(required_child(s, QStringLiteral("soap:address")),
                                                 QStringLiteral("location"));
}

// Checks the node itself, then its children depth first, so the first match in document order
// wins. Returns null when there is none; otherwise the pointer is valid as long as the tree is.
const XmlNode* find_definitions(const XmlNode& n) {
    if (n.local_name() == u"definitions") return &n;
    for (const XmlNode& c : n.children)
        if (const XmlNode* d = find_definitions(c)) return d;
    return nullptr;
}

}  // namespace

WsdlTables parse_wsdl(QByteArrayView text, QString* fault) {
    WsdlTables t;
    // Cleared up front so that an empty fault after the call means no required piece was found
    // missing.
    if (fault) fault->clear();
    const std::optional<XmlNode> doc = parse_xml_tree(text);
    if (!doc) return t;
    const XmlNode* defs = find_definitions(*doc);
    if (!defs || defs->children.empty()) return t;
    try {
        t.wsdl_target_namespace = required_attribute(*defs, QStringLiteral("targetNamespace"));
        // The position here is the slot in wsdl_namespaces, so the order must stay as it is:
        // "xmlns:tns" is always slot 5. All seven are required, and a missing one stops the
        // reading before any section is read.
        const char* const declarations[] = {"xmlns",          "xmlns:soap", "xmlns:SOAP-ENC",
                                            "xmlns:SOAP-ENV", "xmlns:wsdl", "xmlns:tns",
                                            "xmlns:xsi"};
        for (int i = 0; i < 7; ++i)
            t.wsdl_namespaces[i] = required_attribute(*defs, QLatin1String(declarations[i]));
        // Sections are read in document order and other elements are passed over. No section is
        // itself required: a description without a service element gives an empty wsdl_service and
        // no fault.
        for (const XmlNode& c : defs->children) {
            const QString name = c.local_name();
            if (name == u"types")
                read_types(c, t);
            else if (name == u"message")
                read_message(c, t);
            else if (name == u"portType")
                read_port_type(c, t);
            else if (name == u"binding")
                read_binding(c, t);
            else if (name == u"service")
                read_service(c, t);
        }
    } catch (const Missing& m) {
        // A missing binding attribute on a port gives "ParseWSDL: 91 - Missing port binding". The
        // tables were filled in place, so the return below still delivers everything read up to
        // that point.
        if (fault) *fault = QStringLiteral("ParseWSDL: 91 - Missing ") + m.what;
    }
    return t;
}

// The client's earlier tables are replaced even when the reading stops on a fault. A false result
// does not prove that the tables hold anything, since malformed XML also ends without a fault. The
// quiet flag suppresses the message box but not the return value.
bool ParseWSDL(RrClientState& c) {
    QString fault;
    c.wsdl = parse_wsdl(c.wsdl_text.toUtf8(), &fault);
    if (fault.isEmpty()) return false;
    if (!c.quiet) msg_box(fault, MsgButtons::Ok, MsgIcon::Critical);
    return true;
}

QString rr_method_name(int index) {
    // The order must match RrMethod, as the number is used directly as the index: 17 gives
    // "getSubcatFreqs". A list shorter than kRrMethodCount would still compile, with null pointers
    // at its end.
    static const char* const names[kRrMethodCount] = {
        "getTrsTalkgroups", "getTrsTalkgroupCats", "getTrsDetails",          "getTrsBySysid",
        "getTrsSites",      "getStatesByList",     "getCountiesByList",      "getTag",
        "getMode",          "getTrsType",          "getTrsFlavor",           "getTrsVoice",
        "getCountryList",   "getCountryInfo",      "getStateInfo",           "getCountyInfo",
        "getAgencyInfo",    "getSubcatFreqs",      "searchCountyFreq",       "searchStateFreq",
        "searchMetroFreq",  "getCountyFreqsByTag", "getAgencyFreqsByTag",    "getMetroArea",
        "getZipcodeInfo",   "fccGetCallsign",      "fccGetRadioServiceCode", "fccGetProxCallsigns",
        "getUserData",
    };
    if (index < 0 || index >= kRrMethodCount) return QString();
    return QLatin1String(names[index]);
}

bool select_rr_method(RrClientState& c, int index) {
    c.soap_method_name = rr_method_name(index);
    c.soap_input_message.clear();
    c.soap_output_message.clear();
    c.soap_binding = {};
    // Stopping here on an unknown number also keeps an empty name from matching the blank entries
    // in the tables.
    if (c.soap_method_name.isEmpty()) return false;
    const WsdlTables& t = c.wsdl;
    bool op_found = false, in_found = false, out_found = false, binding_found = false;
    // Operations occupy 0 to operation_count - 1; the bound also takes in the blank entry at the
    // end, which cannot match because the method name is not empty.
    for (int i = 0; i <= t.operation_count && i < int(t.wsdl_operations.size()); ++i) {
        if (t.wsdl_operations[i].name == c.soap_method_name) {
            c.soap_input_message = t.wsdl_operations[i].input_message;
            c.soap_output_message = t.wsdl_operations[i].output_message;
            op_found = true;
            break;
        }
    }
    if (op_found) {
        // Drops the first four characters, a prefix such as "tns:", because messages are stored
        // under their plain name: "tns:getTagRequest" is looked up as "getTagRequest". The client
        // state keeps the prefixed form.
        const QString in = c.soap_input_message.mid(4);
        const QString out = c.soap_output_message.mid(4);
        // Messages start at index 1, so the bound has to include message_count or the last one
        // would be missed.
        for (int i = 0; i <= t.message_count && i < int(t.wsdl_messages.size()); ++i) {
            if (t.wsdl_messages[i].name == in)
                in_found = true;
            else if (t.wsdl_messages[i].name == out)
                out_found = true;
        }
    }
    for (int i = 0; i <= t.binding_count && i < int(t.wsdl_bindings.size()); ++i) {
        if (t.wsdl_bindings[i].name == c.soap_method_name) {
            c.soap_binding = t.wsdl_bindings[i];
            binding_found = true;
            break;
        }
    }
    // On a false result the parts that were found stay set in the client state, so callers must go
    // by the return value and not by whether a field is filled.
    return op_found && in_found && out_found && binding_found;
}
