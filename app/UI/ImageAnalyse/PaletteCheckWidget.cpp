/*
 * Shows one palette tile and keeps its frame in step with the selected and hovered state. Mouse
 * and paint handling sits in event(), which acts first and then passes the event to QWidget. A
 * press only ever turns a tile on, so the owner of the tiles has to call setChecked(false) on the
 * others. The name is kept as a key, so a language change can translate it again.
 */
#include "UI/ImageAnalyse/PaletteCheckWidget.h"

#include "Common/ConfigInfo.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "UI/Common/DisplayHelpers.h"
#include "ui_PaletteCheckWidget.h"

#include <QPainter>

namespace palettecheckwidget {

const int kEditionWithAmberHighlight = 8;
// PalettePreviewWidget makes tiles of 88 by 68; less the 4-pixel frame on each side, that leaves
// 80 by 60.
const QRect kImageArea(4, 4, 80, 60);

QString normalStyle()
{
    return QStringLiteral("QFrame#framePalette{border: 4px solid rgba(204,204,204,1);}");
}

// The highlight at full strength (selected) or half (hovered).
QString highlightStyle(bool hovered)
{
    const char* colour = ConfigInfo::getVersionType() == kEditionWithAmberHighlight ? "255,204,0" : "0,118,255";
    return QStringLiteral("QFrame#framePalette{border: 4px solid rgba(%1,%2);}")
        .arg(QLatin1String(colour), hovered ? QStringLiteral("0.5") : QStringLiteral("1"));
}

} // namespace palettecheckwidget

PaletteCheckWidget::PaletteCheckWidget(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::PaletteCheckWidget>())
{
    ui->setupUi(this);
    ui->framePalette->setStyleSheet(palettecheckwidget::normalStyle());
    ui->labelPaletteName->setStyleSheet(
        QStringLiteral("QLabel#labelPaletteName{font-size:12px; background-color:rgba(0,0,0,0.5);}"));
    connect(ui->boxCheck, &QCheckBox::clicked, this, &PaletteCheckWidget::slotChecked);
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &PaletteCheckWidget::updateWidgetsText);
}

PaletteCheckWidget::~PaletteCheckWidget() = default;

void PaletteCheckWidget::setCustomState(bool custom)
{
    ui->boxCheck->hide();
    m_custom = custom;
}

void PaletteCheckWidget::setIndex(int index)
{
    m_index = index;
}

QSize PaletteCheckWidget::imageSize()
{
    return palettecheckwidget::kImageArea.size();
}

void PaletteCheckWidget::setImage(const QImage& image)
{
    // Shared until either side changes: the previews are large and the chooser gets many.
    m_image = image;
    update();
}

void PaletteCheckWidget::setPaletteName(const char* key)
{
    m_nameKey = key;
    showName();
}

void PaletteCheckWidget::showName()
{
    const QString name = translateKey(m_nameKey);
    // Cut to the width the label has now, and cut again only when a name is set or the language
    // changes. The tool tip keeps the full name.
    ui->labelPaletteName->setText(getElidedText(ui->labelPaletteName->font(), name, ui->labelPaletteName->width()));
    ui->labelPaletteName->setToolTip(name);
    setAccessibleName(name);
}

// Emits nothing, so the chooser can clear the other tiles without setting off another selection.
void PaletteCheckWidget::setChecked(bool on)
{
    ui->framePalette->setStyleSheet(on ? palettecheckwidget::highlightStyle(false) : palettecheckwidget::normalStyle());
    m_selected = on;
}

QString PaletteCheckWidget::frameStyle() const
{
    return ui->framePalette->styleSheet();
}

void PaletteCheckWidget::slotChecked() {}

void PaletteCheckWidget::updateWidgetsText()
{
    showName();
    // Emitted whether or not this tile is selected; the chooser listens to the selected one only.
    emit sigUpdateName(translateKey(m_nameKey));
}

bool PaletteCheckWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (!m_selected) {
            // Frame and flag are set before the signal, because its receivers may restyle or
            // replace the tiles.
            ui->framePalette->setStyleSheet(palettecheckwidget::highlightStyle(false));
            m_selected = true;
            emit sigSelectPalette(m_custom, m_index);
        }
        break;
    case QEvent::Enter:
        // A selected tile also drops to half strength while hovered; Leave reads m_selected to
        // bring back the full frame.
        if (!m_hovered) {
            ui->framePalette->setStyleSheet(palettecheckwidget::highlightStyle(true));
            m_hovered = true;
        }
        break;
    case QEvent::Leave:
        ui->framePalette->setStyleSheet(m_selected ? palettecheckwidget::highlightStyle(false)
                                                   : palettecheckwidget::normalStyle());
        m_hovered = false;
        break;
    case QEvent::Paint: {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The image may be larger than the area: at a pixel ratio of 1.5 a 120 by 90 preview fills
        // these 80 by 60 logical pixels one to one.
        painter.drawImage(palettecheckwidget::kImageArea, m_image);
        break;
    }
    default:
        break;
    }
    // The cases break instead of returning, so QWidget still gets each event and can call its own
    // handlers.
    return QWidget::event(event);
}
