#pragma once

#include "tools/linkresult.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>

class LinkCheckModel;

/// The last link check as "linkcheck.json" in the program folder keeps it: its date and each
/// checked address's result under the target's id, so a link's tip can say that it did not
/// answer then, whatever the ticker.
class LinkCheckRecord {
public:
    static constexpr const char *FileName = "linkcheck.json";

    /// The record of the program folder; an empty one when there is none or it cannot be read.
    static LinkCheckRecord read();
    /// The record in `json`; entries that are not whole (no id, an unknown result) are left
    /// out, and a text that is no record at all gives an empty one.
    static LinkCheckRecord parse(const QByteArray &json);
    /// The results of `model` that are known, dated `date`.
    static LinkCheckRecord of(const LinkCheckModel &model, QDate date);

    QByteArray toJson() const;
    /// Replaces the file in the program folder whole. One that could not be read is copied
    /// aside first. False, with `problem` set, when it cannot be written.
    bool write(QString *problem) const;

    QDate date() const { return date_; }
    const QHash<QString, LinkResult> &results() const { return results_; }
    /// "— no answer at the last link check, MM/DD/YYYY" for an id whose address failed then;
    /// empty for any other.
    QString tipSuffix(const QString &id) const;

private:
    QDate date_;
    QHash<QString, LinkResult> results_;
};
