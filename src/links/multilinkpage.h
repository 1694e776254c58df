#pragma once

#include <QString>

struct TickerValues;

/// The text of a Multi Link page: a start, one full-size frame line per captured address,
/// stacked, and an end. A pure renderer, tested as text: collecting appends frame lines to the
/// start text, finishing adds the end, and a stored template keeps the placeholders UCASETICK,
/// LCASETICK and LEFTONE, which are replaced by the ticker when it is shown.
///
/// A captured address goes in in its encoded form and escaped, and a ticker put in for a
/// placeholder goes in encoded and escaped as well (it stands inside an address attribute), so
/// neither a page's address nor a typed ticker adds markup to the page.
class MultiLinkPage {
public:
    /// The start of every page, before its first frame: its head begins with the policy that
    /// lets the page frame web pages and the program's own files and run no script.
    static QString start();
    /// The frame line of a captured address, CR LF included. Only pages a tab may show are
    /// captured (http, https, and the program's own files such as chart pages and its shipped
    /// site): for any other the line is empty.
    static QString frameLine(const QString &address);
    /// The page with its end appended.
    static QString finished(const QString &page);
    /// True when at least one frame was captured.
    static bool hasFrames(const QString &page);

    /// A passing Multi Link's page for the ticker: every UCASETICK becomes the upper-case and
    /// every LCASETICK the lower-case ticker (from custom links clicked while collecting).
    static QString withTicker(const QString &page, const TickerValues &ticker);
    /// A stored template played back for the ticker: every LCASETICK, then every UCASETICK,
    /// then every LEFTONE (the first letter) is replaced.
    static QString played(const QString &storedTemplate, const TickerValues &ticker);
    /// The page as it is shown: a template stored before pages carried their content policy,
    /// or edited by hand, gets the policy in front of everything else, where the parser still
    /// puts it into the head.
    static QString policed(const QString &page);
};
