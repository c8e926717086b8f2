/*
 * Lays a batch of pictures out in a grid of tiles and lets one tile at a time act as the current
 * one. Two lists run in parallel, the ids and the tiles in use, and the current tile is found by
 * looking up the current id in the first and taking the same index in the second; whoever changes
 * one list must change the other. Only the current tile's signals are passed on to the page, and
 * the page's commands go only to it. Leaving a tile saves it first, and a refused save stops the
 * switch.
 */
#include "UI/ImageAnalyse/ImageAnalyseView.h"

#include "ui_ImageAnalyseView.h"

#include "Common/PictureModel/ImageManagement.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"

namespace imageanalyseview {

constexpr int kColumns = 3;
constexpr int kRows = 2;

} // namespace imageanalyseview

ImageAnalyseView::ImageAnalyseView(QWidget* parent)
    : PictureSurface(parent), ui(std::make_unique<Ui::ImageAnalyseView>())
{
    ui->setupUi(this);
    ui->gridLayout->setHorizontalSpacing(2);
    ui->gridLayout->setVerticalSpacing(3);
    // Equal stretch gives each row and column the same share of the space, whatever the tiles ask
    // for.
    for (int row = 0; row < imageanalyseview::kRows; ++row)
        ui->gridLayout->setRowStretch(row, 1);
    for (int column = 0; column < imageanalyseview::kColumns; ++column)
        ui->gridLayout->setColumnStretch(column, 1);
    // The tiles come later: each is a whole picture widget, and the grid is not shown before a
    // batch analysis.
}

// Adds one tile per call and returns false once the grid is full, so a caller can spread the cost
// of building or loop until false as buildAllTiles does.
bool ImageAnalyseView::buildNextTile()
{
    if (m_tiles.size() >= kTileCount)
        return false;
    const int index = m_tiles.size();
    // Made under the view: a tile moved in later is styled a second time.
    auto* tile = new ImageAnalyseWidget(this);
    // This connection stays for the tile's whole life, outside the set connectTile manages: a tile
    // that is not current must still be able to ask to be selected.
    connect(tile, &ImageAnalyseWidget::sglWidgetClicked, this, &ImageAnalyseView::onSelectAnalyseWidget);
    // A negative index means there is no scale setting to pass on. Otherwise a tile built after
    // onShowScaleChanged catches up here with those built before.
    if (m_showScaleIndex >= 0)
        tile->onShowScaleChanged(m_showScaleIndex);
    // Tiles fill the grid row by row: index 4 goes to row 1, column 1.
    ui->gridLayout->addWidget(tile, index / imageanalyseview::kColumns, index % imageanalyseview::kColumns);
    m_tiles.append(tile);
    return true;
}

void ImageAnalyseView::buildAllTiles()
{
    while (buildNextTile()) {
    }
}

// The tiles are child widgets, deleted by the base class after this object's members are gone.
// Cutting the current tile's connections here keeps its last signals from reaching slots that use
// those members.
ImageAnalyseView::~ImageAnalyseView()
{
    disconnectTile(m_connectedTile);
}

// Asking for a valid index builds the whole grid on demand, hence the const_cast; an index out of
// range builds nothing and gives null.
ImageAnalyseWidget* ImageAnalyseView::tile(int index) const
{
    if (index >= 0 && index < kTileCount)
        const_cast<ImageAnalyseView*>(this)->buildAllTiles();
    return m_tiles.value(index, nullptr);
}

// Takes -1 and gives null, so callers can pass the result of indexOf directly without testing
// whether the id was found.
ImageAnalyseWidget* ImageAnalyseView::tileInUse(int index) const
{
    return index >= 0 && index < m_tilesInUse.size() ? m_tilesInUse.at(index) : nullptr;
}

ImageAnalyseWidget* ImageAnalyseView::currentTile() const
{
    return tileInUse(m_uids.indexOf(m_currentUid));
}

// At most one tile feeds the page. The previous one is cut first, since two connected tiles would
// both write to the same side panel. The handles are kept so that disconnectTile removes exactly
// these connections and leaves the click connection from buildNextTile alone.
void ImageAnalyseView::connectTile(ImageAnalyseWidget* tile)
{
    disconnectTile(m_connectedTile);
    m_connectedTile = tile;
    using W = ImageAnalyseWidget;
    using V = ImageAnalyseView;
    m_connections = {
        connect(tile, &W::sglWidgetClose, this, &V::onWidgetClose),
        connect(tile, &W::sglWidgetDblClicked, this, &V::onWidgetDblClicked),
        connect(tile, &W::sglImageOpenSuccess, this, &V::sglImageOpenSuccess),
        connect(tile, &W::sglSetAttribute, this, &V::sglSetAttribute),
        connect(tile, &W::sglSetAttributeWithIRImage, this, &V::sglSetAttributeWithIRImage),
        connect(tile, &W::sglUpdateAttribute, this, &V::sglUpdateAttribute),
        connect(tile, &W::sglCloseImage, this, &V::sglCloseImage),
        connect(tile, &W::sglResetGraphicsTool, this, &V::sglResetGraphicsTool),
        connect(tile, &W::sglClearImageInfo, this, &V::sglClearImageInfo),
        connect(tile, &W::sglSetThumbnailIrImage, this, &V::sglSetThumbnailIrImage),
        connect(tile, &W::sglSavedThumbnail, this, &V::sglSavedThumbnail),
        connect(tile, &W::sglThumbnailClicked, this, &V::sglThumbnailClicked),
        connect(tile, &W::sglDiagramInfo, this, &V::sglDiagramInfo),
        connect(tile, &W::sglHistogramInfo, this, &V::sglHistogramInfo),
        connect(tile, &W::sglSetImportantLevel, this, &V::sglSetImportantLevel),
        connect(tile, &W::sglUpdateMappingSliderValue, this, &V::sglUpdateMappingSliderValue),
        connect(tile, &W::sglUpdateMappingSliderRange, this, &V::sglUpdateMappingSliderRange),
        connect(tile, &W::sglUpdatePaletteColor, this, &V::sglUpdatePaletteColor),
        connect(tile, &W::sglUpdateCustomPaletteColor, this, &V::sglUpdateCustomPaletteColor),
        connect(tile, &W::sglUpdateCustomPaletteControl, this, &V::sglUpdateCustomPaletteControl),
        connect(tile, &W::sglCreatePaletteWidget, this, &V::sglCreatePaletteWidget),
        connect(tile, &W::sglSetIsoDoubleSlider, this, &V::sglSetIsoDoubleSlider),
        connect(tile, &W::sglSetIsoDoubleSliderWithPaletteInfo, this, &V::sglSetIsoDoubleSliderWithPaletteInfo),
        connect(tile, &W::sglSetIsoAvgValue, this, &V::sglSetIsoAvgValue),
        connect(tile, &W::sglUpdateBtnVoiceNotes, this, &V::sglUpdateBtnVoiceNotes),
        connect(tile, &W::sglUpdateImageInfo, this, &V::sglUpdateImageInfo),
    };
}

void ImageAnalyseView::disconnectTile(ImageAnalyseWidget* tile)
{
    // A tile that is not the connected one is ignored, so callers may pass any tile without
    // cutting the current tile's signals by mistake.
    if (tile == nullptr || tile != m_connectedTile)
        return;
    for (const QMetaObject::Connection& connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_connectedTile = nullptr;
}

void ImageAnalyseView::dropTile(ImageAnalyseWidget* tile, const QString& uid)
{
    // Closed first without saving: the file is gone or the user declined, so closing must neither
    // write nor warn again.
    tile->closeWithoutSave();
    // Cut before onCloseWidget, so its signals no longer reach the page or this view; the entry in
    // the lists is then removed by the direct call to onWidgetClose.
    disconnectTile(tile);
    tile->onCloseWidget();
    onWidgetClose(uid);
}

// --- Layout and selection ---

bool ImageAnalyseView::batchAnalysisWithIds(const QStringList& uids)
{
    // An empty batch counts as done and leaves the present layout as it is.
    if (uids.isEmpty())
        return true;
    if (ImageAnalyseWidget* current = currentTile()) {
        // Laying a new batch over the old one must not lose the current tile's changes.
        const BehalfSave saved = current->saveOnBehalf();
        // Returns before anything is touched, so the old batch stays whole with its current tile
        // still open.
        if (saved == BehalfSave::Refused)
            return false;
        // The other outcomes, discarded changes, a lost file or no open picture, leave nothing to
        // keep, so the tile is closed without writing.
        if (saved == BehalfSave::Saved || saved == BehalfSave::Unchanged)
            current->releaseImage();
        else
            current->closeWithoutSave();
        current->setActive(false);
    }
    // Both lists and the current id are emptied before the first selection below. Otherwise
    // onSelectAnalyseWidget could take the first id for the one already selected and return early,
    // or save a tile of the old batch again.
    disconnectTile(m_connectedTile);
    m_currentUid.clear();
    m_uids.clear();
    m_tilesInUse.clear();
    buildAllTiles();
    // Each picture is opened and released in turn, and only the selected one is opened again at
    // the end. With 4 ids, tiles 0 to 3 are filled and the others closed; ids beyond kTileCount
    // are left out. A picture that fails to open keeps its place until it is selected.
    for (int k = 0; k < kTileCount; ++k) {
        ImageAnalyseWidget* tile = m_tiles.at(k);
        if (k < uids.size()) {
            tile->show();
            tile->openImageById(uids.at(k));
            tile->setActive(false);
            tile->releaseImage();
            m_tilesInUse.append(tile);
            m_uids.append(uids.at(k));
        } else {
            tile->onCloseWidget();
        }
    }
    onSelectAnalyseWidget(uids.first());
    return true;
}

// Switches the current tile in a fixed order: save the old one, release or drop it, then connect
// and open the new one. Selecting the current id again does nothing, so a click on the active tile
// neither saves nor reloads it.
void ImageAnalyseView::onSelectAnalyseWidget(QString id)
{
    if (id == m_currentUid)
        return;
    if (ImageAnalyseWidget* previous = currentTile()) {
        // Leaving a tile saves it without a question; a failed write asks, and cancelling keeps it.
        const BehalfSave saved = previous->saveOnBehalf();
        if (saved == BehalfSave::Refused)
            return;
        if (saved == BehalfSave::Saved || saved == BehalfSave::Unchanged) {
            previous->releaseImage();
            previous->setActive(false);
            disconnectTile(previous);
        } else {
            dropTile(previous, m_currentUid);
        }
    }
    m_currentUid = id;
    // Looked up only now, because dropping the previous tile shifts the lists: with tile 1
    // dropped, the id at index 3 is found at 2.
    ImageAnalyseWidget* selected = tileInUse(m_uids.indexOf(id));
    if (selected == nullptr)
        return;
    // Connected before opening, so that the page receives what the tile reports while it opens its
    // picture.
    connectTile(selected);
    if (selected->openImageById(id)) {
        selected->setActive(true);
    } else {
        // A picture that cannot be opened leaves the batch, and no tile is current afterwards.
        selected->onCloseWidget();
        onWidgetClose(id);
        m_currentUid.clear();
    }
}

// Removes the id and its tile at the same index, which keeps the two lists paired. The tile itself
// stays in the grid for the next batch. An id already removed is ignored, so a direct call after
// the tile's own close signal does no harm.
void ImageAnalyseView::onWidgetClose(QString id)
{
    const int index = m_uids.indexOf(id);
    if (index < 0)
        return;
    m_uids.removeAt(index);
    if (index < m_tilesInUse.size()) {
        disconnectTile(m_tilesInUse.at(index));
        m_tilesInUse.removeAt(index);
    }
}

// Hands the picture over to the single view only after it was saved and released here. After a
// refused save nothing moves; after a dropped tile no signal is sent, as there is no picture left
// to show.
void ImageAnalyseView::onWidgetDblClicked(QString id)
{
    ImageAnalyseWidget* tile = tileInUse(m_uids.indexOf(id));
    if (tile == nullptr)
        return;
    const BehalfSave saved = tile->saveOnBehalf();
    if (saved == BehalfSave::Refused)
        return;
    if (saved == BehalfSave::Saved || saved == BehalfSave::Unchanged) {
        tile->releaseImage();
        tile->setActive(false);
        emit sglImageDblClicked(id, m_uids);
    } else {
        dropTile(tile, id);
        m_currentUid.clear();
    }
}

void ImageAnalyseView::backFromSingle(const QString& uid)
{
    if (ImageAnalyseWidget* tile = tileInUse(m_uids.indexOf(uid))) {
        tile->openImageById(uid);
        tile->setActive(true);
        return;
    }
    // The single view came back with a picture outside the batch, so the current tile takes it
    // over and its id replaces the old one at the same index: a, b, c with c current becomes a, b,
    // x. Without a current tile the index is -1, and the null check returns before it is used.
    const int current = m_uids.indexOf(m_currentUid);
    ImageAnalyseWidget* tile = tileInUse(current);
    if (tile == nullptr)
        return;
    m_uids[current] = uid;
    tile->openImageById(uid);
    tile->setActive(true);
    m_currentUid = uid;
}

void ImageAnalyseView::closeCurrent()
{
    if (ImageAnalyseWidget* tile = currentTile()) {
        tile->onCloseWidget();
        onWidgetClose(m_currentUid);
    }
    m_currentUid.clear();
}

bool ImageAnalyseView::leavePage()
{
    // The current tile is asked first, while nothing has been changed: if it refuses to close, the
    // page stays with its whole batch.
    if (ImageAnalyseWidget* tile = currentTile()) {
        if (!tile->onCloseWidget())
            return false;
        onWidgetClose(m_currentUid);
    }
    // The current tile has already left the lists. The remaining ones are not connected, so
    // closing them does not run onWidgetClose and the list keeps its length during the loop.
    for (int i = 0; i < m_tilesInUse.size(); ++i) {
        ImageAnalyseWidget* tile = m_tilesInUse.at(i);
        tile->openImageById(m_uids.value(i));
        tile->onCloseWidget();
        tile->setActive(false);
    }
    disconnectTile(m_connectedTile);
    m_uids.clear();
    m_tilesInUse.clear();
    m_currentUid.clear();
    return true;
}

bool ImageAnalyseView::checkSaveBeforeClose()
{
    ImageAnalyseWidget* tile = currentTile();
    // Without a current tile there is nothing to save, so closing may go on.
    return tile == nullptr || tile->checkSaveBeforeClose();
}

void ImageAnalyseView::updateView()
{
    if (ImageAnalyseWidget* tile = currentTile()) {
        tile->releaseImage();
        tile->setActive(false);
    }
    // Only indexes present in both lists are opened again, and surplus tiles are closed below.
    // With 3 ids and 5 tiles, 0 to 2 are opened again while 3 and 4 are closed.
    const int shared = qMin(m_uids.size(), m_tilesInUse.size());
    for (int i = 0; i < shared; ++i) {
        m_tilesInUse.at(i)->openImageById(m_uids.at(i));
        m_tilesInUse.at(i)->releaseImage();
    }
    for (int i = m_uids.size(); i < m_tilesInUse.size(); ++i)
        m_tilesInUse.at(i)->onCloseWidget();
    if (ImageAnalyseWidget* tile = currentTile()) {
        // The loop above released the current tile along with the others, so it has to be opened
        // again before it is made active.
        tile->reopenImage();
        tile->setActive(true);
    } else if (m_uids.contains(m_currentUid)) {
        m_currentUid.clear();
    }
}

// --- Forwarding to the current tile ---

QList<QImage> ImageAnalyseView::palettePreviews(const QSize& size)
{
    ImageAnalyseWidget* tile = currentTile();
    return tile != nullptr ? tile->palettePreviews(size) : QList<QImage>();
}

void ImageAnalyseView::onLoadImage() {}

void ImageAnalyseView::onGraphicsToolChanged(int toolType)
{
    if (ImageAnalyseWidget* tile = currentTile())
        tile->onGraphicsToolChanged(toolType);
}

// False means either that no tile is current or that the tile's save did not succeed; the caller
// cannot tell the two apart.
bool ImageAnalyseView::onSavePic()
{
    ImageAnalyseWidget* tile = currentTile();
    return tile != nullptr && tile->onSavePic();
}

void ImageAnalyseView::onSaveAsPic()
{
    if (ImageAnalyseWidget* tile = currentTile())
        tile->onSaveAsPic();
}

void ImageAnalyseView::slotCloudSavePic()
{
    if (ImageAnalyseWidget* tile = currentTile())
        tile->onCloudSavePic();
}

void ImageAnalyseView::onExportData()
{
    if (ImageAnalyseWidget* tile = currentTile())
        tile->onExportData();
}

void ImageAnalyseView::onSmartAnalyse()
{
    if (ImageAnalyseWidget* tile = currentTile())
        tile->onSmartAnalyse();
}

// Unlike the neighbouring commands this one covers the whole batch: all its ids go into the
// report, but only while some tile is current.
void ImageAnalyseView::onExportReport()
{
    if (currentTile() != nullptr)
        emit ImageManagement::instance()->sigImageReport(m_uids);
}

void ImageAnalyseView::onPaletteChanged(bool custom_state, int index)
{
    if (ImageAnalyseWidget* tile = currentTile())
        tile->onPaletteChanged(custom_state, index);
}

void ImageAnalyseView::onFakeColor()
{
    if (ImageAnalyseWidget* tile = currentTile())
        tile->onFakeColor();
}

void ImageAnalyseView::onBtnHistogramClicked()
{
    if (ImageAnalyseWidget* tile = currentTile())
        tile->onHistogram();
}

void ImageAnalyseView::onBtnDiagramClicked()
{
    if (ImageAnalyseWidget* tile = currentTile())
        tile->onDiagram();
}

void ImageAnalyseView::onObjectData()
{
    if (ImageAnalyseWidget* tile = currentTile())
        tile->onObjectData();
}

void ImageAnalyseView::onImageFusion()
{
    if (ImageAnalyseWidget* tile = currentTile())
        tile->onImageFusion();
}

void ImageAnalyseView::onThreeDimen()
{
    if (ImageAnalyseWidget* tile = currentTile())
        tile->onThreeDimen();
}

void ImageAnalyseView::onTextNotes()
{
    if (ImageAnalyseWidget* tile = currentTile())
        tile->onTextNotes();
}

void ImageAnalyseView::onVoiceNotes()
{
    if (ImageAnalyseWidget* tile = currentTile())
        tile->onVoiceNotes();
}

void ImageAnalyseView::onPosNotes()
{
    if (ImageAnalyseWidget* tile = currentTile())
        tile->onPosNotes();
}

// Goes to every tile built so far, in use or not, and the index is kept for those built later by
// buildNextTile.
void ImageAnalyseView::onShowScaleChanged(int index)
{
    m_showScaleIndex = index;
    for (ImageAnalyseWidget* tile : qAsConst(m_tiles))
        tile->onShowScaleChanged(index);
}

void ImageAnalyseView::onAnalyseObject()
{
    if (ImageAnalyseWidget* tile = currentTile())
        tile->onAnalyseObject();
}

void ImageAnalyseView::onAnalyseBatch()
{
    if (ImageAnalyseWidget* tile = currentTile())
        tile->onAnalyseBatch();
}

void ImageAnalyseView::onIsothermSet()
{
    if (ImageAnalyseWidget* tile = currentTile())
        tile->onIsothermSet();
}

void ImageAnalyseView::onManualMapping(float lowValue, float highValue)
{
    if (ImageAnalyseWidget* tile = currentTile())
        tile->onManualMapping(lowValue, highValue);
}

void ImageAnalyseView::onIsoChange(float lowValue, float highValue)
{
    if (ImageAnalyseWidget* tile = currentTile())
        tile->onIsoChange(lowValue, highValue);
}

void ImageAnalyseView::onAutoMapping()
{
    if (ImageAnalyseWidget* tile = currentTile())
        tile->onAutoMapping();
}

void ImageAnalyseView::onThumbnailClicked()
{
    if (ImageAnalyseWidget* tile = currentTile())
        tile->onThumbnailClicked();
}

// Only the current tile gets the new parameters; the other pictures of the batch keep theirs.
void ImageAnalyseView::onMeasureParamChange(QVariant param)
{
    if (ImageAnalyseWidget* tile = currentTile())
        tile->onMeasureParamChange(param);
}
