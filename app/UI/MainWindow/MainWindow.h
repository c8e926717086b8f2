#pragma once

#include "UI/MainWindow/MainWindowGeometry.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <memory>

class CoreWindow;
class CustomMessageBox;

namespace Ui {
class MainWindow;
}

// The program's only top-level window, frameless: it restores its saved size, resizes from its
// 2-pixel border, moves and maximises by the menu bar, takes one dropped picture, video or raw
// record and hands it on, and closes only when the close protocol agrees (the menu bar's button
// and the platform's close alike). GUI thread only.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    CoreWindow* coreWindow() const;
    bool isMaximised() const { return m_maximised; }
    QRect normalGeometry() const { return m_normalGeometry; }
    CustomMessageBox* messageBox() const { return m_messageBox; }

signals:
    void sglDragTooMuchFile();
    void sglDragInvalidFile();

public slots:
    void onShowMinMainWindow();
    void onShowMaxMainWindow();
    void onCloseMainWindow();
    void onEnterCoreWindow();
    void onMoveMainWindow(QPoint point);
    void onDragTooMuchFile();
    void onDragInvalidFile();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    mainwindowgeometry::Region resizeRegionAt(const QPoint& pos);
    void showDropMessage(const char* key);
    void applyGeometry(const QRect& geometry);

    mainwindowgeometry::Region m_resizeRegion = mainwindowgeometry::None;
    bool m_resizing = false;
    bool m_maximised = true;
    QRect m_normalGeometry;
    CustomMessageBox* m_messageBox = nullptr;
    // The close protocol agreed: the close that follows does not ask again.
    bool m_closeAgreed = false;
    bool m_shownOnce = false;
    std::unique_ptr<Ui::MainWindow> ui;
};
