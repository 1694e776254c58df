#include "web/sessionstate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace {
QJsonObject pageObject(const PageSession &page) {
    return {{"address", page.address}, {"front", page.front}};
}

QJsonObject wizardObject(const WizardSession &wizard) {
    return {{"address", wizard.address}, {"caption", wizard.caption},
            {"seconds", wizard.seconds}, {"left", wizard.place.x()},
            {"top", wizard.place.y()},   {"width", wizard.place.width()},
            {"height", wizard.place.height()}};
}

/// Reads the members of one object, remembering the first that is missing or of another type.
class Members {
public:
    Members(const QJsonValue &value, const QString &name, QString &fault)
        : object_(value.toObject())
        , name_(name)
        , fault_(fault) {
        if (!value.isObject())
            failed(name + " is no object");
    }
    QString text(const char *member) {
        const QJsonValue value = object_.value(QLatin1String(member));
        if (!value.isString())
            failed(name_ + "." + member + " is no text");
        return value.toString();
    }
    bool flag(const char *member) {
        const QJsonValue value = object_.value(QLatin1String(member));
        if (!value.isBool())
            failed(name_ + "." + member + " is no flag");
        return value.toBool();
    }
    int number(const char *member) {
        const QJsonValue value = object_.value(QLatin1String(member));
        const double number = value.toDouble();
        // Whole numbers a window or a timer can take.
        if (!value.isDouble() || !(qAbs(number) <= 1e9) || number != std::trunc(number))
            failed(name_ + "." + member + " is no whole number");
        return value.toInt();
    }

private:
    void failed(const QString &why) {
        if (fault_.isEmpty())
            fault_ = why;
    }

    QJsonObject object_;
    QString name_;
    QString &fault_;
};

PageSession readPage(const QJsonValue &value, const QString &name, QString &fault) {
    Members members(value, name, fault);
    PageSession page;
    page.address = members.text("address");
    page.front = members.flag("front");
    return page;
}

WizardSession readWizard(const QJsonValue &value, const QString &name, QString &fault) {
    Members members(value, name, fault);
    WizardSession wizard;
    wizard.address = members.text("address");
    wizard.caption = members.text("caption");
    wizard.seconds = members.number("seconds");
    const int left = members.number("left");
    const int top = members.number("top");
    wizard.place = QRect(left, top, members.number("width"), members.number("height"));
    if (fault.isEmpty() && wizard.seconds < 0)
        fault = name + " has a negative interval";
    if (fault.isEmpty() && wizard.place.isEmpty())
        fault = name + " has no size";
    return wizard;
}
} // namespace

QByteArray SessionState::toJson() const {
    QJsonArray tabArray;
    for (const PageSession &tab : tabs)
        tabArray.append(pageObject(tab));
    QJsonArray wizardArray;
    for (const WizardSession &wizard : wizards)
        wizardArray.append(wizardObject(wizard));
    const QJsonObject root{{"ended", ended},
                           {"tabs", tabArray},
                           {"broker", pageObject(broker)},
                           {"wizards", wizardArray}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<SessionState> SessionState::fromJson(const QByteArray &json, QString *reason) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    QString fault;
    if (error.error != QJsonParseError::NoError)
        fault = error.errorString() + " at " + QString::number(error.offset);
    else if (!document.isObject())
        fault = "no JSON object";
    const QJsonObject root = document.object();
    SessionState state;
    if (fault.isEmpty()) {
        const QJsonValue ended = root.value("ended");
        if (!ended.isBool())
            fault = "ended is no flag";
        state.ended = ended.toBool();
        const QJsonArray tabs = root.value("tabs").toArray();
        if (fault.isEmpty() && (!root.value("tabs").isArray() || tabs.size() != TabCount))
            fault = "not five tabs";
        for (int tab = 0; fault.isEmpty() && tab < TabCount; ++tab)
            state.tabs[tab] = readPage(tabs.at(tab), "tab " + QString::number(tab), fault);
        if (fault.isEmpty())
            state.broker = readPage(root.value("broker"), "broker", fault);
        if (fault.isEmpty() && !root.value("wizards").isArray())
            fault = "wizards is no list";
        const QJsonArray wizards = root.value("wizards").toArray();
        for (qsizetype at = 0; fault.isEmpty() && at < wizards.size(); ++at)
            state.wizards << readWizard(wizards.at(at), "wizard " + QString::number(at), fault);
    }
    if (reason)
        *reason = fault;
    if (!fault.isEmpty())
        return std::nullopt;
    return state;
}
