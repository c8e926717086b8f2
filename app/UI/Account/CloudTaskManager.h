#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class CloudTaskManager;
}

// The cloud tasks form: an empty form kept for the page's fourth tab. GUI thread only.
class CloudTaskManager : public QWidget {
    Q_OBJECT

public:
    explicit CloudTaskManager(QWidget* parent = nullptr);
    ~CloudTaskManager() override;

private:
    std::unique_ptr<Ui::CloudTaskManager> ui;
};
