#pragma once

#include <QString>

/// Markup fetched from another site made fit to be shown as a page of the program's folder,
/// where whatever runs would run as a local page: script elements are removed; event-handler
/// attributes and "srcdoc" (a document of its own, scripts and all) are renamed to inert
/// "blocked-" ones; frame, object, embed, base and meta elements (other documents, plug-ins, a
/// base that repoints every relative address, a refresh that replaces the page) are renamed to
/// unknown "blocked-" elements; and "javascript:" and "data:" addresses lose their colon.
///
/// The rules look at the text, not at a parse of it, so they hold however a browser splits it
/// into tags, comments and attribute values; renaming rather than removing keeps every quote
/// and bracket where it was, so no interpretation of the rest changes. A scheme written with
/// character references or with tabs and line breaks inside is found as well. One pass over
/// the text: the time grows with its length alone, whatever it holds.
namespace InertMarkup {

QString of(QString markup);

} // namespace InertMarkup
