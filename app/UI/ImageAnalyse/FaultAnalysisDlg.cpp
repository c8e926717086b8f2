/*
 * Shows one analysis panel for each picture path in a scroll area and has a single button save
 * them all. A click on it reaches the panels first and then the dialog, which accepts; Qt calls
 * slots in the order of their connection, so initAnalysisDlg must run before initConnections. The
 * mouse handlers move the frameless window while its head is dragged.
 */
#include "UI/ImageAnalyse/FaultAnalysisDlg.h"

#include "Common/TranslateKey.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/ImageAnalyse/IntelligentAnalysisBar.h"
#include "ui_FaultAnalysisDlg.h"

#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>

FaultAnalysisDlg::FaultAnalysisDlg(const QStringList& paths, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::FaultAnalysisDlg>()), m_paths(paths)
{
    // Before the widgets: a change of flags re-parents the dialog and restyles all it holds.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    ui->setupUi(this);
    initAnalysisDlg();
    initConnections();
}

FaultAnalysisDlg::~FaultAnalysisDlg() = default;

void FaultAnalysisDlg::initAnalysisDlg()
{
    initTexts();
    ui->HeadWidget->setAttribute(Qt::WA_StyledBackground);
    // Push buttons in a QDialog are auto-default, so Enter pressed in a panel could otherwise save
    // or close.
    ui->btnConfirm->setAutoDefault(false);
    ui->btnClose->setAutoDefault(false);

    auto* panels = new QVBoxLayout(ui->AnalysisScrollAreaWidget);
    for (const QString& path : qAsConst(m_paths)) {
        auto* panel = new IntelligentAnalysisBar(path, this);
        // Before onConfirmButtonClicked, so every panel has stored its result when the dialog ends.
        connect(ui->btnConfirm, &QPushButton::clicked, panel, &IntelligentAnalysisBar::onSaveButtonClicked);
        panels->addWidget(panel);
    }
    panels->setContentsMargins(0, 0, 0, 0);
    panels->setSpacing(6);
    panels->addStretch();
    ui->scrollArea->setWidget(ui->AnalysisScrollAreaWidget);
}

bool FaultAnalysisDlg::isContourModuleMissing() const
{
    // The search is recursive, so panels are found inside the scroll area too. One panel reporting
    // the module missing is enough; without panels the answer is false.
    const QList<IntelligentAnalysisBar*> panels = findChildren<IntelligentAnalysisBar*>();
    return std::any_of(panels.cbegin(), panels.cend(),
                       [](const IntelligentAnalysisBar* panel) { return panel->isContourModuleMissing(); });
}

void FaultAnalysisDlg::initTexts()
{
    ui->lbTitle->setText(translateKey("FILE_MANAGER_SMART_ANALYSE"));
    setAccessibleName(ui->lbTitle->text());
    ui->btnConfirm->setText(translateKey("PUBLIC_MODULE_APP_SAVE"));
    ui->btnConfirm->setToolTip(translateKey("PUBLIC_MODULE_APP_SAVE"));
    nameCloseButton(ui->btnClose);
}

void FaultAnalysisDlg::initConnections()
{
    connect(ui->btnClose, &QPushButton::clicked, this, &FaultAnalysisDlg::onCloseButtonClicked);
    connect(ui->btnConfirm, &QPushButton::clicked, this, &FaultAnalysisDlg::onConfirmButtonClicked);
}

void FaultAnalysisDlg::onCloseButtonClicked()
{
    close();
}

void FaultAnalysisDlg::onConfirmButtonClicked()
{
    accept();
}

void FaultAnalysisDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && ui->HeadWidget->rect().contains(event->pos())) {
        m_pressPosition = event->pos();
        m_isDragging = true;
    }
    QDialog::mousePressEvent(event);
}

void FaultAnalysisDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (m_isDragging) {
        // The position is relative to the dialog, which moves along, so the press position stays
        // the reference. Pressed at (50, 10) and now at (57, 12), the window moves by (7, 2) and
        // the cursor is over the pressed point again.
        m_movePosition = event->pos();
        if (m_movePosition != m_pressPosition)
            move(pos() + (m_movePosition - m_pressPosition));
    }
    QDialog::mouseMoveEvent(event);
}

void FaultAnalysisDlg::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing another button while the left one is held does not end the drag.
    if (event->button() == Qt::LeftButton) {
        m_pressPosition = QPoint();
        m_movePosition = QPoint();
        m_isDragging = false;
    }
    QDialog::mouseReleaseEvent(event);
}
