/*
 * Puts the generated form on the page and releases it with the page.
 */
#include "UI/Account/TaskAccountPage.h"

#include "ui_TaskAccountPage.h"

TaskAccountPage::TaskAccountPage(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TaskAccountPage>())
{
    ui->setupUi(this);
}

TaskAccountPage::~TaskAccountPage() = default;
