#pragma once

#include <QFrame>
#include <QString>

#include <memory>

class QPushButton;

namespace Ui {
class DeviceControlBar;
}

// The camera controls of the video page's attribute panel while a live camera is connected:
// shutter and scene compensation, auto focus, and near and far focus while their button is held.
// It only turns button actions into signals; the page sends the commands. Cameras whose model
// begins with one of the catalogue's reduced-control prefixes show neither scene compensation nor
// focus. The title row's button collapses the controls to the title. GUI thread only.
class DeviceControlBar : public QFrame {
    Q_OBJECT

public:
    explicit DeviceControlBar(QWidget* parent = nullptr);
    ~DeviceControlBar() override;

    // The connected camera's model: shows or hides the scene compensation and the focus group.
    void setDeviceName(const QString& deviceName);
    // Applies the texts of the current language (button texts elided to the buttons' width).
    void updateTexts();

signals:
    void sglDeviceSceneCompensate();
    void sglDeviceShutterCompensate();
    void sglDeviceAutoFucusStart();
    // Not emitted by the bar: auto focus is a single command.
    void sglDeviceAutoFucusStop();
    void sglDeviceNearFucusStart();
    void sglDeviceNearFucusStop();
    void sglDeviceFarFucusStart();
    void sglDeviceFarFucusStop();

private:
    void onCollapseClicked();
    void updateCollapseButton();
    // The key's translation elided to the button, in full as its tool tip and accessible name.
    static void setButtonText(QPushButton* button, const char* key);

    std::unique_ptr<Ui::DeviceControlBar> ui;
};
