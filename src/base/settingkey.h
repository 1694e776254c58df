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

/// Keys of the program's settings. Code reads and writes through them, so a key and its default
/// are spelt in one place only. A feature keeps its own keys beside it (portfolio/portfoliokeys.h,
/// web/webkeys.h, colours/colourkeys.h); the ones here are read or written by parts that cannot
/// include each other (the link panel, the broker menus, Active Edges and the stock list, the
/// settings transfer) or by the window itself. The settings transfer's registry
/// (tools/settingregistry.h) lists them all.
namespace Setting {

inline constexpr const char *Application = "Tallyglass";
inline constexpr const char *SettingsSection = "Settings";

/// A key of section "Settings".
template <typename Value>
TypedSettingKey<Value> inSettings(const QString &name, const Value &defaultValue) {
    return {SettingsSection, name, defaultValue};
}
inline TextKey inSettings(const QString &name) {
    return inSettings(name, QString());
}
/// `word` followed by the slot number, as slotted keys are named.
inline QString slotted(const char *word, int slot) {
    return QString::fromLatin1(word) + QString::number(slot);
}

TextKey First();
TextKey LastUpd();
TextKey LastUpdated();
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
FlagKey ActiveEdge();
TextKey AEMode();
/// Calculator program to run for the "Calculator" link; empty means the first usual one found.
TextKey Calculator();

/// The custom link slots as their keys number them.
inline constexpr int FirstCustomSlot = 101;
inline constexpr int LastCustomSlot = 170;
/// The seven keys of custom link `slot`: "Custom", "CustomT", "CustomF", "CustomB", "Broker",
/// "EWin" and "ExeLink" followed by the slot number.
QList<SettingKey> customLinkKeys(int slot);

/// The keys of section "Settings" declared here, each slot of the slotted ones (link slot 87, 90
/// and 101..170).
QList<SettingKey> baseSettingsKeys();

/// Window position keys, in twips, in the section named after the window ("frmMain", "frmWiz").
NumberKey WindowTop(const QString &window);
NumberKey WindowLeft(const QString &window);
NumberKey WindowHeight(const QString &window);
NumberKey WindowWidth(const QString &window);
/// 1 when the window was maximised as it closed, so it opens maximised again.
NumberKey WindowMaximized(const QString &window);

} // namespace Setting
