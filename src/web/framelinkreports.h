#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

/// The links of a page's frames of other origins, gathered for the program alone. A page's own
/// scripts cannot read such a frame, and must not learn its links, so its parent never gets them:
/// the frame stands in the parent's list as {"frame": id}, and, asked under that id, reports its
/// own list on the console, where only the program reads, behind this session's token.
///
/// A report is the token followed by {"frame": id, "links": [...]}; its list may name frames of
/// its own. Splicing puts every report in its frame's place, in document order.
class FrameLinkReports {
public:
    explicit FrameLinkReports(const QString &token)
        : token_(token) {}

    /// True when a console message is a report of this session (whether well-formed or not).
    bool isReport(const QString &message) const { return message.startsWith(token_); }
    /// Keeps a report; one that does not parse is dropped.
    void take(const QString &message);
    void clear() { reports_.clear(); }

    /// True when every frame `links` leads to, however deep, has reported.
    bool complete(const QVariantList &links) const;
    /// `links` with the reports spliced in; a frame that has not reported adds nothing.
    QStringList splice(const QVariantList &links) const;

private:
    /// Walks `links` through the reports, adding the addresses to `out` when given; false when a
    /// frame on the way has not reported. `seen` keeps a report from being walked twice.
    bool walk(const QVariantList &links, QSet<QString> &seen, QStringList *out) const;

    QString token_;
    QHash<QString, QVariantList> reports_;
};
