#include "UI/ImageAnalyse/IAnalyseObjectEdit.h"

#include "Common/TranslateKey.h"
#include "ui_IAnalyseObjectEdit.h"

IAnalyseObjectEdit::IAnalyseObjectEdit(QWidget* parent)
    : AnalyserParameterDialog(parent), ui(std::make_unique<Ui::IAnalyseObjectEdit>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->aoeTitleWidget->setAttribute(Qt::WA_StyledBackground);

    createRows(AnalyserParameterWidgets::of(ui.get()));
    ui->labelAOETitle->setText(translateKey("IMAGE_ANALYSE_ANALYSE_OBJECT"));
    ui->labelAOEName->setText(translateKey("VIDEO_ANALYSE_OBJECT_NAME"));
    ui->editAOEName->setAccessibleName(translateKey("VIDEO_ANALYSE_OBJECT_NAME"));
    rows().setTexts();

    connectParameterRows(this, ui.get());
    connect(ui->editAOEName, &QLineEdit::editingFinished, this, &IAnalyseObjectEdit::onNameChanged);
}

IAnalyseObjectEdit::~IAnalyseObjectEdit()
{
    disconnectFormWidgets();
}

void IAnalyseObjectEdit::setAnalyser(const Analyser_T& analyser)
{
    ui->editAOEName->setText(analyser.name);
    rows().showRecord(analyser);
}

Analyser_T IAnalyseObjectEdit::getAnalyser() const
{
    return rows().record();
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
