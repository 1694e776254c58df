/*
 * Runs the real program on a private X display and session bus and checks, as an AT-SPI client,
 * that its frame carries the expected title and that two links in it can be pressed. Setup is a
 * chain: the display number and the bus address that the helper processes print go into the
 * environment of what starts after them, and the registry is woken before the program. Lookups of
 * children, role and name share one blocking call on the accessibility bus. Cleanup stops the
 * processes in the opposite order to their start.
 */
#include "fixtureserver.h"
#include "uitestmain.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

namespace {
// Limit in milliseconds for each wait on a helper's output and for the program's frame to turn up.
constexpr int StartMs = 60000;

/// An object of the screen readers' bus: its application's bus name and its path.
struct AtSpiObject {
    QString service;
    QDBusObjectPath path;
};
using AtSpiObjects = QList<AtSpiObject>;

/// An action as the bus describes it.
struct AtSpiAction {
    QString name;
    QString description;
    QString keys;
};
using AtSpiActions = QList<AtSpiAction>;

// The field order gives the D-Bus signature (so), a string and an object path; the reading
// operator below must keep the same order.
QDBusArgument &operator<<(QDBusArgument &out, const AtSpiObject &object) {
    out.beginStructure();
    out << object.service << object.path;
    out.endStructure();
    return out;
}
const QDBusArgument &operator>>(const QDBusArgument &in, AtSpiObject &object) {
    in.beginStructure();
    in >> object.service >> object.path;
    in.endStructure();
    return in;
}
// Three strings, signature (sss), again in the same order for writing and reading.
QDBusArgument &operator<<(QDBusArgument &out, const AtSpiAction &action) {
    out.beginStructure();
    out << action.name << action.description << action.keys;
    out.endStructure();
    return out;
}
const QDBusArgument &operator>>(const QDBusArgument &in, AtSpiAction &action) {
    in.beginStructure();
    in >> action.name >> action.description >> action.keys;
    in.endStructure();
    return in;
}
} // namespace

Q_DECLARE_METATYPE(AtSpiObject)
Q_DECLARE_METATYPE(AtSpiActions)

/// The real program under an X server of its own and a session bus with the screen readers'
/// registry, read as a screen reader reads it: over AT-SPI.
class tst_AtSpiTree : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void frameNamedByTheTitleHoldsPressableLinks();

private:
    /// Starts `program` and reads the first line it writes.
    static QString firstLine(QProcess &process, const QString &program, const QStringList &args,
                             const QProcessEnvironment &environment);
    QVariant call(const AtSpiObject &object, const QString &interface, const QString &method,
                  const QVariantList &arguments = {}) const;
    AtSpiObjects children(const AtSpiObject &object) const;
    QString roleName(const AtSpiObject &object) const;
    QString name(const AtSpiObject &object) const;
    /// The program's frame, once the program has shown it.
    AtSpiObject frame() const;

    FixtureServer server_;
    // Serves as XDG_RUNTIME_DIR for the child processes, so what they put there stays apart from
    // the user's own session.
    QTemporaryDir runtime_;
    QProcess display_;
    QProcess sessionBus_;
    QProcess program_;
    // Set late in initTestCase, once the accessibility bus address is known; call() needs it, so
    // no lookup can come earlier.
    std::unique_ptr<QDBusConnection> screenReaders_;
};

QString tst_AtSpiTree::firstLine(QProcess &process, const QString &program,
                                 const QStringList &args, const QProcessEnvironment &environment) {
    process.setProcessEnvironment(environment);
    process.start(program, args);
    if (!process.waitForStarted())
        return QString();
    // Output can arrive in pieces, so the loop goes on until a whole line is buffered. A process
    // that exits or stays silent ends the wait and gives an empty string, which the callers report
    // as a failed start.
    while (!process.canReadLine())
        if (!process.waitForReadyRead(StartMs))
            return QString();
    // Trimming drops the newline: "99\n" becomes "99", from which the caller builds the display
    // name ":99".
    return QString::fromLocal8Bit(process.readLine()).trimmed();
}

void tst_AtSpiTree::initTestCase() {
    // QtDBus can only marshal these structures and lists after registration, so this comes before
    // the first call on the bus.
    qDBusRegisterMetaType<AtSpiObject>();
    qDBusRegisterMetaType<AtSpiObjects>();
    qDBusRegisterMetaType<AtSpiAction>();
    qDBusRegisterMetaType<AtSpiActions>();
    QVERIFY(server_.start());
    server_.setPage("/q", "<html><body>Indices</body></html>");
    server_.setPage("/thankyou.html", "<html><body>Thanks</body></html>");
    TestSupport::writeSitesJson(TestSupport::outsideSitesOn(server_.base()));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime_.path());
    // The X server names the display it found free.
    const QString display =
        firstLine(display_, "Xvfb", {"-displayfd", "1", "-screen", "0", "1600x1200x24"},
                  environment);
    QVERIFY2(!display.isEmpty(), "Xvfb did not start");
    environment.insert("DISPLAY", ":" + display);
    const QString sessionAddress = firstLine(
        sessionBus_, "dbus-daemon", {"--session", "--nofork", "--print-address=1"}, environment);
    QVERIFY2(!sessionAddress.isEmpty(), "dbus-daemon did not start");

    QDBusConnection session = QDBusConnection::connectToBus(sessionAddress, "tallyglass-session");
    QVERIFY(session.isConnected());
    // The session bus only hands out an address here. The accessible objects live on a second bus,
    // which needs the connection of its own made below.
    const QDBusReply<QString> busAddress = session.call(QDBusMessage::createMethodCall(
        "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
    QVERIFY2(busAddress.isValid(), qPrintable(busAddress.error().message()));
    screenReaders_ = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(busAddress.value(), "tallyglass-atspi"));
    QVERIFY(screenReaders_->isConnected());
    // The registry comes up before the program, which then registers with it.
    children({"org.a11y.atspi.Registry", QDBusObjectPath("/org/a11y/atspi/accessible/root")});

    // Only the program gets this variable, because the address is not known until the bus daemon
    // has printed it.
    environment.insert("DBUS_SESSION_BUS_ADDRESS", sessionAddress);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    // Qt otherwise builds its accessibility bridge only when the desktop reports assistive
    // technology in use, which this bare session does not.
    environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    environment.insert("TALLYGLASS_HOME", qEnvironmentVariable("TALLYGLASS_HOME"));
    program_.setProcessEnvironment(environment);
    program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program_.start(PROGRAM, QStringList());
    QVERIFY(program_.waitForStarted());
}

void tst_AtSpiTree::cleanupTestCase() {
    // The program goes first, while its bus and display still exist, and the display goes last.
    for (QProcess *process : {&program_, &sessionBus_, &display_}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        // Ten seconds to quit politely, then a kill; the wait after it collects the killed
        // process.
        if (!process->waitForFinished(10000))
            process->kill();
        process->waitForFinished();
    }
}

// Blocks for up to five seconds and hands back only the first argument of the reply. With no
// arguments, value(0) gives an invalid QVariant instead of failing.
QVariant tst_AtSpiTree::call(const AtSpiObject &object, const QString &interface,
                             const QString &method, const QVariantList &arguments) const {
    QDBusMessage message =
        QDBusMessage::createMethodCall(object.service, object.path.path(), interface, method);
    message.setArguments(arguments);
    const QDBusMessage reply = screenReaders_->call(message, QDBus::Block, 5000);
    return reply.arguments().value(0);
}

AtSpiObjects tst_AtSpiTree::children(const AtSpiObject &object) const {
    AtSpiObjects found;
    const QVariant reply = call(object, "org.a11y.atspi.Accessible", "GetChildren");
    // An array of structures arrives as an undecoded QDBusArgument. Any other reply, such as an
    // error, leaves the list empty, so an object that cannot answer reads as one without children.
    if (reply.canConvert<QDBusArgument>())
        reply.value<QDBusArgument>() >> found;
    return found;
}

QString tst_AtSpiTree::roleName(const AtSpiObject &object) const {
    return call(object, "org.a11y.atspi.Accessible", "GetRoleName").toString();
}

QString tst_AtSpiTree::name(const AtSpiObject &object) const {
    // The name is a property, not a method, so it is read through the standard Properties
    // interface, whose reply wraps the value in a variant that has to be opened first.
    const QVariant reply = call(object, "org.freedesktop.DBus.Properties", "Get",
                                {"org.a11y.atspi.Accessible", "Name"});
    return reply.value<QDBusVariant>().variant().toString();
}

AtSpiObject tst_AtSpiTree::frame() const {
    // The registry's root has the running applications as children, and their children are the
    // top-level windows. With no match the result has an empty service, which the test uses as its
    // sign to keep waiting.
    const AtSpiObject registry{"org.a11y.atspi.Registry",
                               QDBusObjectPath("/org/a11y/atspi/accessible/root")};
    for (const AtSpiObject &application : children(registry))
        for (const AtSpiObject &window : children(application))
            if (roleName(window) == "frame" && name(window).startsWith("Ferncastle"))
                return window;
    return {};
}

void tst_AtSpiTree::frameNamedByTheTitleHoldsPressableLinks() {
    // The program registers with the bus some time after it starts, so the whole search is
    // repeated until it succeeds.
    QTRY_VERIFY_WITH_TIMEOUT(!frame().service.isEmpty(), StartMs);
    QVERIFY2(name(frame()).startsWith("Ferncastle v2.0"), qPrintable(name(frame())));
    // Every link under the frame, breadth first; the web pages' own trees are not walked.
    QHash<QString, AtSpiObject> links;
    AtSpiObjects pending = {frame()};
    while (!pending.isEmpty()) {
        const AtSpiObject node = pending.takeFirst();
        const QString role = roleName(node);
        // Links are leaves of this walk and are keyed by name, so a later link of the same name
        // replaces an earlier one.
        if (role == "link")
            links.insert(name(node), node);
        else if (role != "document web")
            pending << children(node);
    }
    for (const char *caption : {"Y!", "Search"}) {
        QVERIFY2(links.contains(caption), caption);
        AtSpiActions actions;
        // The reply is decoded through the AtSpiAction operators; on failure the names found are
        // printed.
        call(links.value(caption), "org.a11y.atspi.Action", "GetActions")
                .value<QDBusArgument>() >>
            actions;
        QStringList names;
        for (const AtSpiAction &action : std::as_const(actions))
            names << action.name;
        QVERIFY2(names.contains("Press"), qPrintable(names.join(", ")));
    }
}

TALLYGLASS_UI_TEST_MAIN(tst_AtSpiTree)
#include "tst_atspitree.moc"
