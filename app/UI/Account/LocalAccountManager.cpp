/*
 * Sets up the generated form on this widget and connects no signals.
 */
#include "UI/Account/LocalAccountManager.h"

#include "ui_LocalAccountManager.h"

LocalAccountManager::LocalAccountManager(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::LocalAccountManager>())
{
    ui->setupUi(this);
}

LocalAccountManager::~LocalAccountManager() = default;
