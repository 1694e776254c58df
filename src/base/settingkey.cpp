#include "base/settingkey.h"

namespace Setting {

namespace {
template <typename Value>
TypedSettingKey<Value> inSettings(const QString &name, const Value &defaultValue) {
    return {SettingsSection, name, defaultValue};
}
TextKey inSettings(const QString &name) {
    return inSettings(name, QString());
}
QString slotted(const char *word, int slot) {
    return QString::fromLatin1(word) + QString::number(slot);
}
} // namespace

TextKey First() {
    return inSettings("First");
}
TextKey LastUpd() {
    return inSettings("LastUpd");
}
TextKey LastUpdated() {
    return inSettings("LastUpdated");
}
NumberKey TickerList() {
    return inSettings("TickerList", 1);
}
NumberKey MinPortSize() {
    return inSettings("MinPortSize", 4);
}
FlagKey PortLabels() {
    return inSettings("PortLabels", true);
}
TextKey PortName(int portfolio) {
    return inSettings(slotted("PortName", portfolio), "Portfolio #" + QString::number(portfolio));
}
TextKey Stocks(int portfolio) {
    return inSettings(slotted("Stocks", portfolio));
}
NumberKey FontSize() {
    return inSettings("FontSize", 8);
}
FlagKey FontBold() {
    return inSettings("FontBold", false);
}
NumberKey TickDate() {
    return inSettings("TickDate", 0);
}
TextKey PortFileFolder() {
    return inSettings("PortFileFolder");
}
TextKey Custom(int slot) {
    return inSettings(slotted("Custom", slot));
}
TextKey CustomT(int slot) {
    return inSettings(slotted("CustomT", slot), QStringLiteral("< Custom >"));
}
NumberKey CustomF(int slot) {
    return inSettings(slotted("CustomF", slot), 0);
}
NumberKey CustomB(int slot) {
    return inSettings(slotted("CustomB", slot), 0);
}
NumberKey Broker(int slot) {
    return inSettings(slotted("Broker", slot), 0);
}
NumberKey EWin(int slot) {
    return inSettings(slotted("EWin", slot), 0);
}
NumberKey ExeLink(int slot) {
    return inSettings(slotted("ExeLink", slot), 0);
}
TextKey TBroker(int slot) {
    return inSettings(slotted("TBroker", slot), QStringLiteral("< Set Broker >"));
}
TextKey LBroker(int slot) {
    return inSettings(slotted("LBroker", slot));
}
TextKey FRT() {
    return inSettings("FRT");
}
TextKey RBRT() {
    return inSettings("RBRT");
}
TextKey NewLinks() {
    return inSettings("NewLinks");
}
NumberKey TabLoc() {
    return inSettings("TabLoc", 0);
}
TextKey TabName(int tab) {
    return inSettings(slotted("TabName", tab), QString::number(tab + 1));
}
FlagKey AutoRefresh(int tab) {
    return inSettings(slotted("AutoRefresh", tab), false);
}
TextKey DefaultWeb(int tab) {
    return inSettings(slotted("DefaultWeb", tab));
}
TextKey NAV(int entry) {
    return inSettings(slotted("NAV", entry));
}
FlagKey ActiveEdge() {
    return inSettings("ActiveEdge", false);
}
TextKey AEMode() {
    return inSettings("AEMode", QStringLiteral("Auto"));
}
TextKey Calculator() {
    return inSettings("Calculator");
}
FlagKey RestoreSession() {
    return inSettings("RestoreSession", false);
}

QList<SettingKey> customLinkKeys(int slot) {
    return {Custom(slot), CustomT(slot), CustomF(slot), CustomB(slot),
            Broker(slot), EWin(slot),    ExeLink(slot)};
}

QList<SettingKey> settingsKeys() {
    QList<SettingKey> keys = {First(),       LastUpd(),    LastUpdated(), TickerList(),
                              MinPortSize(), PortLabels(), FontSize(),    FontBold(),
                              TickDate(),    FRT(),        RBRT(),        NewLinks(),
                              TabLoc(),      ActiveEdge(), AEMode(),      Calculator(),
                              RestoreSession()};
    for (int portfolio = 1; portfolio <= 10; ++portfolio)
        keys << PortName(portfolio) << Stocks(portfolio);
    for (int slot = FirstCustomSlot; slot <= LastCustomSlot; ++slot)
        keys << customLinkKeys(slot);
    for (int slot : {87, 90})
        keys << TBroker(slot) << LBroker(slot);
    for (int tab = 0; tab <= 4; ++tab)
        keys << TabName(tab) << AutoRefresh(tab) << DefaultWeb(tab);
    for (int entry = 1; entry <= 40; ++entry)
        keys << NAV(entry);
    return keys;
}

NumberKey WindowTop(const QString &window) {
    return {window, "Top", 50};
}
NumberKey WindowLeft(const QString &window) {
    return {window, "Left", 50};
}
NumberKey WindowHeight(const QString &window) {
    return {window, "Height", 8500};
}
NumberKey WindowWidth(const QString &window) {
    return {window, "Width", 10000};
}
NumberKey WindowMaximized(const QString &window) {
    return {window, "Maximized", 0};
}

} // namespace Setting
