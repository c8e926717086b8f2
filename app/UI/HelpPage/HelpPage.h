#pragma once

#include <QDialog>
#include <QMutex>
#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>

class CustomMessageBox;

namespace calorix {
class AtomicFileWriter;
}

namespace Ui {
class HelpPage;
}

// The help dialog: frameless and modal, with three pages: the user manual (a PDF beside the
// program, shown by the PDF viewer, with a button that saves a copy), the notes of this version in
// the user's language, and the version and system facts a support request needs. The edition
// decides whether the manual is offered. Its own buttons never hide it: close and OK ask the owner
// through sglDoHideHelpPage. Every show starts on the edition's first page; the system facts are
// read once per run, the language row and the notes again after every show or change of language.
// GUI thread only.
class HelpPage : public QDialog {
    Q_OBJECT

public:
    explicit HelpPage(QWidget* parent = nullptr);
    ~HelpPage() override;

    // Whether an edition offers the manual page (all but 2, 5 to 8 and 10 to 17).
    static bool editionOffersManual(int edition);
    // A screen size as the version page shows it: "1920*1080".
    static QString resolutionText(const QSize& size);
    // The seams the manual's copy is written with (null: the default writer).
    static void setFileWriterForTesting(std::shared_ptr<const calorix::AtomicFileWriter> writer);

signals:
    void sglDoHideHelpPage();
    void sglShowCheckUpdateDlg();

public slots:
    void onUserUserManualShow();
    void onIterationInstructionShow();
    void onVersionUpdateShow();
    // Saves a copy of the manual where the user chooses, through the one write of users' files
    // (RoomWait.h): off the window, with the busy box and Cancel after a moment, replacing a file
    // there only once the copy is complete. Says how it went: saved, could not be written, or the
    // disk did not answer. A ".pdf" added to the chosen name that leads to an existing file is
    // replaced only when the user says so.
    void onDownloadPdf();
    void onPositionChanged(QPoint delta);
    void onShowUpdateDialog();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void initPage();
    void initConnections();
    // Shows the edition's first page (the manual, or the notes where it is not offered) with its
    // button checked; true for the manual.
    bool selectFirstPage();
    void updateTexts();
    // Hands the manual to the viewer, or shows the missing-manual line in its place.
    void loadUserManual();
    // What the manual's place shows when the manual is not: its missing file or its missing viewer.
    QString manualMissingText() const;
    void loadIterationInstruction();
    void updateVersionInfo();
    QString getSystemVersionText() const;
    QString getScreenResolutionText() const;
    QString getSoftwareLanguageText() const;
    void showWarning(const char* textKey);
    void showNotice(const char* textKey);

    std::unique_ptr<Ui::HelpPage> ui;
    bool m_isSystemInfoPending = true;
    bool m_isLanguageNamePending = true;
    bool m_isNotesPending = true;
    // Whether the last look for the manual found its viewer's module missing, and what it last
    // logged, so that showing Help again does not log the same again.
    bool m_isManualViewerMissing = false;
    QString m_manualLogged;
    QString m_systemVersionText;
    QString m_softwareLanguageText;
    QString m_screenResolutionText;
    QString m_softwareAddressText;
    QString m_softwareVersionText;
    QString m_currentLanguage;
    QMutex m_notesMutex;
    CustomMessageBox* m_messageBox = nullptr;
};
