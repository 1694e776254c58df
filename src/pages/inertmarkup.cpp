#include "pages/inertmarkup.h"

#include "pages/lowercase.h"
#include "pages/spanremoval.h"

#include <array>
#include <string_view>

namespace InertMarkup {

namespace {

const QString BlockedPrefix = QStringLiteral("blocked-");
/// Beyond every character; a reference this large names none.
constexpr char32_t TooLarge = 0x110000;

/// Script elements, however they are written or nested into each other's text; one without an
/// end runs to the end of the text, as the browser would take it.
QString withoutScripts(QString markup) {
    const SpanEnd scriptEnd = [](QStringView text, qsizetype from) -> qsizetype {
        const qsizetype close = text.indexOf(u"</script", from, Qt::CaseInsensitive);
        if (close < 0)
            return text.size();
        const qsizetype bracket = text.indexOf(u'>', close);
        return bracket < 0 ? text.size() : bracket + 1;
    };
    return *RemoveSpans(std::move(markup), u"<script", Qt::CaseInsensitive, scriptEnd);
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

bool endsAttributeName(QChar c) {
    return isSpace(c) || c == u'/' || c == u'>' || c == u'=';
}

/// Finds event handler and srcdoc attributes, with their "=". A name runs to a blank, slash,
/// bracket or "="; every start inside one run of name characters (`"o"o"o...`, since a quote
/// does not end a name) shares that run's end, so the end is looked for once per run.
class ActiveAttributes {
public:
    explicit ActiveAttributes(const QString &text)
        : text_(text) {}

    bool beginAt(qsizetype at) {
        const QChar first = LowerCase(text_.at(at));
        if ((first != u'o' && first != u's') || !beginsAttribute(text_, at))
            return false;
        if (at >= runEnd_)
            findRunEnd(at);
        const QStringView name = QStringView(text_).mid(at, runEnd_ - at);
        return equalsAfterRun_ && (name.startsWith(u"on", Qt::CaseInsensitive) ||
                                   name.compare(u"srcdoc", Qt::CaseInsensitive) == 0);
    }

private:
    void findRunEnd(qsizetype at) {
        qsizetype end = at;
        while (end < text_.size() && !endsAttributeName(text_.at(end)))
            ++end;
        runEnd_ = end;
        while (end < text_.size() && isSpace(text_.at(end)))
            ++end;
        equalsAfterRun_ = end < text_.size() && text_.at(end) == u'=';
    }

    const QString &text_;
    qsizetype runEnd_ = 0;
    bool equalsAfterRun_ = false;
};

/// Elements that bring in another document or plug-in, or change how the page's addresses or
/// the page itself are taken; a name that only begins so ("frameset", "basefont") goes too.
bool blockedElementAt(const QString &text, qsizetype at) {
    static const QString Names[] = {QStringLiteral("iframe"), QStringLiteral("frame"),
                                    QStringLiteral("object"), QStringLiteral("embed"),
                                    QStringLiteral("base"),   QStringLiteral("meta")};
    if (text.at(at) != u'<' || at + 1 == text.size())
        return false;
    const QChar first = LowerCase(text.at(at + 1));
    if (first != u'i' && first != u'f' && first != u'o' && first != u'e' && first != u'b' &&
        first != u'm')
        return false;
    const QStringView rest = QStringView(text).mid(at + 1);
    for (const QString &name : Names)
        if (rest.startsWith(name, Qt::CaseInsensitive))
            return true;
    return false;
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

/// Where the colon of `scheme` (with its colon) beginning at `at` is, or -1; tabs and line
/// breaks between its letters are skipped as an address reader skips them.
qsizetype schemeColonAt(const QString &text, qsizetype at, QStringView scheme,
                        qsizetype *colonLength) {
    qsizetype pos = at;
    for (qsizetype index = 0; index < scheme.size(); ++index) {
        char32_t c = 0;
        qsizetype length = 0;
        do {
            if (pos >= text.size())
                return -1;
            c = characterAt(text, pos, &length);
            pos += length;
        } while (index > 0 && (c == U'\t' || c == U'\n' || c == U'\r'));
        if (c > 0x7f || LowerCase(QChar(char16_t(c))) != scheme.at(index))
            return -1;
        if (index == scheme.size() - 1) {
            *colonLength = length;
            return pos - length;
        }
    }
    return -1;
}

/// The colon of a script or data address beginning at `at`, as schemeColonAt.
qsizetype activeSchemeColonAt(const QString &text, qsizetype at, qsizetype *colonLength) {
    const char16_t first = text.at(at).unicode();
    if (first != u'j' && first != u'J' && first != u'd' && first != u'D' && first != u'&')
        return -1;
    static constexpr QStringView Schemes[] = {u"javascript:", u"data:"};
    for (const QStringView scheme : Schemes) {
        const qsizetype colon = schemeColonAt(text, at, scheme, colonLength);
        if (colon >= 0)
            return colon;
    }
    return -1;
}

/// The first index from `at` where a rule may begin: a bracket, the first letter of a handler,
/// of srcdoc or of an active scheme, an "&" that may write one, or any character beyond ASCII.
qsizetype nextRuleStart(QStringView text, qsizetype at) {
    static constexpr std::array<bool, 128> Beginnings = [] {
        std::array<bool, 128> beginnings{};
        for (const char first : std::string_view("<oOsSjJdD&"))
            beginnings[std::size_t(first)] = true;
        return beginnings;
    }();
    const char16_t *chars = text.utf16();
    const qsizetype size = text.size();
    while (at < size && chars[at] < 0x80 && !Beginnings[chars[at]])
        ++at;
    return at;
}

} // namespace

QString of(QString markup) {
    const QString text = withoutScripts(std::move(markup));
    ActiveAttributes attributes(text);
    QString inert;
    inert.reserve(text.size() + text.size() / 16);
    // The text from `copied` on is not in `inert` yet: unchanged stretches go in at once.
    qsizetype copied = 0;
    const auto copyTo = [&](qsizetype end) {
        inert += QStringView(text).mid(copied, end - copied);
        copied = end;
    };
    for (qsizetype at = nextRuleStart(text, 0); at < text.size();
         at = nextRuleStart(text, at)) {
        if (blockedElementAt(text, at)) {
            copyTo(++at);
            inert += BlockedPrefix;
            continue;
        }
        if (attributes.beginAt(at)) {
            copyTo(at);
            inert += BlockedPrefix;
        }
        qsizetype colonLength = 0;
        const qsizetype colon = activeSchemeColonAt(text, at, &colonLength);
        if (colon >= 0) {
            copyTo(colon);
            inert += u'-';
            at = copied = colon + colonLength;
        } else {
            ++at;
        }
    }
    copyTo(text.size());
    return inert;
}

} // namespace InertMarkup
