/*
 * Builds the About window once, in its constructor: a block of version numbers, two paths that act
 * as links, and an OK button. folderLink makes both path labels and ties each to the folder it
 * opens, so the text shown and the place opened can differ.
 */
#include "tools/frmabout.h"

#include "base/apppaths.h"
#include "base/clicklabel.h"
#include "base/settingsstore.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QtWebEngineCore/qtwebenginecoreglobal.h>

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent) {
    setObjectName("frmAbout");
    setWindowTitle("About Ferncastle");
    setModal(true);

    lblVersions = new QLabel(this);
    lblVersions->setObjectName("lblVersions");
    lblVersions->setTextFormat(Qt::PlainText);
    lblVersions->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The values are filled in by a single call, so a percent sign within one of them is not taken
    // for a place marker.
    lblVersions->setText(QString("Ferncastle %1\nQt %2\nQt WebEngine %3\nChromium %4")
                             .arg(QCoreApplication::applicationVersion(), qVersion(),
                                  qWebEngineVersion(), qWebEngineChromiumVersion()));

    const QString folder = AppPaths::programFolder();
    const QString settingsFile = settings().fileName();
    lblProgramFolder = folderLink(folder, folder, "lblProgramFolder");
    // The label shows the file itself, but a click opens the folder that holds it.
    lblSettingsFile =
        folderLink(settingsFile, QFileInfo(settingsFile).absolutePath(), "lblSettingsFile");

    auto *paths = new QFormLayout;
    paths->addRow("Program folder:", lblProgramFolder);
    paths->addRow("Settings file:", lblSettingsFile);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("cmdOK");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblVersions);
    layout->addLayout(paths);
    layout->addWidget(buttons);
}

ClickLabel *frmAbout::folderLink(const QString &path, const QString &folder, const QString &name) {
    auto *label = new ClickLabel(QDir::toNativeSeparators(path), this);
    label->setObjectName(name);
    // As plain text, a folder name with characters such as & or < is shown as it is.
    label->setTextFormat(Qt::PlainText);
    label->setToolTip("Open the folder");
    label->showAsLink();
    // The folder is captured by value because the click comes long after the caller's string is
    // gone.
    connect(label, &ClickLabel::clicked, this, [folder](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    });
    return label;
}
