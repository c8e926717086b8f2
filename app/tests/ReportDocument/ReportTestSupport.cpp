/*
 * Supplies the report tests with a settings environment, temporary setting values, synthetic
 * infrared pictures and page elements that refer to them. The scoped classes read the old value
 * before they write the new one and put it back in their destructors, so a test changes shared
 * tables only while such an object lives. ReportPictureTest ties the rest together: it prepares
 * the environment, writes its pictures into its own folder, hands out registered pictures by path,
 * and clears the registry of them when it ends.
 */
#include "ReportTestSupport.h"

#include "Common/ConfigInfo.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Database/SettingsDatabase.h"
#include "Database/TableCommonSetting.h"
#include "Database/TableReportSetting.h"
#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportPage.h"
#include "UI/ReportEdit/ReportDocumentWidget.h"

#include "calorix/testsupport/RadiometricJpegFixtures.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace reporttest {

void prepareReportEnvironment()
{
    static std::once_flag once;
    // The lambda returns nothing, as ASSERT_TRUE requires. A failed step leaves the lambda early
    // and skips the steps after it, and call_once still counts the run as done, so later calls do
    // not try again.
    std::call_once(once, [] {
        ASSERT_TRUE(SettingsDatabase::openDatabase());
        ASSERT_TRUE(TableCommonSetting::initTable());
        ASSERT_TRUE(TableReportSetting::initTable());
        LoadPaletteData::instance()->loadPalettes();
    });
}

QJsonObject parseJson(const char* text)
{
    // Malformed text gives a null document, whose object() is empty. A typing error in an expected
    // JSON text therefore compares as {} and raises no parse error.
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // An empty file and one that cannot be opened give the same result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // WriteOnly truncates a file that already exists. write() returns -1 on error, so comparing
    // with the size catches failures and short writes alike.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray pngHeaderClaiming(quint32 width, quint32 height)
{
    const auto bigEndian = [](quint32 value) {
        // The most significant byte comes first: 160 becomes 00 00 00 A0.
        const char bytes[] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
        return QByteArray(bytes, 4);
    };
    // The explicit length of 5 keeps the zero bytes, at which a plain C string would end.
    const QByteArray chunk = "IHDR" + bigEndian(width) + bigEndian(height) + QByteArray("\x08\x06\x00\x00\x00", 5);
    // The checksum covers the chunk's type and data but not its length field. It is built bit by
    // bit from all ones and inverted when it is appended.
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : chunk) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    // The length field counts the data only: 4 + 4 + 5 = 13, without the four letters of the type.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + bigEndian(13) + chunk + bigEndian(~crc);
}

// m_name is declared before m_previous, so it is ready when the initialiser looks up the old value
// with it.
ScopedCommonSetting::ScopedCommonSetting(const char* name, int value)
    : m_name(QString::fromLatin1(name)), m_previous(TableCommonSetting::getSettingValue(m_name))
{
    EXPECT_TRUE(TableCommonSetting::setSettingValue(m_name, value)) << name;
}

ScopedCommonSetting::~ScopedCommonSetting()
{
    TableCommonSetting::setSettingValue(m_name, m_previous);
}

ScopedReportSetting::ScopedReportSetting(const char* name, int value)
    : m_name(QString::fromLatin1(name)), m_previous(TableReportSetting::getSettingValue(m_name))
{
    EXPECT_TRUE(TableReportSetting::setSettingValue(m_name, value)) << name;
}

ScopedReportSetting::~ScopedReportSetting()
{
    TableReportSetting::setSettingValue(m_name, m_previous);
}

ReportSettingsOverride::~ReportSettingsOverride()
{
    // Each name is in the list once, so the order of restoring does not matter.
    for (const auto& original : qAsConst(m_originals))
        TableReportSetting::setSettingValue(original.first, original.second);
}

void ReportSettingsOverride::set(const char* name, int value)
{
    const QString key = QString::fromLatin1(name);
    // Only the first set() of a name records a value. If the table holds 1 and a test sets 2 and
    // then 3, the list still holds 1, and 1 comes back.
    const bool known = std::any_of(m_originals.cbegin(), m_originals.cend(),
                                   [&key](const QPair<QString, QVariant>& original) { return original.first == key; });
    if (!known)
        m_originals.append({key, TableReportSetting::getSettingValue(key)});
    EXPECT_TRUE(TableReportSetting::setSettingValue(key, value)) << name;
}

ScopedEdition::ScopedEdition(int edition) : m_previous(ConfigInfo::getVersionType())
{
    ConfigInfo::setVersionTypeForTesting(edition);
}

ScopedEdition::~ScopedEdition()
{
    ConfigInfo::setVersionTypeForTesting(m_previous);
}

int saveAsTheEditorDoes(OrvelReportDocument& document, const QString& path,
                        const std::function<bool(int step, int stepCount)>& progress)
{
    return ReportDocumentWidget::saveDocument(nullptr, document, path, progress);
}

namespace {

using calorix::testsupport::analyserRecord;
using calorix::testsupport::RadiometricJpegRecipe;
using calorix::testsupport::radiometricJpegRecipe;

// A warm spot around (110, 60) on a ground warming to the right, at scale.
RadiometricJpegRecipe fieldRecipe(int scale)
{
    const int width = ReportPictureLayout::kWidth * scale;
    const int height = ReportPictureLayout::kHeight * scale;
    RadiometricJpegRecipe recipe = radiometricJpegRecipe(width, height);
    recipe.image.fields.rangeUpper = 1500;
    // Samples are appended below, so the vector has to start empty to end with exactly width x
    // height of them.
    recipe.y16.clear();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Dividing as double puts the spot at the same place at every scale: at scale 2, pixel
            // (220, 120) has distance 0.
            const double distance = std::hypot(double(x) / scale - 110.0, double(y) / scale - 60.0);
            // The peak is 700 + 110 + 600 = 1410, below the upper range of 1500; the top left
            // corner, far from the spot, gets 700.
            recipe.y16.push_back(int16_t(700 + x / scale + int(600.0 * std::exp(-distance * distance / 400.0))));
        }
    }
    return recipe;
}

} // namespace

void writeReportPictures(const calorix::testsupport::TempDir& folder, QString* objectPicture, QString* plainPicture,
                         int scale)
{
    using Layout = ReportPictureLayout;
    RadiometricJpegRecipe objects = fieldRecipe(scale);
    objects.exif.hasGps = 1;
    objects.exif.gpsVersion = "2.2.0.0";
    objects.exif.latitudeRef = "N";
    objects.exif.latitudeDegrees = 30;
    objects.exif.latitudeMinutes = 15;
    objects.exif.latitudeSeconds = 36.0;
    objects.exif.longitudeRef = "W";
    objects.exif.longitudeDegrees = 8;
    objects.exif.longitudeMinutes = 30;
    objects.exif.altitudeRef = 0;
    objects.exif.altitude = 410.0;
    // The point lists below follow the order of these records: one position for P1, two corners
    // for R1, two ends for L1. Reordering one without the other would give an object the wrong
    // points.
    objects.analysers = {analyserRecord("P1", 1, 1), analyserRecord("R1", 2, 2), analyserRecord("L1", 4, 1)};
    // The rectangle is built from two corner points, so right() and bottom() return exactly 130
    // and 80. At scale 2 the corners become (180, 80) and (260, 160).
    const QRect area = Layout::rectangleArea();
    const QLine span = Layout::lineSpan();
    const QPoint point = Layout::pointPosition();
    objects.analyserPoints = {
        {{point.x() * scale, point.y() * scale}},
        {{area.left() * scale, area.top() * scale}, {area.right() * scale, area.bottom() * scale}},
        {{span.x1() * scale, span.y1() * scale}, {span.x2() * scale, span.y2() * scale}}};
    *objectPicture = calorix::testsupport::writeRadiometricJpeg(folder, "IRI_20240101_120000.jpg", objects);
    QImage visible(Layout::kWidth * scale, Layout::kHeight * scale, QImage::Format_RGB32);
    // JPEG is lossy, so the colour read back may differ slightly from this one.
    visible.fill(Layout::visibleColour());
    EXPECT_TRUE(visible.save(QString::fromStdString(folder.filePath("VIS_20240101_120000.jpg")), "JPEG", 95));
    *plainPicture = calorix::testsupport::writeRadiometricJpeg(folder, "SRIR_20240101_120000.jpg", fieldRecipe(scale));
}

ReportPictureTest::ReportPictureTest()
{
    prepareReportEnvironment();
    writeReportPictures(m_folder, &m_objectPicture, &m_plainPicture);
}

ReportPictureTest::~ReportPictureTest()
{
    // The body runs before the members are destroyed, so the pictures leave the registry while
    // their folder still exists.
    ImageManagement::instance()->removeImagesUnderPath(QString::fromStdString(m_folder.path()));
    // Objects queued with deleteLater are deleted here, without waiting for an event loop to run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

InfraredImage* ReportPictureTest::registered(const QString& path, bool open)
{
    InfraredImage* picture = ImageManagement::instance()->getImage(path);
    // A picture that is already open is not opened again, and passing false does not close it. A
    // failed opening is recorded, but the picture is still returned.
    if (open && !picture->isOpened()) {
        EXPECT_TRUE(picture->openImage()) << path.toStdString();
    }
    return picture;
}

ReportElementImage* addKeyElement(ReportPage& page)
{
    // The cast is unchecked: it relies on type 31 creating a ReportElementImage.
    auto* key = static_cast<ReportElementImage*>(page.addReportElement(31));
    key->setGeometry(QRectF(100, 100, 300, 225));
    return key;
}

ReportElementImage* addStoredKeyElement(ReportPage& page, const QString& path)
{
    ReportElementImage* key = addKeyElement(page);
    // Starting from the element's own JSON keeps the id the page knows it by; only the path is
    // added before it is read back.
    QJsonObject json = key->serialize(1);
    json.insert(QStringLiteral("image_path"), path);
    key->deserialize(json);
    return key;
}

} // namespace reporttest
