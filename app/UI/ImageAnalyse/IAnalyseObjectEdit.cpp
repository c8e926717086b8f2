/*
 * Edits one object's record by comparing three states: the record received, the record as first
 * shown and the record as it stands in the rows. setAnalyser has to run before getAnalyser, since
 * it stores the first two, and getAnalyser uses them to tell the user's changes from values that
 * were merely displayed.
 */
#include "UI/ImageAnalyse/IAnalyseObjectEdit.h"

#include "Common/TranslateKey.h"
#include "UI/Common/DisplayHelpers.h"
#include "ui_IAnalyseObjectEdit.h"

IAnalyseObjectEdit::IAnalyseObjectEdit(QWidget* parent)
    : AnalyserParameterDialog(parent), ui(std::make_unique<Ui::IAnalyseObjectEdit>())
{
    // Before the widgets: a change of flags re-parents the dialog and restyles all it holds.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    ui->aoeTitleWidget->setAttribute(Qt::WA_StyledBackground);

    createRows(AnalyserParameterWidgets::of(ui.get()));
    ui->labelAOETitle->setText(translateKey("IMAGE_ANALYSE_ANALYSE_OBJECT"));
    setAccessibleName(ui->labelAOETitle->text());
    nameCloseButton(ui->btnAOEClose);
    ui->labelAOEName->setText(translateKey("VIDEO_ANALYSE_OBJECT_NAME"));
    ui->editAOEName->setAccessibleName(translateKey("VIDEO_ANALYSE_OBJECT_NAME"));
    rows().setTexts();

    connectParameterRows(this, ui.get());
    connect(ui->editAOEName, &QLineEdit::editingFinished, this, &IAnalyseObjectEdit::onNameChanged);
}

IAnalyseObjectEdit::~IAnalyseObjectEdit()
{
    // Done while ui still exists: the child widgets outlive it until the QWidget destructor, and
    // their signals would reach slots that use it.
    disconnectFormWidgets();
}

void IAnalyseObjectEdit::setAnalyser(const Analyser_T& analyser)
{
    setAnalyser(analyser, analyser);
}

void IAnalyseObjectEdit::setAnalyser(const Analyser_T& analyser, const Analyser_T& measuredWith)
{
    m_received = analyser;
    // setText clears the field's modified flag, which is how onNameChanged tells a loaded name
    // from a typed one.
    ui->editAOEName->setText(analyser.name);
    rows().showRecord(measuredWith);
    // What the lists made of it (a material's table value) counts as shown, not as changed.
    m_shown = rows().record();
}

Analyser_T IAnalyseObjectEdit::getAnalyser() const
{
    return withUntouchedParameters(rows().record(), m_shown, m_received);
}

void IAnalyseObjectEdit::onNameChanged()
{
    if (ui->editAOEName->isModified())
        rows().record().name = ui->editAOEName->text();
}

void IAnalyseObjectEdit::finishOwnEntries()
{
    onNameChanged();
}
