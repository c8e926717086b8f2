/*
 * Builds the form; the destructor is defaulted where the Ui type is complete.
 */
#include "UI/Account/CloudTaskManager.h"

#include "ui_CloudTaskManager.h"

CloudTaskManager::CloudTaskManager(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::CloudTaskManager>())
{
    ui->setupUi(this);
}

CloudTaskManager::~CloudTaskManager() = default;
