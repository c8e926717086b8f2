/*
 * Builds the widget from its generated form, whose full type the destructor needs.
 */
#include "UI/Account/LocalTaskManager.h"

#include "ui_LocalTaskManager.h"

LocalTaskManager::LocalTaskManager(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::LocalTaskManager>())
{
    ui->setupUi(this);
}

LocalTaskManager::~LocalTaskManager() = default;
