#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class AnnotationDlg;
}

// The frameless modal dialog that shows and edits a picture's text note. The caller builds it,
// hands it the current note (setText), runs exec() and reads getText after Accepted. The note is
// plain text both ways: text that looks like markup is shown and returned as typed. The title bar
// drags the dialog. Texts are translated once, when it is built. GUI thread only.
class AnnotationDlg : public QDialog {
    Q_OBJECT

public:
    explicit AnnotationDlg(QWidget* parent = nullptr);
    ~AnnotationDlg() override;

    void setText(const QString& text);
    // The confirmed text; empty unless the dialog was confirmed.
    QString getText() const { return m_text; }

public slots:
    void onCloseButtonClicked();
    void onCancelButtonClicked();
    void onConfirmButtonClicked();

private:
    std::unique_ptr<Ui::AnnotationDlg> ui;
    QString m_text;
};
