#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

#include <memory>
#include <optional>

namespace Ui {
class SelectConnectType;
}

// The frameless dialog in which the user chooses how the program reaches a camera: its USB network
// link, its own access point, or the local network with a typed address. Confirming hides the
// dialog, then emits the address; the close button only hides it. Run it with exec() for a modal
// answer. The dialog does not judge the address (receivers do); a typed address that is a dotted
// IPv4 address becomes the configuration's last camera address and the next dialog's prefilled
// text. GUI thread only.
class SelectConnectType : public QDialog {
    Q_OBJECT

public:
    // The camera's fixed addresses on its USB network link and on its own access point.
    static const QString kUsbAddress;
    static const QString kAccessPointAddress;

    explicit SelectConnectType(QWidget* parent = nullptr);
    ~SelectConnectType() override;

    // Runs the dialog modally over parent: the confirmed address, or nothing when it was left
    // otherwise.
    static std::optional<QString> chooseAddress(QWidget* parent);

    // Applies the texts of the current language.
    void updateTexts();

signals:
    void sglSelectConfirm(QString fileUrl);

public slots:
    void onPositionChanged(QPoint delta);
    void onClickConfirmButton();
    void onSelectTypeChanged();

private:
    std::unique_ptr<Ui::SelectConnectType> ui;
    QString m_fileUrl;
};
