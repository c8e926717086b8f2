/*
 * Builds the form's widgets; the destructor stays here, where their type is complete.
 */
#include "UI/Account/DeviceTaskManager.h"

#include "ui_DeviceTaskManager.h"

DeviceTaskManager::DeviceTaskManager(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::DeviceTaskManager>())
{
    ui->setupUi(this);
}

DeviceTaskManager::~DeviceTaskManager() = default;
