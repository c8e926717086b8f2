#pragma once

#include <QWidget>

#include <memory>

class FileManager;
class FirstSetupDlg;
class FolderManager;
class ImageAttribute;

namespace Ui {
class FileManagerPage;
}

// Page 0 of the main window, where pictures enter the program and are chosen for work: the function
// bar above the folder tree, the image list (or, until the first folder is imported, the first
// set-up panel) and the selected picture's attributes. The page wires the panels to each other and
// to the bar; what the buttons do belongs to the panels. GUI thread only.
class FileManagerPage : public QWidget {
    Q_OBJECT

public:
    explicit FileManagerPage(QWidget* parent = nullptr);
    ~FileManagerPage() override;

    FolderManager* folderManager() const;
    FileManager* fileManager() const;
    FirstSetupDlg* firstSetup() const;
    ImageAttribute* imageAttribute() const;
    double longitude() const { return m_longitude; }
    double latitude() const { return m_latitude; }
    double altitude() const { return m_altitude; }

public slots:
    void onFolderShowButtonClicked();
    void onFolderHideButtonClicked();
    void onImageShowButtonClicked();
    void onImageHideButtonClicked();
    void onSendNotes(bool text, bool voice, bool place);
    void onVoiceNotesButtonChecked(bool check);
    void onSendPos(double longitude, double latitude, double altitude);
    void onPosNotesButtonClicked();
    void onImportFolder();
    void onFirstSetup();

private:
    void initWidgets();
    void initConnections();
    void retranslate();

    double m_longitude = 0.0;
    double m_latitude = 0.0;
    double m_altitude = 0.0;
    std::unique_ptr<Ui::FileManagerPage> ui;
};
