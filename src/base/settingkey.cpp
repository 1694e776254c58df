#include "base/settingkey.h"

namespace Setting {

namespace {
SettingKey inSettings(const QString &name, const QString &defaultValue = QString()) {
    return {SettingsSection, name, defaultValue};
}
QString slotted(const char *word, int slot) {
    return QString::fromLatin1(word) + QString::number(slot);
}
} // namespace

SettingKey First() {
    return inSettings("First");
}
SettingKey LastUpd() {
    return inSettings("LastUpd");
}
SettingKey LastUpdated() {
    return inSettings("LastUpdated");
}
SettingKey TickerList() {
    return inSettings("TickerList", "1");
}
SettingKey MinPortSize() {
    return inSettings("MinPortSize", "4");
}
SettingKey PortLabels() {
    return inSettings("PortLabels", "True");
}
SettingKey PortName(int portfolio) {
    return inSettings(slotted("PortName", portfolio), "Portfolio #" + QString::number(portfolio));
}
SettingKey Stocks(int portfolio) {
    return inSettings(slotted("Stocks", portfolio));
}
SettingKey FontSize() {
    return inSettings("FontSize", "8");
}
SettingKey FontBold() {
    return inSettings("FontBold", "False");
}
SettingKey TickDate() {
    return inSettings("TickDate", "0");
}
SettingKey Custom(int slot) {
    return inSettings(slotted("Custom", slot));
}
SettingKey CustomT(int slot) {
    return inSettings(slotted("CustomT", slot), "< Custom >");
}
SettingKey CustomF(int slot) {
    return inSettings(slotted("CustomF", slot), "0");
}
SettingKey CustomB(int slot) {
    return inSettings(slotted("CustomB", slot), "0");
}
SettingKey Broker(int slot) {
    return inSettings(slotted("Broker", slot), "0");
}
SettingKey EWin(int slot) {
    return inSettings(slotted("EWin", slot), "0");
}
SettingKey ExeLink(int slot) {
    return inSettings(slotted("ExeLink", slot), "0");
}
SettingKey TBroker(int slot) {
    return inSettings(slotted("TBroker", slot), "< Set Broker >");
}
SettingKey LBroker(int slot) {
    return inSettings(slotted("LBroker", slot));
}
SettingKey FRT() {
    return inSettings("FRT");
}
SettingKey RBRT() {
    return inSettings("RBRT");
}
SettingKey NewLinks() {
    return inSettings("NewLinks");
}
SettingKey TabLoc() {
    return inSettings("TabLoc", "0");
}
SettingKey TabName(int tab) {
    return inSettings(slotted("TabName", tab), QString::number(tab + 1));
}
SettingKey AutoRefresh(int tab) {
    return inSettings(slotted("AutoRefresh", tab), "False");
}
SettingKey DefaultWeb(int tab) {
    return inSettings(slotted("DefaultWeb", tab));
}
SettingKey NAV(int entry) {
    return inSettings(slotted("NAV", entry));
}
SettingKey ActiveEdge() {
    return inSettings("ActiveEdge", "False");
}
SettingKey AEMode() {
    return inSettings("AEMode", "Auto");
}
SettingKey Calculator() {
    return inSettings("Calculator");
}

SettingKey WindowTop(const QString &window) {
    return {window, "Top", "50"};
}
SettingKey WindowLeft(const QString &window) {
    return {window, "Left", "50"};
}
SettingKey WindowHeight(const QString &window) {
    return {window, "Height", "8500"};
}
SettingKey WindowWidth(const QString &window) {
    return {window, "Width", "10000"};
}

} // namespace Setting
