/*
 * Builds a grid of palette tiles from a list and keeps the selection among them. A press on a tile
 * arrives in slotSelectPalette, which clears the other tiles, reports the choice and moves the
 * relay of the name signal to the new tile. That slot takes the tile's index as its place in
 * m_tiles, so entries should come in index order, counted from 0.
 */
#include "UI/ImageAnalyse/PalettePreviewWidget.h"

#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "UI/ImageAnalyse/PaletteCheckWidget.h"
#include "ui_PalettePreviewWidget.h"

namespace palettepreviewwidget {

const int kColumns = 4;
const int kTileWidth = 88;
const int kTileHeight = 68;

} // namespace palettepreviewwidget

PalettePreviewWidget::PalettePreviewWidget(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::PalettePreviewWidget>())
{
    ui->setupUi(this);
    updateWidgetsText();
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &PalettePreviewWidget::updateWidgetsText);
}

PalettePreviewWidget::~PalettePreviewWidget() = default;

QSize PalettePreviewWidget::previewSize() const
{
    // At a ratio of 1.25 the 80 by 60 area gives 100 by 75.
    const qreal ratio = devicePixelRatioF();
    const QSize area = PaletteCheckWidget::imageSize();
    return QSize(qRound(area.width() * ratio), qRound(area.height() * ratio));
}

void PalettePreviewWidget::updateWidgetsText()
{
    ui->labelTitle->setText(translateKey("IMAGE_ANALYSE_SELECT_PALETTE"));
}

void PalettePreviewWidget::slotSetPaletteInfo(QList<PaletteWidgetInfo> paletteInfo, int index)
{
    while (QLayoutItem* item = ui->gridLayout->takeAt(0)) {
        // Deleting a layout item does not delete its widget, so the tile is released separately;
        // losing its parent takes it off the screen at once.
        if (QWidget* tile = item->widget()) {
            tile->setParent(nullptr);
            // Later, as the tile may be the sender of the press that led here.
            tile->deleteLater();
        }
        delete item;
    }
    const int count = paletteInfo.size();
    // Rounded up: 9 entries need 2 + 1 = 3 rows, 204 pixels high, while 8 need 2.
    const int rows = count / palettepreviewwidget::kColumns + (count % palettepreviewwidget::kColumns ? 1 : 0);
    ui->paletteWidget->setFixedHeight(rows * palettepreviewwidget::kTileHeight);
    m_tiles.clear();
    for (int position = 0; position < count; ++position) {
        const PaletteWidgetInfo& entry = paletteInfo.at(position);
        // Made without a parent; addWidget below gives it to the widget that holds the grid, which
        // then owns it.
        auto* tile = new PaletteCheckWidget();
        tile->setFixedSize(palettepreviewwidget::kTileWidth, palettepreviewwidget::kTileHeight);
        tile->setCustomState(entry.customState);
        tile->setIndex(entry.index);
        tile->setImage(entry.image);
        tile->setPaletteName(entry.nameKey);
        tile->setChecked(entry.checked);
        connect(tile, &PaletteCheckWidget::sigSelectPalette, this, &PalettePreviewWidget::slotSelectPalette);
        // Index 6 goes to row 1, column 2. A negative index falls back to the list position.
        const int place = entry.index >= 0 ? entry.index : position;
        ui->gridLayout->addWidget(tile, place / palettepreviewwidget::kColumns, place % palettepreviewwidget::kColumns);
        m_tiles.append(tile);
    }
    if (index < 0 || index >= count)
        return;
    m_tiles.at(index)->setChecked(true);
    // Unique, because a second connection would pass each new name on twice.
    connect(m_tiles.at(index), &PaletteCheckWidget::sigUpdateName, this, &PalettePreviewWidget::sigUpdateName,
            Qt::UniqueConnection);
}

void PalettePreviewWidget::slotUpdateImages(QList<QImage> imageList)
{
    for (int position = 0; position < m_tiles.size() && position < imageList.size(); ++position)
        m_tiles.at(position)->setImage(imageList.at(position));
}

void PalettePreviewWidget::slotSelectPalette(bool custom_state, int index)
{
    for (int position = 0; position < m_tiles.size(); ++position) {
        if (position == index)
            continue;
        m_tiles.at(position)->setChecked(false);
        disconnect(m_tiles.at(position), &PaletteCheckWidget::sigUpdateName, this,
                   &PalettePreviewWidget::sigUpdateName);
    }
    // A receiver may call slotSetPaletteInfo during this signal, so the tile is looked up and the
    // range tested afterwards. The new tile may then be connected already, which the unique
    // connection allows for.
    emit sigPaletteChange(custom_state, index);
    if (index >= 0 && index < m_tiles.size())
        connect(m_tiles.at(index), &PaletteCheckWidget::sigUpdateName, this, &PalettePreviewWidget::sigUpdateName,
                Qt::UniqueConnection);
}
