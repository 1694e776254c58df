#pragma once

#include <QDialog>
#include <QPointer>

class Browser;
class ClickLabel;
class QCheckBox;
class QLineEdit;
class QPushButton;
struct CustomLink;

/// "Custom Link Properties" for one custom slot: its title, address and colours, what kind of
/// link it is, and the start of a stored Multi Link. Save checks the input and stores the
/// slot's seven values; Multi Link stores the slot as a Multi Link and answers
/// `multiLinkPrepared()` for the opener, which then starts collecting. The slot's label shows what
/// was stored.
class frmCustom : public QDialog {
    Q_OBJECT
public:
    /// `currentTab` is the browser whose address "Current Page" takes; `collecting` says a Multi
    /// Link is being collected, so none can be started.
    frmCustom(int slot, ClickLabel *slotLabel, Browser *currentTab, bool collecting,
              QWidget *parent = nullptr);

    /// Multi Link closed the dialog: the slot's template is to be collected next.
    bool multiLinkPrepared() const { return multiLinkPrepared_; }
    /// The template Save deletes: a Multi Link slot's own, once Reset has cleared the slot.
    const QString &pendingMultiLinkFile() const { return PendingMultiLinkFile; }

private:
    QLineEdit *txtTitle;
    QLineEdit *txtURL;
    ClickLabel *lblExamp;
    QCheckBox *chkBroker;
    QCheckBox *chkEWin;
    QCheckBox *chkEXE;
    QPushButton *Command1; ///< Reset
    QPushButton *Command2; ///< Save
    QPushButton *Command3; ///< Cancel
    QPushButton *Command4; ///< Current Page
    QPushButton *Command5; ///< Text Color
    QPushButton *Command6; ///< Background Color
    QPushButton *cmdMulti;

    QString PendingMultiLinkFile;

    void buildControls();
    void Form_Load();
    void chkBox_Click(QCheckBox *box, bool checked);
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void chooseSampleColour(bool fore);
    void cmdMulti_Click();
    void setSample(qint32 fore, qint32 back);
    void showOnSlot(const CustomLink &link);

    int slot_;
    QPointer<ClickLabel> slotLabel_;
    QPointer<Browser> currentTab_;
    bool collecting_;
    bool multiLinkPrepared_ = false;
    /// The sample's colours as stored values, so a system colour stays one.
    qint32 sampleFore_ = 0;
    qint32 sampleBack_ = 0;
};
