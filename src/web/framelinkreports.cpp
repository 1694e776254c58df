#include "web/framelinkreports.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantMap>

void FrameLinkReports::take(const QString &message) {
    const QJsonObject report =
        QJsonDocument::fromJson(message.mid(token_.size()).toUtf8()).object();
    const QString frame = report.value("frame").toString();
    if (!frame.isEmpty() && report.value("links").isArray())
        reports_.insert(frame, report.value("links").toVariant().toList());
}

bool FrameLinkReports::complete(const QVariantList &links) const {
    QSet<QString> seen;
    return walk(links, seen, nullptr);
}

QStringList FrameLinkReports::splice(const QVariantList &links) const {
    QSet<QString> seen;
    QStringList out;
    walk(links, seen, &out);
    return out;
}

bool FrameLinkReports::walk(const QVariantList &links, QSet<QString> &seen,
                            QStringList *out) const {
    bool complete = true;
    for (const QVariant &link : links) {
        if (link.typeId() == QMetaType::QString) {
            if (out)
                out->append(link.toString());
            continue;
        }
        const QString frame = link.toMap().value("frame").toString();
        if (frame.isEmpty() || seen.contains(frame))
            continue;
        seen.insert(frame);
        const auto report = reports_.constFind(frame);
        complete = report != reports_.constEnd() && walk(*report, seen, out) && complete;
    }
    return complete;
}
