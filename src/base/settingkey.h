#pragma once

#include <QString>

/// One key of the settings store: its section, its name (with any slot number appended) and
/// the default every reader passes.
struct SettingKey {
    QString section;
    QString name;
    QString defaultValue;
};

/// The registry of every key the program stores. Code reads and writes through these, so a key
/// and its default are spelt in one place only.
namespace Setting {

inline constexpr const char *Application = "Tallyglass";
inline constexpr const char *SettingsSection = "Settings";

SettingKey First();
SettingKey LastUpd();
SettingKey LastUpdated();
SettingKey TickerList();
SettingKey MinPortSize();
SettingKey PortLabels();
SettingKey PortName(int portfolio);
SettingKey Stocks(int portfolio);
SettingKey FontSize();
SettingKey FontBold();
SettingKey TickDate();
SettingKey Custom(int slot);
SettingKey CustomT(int slot);
SettingKey CustomF(int slot);
SettingKey CustomB(int slot);
SettingKey Broker(int slot);
SettingKey EWin(int slot);
SettingKey ExeLink(int slot);
SettingKey TBroker(int slot);
SettingKey LBroker(int slot);
SettingKey FRT();
SettingKey RBRT();
SettingKey NewLinks();
SettingKey TabLoc();
SettingKey TabName(int tab);
SettingKey AutoRefresh(int tab);
SettingKey DefaultWeb(int tab);
SettingKey NAV(int entry);
SettingKey ActiveEdge();
SettingKey AEMode();
/// Calculator program to run for the "Calculator" link; empty means the first usual one found.
SettingKey Calculator();

/// Window position keys, in the section named after the window ("frmMain", "frmWiz").
SettingKey WindowTop(const QString &window);
SettingKey WindowLeft(const QString &window);
SettingKey WindowHeight(const QString &window);
SettingKey WindowWidth(const QString &window);

} // namespace Setting
