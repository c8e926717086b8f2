#pragma once

#include <QFrame>

#include <memory>

namespace Ui {
class FirstSetupDlg;
}

// The panel that stands where the image list will be until the first folder has been imported:
// a line of explanation and the button that imports a folder.
class FirstSetupDlg : public QFrame {
    Q_OBJECT

public:
    explicit FirstSetupDlg(QWidget* parent = nullptr);
    ~FirstSetupDlg() override;

signals:
    void sigImportFolder();

public slots:
    void onImportFolderButtonClicked();
    void retranslate();

private:
    std::unique_ptr<Ui::FirstSetupDlg> ui;
};
