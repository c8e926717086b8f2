// The attribute panel's thumbnail bar, shown as the file page shows a file clicked in its panel: the
// thumbnail made from what the room read (filemanager::panelThumbnail), then handed to the bar.

#include "UI/Common/ThumbnailBar.h"

#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/PictureSnapshot.h"
#include "PanelsTestSupport.h"
#include "UI/FileManage/FileManager.h"
#include "PictureBytes.h"

#include "calorix/testsupport/GridPictureFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <vector>

using calorix::apptest::encodePicture;
using calorix::apptest::jpegWithOrientation;
using calorix::apptest::pngHeader;
using calorix::testsupport::GridPictureRecipe;
using panelstest::PanelTest;

namespace {

// A picture whose top-left quarter is red and the rest grey, so a turn shows where the red went.
QImage markedPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(128, 128, 128));
    for (int y = 0; y < height / 2; ++y) {
        for (int x = 0; x < width / 2; ++x)
            picture.setPixelColor(x, y, QColor(255, 0, 0));
    }
    return picture;
}

bool isRed(const QColor& colour)
{
    return colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
}

class ThumbnailBarTest : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        LoadPaletteData::instance()->loadPalettes();
        bar.show();
    }

    QString path(const std::string& name) const { return QString::fromStdString(folder.filePath(name)); }
    QString write(const std::string& name, const QByteArray& bytes) const
    {
        return QString::fromStdString(folder.writeFile(name, bytes.toStdString()));
    }
    QString writePicture(const std::string& name, const QImage& picture, const char* format) const
    {
        return write(name, encodePicture(picture, format));
    }
    // A grid picture whose own picture is an 80 x 60 JPEG, with a 16 x 12 temperature field.
    QString writeGridPicture(const std::string& name) const
    {
        GridPictureRecipe recipe;
        recipe.picture = QImage(80, 60, QImage::Format_RGB32);
        recipe.picture.fill(QColor(0, 200, 0));
        recipe.width = 16;
        recipe.height = 12;
        for (int i = 0; i < 16 * 12; ++i)
            recipe.temperatures.push_back(20.0f + float(i % 16) * 2.0f);
        return calorix::testsupport::writeGridPicture(folder, name, recipe);
    }

    // The file at path shown in the bar as the file page shows it.
    void show(const QString& path)
    {
        bar.setImageName(path);
        bar.setThumbnailImage(filemanager::panelThumbnail(path, {}));
    }

    QLabel* pictureLabel() { return bar.findChild<QLabel*>("tb_labelImage"); }
    QImage shown() { return pictureLabel()->pixmap(Qt::ReturnByValue).toImage(); }
    // The whole name: the label may show it elided.
    QString name() { return bar.findChild<QLabel*>("tb_labelImageName")->toolTip(); }
    bool showsPlaceholder()
    {
        const QImage placeholder(QStringLiteral(":/image/analyse/no_image.png"));
        return shown().convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
               placeholder.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    calorix::testsupport::TempDir folder;
    ThumbnailBar bar;
};

TEST_F(ThumbnailBarTest, PlainPicturesOfAtLeast90PixelsAreShownTurnedAsStored)
{
    // EXIF orientations as cameras store them: 6 turns clockwise, 8 counter-clockwise, 3 half a
    // turn; the mirrored ones (2, 4, 5, 7) show as stored. 0 writes a PNG without orientation.
    const struct {
        const char* file;
        int orientation;
        QSize size;
        QSize shownSize;
        // Where the red quarter lands: 0 top left, 1 top right, 2 bottom right, 3 bottom left.
        int redCorner;
    } cases[] = {
        {"square.png", 0, QSize(90, 90), QSize(150, 150), 0},
        {"plain.jpg", 1, QSize(120, 90), QSize(200, 150), 0},
        {"rotate90.jpg", 6, QSize(120, 90), QSize(113, 150), 1},
        {"rotate270.jpg", 8, QSize(120, 90), QSize(113, 150), 3},
        {"rotate180.jpg", 3, QSize(120, 90), QSize(200, 150), 2},
        {"mirror.jpg", 2, QSize(120, 90), QSize(200, 150), 0},
        {"flip.jpg", 4, QSize(120, 90), QSize(200, 150), 0},
        {"mirror90.jpg", 7, QSize(120, 90), QSize(200, 150), 0},
        {"flip90.jpg", 5, QSize(120, 90), QSize(200, 150), 0},
    };
    for (const auto& c : cases) {
        const QImage stored = markedPicture(c.size.width(), c.size.height());
        show(write(c.file, c.orientation == 0 ? encodePicture(stored, "png")
                                              : jpegWithOrientation(stored, c.orientation)));
        const QImage picture = shown();
        EXPECT_EQ(picture.size(), c.shownSize) << c.file;
        const QPoint corners[] = {QPoint(5, 5), QPoint(picture.width() - 6, 5),
                                  QPoint(picture.width() - 6, picture.height() - 6), QPoint(5, picture.height() - 6)};
        for (int corner = 0; corner < 4; ++corner)
            EXPECT_EQ(isRed(picture.pixelColor(corners[corner])), corner == c.redCorner) << c.file << " " << corner;
        EXPECT_EQ(name(), QString::fromLatin1(c.file));
    }
}

TEST_F(ThumbnailBarTest, SmallAndGridPicturesShowTheirInfraredRendering)
{
    const QString grid = writeGridPicture("IRI_0001.jpg");
    show(grid);
    InfraredImage rendered;
    QFile file(grid);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(rendered.setFileSnapshot(grid, PictureSnapshot::make(file.readAll())));
    ASSERT_TRUE(rendered.openImage());
    const QImage rendering = rendered.getIrImage().scaledToHeight(150, Qt::SmoothTransformation);
    EXPECT_EQ(shown().convertToFormat(QImage::Format_RGB32), rendering.convertToFormat(QImage::Format_RGB32));

    // A plain picture narrower than 90 pixels is no thumbnail of its own.
    show(writePicture("narrow.png", markedPicture(89, 400), "png"));
    EXPECT_TRUE(showsPlaceholder());
    EXPECT_EQ(name(), "narrow.png");
}

TEST_F(ThumbnailBarTest, FilesNeitherWayReadsShowThePlaceholderBesideTheirName)
{
    show(writePicture("fine.png", markedPicture(100, 100), "png"));
    ASSERT_FALSE(showsPlaceholder());

    // A sound PNG header claiming 100000 x 100000 pixels: refused before anything is allocated.
    const struct {
        const char* file;
        QByteArray bytes;
    } cases[] = {
        {"garbage.jpg", QByteArray(300, 'x')}, {"huge.png", pngHeader(100000, 100000)}, {"empty.jpg", QByteArray()}};
    for (const auto& c : cases) {
        show(writePicture("fine.png", markedPicture(100, 100), "png"));
        show(write(c.file, c.bytes));
        EXPECT_TRUE(showsPlaceholder()) << c.file;
        EXPECT_EQ(name(), QString::fromLatin1(c.file));
    }
    show(path("missing.jpg"));
    EXPECT_TRUE(showsPlaceholder());

    const QString longName = QString(60, QLatin1Char('n')) + ".png";
    show(writePicture(longName.toStdString(), markedPicture(100, 100), "png"));
    auto* label = bar.findChild<QLabel*>("tb_labelImageName");
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(label->toolTip(), longName);
    bar.clearThumbnail();
    EXPECT_TRUE(label->text().isEmpty());
    EXPECT_TRUE(showsPlaceholder());
}

TEST_F(ThumbnailBarTest, PressesOnAThumbnailEmitOnceAndOnThePlaceholderNever)
{
    QSignalSpy clicks(&bar, &ThumbnailBar::sigImageClicked);
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        QTest::mousePress(pictureLabel(), button);
    EXPECT_EQ(clicks.count(), 0);

    show(writePicture("fine.png", markedPicture(100, 100), "png"));
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mousePress(pictureLabel(), button);
        QTest::mouseRelease(pictureLabel(), button);
    }
    EXPECT_EQ(clicks.count(), 2);

    // A given picture replaces the thumbnail but keeps the name.
    bar.setThumbnailImage(markedPicture(40, 30));
    EXPECT_EQ(shown().size(), QSize(200, 150));
    EXPECT_EQ(name(), "fine.png");
    QTest::mousePress(pictureLabel(), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 3);
    bar.setThumbnailImage(QImage());
    QTest::mousePress(pictureLabel(), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 3);
}

TEST_F(ThumbnailBarTest, FoldingHidesPictureAndName)
{
    auto* fold = bar.findChild<QPushButton*>("btnFold");
    QWidget* function = bar.findChild<QWidget*>("tb_FunctionFrame");
    QTest::mouseClick(fold, Qt::LeftButton);
    EXPECT_FALSE(function->isVisible());
    EXPECT_TRUE(fold->isChecked());
    QTest::mouseClick(fold, Qt::LeftButton);
    EXPECT_TRUE(function->isVisible());
}

} // namespace
