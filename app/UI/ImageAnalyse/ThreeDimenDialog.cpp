/*
 * Shows a temperature matrix as a 3D surface and saves the view as a PNG. The setters just keep
 * what they are given; showSurface turns it into axes, vertices and colours on the graph that
 * createSurface made, so the graph has to exist first. Axes, series and layout are made on the
 * first show and reused later with new data. A save renders offscreen, encodes in memory and hands
 * the bytes to writePictureFile, and the folder is remembered and reported once the file is
 * written, even if that is settled late.
 */
#include "UI/ImageAnalyse/ThreeDimenDialog.h"

#include "Common/TranslateKey.h"
#include "Common/UnitFormat.h"
#include "Database/TableCommonSetting.h"
#include "UI/Common/CustomWarningBox.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/Common/FileDialogs.h"
#include "UI/ImageAnalyse/ThreeDimenSurfaceData.h"
#include "ui_ThreeDimenDialog.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEvent>
#include <QVBoxLayout>
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DScene>
#include <QtDataVisualization/Q3DSurface>
#include <QtDataVisualization/Q3DTheme>
#include <QtDataVisualization/QHeightMapSurfaceDataProxy>
#include <QtDataVisualization/QSurface3DSeries>
#include <QtDataVisualization/QValue3DAxis>

#include <algorithm>

using namespace QtDataVisualization;

namespace threedimendialog {

// One creator shared by all dialogs, made on first use. While it is empty, createSurface makes a
// plain Q3DSurface.
ThreeDimenDialog::SurfaceCreator& surfaceCreator()
{
    static ThreeDimenDialog::SurfaceCreator creator;
    return creator;
}

bool encodePng(const QImage& picture, QIODevice& device)
{
    return picture.save(&device, "PNG");
}

constexpr int kThemeFontSize = 40;

} // namespace threedimendialog

ThreeDimenDialog::ThreeDimenDialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::ThreeDimenDialog>()), m_imageEncoder(threedimendialog::encodePng)
{
    // Before the widgets: a change of flags re-parents the dialog and restyles all it holds.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("3D"));
    // Push buttons in a QDialog are auto-default, so without these calls Enter could close the
    // dialog or start a save.
    ui->btnClose->setAutoDefault(false);
    ui->btnResetPerspective->setAutoDefault(false);
    ui->btnSave3DImage->setAutoDefault(false);
    m_warningBox = new CustomWarningBox(this);
    updateWidgetsText();
    initConnections();
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// merely declares that class.
ThreeDimenDialog::~ThreeDimenDialog() = default;

void ThreeDimenDialog::initConnections()
{
    // Closing is just reported; hiding the dialog is left to whoever receives the signal.
    connect(ui->btnClose, &QPushButton::clicked, this, &ThreeDimenDialog::sglDoHide3D);
    connect(ui->btnSave3DImage, &QPushButton::clicked, this, &ThreeDimenDialog::onSave3DImage);
    connect(ui->btnResetPerspective, &QPushButton::clicked, this, &ThreeDimenDialog::onResetPerspective);
    connect(ui->TitleArea, &CustomMoveable::sglPositionChanged, this, &ThreeDimenDialog::onPositionChanged);
}

void ThreeDimenDialog::setSurfaceCreator(SurfaceCreator creator)
{
    threedimendialog::surfaceCreator() = std::move(creator);
}

void ThreeDimenDialog::setImageEncoder(ImageEncoder encoder)
{
    // The encoder is never left empty, since writeView calls it unchecked and an empty
    // std::function would throw.
    m_imageEncoder = encoder ? std::move(encoder) : ImageEncoder(threedimendialog::encodePng);
}

bool ThreeDimenDialog::createSurface()
{
    if (m_graph != nullptr && m_container != nullptr)
        return true;
    const SurfaceCreator& creator = threedimendialog::surfaceCreator();
    Q3DSurface* graph = creator ? creator() : new Q3DSurface();
    if (graph == nullptr)
        return false;
    // Nothing owns the graph yet, so it is deleted by hand. The members are set further down,
    // after this check, and a failed call therefore leaves the dialog as it was and may be
    // repeated.
    if (!graph->hasContext()) {
        delete graph;
        return false;
    }
    // The frame parents the container at once, so a dialog that never shows its view still frees it.
    m_container = QWidget::createWindowContainer(graph, ui->threeDimenFrame);
    m_container->hide();
    m_graph = graph;
    return true;
}

void ThreeDimenDialog::setPalette(const uchar* palette)
{
    // Keeps the pointer, not a copy: the table must stay alive until showSurface has run.
    m_palette = palette;
}

void ThreeDimenDialog::setTemperatureData(const float* matrix, int width, int height, float maximum, float minimum)
{
    // The matrix is not copied either. Without one both sizes become 0, whatever was passed, and
    // negative sizes count as 0 too.
    m_matrix = matrix;
    m_width = matrix != nullptr ? std::max(0, width) : 0;
    m_height = matrix != nullptr ? std::max(0, height) : 0;
    m_maximum = maximum;
    m_minimum = minimum;
}

void ThreeDimenDialog::setSaveDirectory(const QString& folder)
{
    m_saveDirectory = folder;
}

void ThreeDimenDialog::showSurface()
{
    // Read before the graph is checked, so the getters give the current settings even without a
    // view. A changed unit takes effect at the next call.
    m_temperatureUnit = TableCommonSetting::getSettingValue(QStringLiteral("temperature_unit")).toInt();
    m_precisionLevel = TableCommonSetting::getSettingValue(QStringLiteral("precision_level")).toInt();
    if (m_graph == nullptr || m_container == nullptr)
        return;
    buildSurface();
    onResetPerspective();
    // The layout is added once; a second call finds it and shows the rebuilt surface in the same
    // container.
    if (ui->threeDimenFrame->layout() == nullptr) {
        auto* layout = new QVBoxLayout(ui->threeDimenFrame);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_container);
    }
    m_container->show();
}

void ThreeDimenDialog::buildSurface()
{
    // The graph takes ownership of the axes, and later calls change just their ranges and labels.
    if (m_axisX == nullptr) {
        m_axisX = new QValue3DAxis;
        m_axisY = new QValue3DAxis;
        m_axisZ = new QValue3DAxis;
        m_graph->setAxisX(m_axisX);
        m_graph->setAxisY(m_axisY);
        m_graph->setAxisZ(m_axisZ);
    }
    // X counts the rows and Z the columns: a matrix 640 wide and 480 high gives X from 0 to 480
    // and Z from 0 to 640. With a single segment, labels stand at the two ends alone.
    m_axisX->setRange(0.0f, float(m_height));
    m_axisX->setLabelFormat(QStringLiteral("%d"));
    m_axisX->setSegmentCount(1);
    m_axisZ->setRange(0.0f, float(m_width));
    m_axisZ->setLabelFormat(QStringLiteral("%d"));
    m_axisZ->setSegmentCount(1);

    // Widened before multiplying, so a large matrix cannot overflow int. The range is worked out
    // on local copies, which keeps the caller's maximum and minimum as given.
    const qint64 count = qint64(m_width) * m_height;
    float minimum = m_minimum;
    float maximum = m_maximum;
    ThreeDimenSurfaceData::effectiveRange(m_matrix, count, &minimum, &maximum);
    const ThreeDimenSurfaceData::TemperatureAxis axis = ThreeDimenSurfaceData::temperatureAxis(
        minimum, maximum, m_temperatureUnit, m_precisionLevel, temperatureUnitText(m_temperatureUnit));
    m_axisY->setAutoAdjustRange(true);
    // setRange also switches automatic adjusting off, so the axis keeps this range instead of
    // following the data.
    m_axisY->setRange(axis.minimum, axis.maximum);
    m_axisY->setLabelFormat(axis.labelFormat);
    m_axisY->setTitleVisible(true);

    // Without a matrix an empty array is used, which clears a surface left from an earlier call.
    QSurfaceDataArray* array = m_matrix != nullptr ? ThreeDimenSurfaceData::buildArray(m_matrix, m_width, m_height,
                                                                                       m_temperatureUnit, axis.minimum)
                                                   : new QSurfaceDataArray;
    if (m_series == nullptr) {
        auto* proxy = new QHeightMapSurfaceDataProxy;
        m_series = new QSurface3DSeries(proxy);
        // The labels use the axis formats, so a selected vertex reads as row, column and then
        // temperature.
        m_series->setItemLabelFormat(QStringLiteral("(@xLabel,@zLabel) Temp: @yLabel"));
        m_series->setFlatShadingEnabled(false);
        m_series->setMeshSmooth(true);
        m_series->setDrawMode(QSurface3DSeries::DrawSurface);
        m_graph->addSeries(m_series);
    }
    // The proxy takes ownership of the new array and frees the previous one, so neither is deleted
    // here.
    m_series->dataProxy()->resetArray(array);
    m_series->setBaseGradient(ThreeDimenSurfaceData::paletteGradient(m_palette));
    m_series->setColorStyle(Q3DTheme::ColorStyleRangeGradient);
    applyTheme();
}

void ThreeDimenDialog::applyTheme()
{
    m_graph->setShadowQuality(QAbstract3DGraph::ShadowQualityNone);
    m_graph->setReflection(false);
    Q3DTheme* theme = m_graph->activeTheme();
    theme->setLabelBackgroundEnabled(false);
    theme->setLabelBackgroundColor(QColor(84, 84, 84, 1));
    theme->setWindowColor(QColor(23, 23, 23, 1));
    theme->setBackgroundColor(QColor(83, 83, 83, 1));
    theme->setLabelBorderEnabled(false);
    theme->setBackgroundEnabled(true);
    theme->setLabelTextColor(QColor(255, 255, 255, 255));
    QFont font = theme->font();
    font.setPointSize(threedimendialog::kThemeFontSize);
    theme->setFont(font);
}

void ThreeDimenDialog::onResetPerspective()
{
    if (m_graph == nullptr)
        return;
    Q3DCamera* camera = m_graph->scene()->activeCamera();
    // The order matters: the first call sets the zoom along with two zero angles, and the preset
    // then replaces the angles. The other way round, the zero angles would undo the preset.
    camera->setCameraPosition(0.0f, 0.0f, kResetZoom);
    camera->setCameraPreset(Q3DCamera::CameraPreset(kResetPreset));
}

void ThreeDimenDialog::onSave3DImage()
{
    if (m_graph == nullptr)
        return;
    const QString startFolder = m_saveDirectory.isEmpty() ? defaultPicturesFolder() : m_saveDirectory;
    const QString chosen =
        FileDialogs::getSaveFileName(this, translateKey("PUBLIC_MODULE_APP_SAVE"), startFolder, tr("(*.png)"));
    // An empty name means the user cancelled, which has to be tested before a suffix is added.
    if (chosen.isEmpty())
        return;
    const QString path = withFileSuffix(chosen, QStringLiteral(".png"));
    const QImage view = renderView(kSavedViewSize);
    if (view.isNull()) {
        m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
        m_warningBox->setText(QStringLiteral("IMAGE_ANALYSE_SAVE_FAIL"));
        m_warningBox->exec();
        return;
    }
    // An Unsettled write also returns here; writeView's callback takes the folder if the file does
    // get written.
    if (writeView(view, path) != PictureWrite::Written)
        return;
    takeSavedFolder(path);
}

void ThreeDimenDialog::takeSavedFolder(const QString& path)
{
    m_saveDirectory = folderOf(path);
    emit sglFileSavePath(m_saveDirectory);
}

QImage ThreeDimenDialog::renderView(QSize size)
{
    if (m_graph == nullptr)
        return {};
    // Rendered, not grabbed from the screen: other windows over the dialog would be caught too.
    const QImage view = m_graph->renderToImage(0, size);
    // Drawn on screen again at once: the software OpenGL driver lets go of the buffers of the
    // offscreen drawing only when the context next draws into the window, and a dialog closed
    // before that would leave them for the rest of the run.
    QEvent drawAgain(QEvent::UpdateRequest);
    // sendEvent delivers at once, before this method returns, so the event may live on the stack
    // and the redraw cannot come after the dialog has closed.
    QCoreApplication::sendEvent(m_graph, &drawAgain);
    return view;
}

PictureWrite ThreeDimenDialog::writeView(const QImage& picture, const QString& path)
{
    // Encoded in memory: the user's disk is crossed once, by the write in the room.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // If the buffer does not open or the encoder fails, the outcome is Failed without a touch of
    // the disk, and the user is warned below like after a failed write.
    const bool isEncoded = buffer.open(QIODevice::WriteOnly) && m_imageEncoder(picture, buffer);
    // The callback serves a late rename alone, while onSave3DImage takes the folder after an
    // immediate success, so one save reports it once. The path is captured by value because the
    // caller's string may be gone by then; the dialog is also the parent, without which the
    // callback does not run.
    const PictureWrite written =
        isEncoded ? writePictureFile(this, path, bytes, WriteOver::Anything, nullptr,
                                     [this, path](PictureWrite settled) {
                                         if (settled == PictureWrite::Written)
                                             takeSavedFolder(path);
                                     })
                  : PictureWrite::Failed;
    tellPictureWrite(this, written, [this](const char* key) {
        m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
        m_warningBox->setText(QString::fromLatin1(key));
        m_warningBox->exec();
    });
    return written;
}

void ThreeDimenDialog::onPositionChanged(QPoint delta)
{
    // The frameless window has no system title bar, so the title area reports drags as steps:
    // (100, 80) moved by (5, -3) becomes (105, 77).
    move(pos() + delta);
}

void ThreeDimenDialog::updateWidgetsText()
{
    ui->btnResetPerspective->setText(translateKey("THREE_DIMEN_RESER_PERSPECTIVE"));
    ui->btnSave3DImage->setText(translateKey("IMAGE_ANALYSE_IMAGE_SAVE"));
    ui->textBrowserTip->setPlainText(translateKey("THREE_DIMEN_TIP_TEXT"));
    setAccessibleName(translateKey("IMAGE_ANALYSE_THREED_MODE"));
    nameCloseButton(ui->btnClose);
}
