/*
 * Keeps one stack with a fixed place for each tool, so a ToolIndex is also the index in the stack.
 * Plain widgets fill the places first, and tool() swaps in the real page the first time it is
 * asked for. The tool buttons end in switchTool, which makes the page, shows it and sets the
 * buttons to match. Saving goes by the index the stack shows, not by the buttons. Imported files
 * go straight to the browser widget; no tool page sees them here.
 */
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
    // Each tool's place in the stack is held until the tool is made.
    for (int index = SpliceTool; index <= TrendTool; ++index)
        ui->algorithmWorkStackedWidget->addWidget(new QWidget(ui->algorithmWorkStackedWidget));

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
    // Without stitching its button is hidden and super-resolution is the first tool; otherwise
    // stitching is. Only the starting tool is made here, the others wait for tool() or
    // buildNextPart.
    if (!editionfeatures::showsStitching(ConfigInfo::getVersionType())) {
        ui->imageSplicingWidget->hide();
        ui->btnSuperRebuild->setChecked(true);
        tool(RebuildTool);
        ui->algorithmWorkStackedWidget->setCurrentIndex(RebuildTool);
    } else {
        ui->imageSplicingWidget->show();
        ui->btnImageSplicing->setChecked(true);
        tool(SpliceTool);
        ui->algorithmWorkStackedWidget->setCurrentIndex(SpliceTool);
    }
    // Either starting tool can save; switchTool turns the button off for the trend page.
    ui->btnSavePic->setEnabled(true);
    onLanguageChanged();
}

// Defined here, where the Ui class is complete: the unique_ptr cannot delete a type that is only
// declared, as it is in the header.
ImageAlgorithmPage::~ImageAlgorithmPage() = default;

ImageManageWidget* ImageAlgorithmPage::imageManageWidget() const
{
    return ui->fileInfoWidget;
}

QStackedWidget* ImageAlgorithmPage::toolStack() const
{
    return ui->algorithmWorkStackedWidget;
}

QWidget* ImageAlgorithmPage::tool(ToolIndex index)
{
    QStackedWidget* stack = ui->algorithmWorkStackedWidget;
    if (m_toolBuilt[index])
        return stack->widget(index);
    m_toolBuilt[index] = true;
    // Made under their stack: a page moved in later is styled a second time.
    QWidget* made = nullptr;
    switch (index) {
    case SpliceTool:
        made = m_splicePage = new ImageSplicePage(stack);
        made->setObjectName(QStringLiteral("imageSplicePage"));
        break;
    case RebuildTool:
        made = m_rebuildPage = new ImageResolutionRebuildPage(stack);
        made->setObjectName(QStringLiteral("imageRebuildpage"));
        break;
    case TrendTool:
        // No typed pointer is kept for this page: nothing here calls it as more than a QWidget.
        made = new ImageTrendAnalyzePage(stack);
        made->setObjectName(QStringLiteral("imageTrendPage"));
        break;
    }
    QWidget* standIn = stack->widget(index);
    const bool standInShown = stack->currentWidget() == standIn;
    stack->insertWidget(index, made);
    stack->removeWidget(standIn);
    // removeWidget only takes the widget out of the stack's layout; it would live on as a child of
    // the stack.
    delete standIn;
    if (standInShown)
        stack->setCurrentIndex(index);
    return made;
}

// Makes at most one page a call, so the caller repeats it until false. Started with stitching, the
// first call makes the super-resolution page, the second the trend page, and the third returns
// false. Where stitching is hidden, its page is still made here.
bool ImageAlgorithmPage::buildNextPart()
{
    for (int index = SpliceTool; index <= TrendTool; ++index) {
        if (!m_toolBuilt[index]) {
            tool(ToolIndex(index));
            return true;
        }
    }
    return false;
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
    // The save and show buttons get no visible text, only names for assistive tools and, for save,
    // a tool tip.
    const QString save = translateKey("IMAGE_ANALYSE_IMAGE_SAVEAS");
    ui->btnSavePic->setToolTip(save);
    ui->btnSavePic->setAccessibleName(save);
    ui->btnLeftShow->setAccessibleName(translateKey("IMAGE_ALGORITHM_SHOW_BROWSER"));
}

// Together with onSetFileWidgetVisible this keeps one of the two visible: the browser or the
// narrow strip with the button that brings it back.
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
    // Nothing chosen: the browser keeps what it shows.
    if (files.isEmpty())
        return;
    ui->fileInfoWidget->importFiles(files);
}

void ImageAlgorithmPage::switchTool(ToolIndex index)
{
    tool(index);
    ui->algorithmWorkStackedWidget->setCurrentIndex(index);
    // The buttons sit in separate groups, so auto-exclusion does not tie them together.
    setToolChecked(ui->btnImageSplicing, index == SpliceTool);
    setToolChecked(ui->btnSuperRebuild, index == RebuildTool);
    setToolChecked(ui->btnTrendAnalyse, index == TrendTool);
    // Matches onSavePic, which has no branch for the trend page.
    ui->btnSavePic->setEnabled(index != TrendTool);
}

void ImageAlgorithmPage::onImageSplice()
{
    // Made first, so that m_splicePage is set and the margins are right before the page comes into
    // view.
    tool(SpliceTool);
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
    // A tool not made yet is laid out when it is made.
    if (m_splicePage != nullptr)
        m_splicePage->updateWidgetMargins();
}

void ImageAlgorithmPage::onSavePic()
{
    const int index = ui->algorithmWorkStackedWidget->currentIndex();
    if (index == SpliceTool)
        static_cast<ImageSplicePage*>(tool(SpliceTool))->savePicture();
    else if (index == RebuildTool)
        static_cast<ImageResolutionRebuildPage*>(tool(RebuildTool))->savePicture();
}
