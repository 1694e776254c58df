#pragma once

#include <QDialog>

class ClickLabel;
class QLabel;

/// "About Ferncastle": the program's version, the versions of Qt, Qt WebEngine and the engine's
/// Chromium, and where the program folder and the settings file are; a click on either path
/// opens its folder on the desktop.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);

    QLabel *lblVersions;
    ClickLabel *lblProgramFolder;
    ClickLabel *lblSettingsFile;

private:
    ClickLabel *folderLink(const QString &path, const QString &folder, const QString &name);
};
