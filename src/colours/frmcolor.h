#pragma once

#include <QDialog>
#include <QVector>

class ClickLabel;
class QListWidget;
class QPushButton;

/// Color Settings: the colour groups in a list, the first chosen on opening; "&Fore" and "&Back"
/// open the colour chooser on the sample's text or background colour, and the sample's two
/// colours are stored for the selected group at once. With no group selected a choice changes only the sample. The main
/// window shows the colours the next time it applies them.
class frmColor : public QDialog {
    Q_OBJECT
public:
    explicit frmColor(QWidget *parent = nullptr);

    QListWidget *List1;
    /// 0 "&Fore", 1 "&Back".
    QVector<QPushButton *> cmdFore;
    /// The sample.
    ClickLabel *Label1;
    QPushButton *cmdOK;

    /// The sample's colours, in stored form.
    qint32 sampleFore() const { return fore_; }
    qint32 sampleBack() const { return back_; }

    void List1_Click();
    void cmdFore_Click(int index);

private:
    /// The code of the selected group; empty when none is selected.
    QString selectedGroup() const;
    void showSample();

    qint32 fore_ = 0;
    qint32 back_ = 0;
};
