#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class AccountDetailManager;
}

// A ledger's detail form: its name, a searchable tree, a filtered area and the task actions. An inert
// layout: nothing is filled and its buttons do nothing. GUI thread only.
class AccountDetailManager : public QWidget {
    Q_OBJECT

public:
    explicit AccountDetailManager(QWidget* parent = nullptr);
    ~AccountDetailManager() override;

private:
    std::unique_ptr<Ui::AccountDetailManager> ui;
};
