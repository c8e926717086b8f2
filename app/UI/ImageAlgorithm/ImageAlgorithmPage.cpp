#include "UI/ImageAlgorithm/ImageAlgorithmPage.h"

#include "Common/ConfigInfo.h"
#include "Common/EditionFeatures.h"
#include "Common/OpenableFiles.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "UI/Common/FileDialogs.h"
#include "UI/ImageAlgorithm/ImageManageWidget.h"
#include "UI/ImageAlgorithm/ImageResolutionRebuildPage.h"
#include "UI/ImageAlgorithm/ImageSplicePage.h"
#include "UI/ImageAlgorithm/ImageTrendAnalyzePage.h"
#include "ui_ImageAlgorithmPage.h"

namespace {

// An auto-exclusive button refuses to be unchecked while it is the checked one of its group; each
// tool button is alone in its group, so the flag is lifted for the change.
void setToolChecked(QPushButton* button, bool checked)
{
    button->setAutoExclusive(false);
    button->setChecked(checked);
    button->setAutoExclusive(true);
}

} // namespace

ImageAlgorithmPage::ImageAlgorithmPage(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ImageAlgorithmPage>())
{
    ui->setupUi(this);
    // The tools are made under their stack: one moved in later is styled a second time.
    m_splicePage = new ImageSplicePage(ui->algorithmWorkStackedWidget);
    m_splicePage->setObjectName(QStringLiteral("imageSplicePage"));
    ui->algorithmWorkStackedWidget->addWidget(m_splicePage);
    m_rebuildPage = new ImageResolutionRebuildPage(ui->algorithmWorkStackedWidget);
    m_rebuildPage->setObjectName(QStringLiteral("imageRebuildpage"));
    ui->algorithmWorkStackedWidget->addWidget(m_rebuildPage);
    auto* trendPage = new ImageTrendAnalyzePage(ui->algorithmWorkStackedWidget);
    trendPage->setObjectName(QStringLiteral("imageTrendPage"));
    ui->algorithmWorkStackedWidget->addWidget(trendPage);
    ui->algorithmWorkStackedWidget->setCurrentIndex(TrendTool);

    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &ImageAlgorithmPage::onLanguageChanged);
    connect(ui->btnFileInput, &QPushButton::clicked, this, &ImageAlgorithmPage::onImportFile);
    connect(ui->fileInfoWidget, &ImageManageWidget::sigWidgetHide, this, &ImageAlgorithmPage::onSetFileWidgetHide);
    connect(ui->btnLeftShow, &QPushButton::clicked, this, &ImageAlgorithmPage::onSetFileWidgetVisible);
    connect(ui->btnImageSplicing, &QPushButton::clicked, this, &ImageAlgorithmPage::onImageSplice);
    connect(ui->btnSuperRebuild, &QPushButton::clicked, this, &ImageAlgorithmPage::onImageRebuild);
    connect(ui->btnTrendAnalyse, &QPushButton::clicked, this, &ImageAlgorithmPage::onTrendAnalyse);
    connect(ui->btnSavePic, &QPushButton::clicked, this, &ImageAlgorithmPage::onSavePic);

    ui->leftShowFrame->hide();
    ui->fileInfoWidget->show();
    if (!editionfeatures::showsStitching(ConfigInfo::getVersionType())) {
        ui->imageSplicingWidget->hide();
        ui->btnSuperRebuild->setChecked(true);
        ui->algorithmWorkStackedWidget->setCurrentIndex(RebuildTool);
    } else {
        ui->imageSplicingWidget->show();
        ui->btnImageSplicing->setChecked(true);
        ui->algorithmWorkStackedWidget->setCurrentIndex(SpliceTool);
    }
    ui->btnSavePic->setEnabled(true);
    onLanguageChanged();
}

ImageAlgorithmPage::~ImageAlgorithmPage() = default;

ImageManageWidget* ImageAlgorithmPage::imageManageWidget() const
{
    return ui->fileInfoWidget;
}

QStackedWidget* ImageAlgorithmPage::toolStack() const
{
    return ui->algorithmWorkStackedWidget;
}

void ImageAlgorithmPage::onLanguageChanged()
{
    const auto setTexts = [](QPushButton* button, const char* key) {
        const QString text = translateKey(key);
        button->setText(text);
        button->setToolTip(text);
        button->setAccessibleName(text);
    };
    setTexts(ui->btnFileInput, "IMAGE_ANALYSE_IMAGE_INPUT");
    setTexts(ui->btnImageSplicing, "IMAGE_ALGORITHM_IMAGE_SPLIT");
    setTexts(ui->btnSuperRebuild, "IMAGE_ALGORITHM_SUPER_REBUILD");
    setTexts(ui->btnTrendAnalyse, "IMAGE_ALGORITHM_TREND_ANALYSE");
    const QString save = translateKey("IMAGE_ANALYSE_IMAGE_SAVEAS");
    ui->btnSavePic->setToolTip(save);
    ui->btnSavePic->setAccessibleName(save);
    ui->btnLeftShow->setAccessibleName(translateKey("IMAGE_ALGORITHM_SHOW_BROWSER"));
}

void ImageAlgorithmPage::onSetFileWidgetHide()
{
    ui->fileInfoWidget->hide();
    ui->leftShowFrame->show();
}

void ImageAlgorithmPage::onSetFileWidgetVisible()
{
    ui->fileInfoWidget->show();
    ui->leftShowFrame->hide();
}

void ImageAlgorithmPage::onImportFile()
{
    const QStringList files = FileDialogs::getOpenFileNames(this, translateKey("PUBLIC_MODULE_APP_OPEN"), QString(),
                                                            OpenableFiles::instance().openFilter(OpeningPage::Picture));
    if (files.isEmpty())
        return;
    ui->fileInfoWidget->importFiles(files);
}

void ImageAlgorithmPage::switchTool(ToolIndex index)
{
    ui->algorithmWorkStackedWidget->setCurrentIndex(index);
    // The buttons sit in separate groups, so auto-exclusion does not tie them together.
    setToolChecked(ui->btnImageSplicing, index == SpliceTool);
    setToolChecked(ui->btnSuperRebuild, index == RebuildTool);
    setToolChecked(ui->btnTrendAnalyse, index == TrendTool);
    ui->btnSavePic->setEnabled(index != TrendTool);
}

void ImageAlgorithmPage::onImageSplice()
{
    onSpliceWidgetSizeChange();
    switchTool(SpliceTool);
}

void ImageAlgorithmPage::onImageRebuild()
{
    switchTool(RebuildTool);
}

void ImageAlgorithmPage::onTrendAnalyse()
{
    switchTool(TrendTool);
}

void ImageAlgorithmPage::onSpliceWidgetSizeChange()
{
    m_splicePage->updateWidgetMargins();
}

void ImageAlgorithmPage::onSavePic()
{
    const int index = ui->algorithmWorkStackedWidget->currentIndex();
    if (index == SpliceTool)
        m_splicePage->savePicture();
    else if (index == RebuildTool)
        m_rebuildPage->savePicture();
}
