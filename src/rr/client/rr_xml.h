#pragma once
// One small XML tree shared by the service-description parser and the reply reader. Names
// are kept as the document writes them (no namespace processing) and attributes in document
// order, so a reader can match a qualified name or take an attribute by position.

#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>
#include <vector>

struct XmlNode {
    QString name;                               // qualified, as written ("xsd:element")
    QList<QPair<QString, QString>> attributes;  // qualified names, document order
    QString text;                               // the element's own character data
    std::vector<XmlNode> children;              // child elements in document order

    // The name without its prefix.
    QString local_name() const;
    // The value of an attribute by qualified name; nullopt when absent.
    std::optional<QString> attribute(const QString& qualified) const;
    // The value of the first attribute whose name without prefix is local; nullopt when absent.
    std::optional<QString> attribute_local(const QString& local) const;
    // The first child, or the first element below this one, of a qualified name.
    const XmlNode* child(const QString& qualified) const;
    const XmlNode* descendant(const QString& qualified) const;
};

// Where a document is refused: a reply of the web service must be small and shallow.
inline constexpr qsizetype kXmlMaxBytes = 32 * 1024 * 1024;
inline constexpr int kXmlMaxDepth = 64;

// The document's root element, or nullopt for text that is not well-formed XML, is empty,
// carries a document type declaration, nests deeper than kXmlMaxDepth or is larger than
// kXmlMaxBytes.
std::optional<XmlNode> parse_xml_tree(QByteArrayView bytes);
