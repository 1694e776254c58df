#pragma once

#include <QString>

/// Writing outside text into the pages the program generates. Tickers, titles, fetched and
/// stored addresses come from the user, from files or from other sites, so none of them may
/// end up as markup: text and attribute values are escaped, and addresses are written in their
/// encoded form, so a quote or angle bracket in them cannot close the attribute.
namespace Markup {

/// `text` with `&`, `<`, `>`, `"` and `'` written as character references; fit for element
/// text and for attribute values in either kind of quotes.
QString escaped(const QString &text);

/// The address in its encoded form: characters outside the address syntax (blanks, quotes,
/// angle brackets, non-ASCII text) percent-encoded, existing escapes kept (in upper case). An
/// address without a scheme stays relative, as given.
QString encodedAddress(const QString &address);

/// The value of an href or src attribute for `address`: encoded, then escaped.
QString addressAttribute(const QString &address);

} // namespace Markup
