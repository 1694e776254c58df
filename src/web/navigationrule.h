#pragma once

#include <QStringList>
#include <QUrl>

/// Where a browser of the program may go, for every navigation at the top of a page, the
/// program's own included: http and https pages, about:blank and the files inside a few local
/// folders are shown; "mailto:" addresses go to the desktop's mail program; everything else
/// (javascript:, data:, blob:, qrc:, other files, other schemes) is refused.
///
/// A frame inside a page may show the same, and also about:srcdoc and a blob: made by a web
/// page; a blob: of any other origin, data:, qrc:, javascript: and other files stay refused.
///
/// A file counts as inside a folder by its canonical path, so neither ".." nor a symbolic link
/// leads out of one.
class NavigationRule {
public:
    enum Verdict { Show, Desktop, Refuse };
    enum Place { TopLevel, Frame };

    /// Files inside `localFolders` (or below them) may be shown; missing folders are skipped.
    explicit NavigationRule(const QStringList &localFolders);

    /// The program's rule: the program folder and the shipped pages of its own web site.
    static NavigationRule forProgram();

    Verdict verdict(const QUrl &url, Place place = TopLevel) const;

private:
    bool isShownFile(const QUrl &url) const;
    static bool isFrameOnly(const QUrl &url);

    QStringList localFolders_; ///< as given; resolved when a file is judged
};
