#pragma once

#include <QString>
#include <QStringList>

/// What a real HTML5 parser finds in a page that could run script, load another document or
/// plug-in, or change where the page's addresses or the page itself go: a check that knows
/// nothing of the text rules that made the page inert. Each finding is described in a few
/// words ("script element", "onerror= on img", "data: in src= of iframe").
///
/// Found: script elements (in any namespace); event-handler attributes with a body, and srcdoc
/// attributes; iframe, frame, frameset, object, embed and base elements; meta elements with
/// http-equiv (other than a Content-Security-Policy, which can only forbid more); any attribute
/// whose value, read as an address is read (blanks and controls around it and tabs and line
/// breaks inside dropped), has the scheme javascript: or data:, and any such entry of a srcset.
namespace HtmlOracle {

QStringList activeParts(const QString &page);

} // namespace HtmlOracle
