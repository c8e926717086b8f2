#pragma once

#include <QWidget>

#include <memory>

class ImageManageWidget;
class ImageResolutionRebuildPage;
class ImageSplicePage;
class QStackedWidget;

namespace Ui {
class ImageAlgorithmPage;
}

// Page 4 of the main window, the shell of the image algorithm tools: a tool strip (save, import,
// one button per tool), the picture browser on the left (collapsible into a narrow strip) and a
// stack with the stitching, super-resolution and trend pages. Pictures reach the tools only by
// dragging rows of the browser onto their tiles, which take them by themselves. A tool is made in
// its place of the stack when it is first shown, or by buildNextPart while the program is idle.
class ImageAlgorithmPage : public QWidget {
    Q_OBJECT

public:
    // Stack indexes of the tools.
    enum ToolIndex { SpliceTool = 0, RebuildTool = 1, TrendTool = 2 };

    explicit ImageAlgorithmPage(QWidget* parent = nullptr);
    ~ImageAlgorithmPage() override;

    void onLanguageChanged();

    ImageManageWidget* imageManageWidget() const;
    QStackedWidget* toolStack() const;
    // The tool's page, made first when it was not yet.
    QWidget* tool(ToolIndex index);
    // Makes the next tool not made yet; false when all are.
    bool buildNextPart();

public slots:
    void onSetFileWidgetHide();
    void onSetFileWidgetVisible();
    // Asks for pictures and hands them to the browser.
    void onImportFile();
    void onImageSplice();
    void onImageRebuild();
    void onTrendAnalyse();
    // Re-centres the stitching page's tile grid.
    void onSpliceWidgetSizeChange();
    // Saves the shown tool's result; the trend page has none.
    void onSavePic();

private:
    // Shows the tool at index with its button alone checked; save works except on the trend page.
    void switchTool(ToolIndex index);

    std::unique_ptr<Ui::ImageAlgorithmPage> ui;
    ImageSplicePage* m_splicePage = nullptr;
    ImageResolutionRebuildPage* m_rebuildPage = nullptr;
    bool m_toolBuilt[TrendTool + 1] = {};
};
