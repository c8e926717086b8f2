/*
 * Keeps a picture element's image, title and figures, and decides by type code where they come
 * from. Binding an IrImage, by id or by path, renders the picture through bindOpenPicture, which
 * then has the page refresh the followers. Each follower looks up its key element, opens the
 * picture by the key's path and takes the visible picture or a chart from it. A measured histogram
 * is kept so that a resize can draw it again. Only the document form of the JSON carries pictures,
 * figures and titles.
 */
#include "ReportDocument/ReportElementImage.h"

#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/VisiblePicture.h"
#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/ReportBuilder.h"
#include "ReportDocument/ReportElementTextSegment.h"
#include "ReportDocument/ReportExport.h"
#include "ReportDocument/ReportImageRendering.h"
#include "ReportDocument/ReportPage.h"
#include "ReportDocument/ReportPictureScope.h"

#include <QFileInfo>
#include <QJsonObject>

namespace reportelementimage {

QString fileNameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

// Decides which types updateRelatedContents and clearRelatedContents act on; for the others both
// leave the element as it is.
bool isFollowerType(int type)
{
    return type == ReportElementType::VlImage || type == ReportElementType::Histogram ||
           type == ReportElementType::Diagram;
}

} // namespace reportelementimage

bool isHistogramObjectType(int type)
{
    // A range test, so a new kind numbered between these two constants would be accepted as well.
    return type >= StoredKindRectangle && type <= StoredKindPolygon;
}

bool isDiagramObjectType(int type)
{
    return type == StoredKindLine;
}

ReportElementImage::ReportElementImage() : ReportElementBase(ReportElementType::Image) {}

ReportElementImage::~ReportElementImage() = default;

void ReportElementImage::forgetRendered()
{
    // Picture and key go together, so that an old key cannot vouch for a picture that is gone.
    m_renderedImage = QImage();
    m_renderedImageKey.clear();
}

void ReportElementImage::setImageType(int type)
{
    if (!ReportBuilder::isImageElementType(type) || type == getElementType())
        return;
    // The followers lose their contents while this is still their key.
    if (getElementType() == ReportElementType::IrImage && getReportPage() != nullptr)
        getReportPage()->clearRelatedElement(getElementId());
    setElementType(type);
    m_histogram.reset();
    m_imagePath.clear();
    m_imageId.clear();
    m_image = QImage();
    forgetRendered();
    // Stored without the public setter, which would call updateRelatedContents while the element
    // is still being emptied.
    storeRelatedKeyElementId(QString());
    m_irImageInfo = ReportIrImageInfo();
    if (m_title != nullptr)
        m_title->setText(QString());
    setKeyElement(type == ReportElementType::IrImage);
}

void ReportElementImage::emptyBinding()
{
    m_imageId.clear();
    m_imagePath.clear();
    m_image = QImage();
    m_irImageInfo = ReportIrImageInfo();
    setImageTitle(QString());
}

void ReportElementImage::bindOpenPicture(InfraredImage& picture)
{
    // Callers must hold an open ReportPictureScope and must have set m_imagePath already, because
    // the followers refreshed at the end read that path from this element. An empty frame passes
    // an empty QSize instead of a pixel size.
    const QRectF frame = getGeometry();
    m_image = reportrendering::renderInfraredPicture(picture, &m_irImageInfo,
                                                     frame.isEmpty() ? QSize() : reportexport::framePixelSize(frame));
    if (getReportPage() != nullptr)
        getReportPage()->updateRelatedElement(getElementId());
}

void ReportElementImage::setImageId(const QString& imageId)
{
    // Binding the same id again does nothing, while setImagePath has no such check and renders the
    // picture afresh.
    if (getElementType() != ReportElementType::IrImage || imageId == m_imageId)
        return;
    forgetRendered();
    InfraredImage* picture = ImageManagement::instance()->findImage(imageId);
    if (picture == nullptr) {
        emptyBinding();
        return;
    }
    // Id, path and title are set before the scope is tested, so the element stays bound to the
    // picture even when it cannot be opened.
    m_imageId = imageId;
    m_imagePath = picture->getFilePath();
    setImageTitle(reportelementimage::fileNameOf(m_imagePath));
    const ReportPictureScope scope(picture);
    if (scope.isOpen())
        bindOpenPicture(*picture);
}

void ReportElementImage::setImagePath(const QString& path)
{
    forgetRendered();
    switch (getElementType()) {
    case ReportElementType::IrImage: {
        InfraredImage* picture = ReportPictureScope::pictureWithParameters(path);
        if (picture == nullptr) {
            emptyBinding();
            return;
        }
        m_imagePath = path;
        // The id comes from the registered picture, so binding by path leaves both id and path
        // filled, just as setImageId does.
        m_imageId = picture->getImageId();
        setImageTitle(reportelementimage::fileNameOf(path));
        const ReportPictureScope scope(picture);
        if (scope.isOpen())
            bindOpenPicture(*picture);
        return;
    }
    case ReportElementType::Image:
    case ReportElementType::VlImage:
        // Their pictures come as the bytes the room read (setPictureFile).
        return;
    default:
        m_image = QImage();
        m_histogram.reset();
        setImageTitle(QString());
        return;
    }
}

void ReportElementImage::setPictureFile(const QString& path, const QByteArray& bytes)
{
    if (getElementType() != ReportElementType::Image && getElementType() != ReportElementType::VlImage)
        return;
    forgetRendered();
    // The path only supplies the title. m_imagePath is not touched, and the decoded picture itself
    // is what the document form stores.
    m_image = decodeEmbeddedPicture(bytes);
    setImageTitle(reportelementimage::fileNameOf(path));
}

void ReportElementImage::setImage(const QImage& image)
{
    m_image = image;
    // Without this, the next resize would draw the old chart over the new picture.
    m_histogram.reset();
    forgetRendered();
}

void ReportElementImage::setIrImageInfo(const ReportIrImageInfo& info)
{
    m_irImageInfo = info;
    forgetRendered();
}

QImage ReportElementImage::getImage() const
{
    // A logo is fetched from the document at each call, so a changed logo shows without updating
    // the elements.
    if (getElementType() != ReportElementType::Logo)
        return m_image;
    const ReportPage* page = getReportPage();
    if (page == nullptr || page->getReportDocument() == nullptr)
        return QImage();
    return page->getReportDocument()->getLogoImage();
}

QString ReportElementImage::getImageTitle() const
{
    return m_title != nullptr ? m_title->getText() : QString();
}

void ReportElementImage::setImageTitle(const QString& title)
{
    if (m_title == nullptr)
        m_title = std::make_unique<ReportElementTextSegment>();
    m_title->setText(title);
}

void ReportElementImage::setRenderedImage(const QImage& image, const QString& key)
{
    m_renderedImage = image;
    m_renderedImageKey = key;
}

void ReportElementImage::setGeometry(const QRectF& geometry)
{
    // Compared before the base class overwrites the old rectangle. Moving a 200 x 100 element from
    // x 0 to x 10 only drops the rendered picture; widening it to 300 x 100 also redraws a
    // measured histogram.
    const bool isResized = geometry.size() != getGeometry().size();
    if (geometry != getGeometry())
        forgetRendered();
    ReportElementBase::setGeometry(geometry);
    if (isResized && m_histogram) {
        const QImage chart = reportrendering::drawHistogram(*m_histogram, geometry);
        // A failed drawing leaves the previous chart in place.
        if (!chart.isNull())
            m_image = chart;
    }
}

QJsonObject ReportElementImage::serialize(int flag) const
{
    QJsonObject json = ReportElementBase::serialize(flag);
    // Other forms stop at the base keys, so they carry no picture, path, figures or title.
    if (flag != ReportJsonForm::Document)
        return json;
    if (!m_imagePath.isEmpty())
        json.insert(QStringLiteral("image_path"), m_imagePath);
    if (getElementType() == ReportElementType::IrImage && !m_imagePath.isEmpty()) {
        QJsonObject info;
        info.insert(QStringLiteral("camera_name"), m_irImageInfo.cameraName);
        info.insert(QStringLiteral("capture_time"), m_irImageInfo.captureTime);
        info.insert(QStringLiteral("palette_index"), m_irImageInfo.paletteIndex);
        info.insert(QStringLiteral("max_temperature"), double(m_irImageInfo.maxTemperature));
        info.insert(QStringLiteral("min_temperature"), double(m_irImageInfo.minTemperature));
        info.insert(QStringLiteral("avg_temperature"), double(m_irImageInfo.avgTemperature));
        // The colour scale drawn beside the stored picture reads the mapping range; without it a
        // reopened report's scale would read 0 to 0.
        info.insert(QStringLiteral("mapping_high"), double(m_irImageInfo.mappingHigh));
        info.insert(QStringLiteral("mapping_low"), double(m_irImageInfo.mappingLow));
        json.insert(QStringLiteral("ir_image_info"), info);
    }
    if (!m_image.isNull())
        json.insert(QStringLiteral("image"), QString::fromLatin1(ReportBuilder::imageToBase64(m_image)));
    if (m_title != nullptr)
        json.insert(QStringLiteral("image_title"), m_title->serialize(ReportJsonForm::Document));
    return json;
}

void ReportElementImage::deserialize(const QJsonObject& json)
{
    // Nothing is opened or rendered here: the element shows the stored snapshot. The image id is
    // not part of the JSON, and neither is the measured histogram, so a newly created element that
    // is loaded keeps its stored chart through a resize until updateRelatedContents measures
    // again.
    ReportElementBase::deserialize(json);
    m_imagePath = json.value(QStringLiteral("image_path")).toString();
    const QJsonValue image = json.value(QStringLiteral("image"));
    m_image = image.isUndefined() ? QImage() : ReportBuilder::imageFromBase64(image.toString().toUtf8());
    ReportElementTextSegment::readOptional(json.value(QStringLiteral("image_title")), &m_title);
    const QJsonValue infoValue = json.value(QStringLiteral("ir_image_info"));
    // Reset first, so that figures from before do not survive when the key is missing.
    m_irImageInfo = ReportIrImageInfo();
    if (!infoValue.isUndefined()) {
        const QJsonObject info = infoValue.toObject();
        m_irImageInfo.cameraName = info.value(QStringLiteral("camera_name")).toString();
        m_irImageInfo.captureTime = info.value(QStringLiteral("capture_time")).toString();
        m_irImageInfo.paletteIndex = info.value(QStringLiteral("palette_index")).toInt(0);
        m_irImageInfo.maxTemperature = float(info.value(QStringLiteral("max_temperature")).toDouble(0.0));
        m_irImageInfo.minTemperature = float(info.value(QStringLiteral("min_temperature")).toDouble(0.0));
        m_irImageInfo.avgTemperature = float(info.value(QStringLiteral("avg_temperature")).toDouble(0.0));
        m_irImageInfo.mappingHigh = float(info.value(QStringLiteral("mapping_high")).toDouble(0.0));
        m_irImageInfo.mappingLow = float(info.value(QStringLiteral("mapping_low")).toDouble(0.0));
    }
}

int ReportElementImage::positionAmongFollowers() const
{
    // Needs a page, which updateRelatedContents checks beforehand. Only elements with the same key
    // count: if the first and third histograms follow key A and the second follows key B, the
    // third gets position 1.
    int position = 0;
    for (const ReportElementImage* element : getReportPage()->getImageElements(getElementType())) {
        if (element == this)
            return position;
        if (element->getRelatedKeyElementId() == getRelatedKeyElementId())
            ++position;
    }
    return position;
}

qint64 ReportElementImage::chooseChartObject(InfraredImage& picture)
{
    const bool histogram = getElementType() == ReportElementType::Histogram;
    QList<qint64> eligible;
    // QMap iterates in ascending key order, so the eligible ids are sorted and the choice by
    // position below is repeatable.
    const QMap<qint64, Analyser_T> objects = picture.getAnalysers();
    for (auto object = objects.constBegin(); object != objects.constEnd(); ++object) {
        const int type = object.value().analyserType;
        if (histogram ? isHistogramObjectType(type) : isDiagramObjectType(type))
            eligible.append(object.key());
    }
    // A name that still matches an eligible object wins over the position; with equal names the
    // lowest id is taken.
    for (qint64 id : qAsConst(eligible)) {
        if (objects[id].name == getRelatedAnalyzeObject())
            return id;
    }
    // Charts without a valid name take the eligible objects one after the other in page order.
    const int position = positionAmongFollowers();
    // With eligible ids 2, 5 and 7, the follower at position 2 gets id 7, and one at position 3
    // gets -1 and stays empty.
    if (position >= eligible.size())
        return -1;
    const qint64 id = eligible.at(position);
    // Remembering the name makes later refreshes pick the same object even if the page order
    // changes. The public setter would start a second refresh inside this one.
    storeRelatedAnalyzeObject(objects[id].name);
    return id;
}

void ReportElementImage::updateRelatedContents()
{
    if (!reportelementimage::isFollowerType(getElementType()) || getReportPage() == nullptr)
        return;
    const auto* key = dynamic_cast<const ReportElementImage*>(getReportPage()->findElement(getRelatedKeyElementId()));
    // Emptied before the checks, so that each early return below leaves a blank follower and not
    // the contents of a former key.
    m_image = QImage();
    m_histogram.reset();
    setImageTitle(QString());
    if (key == nullptr || key->getElementType() != ReportElementType::IrImage)
        return;
    // The path is used and not the image id, which is empty in a loaded report until its key is
    // bound again.
    const QString infraredPath = key->getImagePath();
    const ReportPictureScope scope(infraredPath);
    InfraredImage* picture = scope.picture();
    if (picture == nullptr)
        return;
    const QString fileName = reportelementimage::fileNameOf(infraredPath);
    if (getElementType() == ReportElementType::VlImage) {
        m_image = picture->getVisibleImage();
        // The test is case-sensitive and the replacement covers every occurrence: IRI_0012.jpg
        // becomes VIS_0012.jpg, while a name without the prefix is kept whole.
        setImageTitle(fileName.startsWith(QLatin1String("IRI"))
                          ? QString(fileName).replace(QLatin1String("IRI"), QLatin1String("VIS"))
                          : fileName);
        return;
    }
    const qint64 objectId = chooseChartObject(*picture);
    if (objectId < 0)
        return;
    const QString name = picture->getAnalysers().value(objectId).name;
    QImage chart;
    if (getElementType() == ReportElementType::Histogram) {
        ReportChartDrawing drawing;
        if (reportrendering::histogramDrawing(*picture, objectId, name, &drawing)) {
            chart = reportrendering::drawHistogram(drawing, getGeometry());
            // Kept before the null check below, so that a chart which could not be drawn at this
            // size is tried again when setGeometry brings a new one.
            m_histogram = drawing;
        }
    } else {
        chart = reportrendering::renderDiagram(*picture, objectId, name);
    }
    if (chart.isNull())
        return;
    m_image = chart;
    setImageTitle(fileName);
}

void ReportElementImage::clearRelatedContents()
{
    if (!reportelementimage::isFollowerType(getElementType()))
        return;
    // The key element id and object name stay, so a later updateRelatedContents can fill the
    // element again.
    m_image = QImage();
    m_histogram.reset();
    setImageTitle(QString());
}
