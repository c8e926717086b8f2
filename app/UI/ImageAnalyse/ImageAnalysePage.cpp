/*
 * Drives one set of controls for two picture surfaces, the single widget and the grid of tiles.
 * What the surfaces send is connected once for both in listenTo, so either can update the panels,
 * while what the controls send goes to the bound surface alone: bindControls keeps those
 * connections in m_bindings and replaces them when the surface changes. Palette and mapping work
 * is passed to the palette panel, which reports back through callbacks that become the page's own
 * signals. The chart is built on first need through chart(). Construction runs in a fixed order:
 * form, palette panel, initial state, then connections.
 */
#include "UI/ImageAnalyse/ImageAnalysePage.h"

#include "ui_ImageAnalysePage.h"

#include "Common/ConfigInfo.h"
#include "Common/EditionFeatures.h"
#include "Common/GlobalAttribute.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/Common/GeocoderLink.h"
#include "UI/Common/StoredShortcut.h"
#include "UI/ImageAnalyse/ImageAnalysePalettePanel.h"
#include "UI/ImageAnalyse/ImageAnalyseView.h"
#include "UI/ImageAnalyse/ImageChart.h"
#include "UI/ImageAnalyse/PageObjectClipboardKeys.h"
#include "UI/ImageAnalyse/PalettePreviewWidget.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QVBoxLayout>

#include <iterator>
#include <mutex>
#include <utility>

namespace imageanalysepage {

// The popup gets this fixed size in buildPalettePopup, since the menu holds a widget and has no
// entries to size itself by.
constexpr int kPalettePopupWidth = 376;
constexpr int kPalettePopupHeight = 265;

// The show-scale list, by index: what each object's label on the canvas shows.
constexpr const char* kShowScaleKeys[] = {
    "IMAGE_ANALYSE_NAME_HIGH", "IMAGE_ANALYSE_NAME_LOW",     "IMAGE_ANALYSE_NAME_AVERAGE", "IMAGE_ANALYSE_SHOW_HIGH",
    "IMAGE_ANALYSE_SHOW_LOW",  "IMAGE_ANALYSE_SHOW_AVERAGE", "IMAGE_ANALYSE_SHOW_NAME",    "IMAGE_ANALYSE_SCALE_HIDE"};

// The chooser's tiles travel in signals under their own names. The lists and records of the
// picture widget's signals are registered by the widget, which the form makes first.
void registerPageTypes()
{
    // Type registration is process-wide, so one run serves however many pages are made. Queued
    // connections find their argument types by these names.
    static std::once_flag once;
    std::call_once(once, [] {
        qRegisterMetaType<PaletteWidgetInfo>("PaletteWidgetInfo");
        qRegisterMetaType<QList<PaletteWidgetInfo>>("QList<PaletteWidgetInfo>");
    });
}

} // namespace imageanalysepage

// Each step needs the one before: the panel borrows widgets setupUi made, and initPage calls the
// panel. initConnections comes last so that filling the show-scale list, which moves its current
// index from -1 to 0, does not yet reach onShowScaleChanged.
ImageAnalysePage::ImageAnalysePage(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::ImageAnalysePage>())
{
    ui->setupUi(this);
    // Borrowed pointers: the widgets belong to the form's widget tree, and the panel just works on
    // them.
    ImageAnalysePalettePanel::Controls controls;
    controls.paletteIcon = ui->labelFakeColor;
    controls.paletteButton = ui->toolFakeColor;
    controls.paletteList = ui->boxFakeColor;
    controls.mappingSlider = ui->customSlider;
    controls.ruler = ui->customBarRuler;
    controls.rulerButton = ui->btnCustomRuler;
    controls.sliderStack = ui->sliderStackedWidget;
    controls.isoSlider = ui->isoSlider;
    ImageAnalysePalettePanel::Reports reports;
    // The panel does not know the page's signals and calls these instead. Finished tiles go on to
    // the popup, and a chosen palette goes to whichever surface is bound at that moment. Capturing
    // this is sound because the page owns the panel.
    reports.tilesMade = [this](QList<PaletteWidgetInfo> tiles, int index) { emit sglSetPaletteInfo(tiles, index); };
    reports.paletteChosen = [this](bool customState, int index) { emit sglPaletteChanged(customState, index); };
    m_palettePanel = std::make_unique<ImageAnalysePalettePanel>(controls, std::move(reports));
    initPage();
    initConnections();
}

ImageAnalysePage::~ImageAnalysePage()
{
    // Called while the form and the panel still exist. Members are destroyed before the base class
    // deletes the child widgets, so this could not be left until later.
    onClosePic();
    // The children go after this class's part: nothing they send may reach it any more.
    const QList<QObject*> children = findChildren<QObject*>();
    // Cuts the child-to-page connections one sender at a time; connections between two children
    // stay as they are.
    for (QObject* child : children)
        disconnect(child, nullptr, this, nullptr);
}

ImageAnalyseWidget* ImageAnalysePage::singleWidget() const
{
    return ui->imageAnalyseWidget;
}

ImageAnalyseView* ImageAnalysePage::gridView() const
{
    return ui->imageAnalyseView;
}

// Goes by the binding and not by the stack page in front, so the answer is the widget the controls
// act on.
ImageAnalyseWidget* ImageAnalysePage::currentPictureWidget() const
{
    return isBoundToSingleWidget() ? ui->imageAnalyseWidget : ui->imageAnalyseView->currentTile();
}

PaletteType ImageAnalysePage::currentPaletteType() const
{
    return m_palettePanel->currentPaletteType();
}

// Compares addresses, so it holds for this one form widget and not for another surface that also
// holds one picture.
bool ImageAnalysePage::isBoundToSingleWidget() const
{
    return m_surface == ui->imageAnalyseWidget;
}

// Builds the chart on the first call and returns the same one afterwards, which is why a const
// method may set m_chart. Code that just wants to empty the chart tests m_chart itself, because
// calling this would build one for nothing.
ImageChart* ImageAnalysePage::chart() const
{
    if (m_chart != nullptr)
        return m_chart;
    // Takes the place the form keeps for it, hidden as the panel starts.
    QWidget* slot = ui->imageChartSlot;
    m_chart = new ImageChart(slot->parentWidget());
    m_chart->setObjectName(QStringLiteral("imageChart"));
    // The slot's limits are taken over so that the surrounding layout keeps its proportions.
    m_chart->setMinimumSize(slot->minimumSize());
    m_chart->setMaximumSize(slot->maximumSize());
    m_chart->hide();
    // replaceWidget hands back the layout item that held the slot, and the caller owns it. The
    // delete frees that item, not the slot widget, which is still needed for its place in the
    // focus chain.
    delete slot->parentWidget()->layout()->replaceWidget(slot, m_chart);
    // Tab reaches its controls where the form had them: after the picture's, before the attribute
    // panel's.
    QWidget* before = slot->previousInFocusChain();
    // Looks backwards for the nearest widget that can take focus. The focus chain is a ring, so
    // the page itself is the stop that keeps the walk from going round.
    while (before != this && before->focusPolicy() == Qt::NoFocus)
        before = before->previousInFocusChain();
    // Collected first and moved afterwards, because setTabOrder rewires the very chain this loop
    // follows. The walk ends at the first widget outside the chart.
    QList<QWidget*> controls;
    for (QWidget* next = m_chart->nextInFocusChain(); m_chart->isAncestorOf(next); next = next->nextInFocusChain()) {
        if (next->focusPolicy() != Qt::NoFocus)
            controls << next;
    }
    // Each control is hung behind the one placed before it. With X in front of the slot and chart
    // controls A, B and C, the calls are X to A, A to B and B to C, which keeps their own order.
    for (QWidget* control : controls) {
        QWidget::setTabOrder(before, control);
        before = control;
    }
    // The form's pointer is cleared at once, while the widget goes when control returns to the
    // event loop. After this the slot must not be used through ui.
    ui->imageChartSlot = nullptr;
    slot->deleteLater();
    // The chart is wired to the single widget whichever surface is bound; bindControls does not
    // touch this connection.
    connect(m_chart, &ImageChart::sigUpdatePointShow, ui->imageAnalyseWidget, &ImageAnalyseWidget::onUpdatePointShow);
    return m_chart;
}

// Does at most one piece of work per call, so a caller can spread the costly widgets over several
// turns: first the chart, then one tile at a time. True after building the chart; after that the
// grid's own answer is passed on.
bool ImageAnalysePage::buildNextPart()
{
    if (m_chart == nullptr) {
        chart();
        return true;
    }
    return ui->imageAnalyseView->buildNextTile();
}

void ImageAnalysePage::initPage()
{
    ui->imageAnalyseWidget->setSingleMode();
    // Gives m_surface its first value. Later code such as fillPalettePreviews uses it without a
    // null test, so this has to stay in the setup.
    bindControls(ui->imageAnalyseWidget);
    showStackPage(0);
    // Has to precede retranslate, which gives the menu's two entries their texts.
    buildSaveMenu();

    // The list is filled before an entry is selected, since an index beyond the end of a combo box
    // selects nothing. The tool tip copies the current text and so follows the selection.
    m_palettePanel->fillPaletteComboBox(PaletteType(2));
    ui->boxFakeColor->setCurrentIndex(2);
    ui->boxFakeColor->setToolTip(ui->boxFakeColor->currentText());
    m_palettePanel->updatePaletteIcon(PaletteType(2), 2);

    // Entries go in without text and retranslate names them by index. This keeps the list exactly
    // as long as kShowScaleKeys, which retranslate relies on when it indexes the table by the
    // list's count.
    for (int index = 0; index < int(std::size(imageanalysepage::kShowScaleKeys)); ++index)
        ui->boxShowScale->insertItem(index, QString());
    retranslate();

    // Stands in for the chart until chart() swaps it out. The two narrow show strips start hidden
    // because the panels they bring back are visible.
    ui->imageChartSlot->hide();
    ui->leftShowWidget->hide();
    ui->rightShowWidget->hide();
    ui->customBarRuler->setEditEnabled(false);
    ui->imageAttribute->setMeasureParamEditable(false, false);
    ui->boxFakeColor->hide();

    buildPalettePopup();
    // A click on a part of the page that takes no focus (the file name, a panel's background)
    // leaves the focus on the page, so its keys still act.
    setFocusPolicy(Qt::ClickFocus);
    // Takes a function and not a widget, so each key press can be directed to the picture widget
    // current at that time, across rebinding and tile changes.
    m_objectKeys = new PageObjectClipboardKeys(*this, [this] { return currentPictureWidget(); });
    if (!editionfeatures::showsSmartAnalysis(ConfigInfo::getVersionType()))
        ui->smartAnalyseWidget->hide();
    // Nothing is open yet, so the page starts with the tools and function buttons off, as it is
    // after onClosePic.
    ui->graphicsTool->setToolsEnabled(false);
    setFunctionButtonsEnabled(false);
}

void ImageAnalysePage::buildSaveMenu()
{
    m_saveMenu = new QMenu(ui->btnSavePic);
    m_saveMenu->setObjectName(QStringLiteral("menuSavePic"));
    m_saveMenu->setToolTipsVisible(true);
    // The order matters: retranslate names the entries by position, save first and save as second.
    QAction* save = m_saveMenu->addAction(QString());
    QAction* saveAs = m_saveMenu->addAction(QString());
    // The actions carry no key of their own because the StoredShortcut objects below trigger them.
    // Qt treats one key claimed twice in the same context as ambiguous and then activates neither
    // in the normal way.
    save->setShortcut(QKeySequence());
    saveAs->setShortcut(QKeySequence());
    // The actions lead to the page's slots, which emit sglSavePic and sglSaveAsPic. bindControls
    // redirects those signals, so the menu itself needs no rewiring when the surface changes.
    connect(save, &QAction::triggered, this, &ImageAnalysePage::onSavePic);
    connect(saveAs, &QAction::triggered, this, &ImageAnalysePage::onSaveAsPic);
    ui->btnSavePic->setMenu(m_saveMenu);
    m_saveKey = new StoredShortcut("shortcut_custom_save", this);
    m_saveAsKey = new StoredShortcut("shortcut_custom_saveas", this);
    // Keys go through the action's trigger, so key and menu click share one route.
    connect(m_saveKey, &StoredShortcut::activated, save, &QAction::trigger);
    connect(m_saveAsKey, &StoredShortcut::activated, saveAs, &QAction::trigger);
}

void ImageAnalysePage::buildPalettePopup()
{
    // Created as a child of the page; setting the layout on the menu below makes the menu its
    // parent.
    m_palettePreview = new PalettePreviewWidget(this);
    m_palettePreview->setFixedSize(imageanalysepage::kPalettePopupWidth, imageanalysepage::kPalettePopupHeight);
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_palettePreview);
    // The popup sits at both ends of the palette route. Tiles come in through sglSetPaletteInfo,
    // and a click goes out through onPaletteChanged to the panel, whose callback emits
    // sglPaletteChanged to the bound surface.
    connect(this, &ImageAnalysePage::sglSetPaletteInfo, m_palettePreview, &PalettePreviewWidget::slotSetPaletteInfo);
    connect(m_palettePreview, &PalettePreviewWidget::sigPaletteChange, this, &ImageAnalysePage::onPaletteChanged);
    connect(m_palettePreview, &PalettePreviewWidget::sigUpdateName, this, &ImageAnalysePage::onUpdatePaletteBtnNmae);

    m_paletteMenu = new QMenu(this);
    m_paletteMenu->setObjectName(QStringLiteral("menuPalette"));
    m_paletteMenu->setContentsMargins(0, 0, 0, 0);
    m_paletteMenu->setLayout(layout);
    m_paletteMenu->setStyleSheet(QStringLiteral("QMenu {background: rgba(83,83,83,1); }"));
    m_paletteMenu->setMouseTracking(true);
    // The previews are made when the chooser opens, not with every picture.
    connect(m_paletteMenu, &QMenu::aboutToShow, this, &ImageAnalysePage::fillPalettePreviews);
    // A click on a tile picks a palette: the popup goes with it.
    connect(m_palettePreview, &PalettePreviewWidget::sigPaletteChange, m_paletteMenu, &QMenu::close);

    ui->toolFakeColor->setMenu(m_paletteMenu);
    // The button acts as a plain menu opener: a press shows the popup at once, with no separate
    // click action.
    ui->toolFakeColor->setPopupMode(QToolButton::InstantPopup);
    ui->toolFakeColor->setLayoutDirection(Qt::LeftToRight);
    ui->toolFakeColor->setArrowType(Qt::NoArrow);
    ui->toolFakeColor->setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void ImageAnalysePage::fillPalettePreviews()
{
    // Runs each time the popup is about to show and asks the surface bound at that moment, so the
    // previews belong to the picture the choice will apply to. The size comes from the widget that
    // paints them.
    m_palettePreview->slotUpdateImages(m_surface->palettePreviews(m_palettePreview->previewSize()));
}

void ImageAnalysePage::initConnections()
{
    using P = ImageAnalysePage;
    using W = ImageAnalyseWidget;
    using V = ImageAnalyseView;
    ImageAnalyseWidget* single = ui->imageAnalyseWidget;
    ImageAnalyseView* grid = ui->imageAnalyseView;

    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &P::retranslate);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglPictureDropped, this, &P::onImageSingleAnalysisWithPath);
    connect(ImageManagement::instance(), &ImageManagement::sigImageSingleAnalysis, this,
            &P::onImageSingleAnalysisWithId);
    connect(ImageManagement::instance(), &ImageManagement::sigImageBatchAnalysis, this, &P::onImageBatchAnalysisWithId);
    // A panel and its narrow strip take turns. The panel's hide button hides the panel and shows
    // the strip, and the strip's button does the reverse; the same pairing serves the attribute
    // panel on the right.
    connect(ui->graphicsTool, &GraphicsTool::sglClickHideButton, ui->graphicsTool, &QWidget::hide);
    connect(ui->graphicsTool, &GraphicsTool::sglClickHideButton, ui->leftShowWidget, &QWidget::show);
    connect(ui->imageAttribute, &ImageAttribute::sglClickHideButton, ui->imageAttribute, &QWidget::hide);
    connect(ui->imageAttribute, &ImageAttribute::sglClickHideButton, ui->rightShowWidget, &QWidget::show);
    connect(ui->btnLeftShow, &QPushButton::clicked, ui->leftShowWidget, &QWidget::hide);
    connect(ui->btnLeftShow, &QPushButton::clicked, ui->graphicsTool, &QWidget::show);
    connect(ui->btnRightShow, &QPushButton::clicked, ui->rightShowWidget, &QWidget::hide);
    connect(ui->btnRightShow, &QPushButton::clicked, ui->imageAttribute, &QWidget::show);

    // Both surfaces are connected whatever the binding, so a signal from the one that is not bound
    // still reaches the page. Call listenTo once for each surface; a second call would double
    // every slot run.
    listenTo(single);
    listenTo(grid);
    connect(ui->boxShowScale, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &P::onShowScaleChanged);

    imageanalysepage::registerPageTypes();

    // Double clicks are handled separately because each surface gives them its own meaning: the
    // grid's go to onImageDblClicked and the single widget's to onExitImageWidget.
    connect(grid, &V::sglImageDblClicked, this, &P::onImageDblClicked);
    connect(single, &W::sglWidgetDblClicked, this, &P::onExitImageWidget);
}

void ImageAnalysePage::listenTo(PictureSurface* surface)
{
    using P = ImageAnalysePage;
    using S = PictureSurface;
    // The receiver is the page in all of these, the lambdas further down included, so the
    // destructor's disconnect by sender and receiver reaches them too.
    connect(surface, &S::sglImageOpenSuccess, this, &P::onImageOpenSuccess);
    connect(surface, &S::sglSetAttribute, this, &P::onSetAttribute);
    connect(surface, &S::sglSetAttributeWithIRImage, this, &P::onSetAttributeWithIRImage);
    connect(surface, &S::sglUpdateAttribute, this, &P::onUpdateAttribute);
    connect(surface, &S::sglCloseImage, this, &P::onClosePic);
    connect(surface, &S::sglResetGraphicsTool, this, &P::onResetGraphicsTool);
    connect(surface, &S::sglResetAnalyPage, this, &P::onResetAnalyPage);
    connect(surface, &S::sglClearImageInfo, this, &P::onClearImageInfo);
    connect(surface, &S::sglSetThumbnailIrImage, this, &P::onSetThumbnailIrImage);
    connect(surface, &S::sglSavedThumbnail, this, &P::onSavedThumbnail);
    connect(surface, &S::sglThumbnailClicked, this, &P::onThumbnailClicked);

    // A lambda and not a direct connection to the chart, because the chart may not exist yet;
    // chart() builds it when the first data arrives. The histogram and temperature array signals
    // are handled the same way.
    connect(surface, &S::sglDiagramInfo, this,
            [this](QString name, float tMin, float tMax, float tAvg, QList<QPointF> points) {
                chart()->setDiagramInfo(name, tMin, tMax, tAvg, points);
            });
    connect(surface, &S::sglHistogramInfo, this,
            [this](QString name, float tMin, float tMax, float tAvg, QList<QPointF> points) {
                chart()->setHistogramInfo(name, tMin, tMax, tAvg, points);
            });

    connect(surface, &S::sglSetImportantLevel, this, &P::onSetImportantLevel);
    connect(surface, &S::sglUpdateMappingSliderValue, this, &P::onUpdateMappingSliderValue);
    connect(surface, &S::sglUpdateMappingSliderRange, this, &P::onUpdateMappingSliderRange);
    connect(surface, &S::sglUpdatePaletteColor, this, &P::onUpdatePaletteColor);
    connect(surface, &S::sglUpdateCustomPaletteColor, this, &P::onUpdateCustomPaletteColor);
    connect(surface, &S::sglUpdateCustomPaletteControl, this, &P::onUpdateCustomPaletteControl);
    connect(surface, &S::sglCreatePaletteWidget, this, &P::onCreatePaletteWidget);
    connect(surface, &S::sglSetIsoDoubleSlider, this, &P::onSetIsoDoubleSlider);
    connect(surface, &S::sglSetIsoDoubleSliderWithPaletteInfo, this, &P::onSetIsoDoubleSliderWihtPaletteInfo);
    connect(surface, &S::sglSetIsoAvgValue, this, &P::onSetIsoAvgValue);
    connect(surface, &S::sglUpdateBtnVoiceNotes, this, &P::onUpdateBtnVoiceNotes);
    connect(surface, &S::sglUpdateBtnHistogram, this, &P::onUpdateBtnHistogram);
    connect(surface, &S::sglSetBtnHistogramEnabled, this, &P::onSetBtnHistogramEnabled);
    connect(surface, &S::sglUpdateBtnDiagram, this, &P::onUPdateBtnDiagram);
    connect(surface, &S::sglSetBtnDiagramEnabled, this, &P::onSetBtnDiagramEnabled);
    connect(surface, &S::sglUpdateBtnObjectData, this, &P::onUpdateBtnObjectData);
    connect(surface, &S::sglUpdateImageChart, this, &P::onUpdateImageChart);
    connect(surface, &S::sglSetTableItem, this, &P::onSetTableItem);
    connect(surface, &S::sglUpdateImageInfo, this, &P::onUpdateImageInfo);
    connect(surface, &S::sglSetTempRange, this, &P::onSetTempRange);
    connect(surface, &S::sglGraphicsToolSelect, this, &P::onGraphicsToolSelect);
    connect(surface, &S::sglImagePos, this, &P::onImagePos);
    connect(surface, &S::sglSetTempArray, this,
            [this](const QList<AnalysePointTemp>& array) { chart()->onSetTempArray(array); });
}

// --- Binding ---

void ImageAnalysePage::bindControls(PictureSurface* surface)
{
    // The surface already bound keeps its connections. Any other argument must be non-null, since
    // holdsOnePicture is called on it below.
    if (surface == m_surface)
        return;
    // Disconnecting by stored handle removes just the controls' connections and leaves those made
    // by listenTo in place. Without it, one click would act on both the old and the new surface.
    for (const QMetaObject::Connection& connection : qAsConst(m_bindings))
        disconnect(connection);
    m_surface = surface;

    using P = ImageAnalysePage;
    using S = PictureSurface;
    // The assignment also discards the old handles, so the list describes the current binding
    // alone. A new control that acts on the picture belongs in this list, or it will stay tied to
    // one surface after a rebind.
    m_bindings = {
        connect(this, &P::sglSavePic, surface, &S::onSavePic),
        connect(this, &P::sglSaveAsPic, surface, &S::onSaveAsPic),
        connect(this, &P::sglPaletteChanged, surface, &S::onPaletteChanged),
        connect(ui->graphicsTool, &GraphicsTool::sglGraphicsToolChanged, surface, &S::onGraphicsToolChanged),
        connect(ui->btnExportData, &QPushButton::clicked, surface, &S::onExportData),
        connect(ui->btnSmartAnalyse, &QPushButton::clicked, surface, &S::onSmartAnalyse),
        connect(ui->btnExportReport, &QPushButton::clicked, surface, &S::onExportReport),
        connect(ui->btnFakeColor, &QPushButton::clicked, surface, &S::onFakeColor),
        connect(ui->btnHistogram, &QPushButton::clicked, surface, &S::onBtnHistogramClicked),
        connect(ui->btnDiagram, &QPushButton::clicked, surface, &S::onBtnDiagramClicked),
        connect(ui->btnObjectData, &QPushButton::clicked, surface, &S::onObjectData),
        connect(ui->btnImageFusion, &QPushButton::clicked, surface, &S::onImageFusion),
        connect(ui->btnThreeDimen, &QPushButton::clicked, surface, &S::onThreeDimen),
        connect(ui->btnTextNotes, &QPushButton::clicked, surface, &S::onTextNotes),
        connect(ui->btnVoiceNotes, &QPushButton::clicked, surface, &S::onVoiceNotes),
        connect(ui->btnPosNotes, &QPushButton::clicked, surface, &S::onPosNotes),
        connect(ui->btnAnalyseObject, &QPushButton::clicked, surface, &S::onAnalyseObject),
        connect(ui->btnAnalyseBatch, &QPushButton::clicked, surface, &S::onAnalyseBatch),
        connect(ui->btnIsothermSet, &QPushButton::clicked, surface, &S::onIsothermSet),
        connect(ui->imageAttribute, &ImageAttribute::sglImageClicked, surface, &S::onThumbnailClicked),
        connect(ui->imageAttribute, &ImageAttribute::sglMeasureParamChange, surface, &S::onMeasureParamChange),
        connect(ui->customSlider, &ImageDoubleSlider::sglUpdateSliderValue, surface, &S::onManualMapping),
        connect(ui->btnCustomRuler, &QPushButton::clicked, surface, &S::onAutoMapping),
        connect(ui->isoSlider, &IsoDoubleSlider::sglUpdateSliderValue, surface, &S::onIsoChange),
    };
    // Importing a picture and the smart analysis a request left pending act on a surface of one
    // picture only.
    if (surface->holdsOnePicture()) {
        // Appended to the same list, so these two connections go away at the next rebinding as
        // well. While a surface of several pictures is bound, the import button and
        // sglSingleAnalysis have no receiver from here.
        m_bindings.append(connect(ui->btnImageInput, &QPushButton::clicked, surface, &S::onLoadImage));
        m_bindings.append(connect(this, &P::sglSingleAnalysis, this, &P::onSingleAnalysis));
    }
}

// --- Enabling ---

void ImageAnalysePage::setFunctionGroupsEnabled(bool enabled)
{
    // In Qt a child works only if it and its parents are enabled, and enabling a parent does not
    // revive a child that was disabled itself. So these groups and the single buttons in
    // setFunctionButtonsEnabled are two independent switches, and a button inside a group needs
    // both. The two analyse buttons are listed directly in both places.
    const QList<QWidget*> groups = {ui->imageInputWidget, ui->exportDataWidget,  ui->smartAnalyseWidget,
                                    ui->fakeColorWidget,  ui->dataAnalyseWidget, ui->imageFusionWidget,
                                    ui->threeDimenWidget, ui->showNotesWidget,   ui->btnAnalyseObject,
                                    ui->btnAnalyseBatch,  ui->isothermSetWidget};
    for (QWidget* group : groups)
        group->setEnabled(enabled);
}

// Switches the controls that need an open picture. The import button is left out on purpose of the
// state it serves: with nothing open, it must still be possible to bring a picture in.
void ImageAnalysePage::setFunctionButtonsEnabled(bool enabled)
{
    const QList<QWidget*> buttons = {ui->btnSavePic,       ui->boxFakeColor,    ui->btnFakeColor,    ui->toolFakeColor,
                                     ui->btnExportData,    ui->btnSmartAnalyse, ui->btnExportReport, ui->btnHistogram,
                                     ui->btnDiagram,       ui->btnObjectData,   ui->btnImageFusion,  ui->btnThreeDimen,
                                     ui->btnTextNotes,     ui->btnVoiceNotes,   ui->btnPosNotes,     ui->boxShowScale,
                                     ui->btnAnalyseObject, ui->btnAnalyseBatch, ui->btnIsothermSet};
    for (QWidget* button : buttons)
        button->setEnabled(enabled);
    // Comes after the loop, which has just switched this button along with the others. Outside
    // single-widget use it stays off even when the call enables the rest.
    if (!m_singleWidgetActive)
        ui->btnAnalyseObject->setEnabled(false);
}

void ImageAnalysePage::showStackPage(int index)
{
    ui->imageAnalyseStackedWidget->setCurrentIndex(index);
}

// --- Texts ---

void ImageAnalysePage::retranslate()
{
    // Tolerates being called before the menu exists. The loop is also capped at 2, the length of
    // saveKeys, so an added menu entry would not read past the table.
    const QList<QAction*> saveEntries = m_saveMenu != nullptr ? m_saveMenu->actions() : QList<QAction*>();
    const char* saveKeys[] = {"IMAGE_ANALYSE_IMAGE_SAVE", "IMAGE_ANALYSE_IMAGE_SAVEAS"};
    for (int i = 0; i < saveEntries.size() && i < 2; ++i) {
        saveEntries.at(i)->setText(translateKey(saveKeys[i]));
        saveEntries.at(i)->setToolTip(saveEntries.at(i)->text());
    }
    // The entries are renamed before the tool tip is copied from the current one; the other way
    // round it would keep the old language.
    m_palettePanel->retranslatePaletteComboBox();
    ui->boxFakeColor->setToolTip(ui->boxFakeColor->currentText());

    const QString automatic = translateKey("PUBLIC_MODULE_APP_AUTO");
    // Measured with the style sheet's font, which a button gets only once polished.
    ui->btnCustomRuler->ensurePolished();
    // The text is shortened to the button's present width, while the tool tip and the accessible
    // name carry the full word.
    ui->btnCustomRuler->setText(getElidedText(ui->btnCustomRuler->font(), automatic, ui->btnCustomRuler->width()));
    ui->btnCustomRuler->setToolTip(automatic);
    ui->btnCustomRuler->setAccessibleName(automatic);

    const QList<QPair<QPushButton*, const char*>> textButtons = {{ui->btnImageInput, "IMAGE_ANALYSE_IMAGE_INPUT"},
                                                                 {ui->btnExportData, "IMAGE_ANALYSE_EXPORT_DATA"},
                                                                 {ui->btnSmartAnalyse, "FILE_MANAGER_SMART_ANALYSE"},
                                                                 {ui->btnExportReport, "IMAGE_ANALYSE_EXPORT_REPORT"}};
    for (const auto& entry : textButtons) {
        entry.first->setText(translateKey(entry.second));
        entry.first->setToolTip(translateKey(entry.second));
        entry.first->setAccessibleName(translateKey(entry.second));
    }

    // The list's index is used directly on the key table, which works because initPage inserted
    // one entry per key. Adding entries elsewhere would read beyond the table.
    for (int index = 0; index < ui->boxShowScale->count(); ++index)
        ui->boxShowScale->setItemText(index, translateKey(imageanalysepage::kShowScaleKeys[index]));
    ui->boxShowScale->setToolTip(ui->boxShowScale->currentText());
    ui->boxShowScale->setAccessibleName(ui->boxShowScale->currentText());

    const QList<QPair<QWidget*, const char*>> iconButtons = {
        {ui->btnFakeColor, "IMAGE_ANALYSE_DEFINE_TYPE"},      {ui->btnHistogram, "IMAGE_ANALYSE_DATA_HISTOGRAM"},
        {ui->btnDiagram, "IMAGE_ANALYSE_DATA_DIAGRAM"},       {ui->btnObjectData, "IMAGE_ANALYSE_OBJECT_DATA"},
        {ui->btnImageFusion, "IMAGE_ANALYSE_IMAGE_FUSION"},   {ui->btnThreeDimen, "IMAGE_ANALYSE_THREED_MODE"},
        {ui->btnTextNotes, "IMAGE_ANALYSE_TEXT_NOTES"},       {ui->btnVoiceNotes, "IMAGE_ANALYSE_AUDIO_NOTES"},
        {ui->btnPosNotes, "IMAGE_ANALYSE_POS_NOTES"},         {ui->btnAnalyseObject, "IMAGE_ANALYSE_ANALYSE_OBJECT"},
        {ui->btnAnalyseBatch, "IMAGE_ANALYSE_ANALYSE_BATCH"}, {ui->btnIsothermSet, "IMAGE_ANALYSE_TEMPER_LINE"}};
    // Has to run before the exceptions below it: the position button gets its table text here
    // first, then its tool tip is replaced while the accessible name stays.
    for (const auto& entry : iconButtons) {
        entry.first->setToolTip(translateKey(entry.second));
        entry.first->setAccessibleName(translateKey(entry.second));
    }
    // Without a web map the position button says what it needs.
    ui->btnPosNotes->setToolTip(geocoderlink::positionButtonToolTip());
    // Icon-only controls the table gives no text: their accessible names.
    ui->btnSavePic->setAccessibleName(translateKey("IMAGE_ANALYSE_IMAGE_SAVE"));
    // The palette button names its palette once a picture is open; until then, what it is for.
    if (ui->toolFakeColor->text().isEmpty()) {
        ui->toolFakeColor->setAccessibleName(translateKey("IMAGE_ANALYSE_SELECT_PALETTE"));
        ui->toolFakeColor->setToolTip(ui->toolFakeColor->accessibleName());
    }
    ui->btnLeftShow->setAccessibleName(translateKey("PUBLIC_MODULE_APP_SHOW"));
    ui->btnRightShow->setAccessibleName(translateKey("PUBLIC_MODULE_APP_SHOW"));
}

// --- Mirroring ---

void ImageAnalysePage::onSetAttribute(QVariant image_param, QVariant temp_param, QString filePath, QImage vl_image)
{
    // The panel takes the new picture first and the visible thumbnail is added afterwards. An
    // empty visible image has width 0 and is not passed on.
    ui->imageAttribute->onImageItemClicked(image_param, temp_param, filePath);
    if (vl_image.width() > 0)
        ui->imageAttribute->setThumbnailVlImage(vl_image);
    ui->graphicsTool->setToolsDisabled(false);
}

void ImageAnalysePage::onSetAttributeWithIRImage(QVariant image_param, QVariant temp_param, QImage ir_image,
                                                 QImage vl_image, QString filePath)
{
    // Differs from onSetAttribute in that the infrared thumbnail comes ready made with the signal.
    // openImage uses this route and sends the snapshot's front picture, or the rendering in its
    // place.
    ui->imageAttribute->onImageItemClickedWithIRImage(image_param, temp_param, ir_image, filePath);
    if (vl_image.width() > 0)
        ui->imageAttribute->setThumbnailVlImage(vl_image);
    ui->graphicsTool->setToolsDisabled(false);
}

void ImageAnalysePage::onUpdateAttribute(QVariant temp_param)
{
    ui->imageAttribute->updateMeasureTemp(temp_param);
}

// Tests m_chart instead of calling chart(), so that clearing does not build a chart just to empty
// it. openImage triggers this before it closes the old picture.
void ImageAnalysePage::onClearImageInfo()
{
    ui->imageAttribute->onClearImageInfo();
    // The objects of the picture that goes: none of them stays listed.
    if (m_chart != nullptr)
        m_chart->setTableItem({});
}

void ImageAnalysePage::onSetThumbnailIrImage(QImage ir_image)
{
    if (ir_image.width() > 0)
        ui->imageAttribute->setThumbnailIrImage(ir_image);
}

void ImageAnalysePage::onSavedThumbnail(QString path, QImage thumbnail)
{
    ui->imageAttribute->showSavedFile(path, thumbnail);
}

// The state is true when the infrared picture moves to the main view and the visible one becomes
// the thumbnail, false for the reverse. An empty image leaves the thumbnail as it was.
void ImageAnalysePage::onThumbnailClicked(bool state, QImage vl_image, QImage ir_image, bool fused_picture)
{
    if (state && vl_image.width() > 0)
        ui->imageAttribute->setThumbnailVlImage(vl_image);
    else if (!state && ir_image.width() > 0)
        ui->imageAttribute->setThumbnailIrImage(ir_image);
    // The tools are usable while the infrared picture is on the main view. The fused case follows
    // afterwards so that its restriction on the image tools is applied on top of this general
    // switch.
    ui->graphicsTool->setToolsDisabled(!state);
    if (fused_picture)
        ui->graphicsTool->setImageToolsEnabled(false);
}

void ImageAnalysePage::onSetImportantLevel(bool state)
{
    ui->imageAttribute->setImportantLevel(state);
}

// Despite the parameter's name, openImage sends the whole path here, and the panel looks up the
// file's facts with it.
void ImageAnalysePage::onUpdateImageInfo(QString filename)
{
    ui->labelImageInfo->setText(filename);
    // Sent at opening and after every write: the panel's file facts follow the file.
    ui->imageAttribute->setFileFacts(filename);
}

void ImageAnalysePage::onImagePos(bool gps_on)
{
    ui->btnPosNotes->setEnabled(gps_on);
}

// The slider gets an eighth of the span as room on both sides, the ruler the bare limits. For 20
// to 60 the margin is 40 times 0.125, which is 5, so the slider runs from 15 to 65 and the ruler
// from 20 to 60. Equal limits give a margin of 0.
void ImageAnalysePage::onUpdateMappingSliderRange(float minT, float maxT)
{
    const float margin = (maxT - minT) * 0.125f;
    ui->customSlider->setSliderRange(minT - margin, maxT + margin);
    ui->customBarRuler->setTempRange(minT, maxT);
}

// Both controls receive the same pair, so the slider's handles and the ruler's bar agree. The
// range slot should have run first for a new picture.
void ImageAnalysePage::onUpdateMappingSliderValue(float minT, float maxT)
{
    ui->customSlider->setSliderValue(minT, maxT);
    ui->customBarRuler->setMappingValue(minT, maxT);
}

void ImageAnalysePage::onSetIsoAvgValue(float avg1, float avg2)
{
    ui->isoSlider->setIsoAvgValue(avg1, avg2);
}

// Maximum first, the reverse of the mapping slots above; both are floats, so a swapped call would
// compile unnoticed.
void ImageAnalysePage::onSetTempRange(float tMax, float tMin)
{
    chart()->setTempRange(tMax, tMin);
}

void ImageAnalysePage::onSetTableItem(const QMap<qint64, Analyser_T>& analyse_map)
{
    chart()->setTableItem(analyse_map);
}

// The chart holds three parts with their own visibility, and the whole is hidden when none of them
// is wanted. If the chart does not exist yet, it is built even for a call with three false values.
void ImageAnalysePage::onUpdateImageChart(bool histogram_show, bool diagram_show, bool object_show)
{
    chart()->showHistogram(histogram_show);
    chart()->showDiagram(diagram_show);
    chart()->showObjectData(object_show);
    chart()->setVisible(histogram_show || diagram_show || object_show);
}

// setChecked does not emit clicked, the signal bindControls listens to, so mirroring the surface's
// state does not send a command back to it. The same holds for the three slots that follow.
void ImageAnalysePage::onUpdateBtnHistogram(bool state)
{
    ui->btnHistogram->setChecked(state);
}

void ImageAnalysePage::onUPdateBtnDiagram(bool state)
{
    ui->btnDiagram->setChecked(state);
}

void ImageAnalysePage::onUpdateBtnObjectData(bool state)
{
    ui->btnObjectData->setChecked(state);
}

void ImageAnalysePage::onUpdateBtnVoiceNotes(bool state)
{
    ui->btnVoiceNotes->setChecked(state);
}

// Whether the button can be used is separate from whether it is checked; disabling it here leaves
// the checked state as it was.
void ImageAnalysePage::onSetBtnHistogramEnabled(bool state)
{
    ui->btnHistogram->setEnabled(state);
}

void ImageAnalysePage::onSetBtnDiagramEnabled(bool state)
{
    ui->btnDiagram->setEnabled(state);
}

// --- Resets ---

void ImageAnalysePage::onResetAnalyPage()
{
    // Sent at the start of an open, so the controls are off while one picture gives way to the
    // next. Texts, sliders and the chart are left for other slots.
    ui->graphicsTool->setToolsEnabled(false);
    setFunctionButtonsEnabled(false);
}

void ImageAnalysePage::onResetGraphicsTool()
{
    ui->graphicsTool->uncheckAllTools();
}

void ImageAnalysePage::onGraphicsToolSelect()
{
    ui->graphicsTool->selectDefaultTool();
}

// Brings the page to its state with nothing open. Reached through sglCloseImage from either
// surface, after a refused open for instance, and directly from the destructor, so it must cope
// with a chart that was not built. It goes further than onResetAnalyPage, which just switches
// controls off.
void ImageAnalysePage::onClosePic()
{
    ui->btnCustomRuler->setEnabled(true);
    ui->sliderStackedWidget->setCurrentIndex(0);
    ui->graphicsTool->uncheckAllTools();
    ui->imageAttribute->onClearImageInfo();
    ui->imageAttribute->setMeasureParamEditable(false, false);
    if (m_chart != nullptr)
        m_chart->setTableItem({});
    ui->labelImageInfo->clear();
    // Nothing is open: no limits of the closed picture stay on the slider or the ruler.
    ui->customSlider->clearValues();
    ui->customBarRuler->clearMapping();
    ui->graphicsTool->setToolsEnabled(false);
    setFunctionButtonsEnabled(false);
}

// --- User actions ---

void ImageAnalysePage::onShowScaleChanged(int index)
{
    // The list shows the chosen entry itself, but the tool tip and the accessible name are copies
    // and have to be renewed on each change.
    ui->boxShowScale->setToolTip(ui->boxShowScale->currentText());
    ui->boxShowScale->setAccessibleName(ui->boxShowScale->currentText());
    // Both surfaces, whatever the binding: the grid's tiles show the same labels when it returns.
    ui->imageAnalyseWidget->onShowScaleChanged(index);
    ui->imageAnalyseView->onShowScaleChanged(index);
}

// A relay: the menu and the shortcut stay connected to this slot, and the emitted signal reaches
// the surface bindControls last chose.
void ImageAnalysePage::onSavePic()
{
    emit sglSavePic();
}

void ImageAnalysePage::onSaveAsPic()
{
    emit sglSaveAsPic();
}

void ImageAnalysePage::onFakeColorChanged(int index)
{
    emit sglFakeColorChanged(index);
}

// --- Palette and mapping (ImageAnalysePalettePanel) ---

void ImageAnalysePage::onCreatePaletteWidget(PaletteType paletteType, QList<QImage> images, int index)
{
    // When a picture opens, the image list arrives empty and the tiles are made without previews;
    // fillPalettePreviews supplies those when the popup is shown.
    m_palettePanel->createPaletteWidget(paletteType, images, index);
}

// The user's choice goes to the panel first, not straight to the surface. The panel's
// paletteChosen callback then emits sglPaletteChanged with the state and index it reports.
void ImageAnalysePage::onPaletteChanged(bool custom_state, int index)
{
    m_palettePanel->paletteChosen(custom_state, index);
}

// The opposite direction to onPaletteChanged: the surface tells which built-in palette is in
// force, and the panel brings its controls into line.
void ImageAnalysePage::onUpdatePaletteColor(PaletteType paletteType, int index)
{
    m_palettePanel->builtInPaletteApplied(paletteType, index);
}

// The counterpart for a custom palette, which is described by its own record because a type and an
// index would not identify it.
void ImageAnalysePage::onUpdateCustomPaletteColor(PaletteInfo info)
{
    m_palettePanel->customPaletteApplied(info);
}

void ImageAnalysePage::onUpdateCustomPaletteControl(int index)
{
    m_palettePanel->showCustomPaletteName(index);
}

// Connected to the popup's sigUpdateName, so the name comes from the chooser, whereas
// onUpdateCustomPaletteControl receives an index from the surface.
void ImageAnalysePage::onUpdatePaletteBtnNmae(QString name)
{
    m_palettePanel->showPaletteName(name);
}

// The limits arrive minimum first, in the order openImage takes them from isothermSliderRange. The
// palette comes along so that the slider can be set up in a single call with the colours it
// belongs to.
void ImageAnalysePage::onSetIsoDoubleSlider(QVariant isoparam, float minT, float maxT, PaletteType paletteType,
                                            int index)
{
    m_palettePanel->setIsothermSlider(isoparam, minT, maxT, paletteType, index);
}

void ImageAnalysePage::onSetIsoDoubleSliderWihtPaletteInfo(QVariant isoparam, float minT, float maxT, PaletteInfo info)
{
    // Same slider and same order of limits, with the custom palette's record in place of type and
    // index.
    m_palettePanel->setIsothermSliderWithCustomPalette(isoparam, minT, maxT, info);
}
