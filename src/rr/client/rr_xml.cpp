/*
 * Turns a whole XML document into a tree of nodes that own their text, and looks up elements and
 * attributes in it. parse_xml_tree drives a stream reader and keeps a stack of the elements still
 * open, so a new element is hung under the innermost one. The element lookups hand out pointers
 * into the tree, valid while it stands unchanged.
 */
#include "rr/client/rr_xml.h"

#include <QXmlStreamReader>

QString XmlNode::local_name() const {
    const qsizetype colon = name.indexOf(u':');
    return colon < 0 ? name : name.mid(colon + 1);
}

std::optional<QString> XmlNode::attribute(const QString& qualified) const {
    for (const auto& [n, v] : attributes)
        if (n == qualified) return v;
    return std::nullopt;
}

std::optional<QString> XmlNode::attribute_local(const QString& local) const {
    for (const auto& [n, v] : attributes) {
        const qsizetype colon = n.indexOf(u':');
        if ((colon < 0 ? n : n.mid(colon + 1)) == local) return v;
    }
    return std::nullopt;
}

const XmlNode* XmlNode::child(const QString& qualified) const {
    for (const XmlNode& c : children)
        if (c.name == qualified) return &c;
    return nullptr;
}

// Searches depth first in document order: a match deep inside the first child is found before a
// match that is itself the second child.
const XmlNode* XmlNode::descendant(const QString& qualified) const {
    for (const XmlNode& c : children) {
        if (c.name == qualified) return &c;
        if (const XmlNode* d = c.descendant(qualified)) return d;
    }
    return nullptr;
}

std::optional<XmlNode> parse_xml_tree(QByteArrayView bytes) {
    if (bytes.isEmpty() || bytes.size() > kXmlMaxBytes) return std::nullopt;
    QXmlStreamReader reader(QByteArray::fromRawData(bytes.data(), bytes.size()));
    reader.setNamespaceProcessing(false);
    XmlNode root;
    bool have_root = false;
    std::vector<XmlNode*> open;  // the elements being read, innermost last
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::EntityReference:
                return std::nullopt;
            case QXmlStreamReader::StartElement: {
                // With 64 elements open a further start tag is refused, so recursive walks over a
                // parsed tree have a bounded depth.
                if (int(open.size()) >= kXmlMaxDepth) return std::nullopt;
                XmlNode* node = nullptr;
                if (open.empty()) {
                    if (have_root) return std::nullopt;
                    have_root = true;
                    node = &root;
                } else {
                    // Growing this list can move the siblings in it, but those are closed and off
                    // the stack. An open element lies in a list that does not grow until the
                    // element is closed, so the pointers in open stay good.
                    open.back()->children.emplace_back();
                    node = &open.back()->children.back();
                }
                node->name = reader.qualifiedName().toString();
                const QXmlStreamAttributes attrs = reader.attributes();
                node->attributes.reserve(attrs.size());
                for (const QXmlStreamAttribute& a : attrs)
                    node->attributes.append({a.qualifiedName().toString(), a.value().toString()});
                open.push_back(node);
                break;
            }
            case QXmlStreamReader::EndElement:
                if (!open.empty()) open.pop_back();
                break;
            case QXmlStreamReader::Characters:
                // Text arrives in pieces, so it is appended: "a", a child element, then "c" leave
                // the text "ac".
                if (!open.empty()) open.back()->text += reader.text();
                break;
            default:
                break;
        }
    }
    // A document cut short ends in a reader error, so a half-built tree is not returned.
    if (reader.hasError() || !have_root) return std::nullopt;
    return root;
}
