#pragma once

#include "fixtureserver.h"
#include "testfiles.h"
#include "testmain.h"

#include "app/linkchecklist.h"
#include "base/apppaths.h"
#include "base/jsonresource.h"
#include "web/address.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>

/// The program folder's sites.json made so that a whole link check asks this machine only.
namespace LocalSites {

/// A check of `target` asks no other machine: it is not checked, not a web address, or one on
/// this machine.
inline bool staysHere(const LinkTarget &target) {
    if (!target.notChecked.isEmpty())
        return true;
    const QUrl url = AddressToUrl(target.address);
    const bool web =
        url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    return !web || url.host() == QLatin1String("127.0.0.1");
}

/// Adds to the program folder's sites.json, keeping what it holds, an override for every other
/// address a check for `ticker` would ask: a whole address goes to `path` on `server`, a base to
/// the server itself. Returns the addresses that would still leave this machine: a test that gets
/// any must not check.
inline QStringList sendTheRestTo(const FixtureServer &server, const QString &path,
                                 const QString &ticker = LinkCheckList::DefaultTicker) {
    QJsonObject sites =
        parseJsonObject(TestSupport::fileBytes(AppPaths::programFile("sites.json")));
    for (const LinkTarget &target : LinkCheckList::build(ticker, QDate::currentDate()))
        if (!staysHere(target) && !target.overrideName.isEmpty())
            sites.insert(target.overrideName, target.overrideKind == LinkTarget::Override::Base
                                                  ? server.base()
                                                  : server.base() + path);
    TestSupport::writeSitesJson(QJsonDocument(sites).toJson());
    QStringList leaving;
    for (const LinkTarget &target : LinkCheckList::build(ticker, QDate::currentDate()))
        if (!staysHere(target))
            leaving << target.id + ' ' + target.address;
    return leaving;
}

} // namespace LocalSites
