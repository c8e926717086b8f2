#pragma once

#include <QDialog>
#include <QPoint>
#include <QStringList>

#include <memory>

namespace Ui {
class FaultAnalysisDlg;
}

// The frameless smart analysis dialog: one fault diagnosis panel per picture path, stacked in a
// scrolling area under a title strip that moves the dialog. Save makes every panel keep its result
// with its picture (panels without a device type keep nothing) and closes the dialog; the close
// button keeps nothing. Building it may take a while: each panel waits for its automatic
// temperatures, so the owner shows a busy box meanwhile. GUI thread only.
class FaultAnalysisDlg : public QDialog {
    Q_OBJECT

public:
    FaultAnalysisDlg(const QStringList& paths, QWidget* parent = nullptr);
    ~FaultAnalysisDlg() override;

    // The pictures it was built with.
    const QStringList& paths() const { return m_paths; }
    // A panel's automatic temperatures found nothing because the contour library could not be
    // loaded: the owner says so.
    bool isContourModuleMissing() const;

public slots:
    void onCloseButtonClicked();
    void onConfirmButtonClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void initAnalysisDlg();
    void initTexts();
    void initConnections();

    std::unique_ptr<Ui::FaultAnalysisDlg> ui;
    QStringList m_paths;
    QPoint m_pressPosition;
    QPoint m_movePosition;
    bool m_isDragging = false;
};
