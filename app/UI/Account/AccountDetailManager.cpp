/*
 * Builds the form's widgets and defaults the destructor here, where Ui::AccountDetailManager is a
 * complete type.
 */
#include "UI/Account/AccountDetailManager.h"

#include "ui_AccountDetailManager.h"

AccountDetailManager::AccountDetailManager(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::AccountDetailManager>())
{
    ui->setupUi(this);
}

AccountDetailManager::~AccountDetailManager() = default;
