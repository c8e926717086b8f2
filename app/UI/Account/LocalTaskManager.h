#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class LocalTaskManager;
}

// The local task form: a task column (add, search, task tree, delete) beside the ledger detail form.
// An inert layout: it shows the detail form, its tree stays empty and its buttons do nothing. GUI
// thread only.
class LocalTaskManager : public QWidget {
    Q_OBJECT

public:
    explicit LocalTaskManager(QWidget* parent = nullptr);
    ~LocalTaskManager() override;

private:
    std::unique_ptr<Ui::LocalTaskManager> ui;
};
