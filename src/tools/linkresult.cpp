#include "tools/linkresult.h"

namespace {
struct Named {
    LinkVerdict verdict;
    const char *text;
};
constexpr Named Names[] = {{LinkVerdict::Works, "Works"},         {LinkVerdict::Moved, "Moved"},
                           {LinkVerdict::Gone, "Gone"},           {LinkVerdict::NoAnswer, "No answer"},
                           {LinkVerdict::Refused, "Refused"},     {LinkVerdict::NotChecked, "Not checked"}};
} // namespace

QString LinkResult::text(LinkVerdict verdict) {
    for (const Named &named : Names)
        if (named.verdict == verdict)
            return QString::fromLatin1(named.text);
    return QString();
}

bool LinkResult::fromText(const QString &text, LinkVerdict *verdict) {
    for (const Named &named : Names)
        if (text == QLatin1String(named.text)) {
            *verdict = named.verdict;
            return true;
        }
    return false;
}

bool LinkResult::failed() const {
    return verdict == LinkVerdict::Gone || verdict == LinkVerdict::NoAnswer ||
           verdict == LinkVerdict::Refused;
}
