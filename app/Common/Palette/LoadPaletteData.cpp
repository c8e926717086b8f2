/*
 * Loads palette files into numbered groups and serves lookups, bars and rendering from them.
 * Loading takes each group's file list in order and stores the complete files; a lookup turns a
 * type into a group, then an index into a stored array. Bars are cached by the address of that
 * array, so the groups must not change once lookups have begun. The current palette is a separate
 * adjusted copy with its own bar and mutex.
 */
#include "Common/Palette/LoadPaletteData.h"

#include "Common/AppResources.h"
#include "Common/Palette/PaletteColour.h"
#include "Common/ProgramConstants.h"

#include "calorix/common/ModelCatalogue.h"

#include <QFile>

#include <cstring>

namespace loadpalettedata {

// The resource files of a group, relative to the resource root, in index order.
QStringList groupFiles(int group, bool useCustomCdPalettes)
{
    // A file's place in the returned list, not the number in its name, becomes its palette index,
    // so reordering a list renumbers its palettes.
    const auto numbered = [](const QString& pattern, int count, int first) {
        QStringList files;
        for (int index = 0; index < count; ++index)
            files.append(pattern.arg(index + first));
        return files;
    };
    switch (group) {
    case 0:
        return numbered(QStringLiteral("total_palette/palette%1.raw"), 26, 0);
    case 1:
        return numbered(QStringLiteral("android_b/palette_b_%1.raw"), 6, 0);
    case 2:
        // This set has nine files against twelve in the numbered one, so indices 9 to 11 find
        // nothing while it is loaded.
        if (useCustomCdPalettes) {
            return {QStringLiteral("custom_android_cd/01THREDBLUETHRESHOLDrgb.raw"),
                    QStringLiteral("custom_android_cd/02_IRONrgb.raw"),
                    QStringLiteral("custom_android_cd/03THIRONrgb.raw"),
                    QStringLiteral("custom_android_cd/04THRAINBOWrgb.raw"),
                    QStringLiteral("custom_android_cd/05THELECTRICALrgb.raw"),
                    QStringLiteral("custom_android_cd/06THMECHANICALrgb.raw"),
                    QStringLiteral("custom_android_cd/07THEXTERIORSrgb.raw"),
                    QStringLiteral("custom_android_cd/08THCOLDAREASrgb.raw"),
                    QStringLiteral("custom_android_cd/09THMEDICALrgb.raw")};
        }
        return numbered(QStringLiteral("android_cd/palette%1_android.raw"), 12, 0);
    case 3:
        // Files 1..8 hold indices 0..7.
        return numbered(QStringLiteral("net_measure_core/palette%1_netCore.raw"), 8, 1);
    case 4:
        return {QStringLiteral("body_measure/palette_bm.raw")};
    case 5:
        return {QStringLiteral("moudel_p/whiteheat.raw"), QStringLiteral("moudel_p/blackheat.raw"),
                QStringLiteral("moudel_p/ironred.raw"),   QStringLiteral("moudel_p/hotiron.raw"),
                QStringLiteral("moudel_p/medical.raw"),   QStringLiteral("moudel_p/arctic.raw")};
    case 6:
        return numbered(QStringLiteral("moudel_t/palette_t_%1.raw"), 6, 0);
    case 7:
        return numbered(QStringLiteral("android_ps/lib_common_palette%1.raw"), 12, 0);
    case 8:
        return numbered(QStringLiteral("t_series/palette%1.raw"), 6, 0);
    case 9:
        return numbered(QStringLiteral("tical_method/%1_lib_common_palette.raw"), 7, 0);
    // An empty list loads nothing. A new group needs a case here, a larger kGroupCount and an
    // entry in groupOfType to be reached.
    default:
        return {};
    }
}

} // namespace loadpalettedata

LoadPaletteData* LoadPaletteData::instance()
{
    static LoadPaletteData store;
    return &store;
}

LoadPaletteData::LoadPaletteData(const QString& resourceRoot) : m_resourceRoot(resourceRoot) {}

LoadPaletteData::~LoadPaletteData() = default;

void LoadPaletteData::setUseCustomCdPalettes(bool use)
{
    m_useCustomCdPalettes = use;
}

void LoadPaletteData::loadPalettes()
{
    initAppResources();
    for (int group = 0; group < kGroupCount; ++group) {
        const QStringList files = loadpalettedata::groupFiles(group, m_useCustomCdPalettes);
        for (int index = 0; index < files.size(); ++index)
            loadPaletteFile(group, index, m_resourceRoot + QLatin1Char('/') + files.at(index));
    }
}

void LoadPaletteData::loadPaletteFile(int group, int index, const QString& path)
{
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // At most one palette's bytes are read; anything after them in a longer file is ignored.
    const QByteArray palette = file.read(kPaletteByteCount);
    // A short file would leave entries undefined: skip it like a missing one.
    if (palette.size() != kPaletteByteCount)
        return;
    addPalette(group, index, palette);
}

void LoadPaletteData::addPalette(int group, int index, const QByteArray& palette)
{
    // The group is checked because it indexes a fixed array, and the size because readers of a
    // stored palette take its full length for granted.
    if (index < 0 || group < 0 || group >= kGroupCount || palette.size() != kPaletteByteCount)
        return;
    // The first palette of an index stays.
    if (!m_palettes[group].contains(index))
        m_palettes[group].insert(index, palette);
}

int LoadPaletteData::getPaletteType(const QString& deviceName)
{
    const QByteArray name = deviceName.toUtf8();
    for (const calorix::PaletteTypeRow& row : calorix::catalogue::paletteTypeRows()) {
        // Rows are tried in table order, so a longer prefix must stand before a shorter one that
        // begins it, or its row is never reached.
        if (name.startsWith(row.prefix))
            return row.paletteType;
    }
    return PaletteTypeFull;
}

int LoadPaletteData::groupOfType(PaletteType type)
{
    // The position is the type: type 4 gives group 3 and type 7 gives group 4. Types 11 and 13
    // share group 0. A new type must extend this list, or the assertion below stops the build.
    static const int groups[] = {2, 2, 2, 1, 3, 5, 6, 4, 7, 7, 7, 0, 8, 0, 9};
    static_assert(sizeof groups / sizeof groups[0] == PaletteTypeLast + 1, "one group per type");
    return type >= 0 && type <= PaletteTypeLast ? groups[type] : -1;
}

const QByteArray* LoadPaletteData::findInGroup(const std::array<QMap<int, QByteArray>, kGroupCount>& groups,
                                               PaletteType type, int index) const
{
    const int group = groupOfType(type);
    if (group < 0)
        return nullptr;
    // The mapping comes before the bounds test, so for this type it is the mapped index that is
    // held against the size of group 0.
    if (type == PaletteTypeMapped)
        index = paletteIndexMapType13().value(index, 0);
    const QMap<int, QByteArray>& members = groups[group];
    // The bound is the number of palettes held, so a missing file also hides the highest index.
    if (index < 0 || index >= members.size())
        return nullptr;
    // With six files of which index 2 is missing, the size is 5: index 2 passes the bound and is
    // caught here, while index 5 is refused above though it was loaded. The pointer returned leads
    // into the map itself and holds as long as the map is not changed.
    const auto found = members.constFind(index);
    return found == members.constEnd() ? nullptr : &found.value();
}

const uchar* LoadPaletteData::findPalette(PaletteType type, int index) const
{
    const QByteArray* palette = findInGroup(m_palettes, type, index);
    return palette ? reinterpret_cast<const uchar*>(palette->constData()) : nullptr;
}

const uchar* LoadPaletteData::getPaletteBar(PaletteType type, int index, int* width, int* height) const
{
    setPaletteBarSize(width, height);
    const QByteArray* palette = findInGroup(m_palettes, type, index);
    if (!palette)
        return nullptr;
    // Built when first asked for: most are never shown, and making all of them at start-up cost
    // the first window about 1.4 MB of fresh pages.
    std::lock_guard<std::mutex> lock(m_barsMutex);
    // The key is the address of the stored array, not its content. The lock is held through
    // building, so two threads asking for the same bar do not both make it, and a finished bar is
    // not replaced, which keeps the returned pointer good after the lock is gone.
    std::unique_ptr<uchar[]>& bar = m_bars[palette];
    if (!bar) {
        bar = std::make_unique<uchar[]>(kPaletteBarByteCount);
        buildPaletteBar(reinterpret_cast<const uchar*>(palette->constData()), bar.get());
    }
    return bar.get();
}

void LoadPaletteData::grayToPalette(quint32* dst, const uchar* y8, uint width, uint height, PaletteType type,
                                    int index) const
{
    if (!dst || !y8 || width == 0 || height == 0)
        return;
    // Widening to size_t before multiplying matters where it has 64 bits: 65536 x 65536 would wrap
    // to 0 in uint.
    if (const uchar* palette = findPalette(type, index))
        mapGrayThroughPalette(dst, y8, size_t(width) * height, palette);
}

void LoadPaletteData::grayToCurrentPalette(quint32* dst, const uchar* y8, uint width, uint height)
{
    if (!dst || !y8 || width == 0 || height == 0)
        return;
    // Copying the 1024 bytes keeps the lock short and gives the whole frame one palette, even when
    // setCurrentPalette runs while the pixels are being mapped.
    uchar palette[kPaletteByteCount];
    {
        std::lock_guard<std::mutex> lock(m_currentMutex);
        std::memcpy(palette, m_currentPalette, kPaletteByteCount);
    }
    mapGrayThroughPalette(dst, y8, size_t(width) * height, palette);
}

bool LoadPaletteData::setCurrentPalette(PaletteType type, int index, int hue, int saturation, int value)
{
    const uchar* builtIn = findPalette(type, index);
    if (!builtIn)
        return false;
    // The adjustment and the new bar are worked out on local data, outside the lock; only the
    // exchange is locked, so a reader never meets a half-adjusted palette.
    uchar adjusted[kPaletteByteCount];
    std::memcpy(adjusted, builtIn, kPaletteByteCount);
    adjustPaletteHsv(adjusted, hue, saturation, value, kPaletteEntryCount, 1);
    auto bar = std::make_unique<uchar[]>(kPaletteBarByteCount);
    buildPaletteBar(adjusted, bar.get());
    std::lock_guard<std::mutex> lock(m_currentMutex);
    std::memcpy(m_currentPalette, adjusted, kPaletteByteCount);
    // The previous bar is freed here, which ends the life of pointers that getCurrentPaletteBar
    // gave out before.
    m_currentBar = std::move(bar);
    return true;
}

const uchar* LoadPaletteData::getCurrentPaletteBar(int* width, int* height)
{
    setPaletteBarSize(width, height);
    // The lock covers reading the pointer, not the caller's later use of the bar; that is why this
    // and setCurrentPalette must stay on one thread.
    std::lock_guard<std::mutex> lock(m_currentMutex);
    return m_currentBar.get();
}

int LoadPaletteData::toFilePaletteIndex(const QString& deviceName, int index)
{
    if (getPaletteType(deviceName) != PaletteTypeMapped)
        return index;
    // An index that is no key passes through unchanged here, whereas a palette lookup of this type
    // falls back to 0.
    return paletteIndexMapType13().value(index, index);
}

int LoadPaletteData::fromFilePaletteIndex(const QString& deviceName, int fileIndex)
{
    if (getPaletteType(deviceName) != PaletteTypeMapped)
        return fileIndex;
    // The map is ordered by key, so the first match is the smallest key.
    const QMap<int, int>& map = paletteIndexMapType13();
    // Several keys may share a value, so the way back need not restore the index that was stored:
    // if keys 2 and 4 both mapped to 9, then 9 would give 2.
    for (auto entry = map.constBegin(); entry != map.constEnd(); ++entry) {
        if (entry.value() == fileIndex)
            return entry.key();
    }
    return 0;
}
