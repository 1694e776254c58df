/*
 * Parses a page with Gumbo and lists the elements and attributes that could run script or load or
 * redirect something. Walk goes down the tree from the root element, checks an element's name,
 * then its attributes, then its children, and gathers the findings in that order. Addresses are
 * normalised before their scheme is compared.
 */
#include "htmloracle.h"

#include <gumbo.h>

namespace {

QString elementName(const GumboElement &element) {
    if (element.tag != GUMBO_TAG_UNKNOWN)
        return QString::fromLatin1(gumbo_normalized_tagname(element.tag));
    // Gumbo has no name for a tag it does not know, so the name is cut out of the source text:
    // "<Foo bar>" gives "foo".
    GumboStringPiece original = element.original_tag;
    gumbo_tag_from_original_text(&original);
    return QString::fromUtf8(original.data, qsizetype(original.length)).toLower();
}

/// The address as a browser reads it out of an attribute value: without the blanks and
/// control characters around it and the tabs and line breaks inside it.
QString asAddress(const QString &value) {
    QString address;
    for (const QChar c : value)
        if (c != u'\t' && c != u'\n' && c != u'\r')
            address += c;
    qsizetype from = 0;
    while (from < address.size() && address.at(from).unicode() <= 0x20)
        ++from;
    // Lower case lets the scheme be compared by a plain prefix: " Java\nScript:x" becomes
    // "javascript:x".
    return address.mid(from).toLower();
}

bool hasActiveScheme(const QString &value) {
    const QString address = asAddress(value);
    return address.startsWith(QLatin1String("javascript:")) ||
           address.startsWith(QLatin1String("data:"));
}

class Walk {
public:
    QStringList findings;

    void node(const GumboNode *node) {
        // Text and comments hold no elements. Templates are let through so that their contents are
        // checked too.
        if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE)
            return;
        const GumboElement &element = node->v.element;
        const QString name = elementName(element);
        if (name == QLatin1String("script"))
            findings << QStringLiteral("script element");
        static const QStringList Embedding = {"iframe", "frame", "frameset",
                                              "object", "embed", "base"};
        if (Embedding.contains(name))
            findings << name + QStringLiteral(" element");
        for (unsigned int i = 0; i < element.attributes.length; ++i)
            attribute(name, *static_cast<const GumboAttribute *>(element.attributes.data[i]));
        for (unsigned int i = 0; i < element.children.length; ++i)
            this->node(static_cast<const GumboNode *>(element.children.data[i]));
    }

private:
    void attribute(const QString &element, const GumboAttribute &attribute) {
        const QString name = QString::fromUtf8(attribute.name).toLower();
        const QString value = QString::fromUtf8(attribute.value);
        const QString where = name + QStringLiteral("= on ") + element;
        // A handler without a body runs nothing ("Online" cut loose in a broken tag).
        const bool handler = name.startsWith(QLatin1String("on")) && !value.trimmed().isEmpty();
        if (handler || name == QLatin1String("srcdoc"))
            findings << where;
        // Any http-equiv value other than the content security policy is a finding, an empty one
        // included.
        if (element == QLatin1String("meta") && name == QLatin1String("http-equiv") &&
            value.trimmed().compare(QLatin1String("content-security-policy"),
                                    Qt::CaseInsensitive) != 0)
            findings << QStringLiteral("meta http-equiv=") + value;
        if (hasActiveScheme(value))
            findings << QStringLiteral("active address in ") + where;
        // A srcset holds several addresses, and the check above sees only the start of the value.
        // An active first entry is therefore listed twice, a later one once.
        if (name == QLatin1String("srcset"))
            for (const QString &candidate : value.split(u','))
                if (hasActiveScheme(candidate))
                    findings << QStringLiteral("active address in ") + where;
    }
};

} // namespace

namespace HtmlOracle {

QStringList activeParts(const QString &page) {
    // Must outlive the parse output, because the tag text that elementName() reads points into
    // this buffer.
    const QByteArray utf8 = page.toUtf8();
    GumboOutput *output =
        gumbo_parse_with_options(&kGumboDefaultOptions, utf8.constData(), size_t(utf8.size()));
    Walk walk;
    walk.node(output->root);
    // The findings are strings of their own, so they remain valid once the tree is freed.
    gumbo_destroy_output(&kGumboDefaultOptions, output);
    return walk.findings;
}

} // namespace HtmlOracle
