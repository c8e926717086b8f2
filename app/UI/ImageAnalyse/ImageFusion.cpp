/*
 * Lets the user mark three matching points in a visible and an infrared picture, fuses the two
 * pictures, shows the result and saves it as a JPEG. The pictures are handed in before the dialog
 * is shown, because showEvent passes them to the drawers and starts the marking afresh. The
 * drawers' signals fill two point sets and the placed flags. Next step, a slider release and a
 * press on the slider each set m_level and call onFusion, which checks pictures and points before
 * fusing and turning to the result page. Saving uses the last fused picture that was kept.
 */
#include "UI/ImageAnalyse/ImageFusion.h"

#include "Common/Modules/AlgorithmModules.h"
#include "Common/Modules/PluginModule.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "UI/Common/CustomWarningBox.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/Common/FileDialogs.h"
#include "UI/ImageAnalyse/PictureFileWrite.h"
#include "UI/ImageAnalyse/RegistrationPointDrawer.h"
#include "ui_ImageFusion.h"

#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace imagefusion {

// Points are numbered 1 to 3 in the drawers, buttons and messages, and stored at index id - 1.
constexpr int kPointCount = 3;
constexpr int kVisibleTag = 0;
constexpr int kInfraredTag = 1;

// The picture's pixels as rows of exactly width x 3 bytes, red, green, blue.
std::vector<uint8_t> packedRows(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    // QImage pads each scan line to a multiple of four bytes: a picture 5 pixels wide has 15 bytes
    // of colour in a 16-byte line. The rows are therefore copied one by one, leaving the padding
    // out.
    const size_t rowBytes = size_t(rgb.width()) * 3;
    std::vector<uint8_t> rows(rowBytes * size_t(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(rows.data() + rowBytes * size_t(y), rgb.constScanLine(y), rowBytes);
    return rows;
}

void resetPointSet(FusionPointSet& points)
{
    points = FusionPointSet{};
    // Has to follow the reset above, since pointSetProblem turns down a set with any other count.
    points.pointCount = kPointCount;
}

// The cross product of the line's direction and the vector from a to p, divided by the line's
// length. For a (0, 0), b (30, 40) and p (30, 0) that is |30 * 0 - 40 * 30| / 50 = 24. When a and
// b coincide there is no line and the result is 0, which the caller treats as lying on it.
double distanceFromLine(const FusionPoint& p, const FusionPoint& a, const FusionPoint& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    return length > 0.0 ? std::abs(dx * (p.y - a.y) - dy * (p.x - a.x)) / length : 0.0;
}

// A covering, aspect-keeping copy of picture for a label of size.
QPixmap coveringPixmap(const QImage& picture, const QSize& size)
{
    if (picture.isNull())
        return QPixmap();
    // The result can be larger than the label in one direction: a 640 x 480 picture for a 100 x
    // 100 label becomes 133 x 100.
    return QPixmap::fromImage(picture.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
}

} // namespace imagefusion

ImageFusion::ImageFusion(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::ImageFusion>())
{
    // Before the widgets: a change of flags re-parents the dialog and restyles all it holds.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    ui->stackedFuctionWidget->setCurrentIndex(0);
    m_warningBox = new CustomWarningBox(this);
    imagefusion::resetPointSet(m_visiblePoints);
    imagefusion::resetPointSet(m_infraredPoints);
    updateWidgetsText();
    ui->SliderFusion->setRange(1, 5);
    ui->SliderFusion->setTickPosition(QSlider::TicksLeft);
    ui->SliderFusion->setValue(m_level);
    // The filter sees a press before the slider does, which lets eventFilter jump straight to the
    // level under the mouse.
    ui->SliderFusion->installEventFilter(this);
    initConnections();
}

ImageFusion::~ImageFusion() = default;

void ImageFusion::initConnections()
{
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &ImageFusion::updateWidgetsText);
    connect(ui->btnClose, &QPushButton::clicked, this, &ImageFusion::sglDoHideImageFusion);
    connect(ui->registrationDrawerVL, &RegistrationPointDrawer::sigPointChanged, this,
            [this](int id, QPoint point) { onRegistrationPointChanged(id, point, imagefusion::kVisibleTag); });
    connect(ui->registrationDrawerIR, &RegistrationPointDrawer::sigPointChanged, this,
            [this](int id, QPoint point) { onRegistrationPointChanged(id, point, imagefusion::kInfraredTag); });
    // Each move to the result page starts again from the default level. Setting the slider here
    // does not fuse a second time, because only its release signal is connected.
    connect(ui->btnNextStep, &QPushButton::clicked, this, [this] {
        m_level = kDefaultLevel;
        ui->SliderFusion->setValue(m_level);
        onFusion();
    });
    connect(ui->btnFirstStep, &QPushButton::clicked, this, &ImageFusion::onFirstStep);
    connect(ui->btnSaveFusionImage, &QPushButton::clicked, this, &ImageFusion::onSaveImage);
    // Connected to the release and not to the value change, so a drag fuses once at its end and
    // the setValue calls in this class trigger nothing.
    connect(ui->SliderFusion, &QSlider::sliderReleased, this, &ImageFusion::onSliderValueChanged);
    connect(ui->TitleArea, &CustomMoveable::sglPositionChanged, this, &ImageFusion::onPositionChanged);
}

// May be null: startFolder then passes over the picture's folder, and onSaveImage ends in the save
// warning.
void ImageFusion::setSourceImage(InfraredImage* picture)
{
    m_source = picture;
}

void ImageFusion::setVisibleImage(const QImage& picture)
{
    m_visibleImage = picture;
    m_visibleWidth = picture.width();
    m_visibleHeight = picture.height();
}

// The width and height are the caller's statement of the picture's size. onFusion compares them
// with the real size and refuses to fuse when they differ, for example 320 x 256 given with a 640
// x 512 picture.
void ImageFusion::setInfraredImage(const QImage& picture, int width, int height)
{
    m_infraredImage = picture;
    m_infraredWidth = width;
    m_infraredHeight = height;
}

void ImageFusion::showEvent(QShowEvent* event)
{
    imagefusion::resetPointSet(m_visiblePoints);
    imagefusion::resetPointSet(m_infraredPoints);
    // Row 0 holds the visible picture's flags and row 1 the infrared's. They are needed besides
    // the coordinates because a reset point lies at (0, 0), which is also a valid position.
    for (bool* placed : m_isPlaced)
        std::fill(placed, placed + imagefusion::kPointCount, false);
    ui->stackedFuctionWidget->setCurrentIndex(0);
    ui->registrationDrawerVL->resetPoints();
    ui->registrationDrawerIR->resetPoints();
    if (!m_visibleImage.isNull() && !m_infraredImage.isNull()) {
        ui->registrationDrawerVL->setImage(m_visibleImage);
        ui->registrationDrawerIR->setImage(m_infraredImage);
    }
    applyPointsToDrawers();
    ui->btnPoint1->setChecked(false);
    ui->btnPoint2->setChecked(false);
    ui->btnPoint3->setChecked(false);
    // Comes after the drawers have their pictures and points, because the magnifier views are
    // taken from the drawers.
    refreshImages();
    QDialog::showEvent(event);
}

void ImageFusion::applyPointsToDrawers()
{
    for (int id = 1; id <= imagefusion::kPointCount; ++id) {
        const FusionPoint& visible = m_visiblePoints.points[id - 1];
        const FusionPoint& infrared = m_infraredPoints.points[id - 1];
        // The stored points come from whole QPoint coordinates or from a reset, so the cast loses
        // nothing.
        ui->registrationDrawerVL->setPoint(id, QPoint(int(visible.x), int(visible.y)));
        ui->registrationDrawerIR->setPoint(id, QPoint(int(infrared.x), int(infrared.y)));
    }
}

// The id is used as an index without a check and must be 1 to 3; the loops here keep to that, and
// onRegistrationPointChanged tests it first.
QLabel* ImageFusion::magnifierLabel(int id, bool visible) const
{
    QLabel* const visibleLabels[] = {ui->pointVL1, ui->pointVL2, ui->pointVL3};
    QLabel* const infraredLabels[] = {ui->pointIR1, ui->pointIR2, ui->pointIR3};
    return visible ? visibleLabels[id - 1] : infraredLabels[id - 1];
}

void ImageFusion::refreshImages()
{
    for (int id = 1; id <= imagefusion::kPointCount; ++id) {
        QLabel* visible = magnifierLabel(id, true);
        QLabel* infrared = magnifierLabel(id, false);
        // A drawer without a view for this point gives an empty pixmap, which clears what the
        // label showed before.
        visible->setPixmap(imagefusion::coveringPixmap(ui->registrationDrawerVL->getPointImage(id), visible->size()));
        infrared->setPixmap(imagefusion::coveringPixmap(ui->registrationDrawerIR->getPointImage(id), infrared->size()));
    }
}

// Both drawers are set to the same id, so that the points the user places in the two pictures
// belong to one pair. The buttons are checked by hand to leave just the chosen one down.
void ImageFusion::choosePoint(int id)
{
    ui->btnPoint1->setChecked(id == 1);
    ui->btnPoint2->setChecked(id == 2);
    ui->btnPoint3->setChecked(id == 3);
    ui->registrationDrawerVL->startSetPoint(id);
    ui->registrationDrawerIR->startSetPoint(id);
}

// Reached through Qt's connection by name in setupUi, as are the two slots below. Renaming the
// button or the slot breaks the link, and a connect in initConnections would run it twice.
void ImageFusion::on_btnPoint1_clicked()
{
    choosePoint(1);
}

void ImageFusion::on_btnPoint2_clicked()
{
    choosePoint(2);
}

void ImageFusion::on_btnPoint3_clicked()
{
    choosePoint(3);
}

void ImageFusion::onRegistrationPointChanged(int iPointId, QPoint point, int iImageTag)
{
    // Guards the array accesses below, which use iPointId - 1.
    if (iPointId < 1 || iPointId > imagefusion::kPointCount)
        return;
    if (iImageTag != imagefusion::kVisibleTag && iImageTag != imagefusion::kInfraredTag)
        return;
    const bool visible = iImageTag == imagefusion::kVisibleTag;
    FusionPointSet& points = visible ? m_visiblePoints : m_infraredPoints;
    points.points[iPointId - 1] = FusionPoint{double(point.x()), double(point.y())};
    // The one place where a flag is raised; warnAboutPoints lets no fusion through until all six
    // are set.
    m_isPlaced[visible ? 0 : 1][iPointId - 1] = true;
    RegistrationPointDrawer* drawer = visible ? ui->registrationDrawerVL : ui->registrationDrawerIR;
    QLabel* label = magnifierLabel(iPointId, visible);
    const QImage view = drawer->getPointImage(iPointId);
    // Stretched to the label's exact size, unlike the aspect-keeping copy in refreshImages.
    label->setPixmap(view.isNull() ? QPixmap()
                                   : QPixmap::fromImage(
                                         view.scaled(label->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

// Returns the first problem found, testing bounds, then shared rows or columns, then a common
// line. first and second receive point numbers counted from 1, only for SharedRowOrColumn and only
// when both pointers are given.
ImageFusion::PointProblem ImageFusion::pointSetProblem(const FusionPointSet& points, int width, int height, int* first,
                                                       int* second)
{
    if (points.pointCount != imagefusion::kPointCount)
        return PointProblem::Outside;
    for (int i = 0; i < imagefusion::kPointCount; ++i) {
        const FusionPoint& p = points.points[i];
        // Written as a negated "is inside" test so that a NaN coordinate, for which every
        // comparison is false, counts as outside.
        if (!(p.x >= 0.0 && p.y >= 0.0 && p.x <= width && p.y <= height))
            return PointProblem::Outside;
    }
    for (int i = 0; i < imagefusion::kPointCount; ++i) {
        for (int j = i + 1; j < imagefusion::kPointCount; ++j) {
            const FusionPoint& p = points.points[i];
            const FusionPoint& q = points.points[j];
            // Being close in one direction is enough: (100, 50) and (100, 200) share a column and
            // are reported, although they are 150 apart vertically.
            if (std::abs(p.x - q.x) < 1.0 || std::abs(p.y - q.y) < 1.0) {
                if (first != nullptr && second != nullptr) {
                    *first = i + 1;
                    *second = j + 1;
                }
                return PointProblem::SharedRowOrColumn;
            }
        }
    }
    // Measures each point against the line through the other two. The three distances of a
    // triangle differ, and the smallest shows how flat it is, so all three are tested. Points such
    // as (0, 0), (10, 10), (20, 20) pass the row and column test above, and only this one can find
    // them.
    for (int i = 0; i < imagefusion::kPointCount; ++i) {
        const FusionPoint& p = points.points[i];
        const FusionPoint& a = points.points[(i + 1) % imagefusion::kPointCount];
        const FusionPoint& b = points.points[(i + 2) % imagefusion::kPointCount];
        if (imagefusion::distanceFromLine(p, a, b) < kMinimumLineDistance)
            return PointProblem::OnOneLine;
    }
    return PointProblem::None;
}

// Returns true when a warning was shown, and the caller must then stop. At most one warning
// appears per call, with the visible picture's points judged before the infrared's.
bool ImageFusion::warnAboutPoints()
{
    // The flags are tested before the coordinates: two points not yet placed both lie at (0, 0)
    // and would otherwise be reported as sharing a row or column.
    for (const bool* placed : m_isPlaced) {
        if (!std::all_of(placed, placed + imagefusion::kPointCount, [](bool isPlaced) { return isPlaced; })) {
            warn("IMAGE_FUSION_POINT_TIP");
            return true;
        }
    }
    const struct {
        const FusionPointSet& points;
        QSize size;
    } sets[] = {{m_visiblePoints, m_visibleImage.size()}, {m_infraredPoints, m_infraredImage.size()}};
    for (const auto& set : sets) {
        int first = 0;
        int second = 0;
        switch (pointSetProblem(set.points, set.size.width(), set.size.height(), &first, &second)) {
        case PointProblem::None:
            // Continues the enclosing loop with the next point set, not the switch.
            continue;
        case PointProblem::SharedRowOrColumn: {
            // A box of its own: a box once filled with numbers keeps filling them in.
            CustomWarningBox box(this);
            box.setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
            box.setTextWithArgs(QStringLiteral("IMAGE_FUSION_POINT_SHARED_LINE"), first, second);
            box.exec();
            return true;
        }
        case PointProblem::OnOneLine:
            warn("IMAGE_FUSION_POINT_ONE_LINE");
            return true;
        case PointProblem::Outside:
            warn("IMAGE_FUSION_POINT_TIP");
            return true;
        }
    }
    return false;
}

// The result has the infrared picture's size, whatever the size of the visible one. Each point set
// must be in the pixel coordinates of its own picture. A null picture on either side gives a null
// result.
QImage ImageFusion::fusePictures(const QImage& visible, const QImage& infrared, const FusionPointSet& visiblePoints,
                                 const FusionPointSet& infraredPoints, int level)
{
    if (visible.isNull() || infrared.isNull())
        return QImage();
    const std::vector<uint8_t> visibleRows = imagefusion::packedRows(visible);
    const std::vector<uint8_t> infraredRows = imagefusion::packedRows(infrared);
    std::vector<uint8_t> out(infraredRows.size());
    // Each picture's height is passed before its width, and the buffers hold rows without padding.
    // The output buffer is as large as the infrared one.
    Fusiq(out.data(), visibleRows.data(), visible.height(), visible.width(), infraredRows.data(), infrared.height(),
          infrared.width(), &visiblePoints, &infraredPoints, level);
    QImage fused(infrared.width(), infrared.height(), QImage::Format_RGB888);
    const size_t rowBytes = size_t(infrared.width()) * 3;
    // The copy back also goes row by row, because the lines of the new QImage may be padded while
    // those of out are not.
    for (int y = 0; y < fused.height(); ++y)
        std::memcpy(fused.scanLine(y), out.data() + rowBytes * size_t(y), rowBytes);
    return fused;
}

void ImageFusion::warn(const char* key)
{
    warnText(QString::fromLatin1(key));
}

void ImageFusion::warnText(const QString& text)
{
    m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    m_warningBox->setText(text);
    // Blocks until the user closes the box, so callers continue only after that.
    m_warningBox->exec();
}

// Uses the m_level its callers have just set. Every early return leaves the page and the previous
// fused picture as they were.
void ImageFusion::onFusion()
{
    // The handed size sized the buffers once; a stale one would overrun them.
    if (m_visibleImage.isNull() || m_infraredImage.isNull() || m_infraredImage.width() != m_infraredWidth ||
        m_infraredImage.height() != m_infraredHeight) {
        warn("IMAGE_FUSION_IMAGE_TIP");
        return;
    }
    if (warnAboutPoints())
        return;
    // Kept in a local until the library check has passed, so that a failed attempt does not
    // replace the picture onSaveImage would write.
    QImage fused = fusePictures(m_visibleImage, m_infraredImage, m_visiblePoints, m_infraredPoints, m_level);
    // Without its library the call leaves the infrared picture unchanged: no fused picture to show.
    if (isPluginModuleMissing(kFusiqModule)) {
        warnText(pluginModuleMissingText("IMAGE_FUSION_MODULE_MISSING", kFusiqModule));
        return;
    }
    m_fusedImage = std::move(fused);
    ui->labelImageFusion->setPixmap(imagefusion::coveringPixmap(m_fusedImage, ui->labelImageFusion->size()));
    ui->stackedFuctionWidget->setCurrentIndex(1);
}

void ImageFusion::onFirstStep()
{
    ui->stackedFuctionWidget->setCurrentIndex(0);
}

void ImageFusion::onSliderValueChanged()
{
    m_level = ui->SliderFusion->value();
    onFusion();
}

bool ImageFusion::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->SliderFusion && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const int height = ui->SliderFusion->height();
        if (press->button() == Qt::LeftButton && height > 0) {
            const int minimum = ui->SliderFusion->minimum();
            const int maximum = ui->SliderFusion->maximum();
            // The top of the slider is the maximum and the bottom the minimum. With levels 1 to 5
            // and a height of 200, a press at y = 120 gives 5 - 0.6 * 4 = 2.6, rounded to 3. The
            // cast to double keeps the division from being cut to a whole number.
            const long level = std::lround(maximum - double(press->y()) / height * (maximum - minimum));
            m_level = int(std::max<long>(minimum, std::min<long>(maximum, level)));
            ui->SliderFusion->setValue(m_level);
            onFusion();
        }
    }
    // The press is passed on and not swallowed here, so the slider still gets it after its handle
    // has moved to the new level.
    return QDialog::eventFilter(watched, event);
}

// Tries the folder of the last successful save, then the source picture's folder, then the default
// pictures folder.
QString ImageFusion::startFolder() const
{
    if (!m_lastSaveFolder.isEmpty())
        return m_lastSaveFolder;
    if (m_source != nullptr && !m_source->getFilePath().isEmpty())
        return folderOf(m_source->getFilePath());
    return defaultPicturesFolder();
}

void ImageFusion::onSaveImage()
{
    const QString chosen = FileDialogs::getSaveFileName(this, translateKey("PUBLIC_MODULE_APP_SAVE"), startFolder(),
                                                        QStringLiteral("(*.jpg)"));
    // An empty name means the user cancelled, so nothing is reported.
    if (chosen.isEmpty())
        return;
    const QString path = withFileSuffix(chosen, QStringLiteral(".jpg"));
    // Made in memory, then written once to the user's disk in the room: a taken name is refused
    // there, in the same job.
    const std::optional<InfraredImage::MadeFile> made =
        m_source != nullptr && !m_fusedImage.isNull() ? m_source->makeFusionFile(m_fusedImage, path) : std::nullopt;
    // Covers three cases with one warning: no source picture, nothing fused yet, or a file that
    // could not be made. Past this point m_source is known to be set, which the dereference below
    // relies on.
    if (!made) {
        warn("IMAGE_ANALYSE_SAVE_FAIL");
        return;
    }
    // A rename that lands late is taken as one that landed at once.
    const PictureWrite written = writeMadePicture(this, *m_source, *made, WriteOver::Nothing,
                                                  [this, path] { m_lastSaveFolder = folderOf(path); });
    if (written != PictureWrite::Written) {
        tellPictureWrite(this, written, [this](const char* key) { warn(key); });
        return;
    }
    // Set only once the file is written, so a refused or failed save does not change where the
    // next dialog opens.
    m_lastSaveFolder = folderOf(path);
}

// delta is a step relative to the present position, not a target. The window is frameless, so
// dragging the title area is what moves it.
void ImageFusion::onPositionChanged(QPoint delta)
{
    move(pos() + delta);
}

// Runs once from the constructor and again at each language change, so a new translated text
// belongs here and not in the constructor.
void ImageFusion::updateWidgetsText()
{
    ui->labelImageFusionTitle->setText(translateKey("IMAGE_FUSION_ITEM_GUIDE"));
    // Reads the title label back, so it has to come after the label's text is set.
    setAccessibleName(ui->labelImageFusionTitle->text());
    nameCloseButton(ui->btnClose);
    // Set as plain text, so markup characters in a translation appear as written.
    ui->textBrowserTip->setPlainText(translateKey("IMAGE_FUSION_ITEM_TIP"));
    ui->labelDescription->setText(translateKey("IMAGE_ANALYSE_POINT_DESCRIPTION"));
    ui->btnPoint1->setText(translateKey("IMAGE_FUSION_POINT_ONE"));
    ui->btnPoint2->setText(translateKey("IMAGE_FUSION_POINT_TWO"));
    ui->btnPoint3->setText(translateKey("IMAGE_FUSION_POINT_THREE"));
    ui->btnNextStep->setText(translateKey("IMAGE_FUSION_APP_NEXT_PROCESS"));
    ui->btnFirstStep->setText(translateKey("PUBLIC_MODULE_APP_LAST_PROCESS"));
    ui->btnSaveFusionImage->setText(translateKey("IMAGE_ANALYSE_IMAGE_SAVE"));
    ui->btnClose->setText(QString());
}
