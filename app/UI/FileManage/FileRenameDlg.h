#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

namespace Ui {
class FileRenameDlg;
}

// The frameless modal dialog that asks for the new base name of the selected pictures. The caller
// builds it, runs exec() and reads getFileName after Accepted. The field takes at most 30
// characters and refuses "/", "\" and control characters as they are typed, so a name can never
// point into another folder; the confirmed text is kept as typed, blanks included. The title bar
// drags the dialog. Texts are translated once, when it is built. GUI thread only.
class FileRenameDlg : public QDialog {
    Q_OBJECT

public:
    explicit FileRenameDlg(QWidget* parent = nullptr);
    ~FileRenameDlg() override;

    // The confirmed name; empty unless the dialog was confirmed.
    QString getFileName() const { return m_fileName; }
    // What the typed name will make of the selected pictures' file names (prefix and number
    // included), shown under the field as the user types; nothing is shown without it.
    void setResultPreview(std::function<QString(const QString& name)> preview);

public slots:
    void onCloseButtonClicked();
    void onCancelButtonClicked();
    void onConfirmButtonClicked();

private:
    void showResult();

    std::unique_ptr<Ui::FileRenameDlg> ui;
    QString m_fileName;
    std::function<QString(const QString&)> m_preview;
};
