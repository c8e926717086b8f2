#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TaskAccountPage;
}

// The task and account page: a bar of four tab buttons over the four forms (local ledgers, local
// tasks, device, cloud). An inert layout: it shows the local task form, the tabs only toggle their own
// checked look, and nothing reads or writes any data. Its texts are the form's own, the same in every
// language. GUI thread only.
class TaskAccountPage : public QWidget {
    Q_OBJECT

public:
    explicit TaskAccountPage(QWidget* parent = nullptr);
    ~TaskAccountPage() override;

private:
    std::unique_ptr<Ui::TaskAccountPage> ui;
};
