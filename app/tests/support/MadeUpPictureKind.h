#pragma once

#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/TemperaturePictureKind.h"

#include "MadeUpFileKinds.h"

#include <QFile>
#include <QtEndian>

#include <cstring>
#include <vector>

namespace calorix::apptest {

// A picture kind no camera makes, written over the temperature base and stored in ".thz" files
// (madeUpPictureKind): the magic "MADEUPTK", width
// and height as 16-bit little-endian, then the temperatures as 32-bit floats in the machine's order.
class MadeUpPictureKind : public TemperaturePictureKind {
public:
    static constexpr int kFileType = 100;
    static constexpr char kMagic[9] = "MADEUPTK";

    using TemperaturePictureKind::TemperaturePictureKind;

    static bool holdsFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.read(8) == kMagic;
    }
    int fileType() const override { return kFileType; }
    bool recognise(const QString& path) override
    {
        if (!readWholePictureFile(path, &m_file) || m_file.size() < 12 || m_file.size() != 12 + 4 * pixelCount())
            return refuseRead(QStringLiteral("not a made-up picture"));
        recogniseFile();
        return true;
    }
    bool fill(const QString&) override
    {
        return fillTemperatures(side(8), side(10), [this](float* stored) {
            std::memcpy(stored, m_file.constData() + 12, size_t(4 * pixelCount()));
        });
    }
    void endRead(bool) override { m_file.clear(); }

private:
    int side(int offset) const { return qFromLittleEndian<quint16>(m_file.constData() + offset); }
    qint64 pixelCount() const { return qint64(side(8)) * side(10); }

    QByteArray m_file;
};

// How the program learns the made-up kind.
inline AddedPictureKind addedMadeUpPictureKind()
{
    return {MadeUpPictureKind::kFileType, &MadeUpPictureKind::holdsFile,
            [](PictureKindAccess& picture) { return std::make_unique<MadeUpPictureKind>(picture); },
            madeUpPictureKind()};
}

// Adds the made-up kind for a scope, and takes it out again at the end.
class ScopedMadeUpPictureKind {
public:
    ScopedMadeUpPictureKind() { addPictureKind(addedMadeUpPictureKind()); }
    ~ScopedMadeUpPictureKind() { removePictureKind(MadeUpPictureKind::kFileType); }
    ScopedMadeUpPictureKind(const ScopedMadeUpPictureKind&) = delete;
    ScopedMadeUpPictureKind& operator=(const ScopedMadeUpPictureKind&) = delete;
};

// A made-up picture of width x height holding temperatures (row-major).
inline QByteArray makeMadeUpPicture(int width, int height, const std::vector<float>& temperatures)
{
    QByteArray file(MadeUpPictureKind::kMagic, 8);
    uchar side[2];
    qToLittleEndian<quint16>(quint16(width), side);
    file.append(reinterpret_cast<const char*>(side), 2);
    qToLittleEndian<quint16>(quint16(height), side);
    file.append(reinterpret_cast<const char*>(side), 2);
    file.append(reinterpret_cast<const char*>(temperatures.data()), int(temperatures.size() * sizeof(float)));
    return file;
}

} // namespace calorix::apptest
