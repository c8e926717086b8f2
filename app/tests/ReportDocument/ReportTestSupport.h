#pragma once

#include "AppTestSupport.h"

#include "calorix/testsupport/TempDir.h"

#include <QColor>
#include <QJsonObject>
#include <QLine>
#include <QList>
#include <QPair>
#include <QRect>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>

class InfraredImage;
class OrvelReportDocument;
class ReportElementBase;
class ReportElementImage;
class ReportPage;

namespace reporttest {

// The settings rows and palettes the report model reads: a settings database of the run's private
// home with the CommonSetting and ReportSetting tables, and the built-in palettes. Once per process.
void prepareReportEnvironment();

// The object of a JSON text (an empty object when it is none).
QJsonObject parseJson(const char* text);

// A file's bytes (empty when it cannot be read), and a file written with bytes (false on failure).
QByteArray fileBytes(const QString& path);
bool writeBytes(const QString& path, const QByteArray& bytes);

// The document saved at path (the report path when empty) by the editor's own save
// (ReportDocumentWidget::saveDocument, which its save and save-as take): its file made in memory
// (with progress), written whole in the room of users' files, and only then the document marked
// saved. Its codes: renderDocument's, -1 also when the file was not written. A program with widgets
// (the room's busy box), on its GUI thread.
int saveAsTheEditorDoes(OrvelReportDocument& document, const QString& path,
                        const std::function<bool(int step, int stepCount)>& progress = {});

// The signature and a well-formed header chunk of a PNG claiming width x height pixels, with no
// image data: a reader must refuse it by its size before decoding anything.
QByteArray pngHeaderClaiming(quint32 width, quint32 height);

// Sets a CommonSetting or ReportSetting value while it lives, then restores the old one.
class ScopedCommonSetting {
public:
    ScopedCommonSetting(const char* name, int value);
    ~ScopedCommonSetting();

private:
    QString m_name;
    QVariant m_previous;
};

class ScopedReportSetting {
public:
    ScopedReportSetting(const char* name, int value);
    ~ScopedReportSetting();

private:
    QString m_name;
    QVariant m_previous;
};

// Any number of ReportSetting values set while it lives; each name's first value comes back.
class ReportSettingsOverride {
public:
    ReportSettingsOverride() = default;
    ~ReportSettingsOverride();
    void set(const char* name, int value);

private:
    QList<QPair<QString, QVariant>> m_originals;
};

// The edition number while it lives.
class ScopedEdition {
public:
    explicit ScopedEdition(int edition);
    ~ScopedEdition();

private:
    int m_previous;
};

// Where the fixture pictures' objects lie and the colour of the visible companion.
struct ReportPictureLayout {
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;
    static QRect rectangleArea() { return QRect(QPoint(90, 40), QPoint(130, 80)); }
    static QPoint pointPosition() { return QPoint(30, 30); }
    static QLine lineSpan() { return QLine(QPoint(10, 100), QPoint(150, 100)); }
    static QColor visibleColour() { return QColor(20, 200, 40); }
};

// Writes the fixture pictures (see ReportPictureTest) into folder; scale enlarges them and their
// objects (screenshots).
void writeReportPictures(const calorix::testsupport::TempDir& folder, QString* objectPicture, QString* plainPicture,
                         int scale = 1);

// The fixture pictures, written by the measurement file library's own writer into a folder of the
// test's own:
//   objectPicture  "IRI_20240101_120000.jpg", 160 x 120, a warm spot right of the middle, GPS
//                  30 deg 15' 36" N 8 deg 30' W, a visible companion "VIS_20240101_120000.jpg"
//                  (green), objects P1 (point), R1 (rectangle), L1 (line) in that id order;
//   plainPicture   "SRIR_20240101_120000.jpg", 160 x 120, no GPS, no objects, no companion.
// Every picture registered through ImageManagement is dropped again when the fixture ends.
class ReportPictureTest : public testing::Test, protected ReportPictureLayout {
protected:
    ReportPictureTest();
    ~ReportPictureTest() override;

    // The registry's picture of path, opened or not (the registry owns it).
    InfraredImage* registered(const QString& path, bool open);

    calorix::testsupport::TempDir m_folder;
    QString m_objectPicture;
    QString m_plainPicture;
};

// An IrImage element added to page at (100, 100, 300, 225).
ReportElementImage* addKeyElement(ReportPage& page);
// The same, tied to path as a report read back from a cache is: path and id only, nothing
// rendered (so no widget is needed).
ReportElementImage* addStoredKeyElement(ReportPage& page, const QString& path);

} // namespace reporttest
