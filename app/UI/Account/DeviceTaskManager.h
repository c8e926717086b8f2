#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class DeviceTaskManager;
}

// The device's tasks form: ledger and task tables of the camera named in its caption, with a page bar.
// An inert layout: it shows the first table, empty, and its buttons and page bar lead nowhere. GUI
// thread only.
class DeviceTaskManager : public QWidget {
    Q_OBJECT

public:
    explicit DeviceTaskManager(QWidget* parent = nullptr);
    ~DeviceTaskManager() override;

private:
    std::unique_ptr<Ui::DeviceTaskManager> ui;
};
