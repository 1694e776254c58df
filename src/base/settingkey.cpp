#include "base/settingkey.h"

namespace Setting {

TextKey First() {
    return inSettings("First");
}
TextKey LastUpd() {
    return inSettings("LastUpd");
}
TextKey LastUpdated() {
    return inSettings("LastUpdated");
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
FlagKey ActiveEdge() {
    return inSettings("ActiveEdge", false);
}
TextKey AEMode() {
    return inSettings("AEMode", QStringLiteral("Auto"));
}
TextKey Calculator() {
    return inSettings("Calculator");
}

QList<SettingKey> customLinkKeys(int slot) {
    return {Custom(slot), CustomT(slot), CustomF(slot), CustomB(slot),
            Broker(slot), EWin(slot),    ExeLink(slot)};
}

QList<SettingKey> baseSettingsKeys() {
    QList<SettingKey> keys = {First(),    LastUpd(),    LastUpdated(), FRT(),       RBRT(),
                              NewLinks(), ActiveEdge(), AEMode(),      Calculator()};
    for (int slot = FirstCustomSlot; slot <= LastCustomSlot; ++slot)
        keys << customLinkKeys(slot);
    for (int slot : {87, 90})
        keys << TBroker(slot) << LBroker(slot);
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
