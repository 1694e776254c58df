#include "uitestmain.h"

#include "base/settingsstore.h"
#include "web/frmnav.h"
#include "web/webkeys.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class TestFrmNav : public QObject {
    Q_OBJECT
private:
    int sentBehind = 0;

    std::unique_ptr<frmNav> makeDialog() {
        auto dialog = std::make_unique<frmNav>();
        connect(dialog.get(), &frmNav::brokerBehindRequested, this, [this] { ++sentBehind; });
        return dialog;
    }
    void remember(const QStringList &entries) {
        for (int n = 0; n < entries.size(); ++n)
            settings().setText(Setting::NAV(n + 1), entries.at(n));
    }
    QString nav(int n) { return settings().text(Setting::NAV(n)); }

private slots:
    void init() {
        TestSupport::freshHome();
        sentBehind = 0;
    }

    void showsDesignedControls() {
        auto dialog = makeDialog();
        QCOMPARE(dialog->windowTitle(), "Smart Navigate - Enter a URL or Site Name");
        QVERIFY(dialog->isModal());
        QCOMPARE(dialog->Command1->text(), "&GO");
        QVERIFY(dialog->Combo1->isEditable());
        QCOMPARE(dialog->findChild<QLabel *>()->text(), "URL :");
    }

    void listsRememberedAddressesFirstSelected() {
        settings().setText(Setting::NAV(1), "first.com");
        settings().setText(Setting::NAV(3), "third.com");
        settings().setText(Setting::NAV(40), "last.com");
        auto dialog = makeDialog();
        QCOMPARE(dialog->Combo1->count(), 3);
        QCOMPARE(dialog->Combo1->itemText(1), "third.com");
        QCOMPARE(dialog->Combo1->itemText(2), "last.com");
        QCOMPARE(dialog->Combo1->currentText(), "first.com");
    }

    void goStoresAndReturnsAddress_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("target");
        QTest::newRow("SiteName") << "  msn "
                                  << "www.msn.com";
        QTest::newRow("WithDot") << "cnn.com/markets"
                                 << "cnn.com/markets";
        QTest::newRow("WithScheme") << "http://x.org"
                                    << "http://x.org";
    }
    void goStoresAndReturnsAddress() {
        QFETCH(QString, typed);
        QFETCH(QString, target);
        remember({"a.com", "b.com"});
        auto dialog = makeDialog();
        dialog->show();
        dialog->Combo1->setEditText(typed);
        dialog->Command1->click();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->target(), target);
        QCOMPARE(sentBehind, 1);
        QCOMPARE(nav(1), target);
        QCOMPARE(nav(2), "a.com");
        QCOMPARE(nav(3), "b.com");
    }

    void goOnUnchangedFirstEntryKeepsItTwice() {
        remember({"a.com", "b.com"});
        auto dialog = makeDialog();
        dialog->Command1->click();
        QCOMPARE(dialog->target(), "a.com");
        QCOMPARE(nav(1), "a.com");
        QCOMPARE(nav(2), "a.com");
        QCOMPARE(nav(3), "b.com");
    }

    void fullListWritesOneMoreNeverRead() {
        QStringList entries;
        for (int n = 1; n <= 40; ++n)
            entries << QString("site%1.com").arg(n);
        remember(entries);
        auto dialog = makeDialog();
        dialog->Combo1->setEditText("new.com");
        dialog->Command1->click();
        QCOMPARE(nav(41), "site40.com");
        QCOMPARE(makeDialog()->Combo1->count(), 40);
    }

    void typingReplacesTheOfferedAddress_data() {
        QTest::addColumn<QStringList>("remembered");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("address");
        QTest::newRow("NewSite") << QStringList{"first.com", "second.com"} << "zeta.org"
                                 << "zeta.org";
        QTest::newRow("CompletedToARememberedSite")
            << QStringList{"first.com", "second.com"} << "sec"
            << "second.com";
    }
    void typingReplacesTheOfferedAddress() {
        QFETCH(QStringList, remembered);
        QFETCH(QString, typed);
        QFETCH(QString, address);
        remember(remembered);
        auto dialog = makeDialog();
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QCOMPARE(dialog->Combo1->lineEdit()->selectedText(), remembered.first());
        QTest::keyClicks(dialog->Combo1->lineEdit(), typed);
        QCOMPARE(dialog->Combo1->currentText(), address);
        QTest::keyClick(dialog->Command1, Qt::Key_Return);
        QCOMPARE(dialog->target(), address);
    }

    void blankTextClosesWithoutAddress() {
        remember({"a.com"});
        auto dialog = makeDialog();
        dialog->show();
        dialog->Combo1->setEditText("   ");
        dialog->Command1->click();
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(dialog->target().isEmpty());
        QCOMPARE(sentBehind, 0);
        QCOMPARE(nav(1), "a.com");
        QCOMPARE(nav(2), QString());
    }
};

TALLYGLASS_UI_TEST_MAIN(TestFrmNav)
#include "tst_frmnav.moc"
