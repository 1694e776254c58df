#include "scriptedcolorchooser.h"
#include "uitestmain.h"

#include "base/clicklabel.h"
#include "base/settingsstore.h"
#include "colours/colorvalue.h"
#include "colours/colourkeys.h"
#include "colours/frmcolor.h"
#include "colours/storedcolour.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <memory>

namespace {
constexpr int Fore = 0;
constexpr int Back = 1;
const QColor Red(255, 0, 0);
} // namespace

/// Color Settings as the user works it: pick a group, then a colour for its text or background;
/// the sample shows it and the group's two colours are stored at once.
class TestFrmColor : public QObject {
    Q_OBJECT
private slots:
    void init() {
        TestSupport::freshHome();
        chooser = std::make_unique<ScriptedColorChooser>();
        dialog = std::make_unique<frmColor>();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }
    void cleanup() {
        dialog.reset();
        chooser.reset();
    }

    void opensWithEveryGroupAndTheFirstChosen() {
        QCOMPARE(dialog->windowTitle(), QString("Color Settings"));
        QStringList captions;
        for (int row = 0; row < dialog->List1->count(); ++row)
            captions << dialog->List1->item(row)->text();
        QCOMPARE(captions,
                 QStringList({"Symbol Entry Box", "Stock List", "Portfolio Selection",
                              "Wizard/Site/Realtime", "Message Boards", "Charting/Quotes",
                              "News/Research", "Top Link Bar", "Navigate/Search", "Brokers",
                              "Right Side Research", "Unused <Custom>", "Navigate Status Bar"}));
        QCOMPARE(dialog->List1->selectedItems(), QList<QListWidgetItem *>{dialog->List1->item(0)});
        QCOMPARE(dialog->sampleFore(), qint32(StoredColour::SystemWindowText));
        QCOMPARE(dialog->sampleBack(), 8454016);
        QCOMPARE(dialog->cmdFore[Fore]->text(), QString("&Fore"));
        QCOMPARE(dialog->cmdFore[Back]->text(), QString("&Back"));
        QCOMPARE(dialog->Label1->text(), QString("Sample"));
        QCOMPARE(dialog->cmdOK->text(), QString("&OK"));
        QCOMPARE(QApplication::focusWidget(), dialog->List1);
        // Every group caption shows whole.
        QVERIFY(dialog->List1->sizeHintForColumn(0) <= dialog->List1->viewport()->width());
    }

    void choosingAGroupShowsItsColours() {
        settings().setNumber(Setting::ColorFore("MB"), 255);
        choose("Stock List");
        QCOMPARE(dialog->Label1->foreColor(), QColor(Qt::white));
        QCOMPARE(dialog->Label1->backColor(), QColor(0, 0, 0x80));
        choose("Message Boards");
        QCOMPARE(dialog->Label1->foreColor(), Red);
        QCOMPARE(dialog->Label1->backColor(), QColor(0x80, 0xFF, 0xFF));
    }

    void redBackgroundForTheStockList() {
        choose("Stock List");
        chooser->answer(Red);
        dialog->cmdFore[Back]->click();
        QCOMPARE(chooser->initialColors(), QList<QColor>{QColor(0, 0, 0x80)});
        QCOMPARE(dialog->Label1->backColor(), Red);
        QCOMPARE(settings().read("Colors", "bTL", QString()), QString("255"));
        QCOMPARE(settings().read("Colors", "fTL", QString()), QString("16777215"));
        QCOMPARE(settings().readSection("Colors").size(), 2);
    }

    void foreStartsFromTheTextColour() {
        choose("Right Side Research");
        chooser->answer(QColor(0x12, 0x34, 0x56));
        dialog->cmdFore[Fore]->click();
        QCOMPARE(chooser->initialColors(), QList<QColor>{QColor(Qt::black)});
        QCOMPARE(settings().read("Colors", "fRTS", QString()), QString::number(0x563412));
        QCOMPARE(settings().read("Colors", "bRTS", QString()), QString("16776960"));
    }

    void systemTextColourIsStoredAsItsValue() {
        choose("Symbol Entry Box");
        QCOMPARE(dialog->Label1->foreColor(),
                 QGuiApplication::palette().color(QPalette::WindowText));
        chooser->answer(Red);
        dialog->cmdFore[Back]->click();
        QCOMPARE(settings().read("Colors", "fTE", QString()), QString("-2147483640"));
        QCOMPARE(settings().read("Colors", "bTE", QString()), QString("255"));
    }

    void cancelChangesNothing_data() {
        QTest::addColumn<int>("button");
        QTest::newRow("Fore") << Fore;
        QTest::newRow("Back") << Back;
    }
    void cancelChangesNothing() {
        QFETCH(int, button);
        choose("Stock List");
        const QColor fore = dialog->Label1->foreColor();
        const QColor back = dialog->Label1->backColor();
        dialog->cmdFore[button]->click();
        QCOMPARE(chooser->initialColors().size(), 1);
        QCOMPARE(dialog->Label1->foreColor(), fore);
        QCOMPARE(dialog->Label1->backColor(), back);
        QVERIFY(settings().readSection("Colors").isEmpty());
    }

    void keysActOnTheGroupShownFirst_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("foreKey");
        QTest::newRow("ForeAtOnce") << 0 << "Symbol Entry Box"
                                    << "fTE";
        QTest::newRow("DownToTheSecondGroup") << int(Qt::Key_Down) << "Stock List"
                                              << "fTL";
    }
    void keysActOnTheGroupShownFirst() {
        QFETCH(int, key);
        QFETCH(QString, selected);
        QFETCH(QString, foreKey);
        if (key)
            QTest::keyClick(dialog->List1, Qt::Key(key));
        const QList<QListWidgetItem *> chosen = dialog->List1->selectedItems();
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first()->text(), selected);
        chooser->answer(Red);
        dialog->cmdFore[Fore]->click();
        QCOMPARE(chooser->initialColors().size(), 1);
        QCOMPARE(settings().read("Colors", foreKey, QString()), QString("255"));
    }

    void withoutAGroupOnlyTheSampleChanges() {
        dialog->List1->clearSelection();
        chooser->answer(Red);
        dialog->cmdFore[Back]->click();
        QCOMPARE(dialog->Label1->backColor(), Red);
        QCOMPARE(ValueFromColor(dialog->Label1->backColor()), dialog->sampleBack());
        QVERIFY(settings().readSection("Colors").isEmpty());
    }

    void okCloses() {
        dialog->cmdOK->click();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }

private:
    void choose(const QString &caption) {
        const QList<QListWidgetItem *> found = dialog->List1->findItems(caption, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        const QRect place = dialog->List1->visualItemRect(found.first());
        QTest::mouseClick(dialog->List1->viewport(), Qt::LeftButton, Qt::NoModifier,
                          place.center());
        QCOMPARE(dialog->List1->selectedItems(), found);
    }

    std::unique_ptr<ScriptedColorChooser> chooser;
    std::unique_ptr<frmColor> dialog;
};

TALLYGLASS_UI_TEST_MAIN(TestFrmColor)
#include "tst_frmcolor.moc"
