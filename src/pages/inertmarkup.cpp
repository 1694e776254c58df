#include "pages/inertmarkup.h"

#include "pages/spanremoval.h"

namespace InertMarkup {

namespace {

const QString BlockedPrefix = QStringLiteral("blocked-");
/// Beyond every character; a reference this large names none.
constexpr char32_t TooLarge = 0x110000;

/// Script elements, however they are written or nested into each other's text; one without an
/// end runs to the end of the text, as the browser would take it.
QString withoutScripts(const QString &markup) {
    const SpanEnd scriptEnd = [](QStringView text, qsizetype from) -> qsizetype {
        const qsizetype close = text.indexOf(u"</script", from, Qt::CaseInsensitive);
        if (close < 0)
            return text.size();
        const qsizetype bracket = text.indexOf(u'>', close);
        return bracket < 0 ? text.size() : bracket + 1;
    };
    return *RemoveSpans(markup, u"<script", Qt::CaseInsensitive, scriptEnd);
}

bool isSpace(QChar c) {
    return c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r' || c == u' ';
}

/// An attribute name can begin after these: a blank, a slash, the quote that closed a value.
bool beginsAttribute(const QString &text, qsizetype at) {
    if (at == 0)
        return true;
    const QChar before = text.at(at - 1);
    return isSpace(before) || before == u'/' || before == u'"' || before == u'\'';
}

/// Whether an event handler or a srcdoc attribute, with its "=", begins at `at`.
bool activeAttributeAt(const QString &text, qsizetype at) {
    const QChar first = text.at(at).toLower();
    if ((first != u'o' && first != u's') || !beginsAttribute(text, at))
        return false;
    qsizetype end = at;
    while (end < text.size() && !isSpace(text.at(end)) && text.at(end) != u'/' &&
           text.at(end) != u'>' && text.at(end) != u'=')
        ++end;
    const QStringView name = QStringView(text).mid(at, end - at);
    if (!name.startsWith(u"on", Qt::CaseInsensitive) &&
        name.compare(u"srcdoc", Qt::CaseInsensitive) != 0)
        return false;
    while (end < text.size() && isSpace(text.at(end)))
        ++end;
    return end < text.size() && text.at(end) == u'=';
}

int digitValue(QChar c, bool hex) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (hex && u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (hex && u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

/// One character as an attribute value gives it to an address: a character reference
/// ("&#106;", "&#x3A", "&colon;") or the character itself. `length` is how much text it takes.
char32_t characterAt(const QString &text, qsizetype at, qsizetype *length) {
    *length = 1;
    if (text.at(at) != u'&')
        return text.at(at).unicode();
    const QStringView rest = QStringView(text).mid(at);
    for (const auto &[name, value] : {std::pair{u"&colon;", U':'}, std::pair{u"&Tab;", U'\t'},
                                      std::pair{u"&NewLine;", U'\n'}}) {
        if (rest.startsWith(name)) {
            *length = QStringView(name).size();
            return value;
        }
    }
    if (!rest.startsWith(u"&#"))
        return U'&';
    qsizetype end = 2;
    const bool hex = end < rest.size() && (rest.at(end) == u'x' || rest.at(end) == u'X');
    if (hex)
        ++end;
    const qsizetype digitsAt = end;
    char32_t value = 0;
    for (int digit = 0; end < rest.size() && (digit = digitValue(rest.at(end), hex)) >= 0; ++end)
        value = qMin<char32_t>(value * (hex ? 16 : 10) + char32_t(digit), TooLarge);
    if (end == digitsAt)
        return U'&';
    if (end < rest.size() && rest.at(end) == u';')
        ++end;
    *length = end;
    return value;
}

/// Where the colon of a "javascript:" that begins at `at` is, or -1; tabs and line breaks
/// between its letters are skipped as an address reader skips them.
qsizetype schemeColonAt(const QString &text, qsizetype at, qsizetype *colonLength) {
    static const QString Scheme = QStringLiteral("javascript:");
    qsizetype pos = at;
    for (qsizetype index = 0; index < Scheme.size(); ++index) {
        char32_t c = 0;
        qsizetype length = 0;
        do {
            if (pos >= text.size())
                return -1;
            c = characterAt(text, pos, &length);
            pos += length;
        } while (index > 0 && (c == U'\t' || c == U'\n' || c == U'\r'));
        if (c > 0x7f || QChar(char16_t(c)).toLower() != Scheme.at(index))
            return -1;
        if (index == Scheme.size() - 1) {
            *colonLength = length;
            return pos - length;
        }
    }
    return -1;
}

} // namespace

QString of(const QString &markup) {
    const QString text = withoutScripts(markup);
    QString inert;
    inert.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        if (activeAttributeAt(text, at))
            inert += BlockedPrefix;
        qsizetype colonLength = 0;
        const qsizetype colon = schemeColonAt(text, at, &colonLength);
        if (colon >= 0) {
            inert += QStringView(text).mid(at, colon - at);
            inert += u'-';
            at = colon + colonLength;
        } else {
            inert += text.at(at++);
        }
    }
    return inert;
}

} // namespace InertMarkup
