#include "uitestmain.h"

#include "fixtureserver.h"
#include "scriptedprompts.h"

#include "base/apppaths.h"
#include "base/clicklabel.h"
#include "base/settingsstore.h"
#include "colours/colorvalue.h"
#include "colours/colourchooser.h"
#include "links/customlink.h"
#include "links/frmcustom.h"
#include "web/browser.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <optional>

namespace {
using TestSupport::named;
constexpr int Slot = 120;
const QString ExecutableMissing =
    "The executable file you have specified does not exist.  Please Verify your settings.";
const QString BrokerTicker = "Broker links cannot contain stock symbols.  Please remove the "
                             "UCASETICK or LCASETICK from the URL to continue.";
const QString NoTitle = "Enter a title before saving.";

void writeFile(const QString &path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<html></html>\r\n");
}
} // namespace

/// The properties dialog of one custom slot, on its own: what it shows of the stored slot, the
/// checks and stored values of Save, Reset's template, the colour choosers and the start of a
/// stored Multi Link.
class TestFrmCustom : public QObject {
    Q_OBJECT
private:
    FixtureServer server;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<ClickLabel> slotLabel;
    std::unique_ptr<Browser> tab;
    std::unique_ptr<frmCustom> dialog;
    /// What the colour chooser answers, in order; cancel when unscripted.
    QList<std::optional<QColor>> chosen;
    QList<QColor> offered;

    void open() {
        dialog = std::make_unique<frmCustom>(Slot, slotLabel.get(), tab.get(), false);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }
    void fill(const QString &title, const QString &address) {
        named<QLineEdit>(dialog.get(), "txtTitle")->setText(title);
        named<QLineEdit>(dialog.get(), "txtURL")->setText(address);
    }
    bool stillOpen() const { return dialog->isVisible() && dialog->result() == 0; }

private slots:
    void initTestCase() {
        QVERIFY(server.start());
        server.setPage("/page", "<html><body>page</body></html>");
    }
    void init() {
        TestSupport::freshHome();
        prompts = std::make_unique<ScriptedPrompts>();
        slotLabel = std::make_unique<ClickLabel>("< Custom >");
        tab = std::make_unique<Browser>();
        chosen.clear();
        offered.clear();
        ColourChooser::install([this](const QColor &initial) {
            offered << initial;
            return chosen.isEmpty() ? std::nullopt : chosen.takeFirst();
        });
    }
    void cleanup() {
        dialog.reset();
        tab.reset();
        slotLabel.reset();
        prompts.reset();
        ColourChooser::install({});
    }

    void controlsAndTexts() {
        open();
        QCOMPARE(dialog->windowTitle(), "Custom Link Properties");
        const QList<QPair<QPushButton *, QString>> buttons = {
            {named<QPushButton>(dialog.get(), "Command1"), "&Reset"},
            {named<QPushButton>(dialog.get(), "Command2"), "&Save"},
            {named<QPushButton>(dialog.get(), "Command3"), "&Cancel"},
            {named<QPushButton>(dialog.get(), "Command4"), "Current &Page"},
            {named<QPushButton>(dialog.get(), "Command5"), "&Text Color"},
            {named<QPushButton>(dialog.get(), "Command6"), "&Background Color"},
            {named<QPushButton>(dialog.get(), "cmdMulti"), "&Multi Link"}};
        for (const auto &[button, caption] : buttons)
            QCOMPARE(button->text(), caption);
        QCOMPARE(named<QCheckBox>(dialog.get(), "chkBroker")->toolTip(),
                 "Check this box if this is a link to your Broker's web site.  This will cause "
                 "the browser to create a dedicated window for your Broker's page so that you "
                 "can use other links and return to your Broker's page where you left it.");
        QCOMPARE(named<QCheckBox>(dialog.get(), "chkEWin")->toolTip(),
                 "Check this box to open a new browser window when this link is used.");
        QCOMPARE(named<QCheckBox>(dialog.get(), "chkEXE")->toolTip(),
                 "Check this box if this is a link to an executable file");
        QStringList texts;
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            texts << label->text();
        for (const char *text : {"Link Title", "URL or File Path", "Sample :"})
            QVERIFY2(texts.contains(text), text);
        QVERIFY(texts
                    .filter("Enter a Title for the link (up to 12 char in length).  Enter the "
                            "full URL for the link.")
                    .size() == 1);
        QVERIFY(texts.contains(
            "To create a 'Multi Link',  enter a title for the link and then click the Multi Link "
            "button to begin selecting the links you wish to include in your Multi Link.  Once "
            "you have selected the links, click the blinking ML button to to finish.  See the "
            "Help page for further detail on MultiLinks."));
        QCOMPARE(named<QLineEdit>(dialog.get(), "txtTitle")->maxLength(), 12);
        QVERIFY(named<QPushButton>(dialog.get(), "Command2")->isDefault());
    }

    void opensWithTheStoredSlot() {
        CustomLink link;
        link.title = "Quotes";
        link.address = "x.test/q=UCASETICK";
        link.fore = 255;
        link.back = 0;
        link.newWindow = true;
        link.store(Slot);
        open();
        QCOMPARE(named<QLineEdit>(dialog.get(), "txtTitle")->text(), "Quotes");
        QCOMPARE(named<QLineEdit>(dialog.get(), "txtURL")->text(), "x.test/q=UCASETICK");
        ClickLabel *lblExamp = named<ClickLabel>(dialog.get(), "lblExamp");
        QCOMPARE(lblExamp->text(), "Quotes");
        QVERIFY(named<QCheckBox>(dialog.get(), "chkEWin")->isChecked());
        QVERIFY(!named<QCheckBox>(dialog.get(), "chkBroker")->isEnabled() &&
                !named<QCheckBox>(dialog.get(), "chkEXE")->isEnabled());
        QCOMPARE(lblExamp->foreColor(), QColor(Qt::red));
        // No stored back colour: the unused slots' one.
        QCOMPARE(lblExamp->backColor(), ColorFromValue(12648447));
    }

    void emptySlotShowsUnusedColours() {
        settings().setNumber(Setting::CustomF(Slot), 255);
        open();
        QCOMPARE(named<QLineEdit>(dialog.get(), "txtTitle")->text(), "< Custom >");
        ClickLabel *lblExamp = named<ClickLabel>(dialog.get(), "lblExamp");
        QCOMPARE(lblExamp->foreColor(), ColorFromValue(qint32(0x80000008u)));
        QCOMPARE(lblExamp->backColor(), ColorFromValue(12648447));
    }

    void titleShowsOnSampleAndIsTrimmed() {
        open();
        QLineEdit *txtTitle = named<QLineEdit>(dialog.get(), "txtTitle");
        txtTitle->setFocus();
        txtTitle->selectAll();
        QTest::keyClicks(txtTitle, "  Tech ");
        ClickLabel *lblExamp = named<ClickLabel>(dialog.get(), "lblExamp");
        QCOMPARE(lblExamp->text(), "  Tech ");
        named<QLineEdit>(dialog.get(), "txtURL")->setFocus();
        QTRY_COMPARE(txtTitle->text(), "Tech");
        QCOMPARE(lblExamp->text(), "Tech");
    }

    void kindBoxesExcludeEachOther_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("Broker") << "chkBroker";
        QTest::newRow("NewWindow") << "chkEWin";
        QTest::newRow("Executable") << "chkEXE";
    }
    void kindBoxesExcludeEachOther() {
        QFETCH(QString, box);
        open();
        auto *ticked = dialog->findChild<QCheckBox *>(box);
        const QList<QCheckBox *> all = {named<QCheckBox>(dialog.get(), "chkBroker"),
                                        named<QCheckBox>(dialog.get(), "chkEWin"),
                                        named<QCheckBox>(dialog.get(), "chkEXE")};
        QTest::mouseClick(ticked, Qt::LeftButton);
        for (QCheckBox *other : all)
            QCOMPARE(other->isEnabled(), other == ticked);
        QTest::mouseClick(ticked, Qt::LeftButton);
        for (QCheckBox *other : all)
            QVERIFY(other->isEnabled());
    }

    void saveChecksInOrder_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("messageTitle");
        const QString shell = "  /bin/sh ";
        QTest::newRow("ExecutableMissingBeforeTitle")
            << ""
            << "/nonexistent/calc"
            << "chkEXE" << ExecutableMissing << "Ferncastle";
        QTest::newRow("ExecutableIsAFolder") << "Calc"
                                             << "/tmp"
                                             << "chkEXE" << ExecutableMissing << "Ferncastle";
        QTest::newRow("ExecutableFoundTrimmed") << "Shell" << shell << "chkEXE"
                                                << ""
                                                << "";
        QTest::newRow("BrokerTickerBeforeTitle") << ""
                                                 << "broker.test/a?s=LCASETICK"
                                                 << "chkBroker" << BrokerTicker << "Ferncastle";
        QTest::newRow("BrokerWithoutTicker") << "Broker"
                                             << "broker.test/login"
                                             << "chkBroker"
                                             << ""
                                             << "";
        QTest::newRow("NoTitle") << ""
                                 << "x.test"
                                 << "" << NoTitle << "Custom Link";
        QTest::newRow("BlankTitle") << "   "
                                    << "x.test"
                                    << "" << NoTitle << "Custom Link";
        QTest::newRow("EmptyCaptionWithAddress") << "< Custom >"
                                                 << " x.test "
                                                 << "" << NoTitle << "Custom Link";
        QTest::newRow("EmptyDefinition") << "< Custom >"
                                         << "  "
                                         << ""
                                         << ""
                                         << "";
    }
    void saveChecksInOrder() {
        QFETCH(QString, title);
        QFETCH(QString, address);
        QFETCH(QString, box);
        QFETCH(QString, message);
        open();
        fill(title, address);
        if (!box.isEmpty())
            dialog->findChild<QCheckBox *>(box)->setChecked(true);
        QTest::mouseClick(named<QPushButton>(dialog.get(), "Command2"), Qt::LeftButton);
        if (!message.isEmpty()) {
            QCOMPARE(prompts->messages(), QStringList{message});
            QTEST(prompts->asked().first().title, "messageTitle");
            if (box == "chkEXE")
                QCOMPARE(prompts->asked().first().icon, PromptService::Icon::Information);
            QVERIFY(stillOpen());
            QCOMPARE(named<QLineEdit>(dialog.get(), "txtURL")->text(), address);
            QCOMPARE(settings().read("Settings", QString("CustomT%1").arg(Slot), "unset"), "unset");
            return;
        }
        QVERIFY(prompts->asked().isEmpty());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        const CustomLink stored = CustomLink::load(Slot);
        QCOMPARE(stored.title, title.trimmed());
        QCOMPARE(stored.address, address);
        QCOMPARE(stored.executable, box == "chkEXE");
        QCOMPARE(stored.broker, box == "chkBroker");
        QCOMPARE(slotLabel->text(), title.trimmed());
    }

    void savedDefinitionAndColours() {
        open();
        fill("Tech", "x.test/q=UCASETICK");
        named<QCheckBox>(dialog.get(), "chkEWin")->setChecked(true);
        chosen = {QColor(Qt::black), QColor(0, 0, 255)};
        QTest::mouseClick(named<QPushButton>(dialog.get(), "Command5"), Qt::LeftButton);
        QTest::mouseClick(named<QPushButton>(dialog.get(), "Command6"), Qt::LeftButton);
        QCOMPARE(offered,
                 (QList<QColor>{ColorFromValue(qint32(0x80000008u)), ColorFromValue(12648447)}));
        QCOMPARE(named<ClickLabel>(dialog.get(), "lblExamp")->foreColor(), QColor(Qt::black));
        QTest::mouseClick(named<QPushButton>(dialog.get(), "Command2"), Qt::LeftButton);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        SettingsStore &store = settings();
        QCOMPARE(store.read("Settings", "Custom120", ""), "x.test/q=UCASETICK");
        QCOMPARE(store.read("Settings", "CustomT120", ""), "Tech");
        QCOMPARE(store.read("Settings", "CustomF120", ""), "65793");
        QCOMPARE(store.read("Settings", "CustomB120", ""), QString::number(0xFF0000));
        QCOMPARE(store.read("Settings", "Broker120", ""), "0");
        QCOMPARE(store.read("Settings", "EWin120", ""), "1");
        QCOMPARE(store.read("Settings", "ExeLink120", ""), "0");
        QCOMPARE(slotLabel->text(), "Tech");
        QCOMPARE(slotLabel->foreColor(), QColor(1, 1, 1));
        QCOMPARE(slotLabel->backColor(), QColor(0, 0, 255));
    }

    void cancelledColourChangesNothing() {
        open();
        ClickLabel *lblExamp = named<ClickLabel>(dialog.get(), "lblExamp");
        const QColor before = lblExamp->backColor();
        QTest::mouseClick(named<QPushButton>(dialog.get(), "Command6"), Qt::LeftButton);
        QCOMPARE(offered.size(), 1);
        QCOMPARE(lblExamp->backColor(), before);
    }

    void cancelStoresNothing() {
        open();
        fill("Tech", "x.test");
        QTest::mouseClick(named<QPushButton>(dialog.get(), "Command3"), Qt::LeftButton);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(CustomLink::load(Slot).isEmpty());
        QCOMPARE(slotLabel->text(), "< Custom >");
    }

    void currentPageTakesTheTabsAddress() {
        tab->navigate(server.hostPort() + "/page");
        QVERIFY(tab->waitUntilComplete());
        open();
        QTest::mouseClick(named<QPushButton>(dialog.get(), "Command4"), Qt::LeftButton);
        QCOMPARE(named<QLineEdit>(dialog.get(), "txtURL")->text(), server.base() + "/page");
    }

    void resetDeletesTemplateOnSave_data() {
        QTest::addColumn<bool>("save");
        QTest::newRow("Save") << true;
        QTest::newRow("Cancel") << false;
    }
    void resetDeletesTemplateOnSave() {
        QFETCH(bool, save);
        const QString file = AppPaths::programFile("Tech.mlnk");
        writeFile(file);
        CustomLink link;
        link.title = "Tech";
        link.address = "MULTILINK:Tech.mlnk";
        link.fore = 255;
        link.broker = true;
        link.store(Slot);
        open();
        QTest::mouseClick(named<QPushButton>(dialog.get(), "Command1"), Qt::LeftButton);
        QCOMPARE(dialog->pendingMultiLinkFile(), file);
        QCOMPARE(named<QLineEdit>(dialog.get(), "txtTitle")->text(), "< Custom >");
        QVERIFY(named<QLineEdit>(dialog.get(), "txtURL")->text().isEmpty());
        QVERIFY(!named<QCheckBox>(dialog.get(), "chkBroker")->isChecked());
        QCOMPARE(named<ClickLabel>(dialog.get(), "lblExamp")->foreColor(),
                 ColorFromValue(qint32(0x80000008u)));
        // Nothing is stored or deleted until Save.
        QVERIFY(QFile::exists(file));
        QCOMPARE(CustomLink::load(Slot).title, "Tech");
        QTest::mouseClick(save ? named<QPushButton>(dialog.get(), "Command2")
                               : named<QPushButton>(dialog.get(), "Command3"),
                          Qt::LeftButton);
        QCOMPARE(QFile::exists(file), !save);
        QCOMPARE(CustomLink::load(Slot).isEmpty(), save);
    }

    void resetOfCraftedReferenceDeletesNothing() {
        const QString outside = QDir(AppPaths::programFolder()).absoluteFilePath("../") +
                                QDir(AppPaths::programFolder()).dirName() + "-outside.mlnk";
        writeFile(outside);
        settings().setText(Setting::CustomT(Slot), "Crafted");
        settings().setText(Setting::Custom(Slot), "MULTILINK:../" + QFileInfo(outside).fileName());
        open();
        QTest::mouseClick(named<QPushButton>(dialog.get(), "Command1"), Qt::LeftButton);
        QVERIFY(dialog->pendingMultiLinkFile().isEmpty());
        QTest::mouseClick(named<QPushButton>(dialog.get(), "Command2"), Qt::LeftButton);
        QVERIFY(QFile::exists(outside));
        QFile::remove(outside);
    }

    void multiLinkTitleRefused_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        const QString invalid = "You have entered an invald Title for a Multi-Link.  Please "
                                "enter a new title using only alphanumeric characters.";
        QTest::newRow("Empty") << ""
                               << "Enter a title before using the Multi-Link feature.";
        QTest::newRow("EmptySlotCaption") << "< Custom >"
                                          << "Enter a title before using the Multi-Link feature.";
        QTest::newRow("SecondTech")
            << "Tech"
            << "A custom Multi-Link with the title 'Tech ' already exists, please "
               "enter another title.";
        QTest::newRow("Slash") << "a/b" << invalid;
        QTest::newRow("ParentFolder") << "../Tech" << invalid;
        QTest::newRow("TwoDots") << ".." << invalid;
    }
    void multiLinkTitleRefused() {
        QFETCH(QString, title);
        writeFile(AppPaths::programFile("Tech.mlnk"));
        open();
        fill(title, "x.test");
        QTest::mouseClick(named<QPushButton>(dialog.get(), "cmdMulti"), Qt::LeftButton);
        QTEST(prompts->messages().value(0), "message");
        QCOMPARE(prompts->asked().first().title, "Custom Link");
        QVERIFY(stillOpen());
        QVERIFY(!dialog->multiLinkPrepared());
        QVERIFY(CustomLink::load(Slot).isEmpty());
        QVERIFY(!QFile::exists(AppPaths::programFolder() + "/../Tech.mlnk"));
    }

    void multiLinkStoresTheSlot() {
        open();
        fill("Tech", "x.test/old");
        named<QCheckBox>(dialog.get(), "chkEWin")->setChecked(true);
        chosen = {QColor(Qt::black)};
        QTest::mouseClick(named<QPushButton>(dialog.get(), "Command6"), Qt::LeftButton);
        QTest::mouseClick(named<QPushButton>(dialog.get(), "cmdMulti"), Qt::LeftButton);
        QVERIFY(prompts->asked().isEmpty());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(dialog->multiLinkPrepared());
        SettingsStore &store = settings();
        QCOMPARE(store.read("Settings", "Custom120", ""), "MULTILINK:Tech.mlnk");
        QCOMPARE(store.read("Settings", "CustomT120", ""), "Tech");
        QCOMPARE(store.read("Settings", "CustomB120", ""), "65793");
        QCOMPARE(store.read("Settings", "EWin120", ""), "1");
        QCOMPARE(store.read("Settings", "Broker120", ""), "0");
        QCOMPARE(store.read("Settings", "ExeLink120", ""), "0");
        QCOMPARE(slotLabel->text(), "Tech");
        // The title was proved as a file name; the template comes when collecting ends.
        QVERIFY(!QFile::exists(AppPaths::programFile("Tech.mlnk")));
    }
};

TALLYGLASS_UI_TEST_MAIN(TestFrmCustom)
#include "tst_frmcustom.moc"
