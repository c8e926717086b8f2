#pragma once

#include <QWidget>

// The window start-up shows while the program's pages are not in this build: the program's name
// and a line saying that the pages come in later releases. Closing it ends the program.
class PlaceholderWindow : public QWidget {
    Q_OBJECT

public:
    explicit PlaceholderWindow(QWidget* parent = nullptr);
};
