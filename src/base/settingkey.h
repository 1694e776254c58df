#pragma once

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QString>

/// Where a setting is stored (its section and its name, with any slot number appended) and its
/// default in stored form: the text a raw read of the key gives when it is missing.
struct SettingKey {
    QString section;
    QString name;
    QString defaultText;

    /// "Section/Name": how the store names the key, in SettingsStore::changed too.
    QString path() const { return pathOf(section, name); }
    static QString pathOf(const QString &section, const QString &name) {
        return section + '/' + name;
    }
};

/// The stored forms of values: flags as the words True and False, numbers as decimal text, dates
/// as short ISO text (2024-05-17).
namespace SettingText {
inline QString of(const QString &text) {
    return text;
}
inline QString of(bool flag) {
    return flag ? QStringLiteral("True") : QStringLiteral("False");
}
inline QString of(int number) {
    return QString::number(number);
}
inline QString of(QDate date) {
    return date.toString(Qt::ISODate);
}
/// The date a stored text names; invalid for any other text.
inline QDate toDate(const QString &text) {
    return QDate::fromString(text.trimmed(), Qt::ISODate);
}
} // namespace SettingText

/// A setting of one value type, with its default declared once in that type. The store has one
/// getter and one setter per type, so a key is never read or written as another.
template <typename Value> struct TypedSettingKey : SettingKey {
    TypedSettingKey() = default;
    TypedSettingKey(const QString &section, const QString &name, const Value &value)
        : SettingKey{section, name, SettingText::of(value)}
        , defaultValue(value) {}

    Value defaultValue{};
};

using TextKey = TypedSettingKey<QString>;
using FlagKey = TypedSettingKey<bool>;
using NumberKey = TypedSettingKey<int>;

Q_DECLARE_METATYPE(SettingKey)
Q_DECLARE_METATYPE(TextKey)
Q_DECLARE_METATYPE(FlagKey)
Q_DECLARE_METATYPE(NumberKey)

/// The registry of every key the program stores. Code reads and writes through these, so a key
/// and its default are spelt in one place only.
namespace Setting {

inline constexpr const char *Application = "Tallyglass";
inline constexpr const char *SettingsSection = "Settings";

TextKey First();
TextKey LastUpd();
TextKey LastUpdated();
NumberKey TickerList();
NumberKey MinPortSize();
FlagKey PortLabels();
TextKey PortName(int portfolio);
TextKey Stocks(int portfolio);
NumberKey FontSize();
FlagKey FontBold();
/// 1 stamps new tickers with a dated note; any other number does not.
NumberKey TickDate();
/// The folder the last portfolio file was imported from or exported to.
TextKey PortFileFolder();
TextKey Custom(int slot);
TextKey CustomT(int slot);
NumberKey CustomF(int slot);
NumberKey CustomB(int slot);
NumberKey Broker(int slot);
NumberKey EWin(int slot);
NumberKey ExeLink(int slot);
TextKey TBroker(int slot);
TextKey LBroker(int slot);
TextKey FRT();
TextKey RBRT();
TextKey NewLinks();
NumberKey TabLoc();
TextKey TabName(int tab);
FlagKey AutoRefresh(int tab);
TextKey DefaultWeb(int tab);
TextKey NAV(int entry);
FlagKey ActiveEdge();
TextKey AEMode();
/// Calculator program to run for the "Calculator" link; empty means the first usual one found.
TextKey Calculator();
/// Every start reopens the pages and Watch Wizards of the last run, without asking.
FlagKey RestoreSession();

/// The custom link slots as their keys number them.
inline constexpr int FirstCustomSlot = 101;
inline constexpr int LastCustomSlot = 170;
/// The seven keys of custom link `slot`: "Custom", "CustomT", "CustomF", "CustomB", "Broker",
/// "EWin" and "ExeLink" followed by the slot number.
QList<SettingKey> customLinkKeys(int slot);

/// Every key of section "Settings" the program stores, each slot of the slotted ones (portfolio
/// 1..10, link slot 87, 90 and 101..170, tab 0..4, history entry 1..40).
QList<SettingKey> settingsKeys();

/// Window position keys, in twips, in the section named after the window ("frmMain", "frmWiz").
NumberKey WindowTop(const QString &window);
NumberKey WindowLeft(const QString &window);
NumberKey WindowHeight(const QString &window);
NumberKey WindowWidth(const QString &window);
/// 1 when the window was maximised as it closed, so it opens maximised again.
NumberKey WindowMaximized(const QString &window);

} // namespace Setting
