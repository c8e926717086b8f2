#pragma once

#include "Common/ImageRecords.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <array>
#include <map>
#include <memory>
#include <mutex>

// The palette family of a device. Values 0..14 select a palette group (see LoadPaletteData); every
// other value names no palette. Pages pass the plain numbers the store and the pictures report.
enum PaletteType : int {
    PaletteTypeNone = -1,
    PaletteTypeDefault = 0, // also 1 and 2: the twelve-palette default group
    PaletteTypeFull = 11,   // the 26-palette group, and the type of every unknown device
    PaletteTypeMapped = 13, // six palettes of the 26-palette group through paletteIndexMapType13
    PaletteTypeLast = 14,
};
// Travels in the image page's palette signals.
Q_DECLARE_METATYPE(PaletteType)

// The program's one palette store. At start-up it loads the built-in false-colour palettes (1024
// bytes each, layout in PaletteColour.h) from the compiled-in resources under ":/palette/" into ten
// groups, each with a colour bar per palette. A PaletteType selects a group:
//   0, 1, 2 -> group 2 (12 palettes; 9 with the alternative set)   3 -> group 1 (6)
//   4 -> group 3 (8)   5 -> group 5 (6)   6 -> group 6 (6)   7 -> group 4 (1)
//   8, 9, 10 -> group 7 (12)   11 -> group 0 (26)   12 -> group 8 (6)   14 -> group 9 (7)
//   13 -> group 0 through paletteIndexMapType13 (ProgramConstants.h).
// It also keeps one current palette (a built-in palette adjusted in hue, saturation and value)
// with its bar, through which the video views colour their frames.
//
// Threads: instance() from any thread. After loadPalettes the groups never change and every lookup
// and rendering may run on any thread without a lock. The current palette and bar are guarded by a
// mutex; setCurrentPalette and getCurrentPaletteBar belong to the GUI thread, grayToCurrentPalette
// may run anywhere. Pointers the store returns stay owned by it.
class LoadPaletteData : public QObject {
    Q_OBJECT

public:
    // The one store, created on first call (thread-safe) and destroyed at program exit.
    static LoadPaletteData* instance();
    ~LoadPaletteData() override;

    // Picks group 2's alternative set of nine named palettes; only matters before loadPalettes.
    // Start-up passes false.
    void setUseCustomCdPalettes(bool use);
    // Loads every group from the resources, in group and index order. A resource that does not
    // open, or holds fewer than 1024 bytes, leaves its index empty and is not reported. Called once
    // at start-up, before any window exists; a second call keeps what is stored.
    void loadPalettes();

    // The PaletteType of a device model name: the first row of the catalogue's palette-family
    // table whose prefix begins the name (case-sensitive); 11 when none does, an empty name too.
    static int getPaletteType(const QString& deviceName);

    // The built-in palette (1024 bytes) or its bar (15360 bytes), or null: for a type outside
    // 0..14, a negative index, an index at or above the number of palettes its group holds (so a
    // group with a missing file also loses its highest index), or an empty index. Type 13 maps any
    // index through paletteIndexMapType13 first (an index that is no key gives palette 0).
    const uchar* findPalette(PaletteType type, int index) const;
    // Always sets *width = 20 and *height = 256 (null pointers are skipped), even when it returns
    // null.
    const uchar* getPaletteBar(PaletteType type, int index, int* width, int* height) const;

    // dst[i] = the 32-bit entry (0xAARRGGBB) of y8[i] for width x height pixels. Nothing happens for
    // a null buffer or a zero size; a missing palette leaves dst untouched.
    void grayToPalette(quint32* dst, const uchar* y8, uint width, uint height, PaletteType type, int index) const;
    // The same with the current palette, copied under the lock; before any setCurrentPalette the
    // current palette is all zero, so every pixel becomes 0.
    void grayToCurrentPalette(quint32* dst, const uchar* y8, uint width, uint height);
    // Makes built-in palette (type, index), adjusted by the three percentages (adjustPaletteHsv),
    // the current palette and rebuilds the current bar. False, changing nothing, when the palette
    // does not exist.
    bool setCurrentPalette(PaletteType type, int index, int hue, int saturation, int value);
    // The current bar (valid until the next setCurrentPalette), or null before the first
    // successful setCurrentPalette. Always sets *width = 20 and *height = 256.
    const uchar* getCurrentPaletteBar(int* width, int* height);

    // The palette index a picture file stores for a device's palette index: for a type-13 device
    // the paletteIndexMapType13 value of a key, else the index unchanged.
    static int toFilePaletteIndex(const QString& deviceName, int index);
    // The reverse: for a type-13 device the smallest key mapping to fileIndex (0 when none does),
    // else fileIndex unchanged.
    static int fromFilePaletteIndex(const QString& deviceName, int fileIndex);

    // Custom palettes (PaletteInfo). None touches the current palette; any thread.
    // The stored custom palettes, read anew from the configuration on every call.
    QList<PaletteInfo> getCustomPalettes() const;
    // Renders with the palette of info (see createCustomPalette); a mode-1 palette whose base does
    // not exist leaves dst untouched. Nothing happens for a null buffer or a zero size.
    void grayToCustomPalette(quint32* dst, const uchar* y8, uint width, uint height, const PaletteInfo& info) const;
    // A new 1024-byte palette made with new[]; the caller releases it with delete[]. Mode 0: the
    // key colours (fewer than two give an all-zero palette); any other mode: group-0 palette
    // palette_index adjusted by h_value, s_value, v_value, or null when that palette does not exist.
    uchar* createCustomPalette(const PaletteInfo& info) const;
    // A new 15360-byte bar of that palette made with new[] (caller releases it with delete[]), or
    // null as createCustomPalette. Always sets *width = 20 and *height = 256.
    uchar* getCustomPaletteBar(int* width, int* height, const PaletteInfo& info) const;

protected:
    // Tests make private stores over a folder laid out like ":/palette"; the program uses
    // instance().
    explicit LoadPaletteData(const QString& resourceRoot = QStringLiteral(":/palette"));

private:
    static constexpr int kGroupCount = 10;

    // The group of a type, or -1.
    static int groupOfType(PaletteType type);
    const QByteArray* findInGroup(const std::array<QMap<int, QByteArray>, kGroupCount>& groups, PaletteType type,
                                  int index) const;
    void loadPaletteFile(int group, int index, const QString& path);
    void addPalette(int group, int index, const QByteArray& palette);

    const QString m_resourceRoot;
    bool m_useCustomCdPalettes = false;
    std::array<QMap<int, QByteArray>, kGroupCount> m_palettes;
    // The bars made so far, by the palette they show; a bar, once made, stays where it is.
    mutable std::mutex m_barsMutex;
    mutable std::map<const QByteArray*, std::unique_ptr<uchar[]>> m_bars;

    // A std::mutex rather than a QMutex: its contended path is visible to ThreadSanitizer.
    std::mutex m_currentMutex;
    uchar m_currentPalette[1024] = {};
    std::unique_ptr<uchar[]> m_currentBar;
};

// The stored custom palettes of a configuration text ("palette_json"): an empty, non-JSON or
// non-array text gives an empty list; each array element becomes one PaletteInfo.
QList<PaletteInfo> parseCustomPaletteJson(const QString& text);
