#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class LocalAccountManager;
}

// The local ledger form: a ledger column (add, import, template download, delete) beside the ledger
// detail form. An inert layout: it shows the detail form and its buttons do nothing. GUI thread only.
class LocalAccountManager : public QWidget {
    Q_OBJECT

public:
    explicit LocalAccountManager(QWidget* parent = nullptr);
    ~LocalAccountManager() override;

private:
    std::unique_ptr<Ui::LocalAccountManager> ui;
};
