/*
 * Lays out an infrared picture with its capture time, palette column, file name and camera name,
 * all computed for the widget's present size. updateContents drives the work: it fills the labels,
 * fixes the row heights and the column width, lets layoutFrame place everything around the fitted
 * picture, then scales picture and palette strip into the sizes that result. This order matters,
 * because each step reads sizes back from the widgets set before it. Changes of unit or precision
 * go through the same complete refill, and a double click on the picture leaves as a signal.
 */
#include "UI/ReportEdit/ReportImageWidgetBar.h"

#include "ui_ReportImageWidgetBar.h"

#include "Common/CommonTables.h"
#include "Common/ConfigInfo.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/UnitFormat.h"
#include "Database/TableCommonSetting.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportRecords.h"
#include "UI/ReportEdit/ReportFrameSupport.h"

#include <QFontMetrics>
#include <QLayout>
#include <QMouseEvent>

#include <algorithm>

namespace {

// Version type 8 has a placeholder in a resource folder of its own; every other value shares the
// common one.
QString infraredPlaceholderPath()
{
    return ConfigInfo::getVersionType() == 8 ? QStringLiteral(":/image_Tavrik/report/main_placeholder_IR.png")
                                             : QStringLiteral(":/image/report/main_placeholder_IR.png");
}

// The frame's unit text: none for a code that names no unit (the values still show as Celsius).
QString frameUnitText(int unit)
{
    return unit >= 0 && unit <= 2 ? temperatureUnitText(unit) : QString();
}

} // namespace

ReportImageWidgetBar::ReportImageWidgetBar(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ReportImageWidgetBar>())
{
    ui->setupUi(this);
    setStyleSheet(reportframe::frameStyleSheet(12));
    // Polished now, so a later style sheet of setScale reaches the labels at once, shown or not.
    ensurePolished();
    // A plain label has no signal for a double click, so its events are watched in eventFilter.
    ui->labelImage->installEventFilter(this);
    reportframe::showPlaceholder(ui->labelImage, infraredPlaceholderPath());
}

ReportImageWidgetBar::~ReportImageWidgetBar() = default;

void ReportImageWidgetBar::setReportElement(const ReportElementImage* element)
{
    m_element = element;
}

void ReportImageWidgetBar::setScale(float scale)
{
    setStyleSheet(reportframe::frameStyleSheet(int(12 * scale)));
    // Sizes are truncated to whole pixels: a scale of 1.25 gives rows of 20, a strip 20 wide and a
    // palette column of 31 (from 31.25). updateContents later replaces the column width and the
    // bottom row's height with measured ones.
    const int row = int(16 * scale);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{ui->lbGenerateTime, ui->lbImageName, ui->lbDevName, ui->lbMaxT, ui->lbMinT,
                                         ui->lbTempUnit, ui->topWidget, ui->bottomWidget})
        widget->setFixedHeight(row);
    ui->lbPalette->setFixedWidth(int(16 * scale));
    ui->paletteWidget->setFixedWidth(int(25 * scale));
}

// The argument is not used: updateContents reads the unit from TableCommonSetting, so the new
// value has to be stored there before this slot runs.
void ReportImageWidgetBar::onChangeTempUnit(int)
{
    updateContents();
}

// As with the unit, the precision must already be stored when this is called.
void ReportImageWidgetBar::onChangePreciousUnit(int)
{
    updateContents();
}

void ReportImageWidgetBar::updateContents()
{
    if (!m_element) {
        reportframe::showPlaceholder(ui->labelImage, infraredPlaceholderPath());
        return;
    }
    // The style sheet's font reaches the labels when they are polished; a hidden frame has not been.
    ensurePolished();
    const ReportIrImageInfo info = m_element->getIrImageInfo();
    ui->lbGenerateTime->setText(info.captureTime);

    const QString deviceName = deviceModelDisplayName(info.cameraName);
    reportframe::setFrameFamily(ui->lbDevName);
    ui->lbDevName->setText(deviceName);
    // The label is made as wide as the name plus 10 pixels of slack, so a name of 80 pixels gets
    // 90. The family is set first because the metrics come from the label's font.
    ui->lbDevName->setFixedWidth(QFontMetrics(ui->lbDevName->font()).boundingRect(deviceName).width() + 10);

    // Keeps what follows the last slash: "a/b/c.jpg" gives "c.jpg". A path without a slash is
    // shown whole.
    const QString fileName = m_element->getImagePath().section(QLatin1Char('/'), -1);
    reportframe::setFrameFamily(ui->lbImageName);
    ui->lbImageName->setText(fileName);
    const int nameHeight = reportframe::textHeight(ui->lbImageName, fileName);
    ui->lbImageName->setFixedHeight(nameHeight);
    ui->bottomWidget->setFixedHeight(nameHeight);

    // toInt gives 0 for text that is not a number, so such a setting is handled as unit 0; the
    // precision below behaves the same way.
    const int unit = TableCommonSetting::getSettingValue(QStringLiteral("temperature_unit")).toInt();
    const int precision = TableCommonSetting::getSettingValue(QStringLiteral("precision_level")).toInt();
    const QString unitText = frameUnitText(unit);
    const QString maxText = formatTemperature(unit, precision, info.mappingHigh);
    const QString minText = formatTemperature(unit, precision, info.mappingLow);
    ui->lbTempUnit->setText(unitText);
    ui->lbMaxT->setText(maxText);
    ui->lbMinT->setText(minText);

    const QFontMetrics unitMetrics(ui->lbTempUnit->font());
    // The column must hold the widest of the three texts, all measured with the unit label's font.
    // Widths of 14, 30 and 28 give a column of 32.
    const int columnWidth =
        std::max({0, unitMetrics.boundingRect(unitText).width(), unitMetrics.boundingRect(maxText).width(),
                  unitMetrics.boundingRect(minText).width()}) +
        2;
    ui->paletteWidget->setFixedWidth(columnWidth);

    const QImage picture = m_element->getImage();
    // layoutFrame reads the palette column's width and the heights of the top and bottom rows from
    // the widgets, so they must be fixed before this call. The picture is scaled only afterwards,
    // to the label size set there.
    layoutFrame(picture.size());
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) {
        reportframe::showPlaceholder(ui->labelImage, infraredPlaceholderPath());
    } else {
        ui->labelImage->setPixmap(
            QPixmap::fromImage(picture.scaled(ui->labelImage->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
    showPalette();
}

// Gives the picture what the rows and the palette column leave free, then centres the whole block.
// A frame of 400 x 300 with a column of 40 and rows of 16 and 20 leaves 360 x 264. If the fitted
// picture is 352 x 264, the block starts at x0 = (400 - 352 - 40) / 2 = 4 and y0 = 0.
void ReportImageWidgetBar::layoutFrame(QSize picture)
{
    const int column = ui->paletteWidget->width();
    const int top = ui->topWidget->height();
    const int bottom = ui->bottomWidget->height();
    const QSize fitted = reportframe::fitPicture(picture, QSize(width() - column, height() - top - bottom));
    const int a = fitted.width();
    const int b = fitted.height();

    ui->labelImage->setFixedSize(a, b);
    ui->centerWidget->setFixedSize(a + column, b);
    ui->paletteWidget->setFixedSize(column, b);
    ui->topWidget->setFixedWidth(a + column);
    ui->lbGenerateTime->setFixedWidth(a + column);
    ui->bottomWidget->setFixedWidth(a + column);
    // The strip gets the height left over by the three texts. With a picture 40 high and three
    // rows of 16 that would be -8, so it is held at 0, a height showPalette checks for.
    ui->lbPalette->setFixedHeight(
        std::max(0, b - ui->lbMaxT->height() - ui->lbMinT->height() - ui->lbTempUnit->height()));

    const int x0 = (width() - a - column) / 2;
    const int y0 = (height() - b - top - bottom) / 2;
    ui->topWidget->move(x0, y0);
    ui->centerWidget->move(x0, y0 + top);
    ui->bottomWidget->move(x0, y0 + top + b);
    // Picture and palette are placed without x0 and y0: side by side they span 0 to a + column,
    // the width given to centerWidget.
    ui->labelImage->move(0, 0);
    ui->paletteWidget->move(a, 0);
    // The rows' layouts run now, not at the next event, so a frame grabbed at once is complete.
    for (QWidget* row : {ui->topWidget, ui->paletteWidget, ui->widget, ui->bottomWidget})
        row->layout()->activate();
}

// Needs an element, and runs after layoutFrame because the strip is stretched to the size
// lbPalette was given there. The camera name chooses the palette family and the picture's palette
// index the bar within it.
void ReportImageWidgetBar::showPalette()
{
    const ReportIrImageInfo info = m_element->getIrImageInfo();
    const auto type = PaletteType(LoadPaletteData::getPaletteType(info.cameraName));
    int barWidth = 0;
    int barHeight = 0;
    const uchar* bar = LoadPaletteData::instance()->getPaletteBar(type, info.paletteIndex, &barWidth, &barHeight);
    // Nothing can be drawn without palette data or with an empty target, which a very low frame
    // produces.
    if (!bar || barWidth <= 0 || barHeight <= 0 || ui->lbPalette->width() <= 0 || ui->lbPalette->height() <= 0)
        return;
    // This image borrows the palette bytes instead of copying them, so bar must stay valid until
    // the pixmap is made. The row length is passed because the rows are packed: 5 pixels take 15
    // bytes, where QImage would by default expect rows padded to 16.
    const QImage wrapped(bar, barWidth, barHeight, barWidth * 3, QImage::Format_RGB888);
    // The aspect ratio is ignored so that the bar fills the whole strip. rgbSwapped exchanges red
    // and blue, as the bytes were read as RGB while the bar holds blue first.
    const QImage strip =
        wrapped.scaled(ui->lbPalette->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).rgbSwapped();
    ui->lbPalette->setPixmap(QPixmap::fromImage(strip));
}

bool ReportImageWidgetBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->labelImage && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Whether the file is still there is asked in the room by whoever takes the click.
        if (mouse->button() == Qt::LeftButton && m_element && !m_element->getImagePath().isEmpty())
            emit sigIrImageDoubleClicked();
    }
    // The double click is not consumed here, so the label still receives it.
    return QWidget::eventFilter(watched, event);
}
