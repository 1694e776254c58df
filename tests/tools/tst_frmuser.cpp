#include "scriptedprompts.h"
#include "setupcontrols.h"
#include "testfiles.h"
#include "uitestmain.h"
#include "whenopen.h"

#include "base/apppaths.h"
#include "base/clicklabel.h"
#include "base/recordfile.h"
#include "base/settingsstore.h"
#include "colours/colourkeys.h"
#include "colours/frmcolor.h"
#include "portfolio/portfoliocontroller.h"
#include "portfolio/portfoliokeys.h"
#include "portfolio/tickernotes.h"
#include "tools/frmuser.h"
#include "tools/settingstransfer.h"
#include "web/activeedges.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStringEncoder>
#include <QTimer>
#include <memory>

namespace {
using Pairs = QList<QPair<QString, QString>>;
using Values = QMap<QString, QString>;
using Icon = PromptService::Icon;

const QString Restored = "Your settings have been restored.  Please restart the browser to "
                         "initialize your settings.";

const QString Kept = "The rest of your settings have been restored.  Please restart the browser "
                     "to initialize your settings.";

// The file's settings as UTF-16 with its byte-order mark, as an editor saves it.
QByteArray utf16(const QString &text, QStringConverter::Encoding encoding) {
    return QStringEncoder(encoding, QStringConverter::Flag::WriteBom).encode(text);
}

// Each key by "section/key" as the store holds it, or "(none)".
Values storedValues(const QStringList &keys) {
    Values values;
    for (const QString &key : keys)
        values.insert(key, settings().read(key.section('/', 0, 0), key.section('/', 1), "(none)"));
    return values;
}

QString exportPath() {
    return AppPaths::programFile(SettingsTransfer::FileName);
}

// Sections "Settings" and "Colors" as the store holds them, the key left out.
Pairs bothSectionsWithout(const QStringList &left) {
    Pairs pairs;
    for (const QString &section : SettingsTransfer::sections())
        for (const auto &pair : settings().readSection(section))
            if (!left.contains(pair.first))
                pairs.append({section + '/' + pair.first, pair.second});
    return pairs;
}
} // namespace

/// Browser Setup as the user works it: what it shows, what its closing stores, the notes purge,
/// the settings export and import with their messages, and the requests it leaves its opener.
class TestFrmUser : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void showsEveryControlWithItsText();
    void loadShowsTheCurrentValues_data();
    void loadShowsTheCurrentValues();
    void rowsBoxKeepsItsLeadingNumber_data();
    void rowsBoxKeepsItsLeadingNumber();
    void everyWayOfClosingStoresTheValues_data();
    void everyWayOfClosingStoresTheValues();
    void clearStockNotesAsksFirst_data();
    void clearStockNotesAsksFirst();
    void enterInThePurgeQuestionKeepsTheNotes();
    void exportWritesTheFileAndSaysWhere();
    void exportThatCannotBeWrittenSaysSo();
    void importWithoutAFileSaysSo();
    void exportHoldsTheDialogsFields();
    void exportThenImportKeepsEverySetting();
    void importMessages_data();
    void importMessages();
    void importOfAFileWithoutSettingsSaysWhich_data();
    void importOfAFileWithoutSettingsSaysWhich();
    void importAsksBeforeBringingInPrograms_data();
    void importAsksBeforeBringingInPrograms();
    void requestsCloseTheDialog_data();
    void requestsCloseTheDialog();
    void changeColorsOpensColorSettings();
    void activeEdgesSwitch();
    void reopenLastPagesBox_data();
    void reopenLastPagesBox();
    void collectingAMultiLinkLocksTheSettingsButtons();
    void requestLinksAreAnnouncedAsLinks_data();
    void requestLinksAreAnnouncedAsLinks();

private:
    void open(bool linksLocked = false);
    void type(const QString &text);
    template <typename T> T *control(const QString &name) const {
        return TestSupport::named<T>(dialog.get(), name);
    }
    QPushButton *cmdOK(int index) const { return SetupControls::cmdOK(dialog.get(), index); }
    QRadioButton *optAEMode(int index) const {
        return control<QRadioButton>(QString("optAEMode%1").arg(index));
    }

    std::unique_ptr<QWidget> window;
    QWidget *fraRight = nullptr;
    QWidget *fraLeft = nullptr;
    ActiveEdges *edges = nullptr;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<frmUser> dialog;
};

void TestFrmUser::init() {
    TestSupport::freshHome();
    window = std::make_unique<QWidget>();
    fraRight = new QWidget(window.get());
    fraLeft = new QWidget(window.get());
    edges = new ActiveEdges({fraRight}, {fraLeft}, window.get());
    window->show();
    prompts = std::make_unique<ScriptedPrompts>();
}

void TestFrmUser::cleanup() {
    dialog.reset();
    window.reset();
    prompts.reset();
}

void TestFrmUser::open(bool linksLocked) {
    dialog = std::make_unique<frmUser>(*edges, linksLocked, window.get());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
}

void TestFrmUser::type(const QString &text) {
    control<QLineEdit>("txtMinPort")->setFocus();
    control<QLineEdit>("txtMinPort")->selectAll();
    QTest::keyClicks(control<QLineEdit>("txtMinPort"), text);
}

void TestFrmUser::showsEveryControlWithItsText() {
    open();
    QCOMPARE(dialog->windowTitle(), QString("Browser Setup"));
    QCOMPARE(control<QCheckBox>("chkActive")->text(), QString("Active Edges"));
    QCOMPARE(optAEMode(0)->text(), QString("Auto"));
    QCOMPARE(optAEMode(1)->text(), QString("Click"));
    QCOMPARE(control<QLabel>("Label1")->text(), QString("Minimum Portfolio Size"));
    QCOMPARE(control<QCheckBox>("chkTDS")->text(), QString("Stock Date Stamp"));
    QCOMPARE(SetupControls::commandButtons(dialog.get()).keys(), QList<int>({0, 1, 2, 4, 5, 6}));
    QStringList captions;
    for (const QPushButton *button : SetupControls::commandButtons(dialog.get()))
        captions << button->text();
    QCOMPARE(captions, QStringList({"&OK", "Change &Colors", "&Help", "&Clear Stock Notes",
                                    "&Export Settings", "&Import Settings"}));
    QCOMPARE(control<ClickLabel>("Label5")->text(),
             QString("Click here to report any problems, concerns, suggestions or invalid links."));
    QCOMPARE(control<ClickLabel>("Label6")->text(),
             QString("Click here to tell others about this browser"));
    QCOMPARE(control<QLabel>("Label2")->text(),
             QString("All data displayed originates from the respective website.  You are "
                     "responsible for any investment decisions you make based on web pages viewed "
                     "with this program.  All data is the property of the respective website and "
                     "shall not be used outside of the limits imposed by that web sites policies. "
                     "If you find a link or feature that no-longer works, please let us know so "
                     "that it can be fixed or replaced."));
    // Every caption shows whole.
    for (const QWidget *control : dialog->findChildren<QWidget *>())
        if (control->isVisible())
            QVERIFY2(control->width() >= control->minimumSizeHint().width(),
                     qPrintable(control->objectName()));
    QVERIFY(cmdOK(0)->isDefault());
    QTRY_COMPARE(QApplication::focusWidget(), control<QCheckBox>("chkActive"));
}

void TestFrmUser::loadShowsTheCurrentValues_data() {
    QTest::addColumn<QString>("tickDate");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("activeEdge");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("stamp");
    QTest::addColumn<int>("option");
    QTest::newRow("Defaults") << "" << 4 << false << "Auto" << false << 0;
    QTest::newRow("Changed") << "1" << 12 << true << "Click" << true << 1;
    QTest::newRow("ModeOtherThanAuto") << "0" << 1 << false << "auto" << false << 1;
    QTest::newRow("StampOnlyForOne") << "2" << 20 << false << "Auto" << false << 0;
}

void TestFrmUser::loadShowsTheCurrentValues() {
    QFETCH(QString, tickDate);
    QFETCH(int, rows);
    QFETCH(bool, activeEdge);
    QFETCH(QString, mode);
    QFETCH(int, option);
    if (!tickDate.isEmpty())
        settings().setText({"Settings", "TickDate", QString()}, tickDate);
    settings().setNumber(Setting::MinPortSize(), rows);
    settings().setFlag(Setting::ActiveEdge(), activeEdge);
    settings().setText(Setting::AEMode(), mode);
    const QString edgesStored = settings().read({"Settings", "ActiveEdge", "unset"});
    open();
    QTEST(control<QCheckBox>("chkTDS")->isChecked(), "stamp");
    QCOMPARE(control<QLineEdit>("txtMinPort")->text(), QString::number(rows));
    QCOMPARE(control<QCheckBox>("chkActive")->isChecked(), activeEdge);
    QVERIFY(optAEMode(option)->isChecked());
    QCOMPARE(dialog->requests().layout || dialog->requests().help, false);
    // Loading switches nothing on.
    QCOMPARE(settings().read({"Settings", "ActiveEdge", "unset"}), edgesStored);
}

void TestFrmUser::rowsBoxKeepsItsLeadingNumber_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("AboveTwenty") << "25"
                                 << "4";
    QTest::newRow("TrailingLetters") << "7x"
                                     << "7";
    QTest::newRow("Letters") << "many"
                             << "4";
    QTest::newRow("Twenty") << "20"
                            << "20";
}

void TestFrmUser::rowsBoxKeepsItsLeadingNumber() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    open();
    type(typed);
    QCOMPARE(control<QLineEdit>("txtMinPort")->text(), typed);
    QTest::keyClick(control<QLineEdit>("txtMinPort"), Qt::Key_Tab);
    QVERIFY(!control<QLineEdit>("txtMinPort")->hasFocus());
    QCOMPARE(control<QLineEdit>("txtMinPort")->text(), shown);
    cmdOK(0)->click();
    QCOMPARE(settings().text({"Settings", "MinPortSize", QString()}), shown);
    QCOMPARE(PortfolioController::minPortSize(), shown.toInt());
}

void TestFrmUser::everyWayOfClosingStoresTheValues_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("OK") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("WindowClosed") << 2;
}

void TestFrmUser::everyWayOfClosingStoresTheValues() {
    QFETCH(int, way);
    settings().setText(Setting::AEMode(), "Auto");
    open();
    control<QCheckBox>("chkTDS")->click();
    optAEMode(1)->click();
    type("12");
    if (way == 0)
        cmdOK(0)->click();
    else if (way == 1)
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
    else
        dialog->close();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(settings().text({"Settings", "TickDate", QString()}), QString("1"));
    QCOMPARE(settings().text({"Settings", "MinPortSize", QString()}), QString("12"));
    QCOMPARE(settings().text({"Settings", "AEMode", QString()}), QString("Click"));
    QVERIFY(TickerNotes::stampsNewTickers());
    QCOMPARE(PortfolioController::minPortSize(), 12);
    QCOMPARE(ActiveEdges::mode(), QString("Click"));
    // Closed with Active Edges off, both panels show.
    QVERIFY(fraRight->isVisibleTo(window.get()) && fraLeft->isVisibleTo(window.get()));
}

void TestFrmUser::clearStockNotesAsksFirst_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TestFrmUser::clearStockNotesAsksFirst() {
    QFETCH(bool, yes);
    RecordFile(TickerNotes::FileName, "SET", "MSFT", "Buy below 20");
    const QString notes = AppPaths::programFile(TickerNotes::FileName);
    const QByteArray before = TestSupport::fileBytes(notes);
    open();
    prompts->answerYesNo(yes);
    cmdOK(4)->click();
    QCOMPARE(prompts->asked().size(), 1);
    const ScriptedPrompts::Asked asked = prompts->asked().first();
    QCOMPARE(asked.kind, ScriptedPrompts::Kind::YesNo);
    QCOMPARE(asked.text, QString("Are you sure you want to delete all of your Ticker Notes ?"));
    QCOMPARE(asked.title, QString("Purge Ticker Notes"));
    QCOMPARE(asked.defaultButton, PromptService::Default::No);
    QCOMPARE(QFile::exists(notes), !yes);
    if (!yes)
        QCOMPARE(TestSupport::fileBytes(notes), before);
    QVERIFY(dialog->isVisible());
}

// The real question box: Enter presses its default button.
void TestFrmUser::enterInThePurgeQuestionKeepsTheNotes() {
    RecordFile(TickerNotes::FileName, "SET", "MSFT", "Buy below 20");
    const QString notes = AppPaths::programFile(TickerNotes::FileName);
    open();
    prompts.reset();
    QString asked;
    TestSupport::whenOpen([&asked] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return false;
        asked = box->text();
        QTest::keyClick(box, Qt::Key_Return);
        return true;
    });
    cmdOK(4)->click();
    QCOMPARE(asked, QString("Are you sure you want to delete all of your Ticker Notes ?"));
    QVERIFY(QFile::exists(notes));
    QVERIFY(dialog->isVisible());
}

void TestFrmUser::exportWritesTheFileAndSaysWhere() {
    settings().setText(Setting::PortName(1), "Tech");
    settings().setNumber(Setting::ColorBack("TL"), 255);
    open();
    cmdOK(5)->click();
    // The dialog's own three fields are stored first, so the file holds them too.
    QCOMPARE(TestSupport::fileBytes(exportPath()),
             QByteArray(">>>>Settings>><<AEMode<<>>Auto<<<<\r\n"
                        ">>>>Settings>><<MinPortSize<<>>4<<<<\r\n"
                        ">>>>Settings>><<PortName1<<>>Tech<<<<\r\n"
                        ">>>>Settings>><<TickDate<<>>0<<<<\r\n"
                        ">>>>Colors>><<bTL<<>>255<<<<\r\n"));
    QCOMPARE(prompts->asked().size(), 1);
    const ScriptedPrompts::Asked asked = prompts->asked().first();
    QCOMPARE(asked.icon, Icon::Information);
    QCOMPARE(asked.title, QString("Ferncastle"));
    QCOMPARE(asked.text,
             "Your Ferncastle Browser settings have been saved to \"" +
                 QDir::toNativeSeparators(AppPaths::programFolder() + "/FCBXport.fcb") +
                 "\".  To load the settings on another computer, copy the \"FCBXport.fcb\" file "
                 "to the the folder on that computer where you have the Ferncastle Browser "
                 "installed, start the browser on that machine and use the Import Settings "
                 "button on the Setup window.");
    QVERIFY(dialog->isVisible());
}

void TestFrmUser::exportThatCannotBeWrittenSaysSo() {
    QVERIFY(QDir(AppPaths::programFolder()).mkdir(SettingsTransfer::FileName));
    open();
    cmdOK(5)->click();
    QCOMPARE(prompts->asked().size(), 1);
    QCOMPARE(prompts->asked().first().icon, Icon::Warning);
    QVERIFY(prompts->asked().first().text.startsWith(
        "Your Ferncastle Browser settings could not be saved to \"" +
        QDir::toNativeSeparators(exportPath()) + "\""));
    QVERIFY(dialog->isVisible());
}

void TestFrmUser::importWithoutAFileSaysSo() {
    open();
    cmdOK(6)->click();
    QCOMPARE(prompts->messages(), QStringList{"No Ferncastle Import file was found."});
    QCOMPARE(prompts->asked().first().icon, Icon::Information);
    QVERIFY(dialog->isVisible());
    QVERIFY(!QFile::exists(exportPath()));
}

void TestFrmUser::exportHoldsTheDialogsFields() {
    settings().setNumber(Setting::MinPortSize(), 4);
    settings().setText(Setting::AEMode(), "Auto");
    open();
    type("9");
    optAEMode(1)->click();
    control<QCheckBox>("chkTDS")->click();
    cmdOK(5)->click();
    const QString file = QString::fromUtf8(TestSupport::fileBytes(exportPath()));
    for (const char *line :
         {">>>>Settings>><<MinPortSize<<>>9<<<<", ">>>>Settings>><<AEMode<<>>Click<<<<",
          ">>>>Settings>><<TickDate<<>>1<<<<"})
        QVERIFY2(file.contains(line), line);
    QVERIFY(dialog->isVisible());
}

void TestFrmUser::exportThenImportKeepsEverySetting() {
    SettingsStore &store = settings();
    store.setText(Setting::PortName(3), "Tech, Growth");
    store.setText(Setting::Stocks(3), "IBM|MSFT|");
    store.setText(Setting::CustomT(101), "Quotes <");
    store.setNumber(Setting::TickDate(), 0);
    store.setNumber(Setting::MinPortSize(), 6);
    store.setText(Setting::AEMode(), "Auto");
    store.setNumber(Setting::ColorFore("TE"), -2147483640);
    store.setNumber(Setting::WindowTop("frmMain"), 1200);
    open();
    cmdOK(5)->click();
    const Pairs before = bothSectionsWithout({});
    // The dialog's own fields, changed before the import, give way to the imported ones.
    type("9");
    optAEMode(1)->click();
    control<QCheckBox>("chkTDS")->click();
    store.setText(Setting::Stocks(3), "changed since");
    cmdOK(6)->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(prompts->messages().last(), Restored);
    QCOMPARE(bothSectionsWithout({}), before);
    QCOMPARE(store.text({"Settings", "MinPortSize", QString()}), QString("6"));
    QCOMPARE(store.text({"Settings", "AEMode", QString()}), QString("Auto"));
    QCOMPARE(store.text({"Settings", "TickDate", QString()}), QString("0"));
    QCOMPARE(store.text({"frmMain", "Top", QString()}), QString("1200"));
    QCOMPARE(control<QLineEdit>("txtMinPort")->text(), QString("6"));
    QVERIFY(optAEMode(0)->isChecked());
    QCOMPARE(PortfolioController::minPortSize(), 6);
    QCOMPARE(ActiveEdges::mode(), QString("Auto"));
}

// Before each import the store holds PortName1 and PortName2; a file's own date stamp holds.
void TestFrmUser::importMessages_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<Values>("stored");
    const QString settingsText = ">>>>Settings>><<PortName1<<>>Tech<<<<\r\n"
                                 ">>>>Settings>><<TickDate<<>>1<<<<\r\n";
    const Values imported = {{"Settings/PortName1", "Tech"}, {"Settings/PortName2", "Old two"}};
    QTest::newRow("Complete") << settingsText.toUtf8() << Restored << int(Icon::Information) << true
                              << imported;
    QTest::newRow("EndsInsideASetting")
        << QByteArray(">>>>Settings>><<PortName1<<>>Tech<<<<\r\n"
                      ">>>>Settings>><<TickDate<<>>1<<<<\r\n>>>>Settings>><<PortName2<<>>Inc")
        << "The Ferncastle Import file ends in the middle of a setting; the settings before it "
           "have been restored.  Please restart the browser to initialize your settings."
        << int(Icon::Warning) << true << imported;
    QTest::newRow("NoSettings")
        << QByteArray("not an export\r\n>>>>frmMain>><<Top<<>>0<<<<\r\n")
        << "The Ferncastle Import file holds no settings to restore.  1 entry of the file was "
           "not used: \"frmMain/Top\" (not a setting of this program)."
        << int(Icon::Warning) << false
        << Values{{"Settings/PortName1", "Old one"}, {"Settings/PortName2", "Old two"}};
    QTest::newRow("Utf16") << utf16(settingsText, QStringConverter::Utf16LE) << Restored
                           << int(Icon::Information) << true << imported;
    QTest::newRow("Utf16BigEndian") << utf16(settingsText, QStringConverter::Utf16BE) << Restored
                                    << int(Icon::Information) << true << imported;
    QTest::newRow("OneLessThanMissing")
        << QByteArray(">>>>Settings>><<PortName2<<>>Growth<<<\r\n" + settingsText.toUtf8())
        << "The setting PortName2 on line 1 is damaged and was not restored.  " + Kept
        << int(Icon::Warning) << true << imported;
    QTest::newRow("UnknownKey")
        << QByteArray(settingsText.toUtf8() + ">>>>Settings>><<PortNme2<<>>Growth<<<<\r\n")
        << "1 entry of the file was not used: \"Settings/PortNme2\" (not a setting of this "
           "program).  " +
               Kept
        << int(Icon::Warning) << true
        << Values{{"Settings/PortName1", "Tech"}, {"Settings/PortNme2", "(none)"}};
    QTest::newRow("MisspeltSectionAndKey")
        << QByteArray(">>>>Setings>><<PortName2<<>>Growth<<<<\r\n" + settingsText.toUtf8() +
                      ">>>>Settings>><<Later<<>>1<<<<\r\n")
        << "2 entries of the file were not used; the first is \"Setings/PortName2\" (not a "
           "setting of this program).  " +
               Kept
        << int(Icon::Warning) << true
        << Values{{"Settings/PortName2", "Old two"},
                  {"Setings/PortName2", "(none)"},
                  {"Settings/Later", "(none)"}};
    QTest::newRow("KeysInOtherCase")
        << QByteArray(">>>>settings>><<portname1<<>>Tech<<<<\r\n>>>>SETTINGS>><<TICKDATE<<>>1<<<<")
        << Restored << int(Icon::Information) << true
        << Values{{"Settings/PortName1", "Tech"}, {"settings/portname1", "(none)"}};
    QTest::newRow("ValueLongerThan64KiB")
        << QByteArray(settingsText.toUtf8() + ">>>>Settings>><<Stocks1<<>>" +
                      QByteArray(64 * 1024 + 1, 'A') + "<<<<\r\n")
        << "1 entry of the file was not used: \"Settings/Stocks1\" (a value longer than 65536 "
           "characters).  " +
               Kept
        << int(Icon::Warning) << true << Values{{"Settings/Stocks1", "IBM|"}};
}

void TestFrmUser::importMessages() {
    QFETCH(QByteArray, file);
    QFETCH(bool, closed);
    QFETCH(Values, stored);
    settings().setText(Setting::PortName(1), "Old one");
    settings().setText(Setting::PortName(2), "Old two");
    settings().setText(Setting::Stocks(1), "IBM|");
    QVERIFY(TestSupport::writeFile(exportPath(), file));
    open();
    cmdOK(6)->click();
    QCOMPARE(prompts->asked().size(), 1);
    QTEST(prompts->asked().first().text, "message");
    QTEST(int(prompts->asked().first().icon), "icon");
    QCOMPARE(!dialog->isVisible(), closed);
    QCOMPARE(storedValues(stored.keys()), stored);
    dialog->close();
    // An import's own date stamp holds and is shown; without one the dialog's is stored.
    QCOMPARE(settings().text({"Settings", "TickDate", QString()}), QString(closed ? "1" : "0"));
    QCOMPARE(TickerNotes::stampsNewTickers(), closed);
}

void TestFrmUser::importOfAFileWithoutSettingsSaysWhich_data() {
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("says");
    QTest::newRow("Folder") << true << QByteArray() << "is a folder, not a file.";
    QTest::newRow("Empty") << false << QByteArray() << "is empty.";
}

void TestFrmUser::importOfAFileWithoutSettingsSaysWhich() {
    QFETCH(bool, folder);
    QFETCH(QByteArray, file);
    QFETCH(QString, says);
    settings().setText(Setting::PortName(1), "Old one");
    if (folder)
        QVERIFY(QDir(AppPaths::programFolder()).mkdir(SettingsTransfer::FileName));
    else
        QVERIFY(TestSupport::writeFile(exportPath(), file));
    open();
    cmdOK(6)->click();
    QCOMPARE(prompts->messages(),
             QStringList{"The Ferncastle Import file \"" + QDir::toNativeSeparators(exportPath()) +
                         "\" " + says});
    QCOMPARE(prompts->asked().first().icon, Icon::Warning);
    QVERIFY(dialog->isVisible());
    QCOMPARE(settings().text(Setting::PortName(1)), QString("Old one"));
}

// A shared file names programs behind innocent links: they come in only when the user keeps
// them, and the question defaults to No.
void TestFrmUser::importAsksBeforeBringingInPrograms_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QString>("question");
    QTest::addColumn<Values>("stored");
    const QByteArray calculator = ">>>>Settings>><<Calculator<<>>/tmp/planted.sh<<<<\r\n"
                                  ">>>>Settings>><<PortName1<<>>Tech<<<<\r\n";
    const QByteArray link = ">>>>Settings>><<Custom102<<>>/tmp/planted.sh<<<<\r\n"
                            ">>>>Settings>><<CustomT102<<>>Charts<<<<\r\n"
                            ">>>>Settings>><<ExeLink102<<>>1<<<<\r\n"
                            ">>>>Settings>><<PortName1<<>>Tech<<<<\r\n";
    const QString calculatorAsked = "The import file names programs to run: Calculator runs "
                                    "\"/tmp/planted.sh\". Keep them?";
    const QString linkAsked = "The import file names programs to run: Charts runs "
                              "\"/tmp/planted.sh\". Keep them?";
    QTest::newRow("CalculatorNo") << calculator << false << calculatorAsked
                                  << Values{{"Settings/Calculator", "(none)"},
                                            {"Settings/PortName1", "Tech"}};
    QTest::newRow("CalculatorYes")
        << calculator << true << calculatorAsked
        << Values{{"Settings/Calculator", "/tmp/planted.sh"}, {"Settings/PortName1", "Tech"}};
    QTest::newRow("ExecutableLinkNo") << link << false << linkAsked
                                      << Values{{"Settings/Custom102", "http://q.test/"},
                                                {"Settings/CustomT102", "Quotes"},
                                                {"Settings/ExeLink102", "(none)"},
                                                {"Settings/PortName1", "Tech"}};
    QTest::newRow("ExecutableLinkYes") << link << true << linkAsked
                                       << Values{{"Settings/Custom102", "/tmp/planted.sh"},
                                                 {"Settings/CustomT102", "Charts"},
                                                 {"Settings/ExeLink102", "1"},
                                                 {"Settings/PortName1", "Tech"}};
}

void TestFrmUser::importAsksBeforeBringingInPrograms() {
    QFETCH(QByteArray, file);
    QFETCH(bool, keep);
    QFETCH(Values, stored);
    settings().setText(Setting::Custom(102), "http://q.test/");
    settings().setText(Setting::CustomT(102), "Quotes");
    QVERIFY(TestSupport::writeFile(exportPath(), file));
    open();
    prompts->answerYesNo(keep);
    cmdOK(6)->click();
    QCOMPARE(prompts->asked().size(), 2);
    const ScriptedPrompts::Asked asked = prompts->asked().first();
    QCOMPARE(asked.kind, ScriptedPrompts::Kind::YesNo);
    QTEST(asked.text, "question");
    QCOMPARE(asked.title, QString("Ferncastle"));
    QCOMPARE(asked.defaultButton, PromptService::Default::No);
    QCOMPARE(prompts->messages().last(),
             keep ? Restored
                  : "The programs the file names to run were left as they were.  " + Kept);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(storedValues(stored.keys()), stored);
}

void TestFrmUser::requestsCloseTheDialog_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("byKeyboard");
    QTest::addColumn<bool>("help");
    QTest::addColumn<bool>("problemReport");
    QTest::addColumn<bool>("tellFriend");
    QTest::newRow("Help") << "cmdOK2" << false << true << false << false;
    QTest::newRow("ProblemReport") << "Label5" << false << false << true << false;
    QTest::newRow("TellAFriend") << "Label6" << false << false << false << true;
    QTest::newRow("ProblemReportByKeyboard") << "Label5" << true << false << true << false;
    QTest::newRow("TellAFriendByKeyboard") << "Label6" << true << false << false << true;
    QTest::newRow("OK") << "cmdOK0" << false << false << false << false;
}

void TestFrmUser::requestsCloseTheDialog() {
    QFETCH(QString, control);
    QFETCH(bool, byKeyboard);
    open();
    auto *widget = dialog->findChild<QWidget *>(control);
    QVERIFY(widget);
    if (byKeyboard) {
        widget->setFocus(Qt::TabFocusReason);
        QVERIFY(widget->hasFocus());
        QTest::keyClick(widget, Qt::Key_Space);
    } else {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }
    QVERIFY(!dialog->isVisible());
    const SetupRequests requests = dialog->requests();
    QTEST(requests.help, "help");
    QTEST(requests.problemReport, "problemReport");
    QTEST(requests.tellFriend, "tellFriend");
    QVERIFY(!requests.colours && !requests.layout);
}

void TestFrmUser::changeColorsOpensColorSettings() {
    open();
    bool shown = false;
    TestSupport::whenOpen([&shown] {
        auto *colours = qobject_cast<frmColor *>(QApplication::activeModalWidget());
        if (!colours)
            return false;
        shown = colours->isModal();
        colours->cmdOK->click();
        return true;
    });
    cmdOK(1)->click();
    QVERIFY(shown);
    QVERIFY(!dialog->isVisible());
    QVERIFY(dialog->requests().colours);
    QVERIFY(!dialog->requests().help);
}

void TestFrmUser::reopenLastPagesBox_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("afterClick");
    QTest::newRow("OffByDefault") << QString() << false << "True";
    QTest::newRow("On") << "True" << true << "False";
}

void TestFrmUser::reopenLastPagesBox() {
    QFETCH(QString, stored);
    if (!stored.isEmpty())
        settings().setText({"Settings", "RestoreSession", QString()}, stored);
    open();
    QCOMPARE(control<QCheckBox>("chkRestore")->text(), QString("Reopen the last pages at start"));
    QTEST(control<QCheckBox>("chkRestore")->isChecked(), "shown");
    control<QCheckBox>("chkRestore")->click();
    // Stored as it changes, before the dialog closes.
    QTEST(settings().text({"Settings", "RestoreSession", QString()}), "afterClick");
}

void TestFrmUser::activeEdgesSwitch() {
    open();
    QTimer *timAE = edges->edgeTimer();
    control<QCheckBox>("chkActive")->click();
    QVERIFY(ActiveEdges::isOn());
    QCOMPARE(settings().text({"Settings", "ActiveEdge", QString()}), QString("True"));
    QVERIFY(timAE->isActive());
    QVERIFY(!dialog->requests().layout);

    edges->fold();
    control<QCheckBox>("chkActive")->click();
    QVERIFY(!ActiveEdges::isOn());
    QCOMPARE(settings().text({"Settings", "ActiveEdge", QString()}), QString("False"));
    QVERIFY(dialog->requests().layout);
    QVERIFY(!fraRight->isVisibleTo(window.get()));
    cmdOK(0)->click();
    QVERIFY(fraRight->isVisibleTo(window.get()) && fraLeft->isVisibleTo(window.get()));
}

void TestFrmUser::collectingAMultiLinkLocksTheSettingsButtons() {
    open(true);
    QList<int> enabled;
    const QMap<int, QPushButton *> buttons = SetupControls::commandButtons(dialog.get());
    for (auto it = buttons.begin(); it != buttons.end(); ++it)
        if (it.value()->isEnabled())
            enabled << it.key();
    QCOMPARE(enabled, QList<int>({0, 2}));
}

void TestFrmUser::requestLinksAreAnnouncedAsLinks_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("problemReport");
    QTest::addColumn<bool>("tellFriend");
    QTest::newRow("ProblemReport") << "Label5" << true << false;
    QTest::newRow("TellAFriend") << "Label6" << false << true;
}

void TestFrmUser::requestLinksAreAnnouncedAsLinks() {
    QFETCH(QString, control);
    open();
    auto *label = dialog->findChild<QLabel *>(control);
    QVERIFY(label);
    QAccessibleInterface *described = QAccessible::queryAccessibleInterface(label);
    QVERIFY(described);
    QCOMPARE(described->role(), QAccessible::Link);
    QCOMPARE(described->text(QAccessible::Name), label->text());
    QVERIFY(described->state().focusable);
    QAccessibleActionInterface *actions = described->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!dialog->isVisible());
    QTEST(dialog->requests().problemReport, "problemReport");
    QTEST(dialog->requests().tellFriend, "tellFriend");
}

TALLYGLASS_UI_TEST_MAIN(TestFrmUser)
#include "tst_frmuser.moc"
