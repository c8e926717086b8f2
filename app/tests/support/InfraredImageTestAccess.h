#pragma once

#include "Common/PictureModel/InfraredImage.h"

#include <QByteArray>
#include <QImage>
#include <QVector>

// Installs and inspects a picture's state directly, for tests of operations whose kind readers are
// not at hand (or to set up cases no file produces). Test code only.
class InfraredImageTestAccess {
public:
    // Makes image an open picture of kind (PictureFileKind) and width x height: the parameters'
    // size, open state 2, and zeroed raw frame, temperature matrix, 8-bit frame and display
    // buffer. Everything else stays as it was.
    static void open(InfraredImage& image, int kind, int width, int height);

    static void setFileKind(InfraredImage& image, int kind) { image.m_fileKind = kind; }
    static void setOpenState(InfraredImage& image, int state) { image.m_openState = state; }
    static void setPaletteType(InfraredImage& image, int type) { image.m_paletteType = type; }
    static IMAGE_PARAMETERS& parameters(InfraredImage& image) { return image.m_parameters; }
    static IMAGE_MEASURE_TEMP_PARAM& measureTempParam(InfraredImage& image) { return image.m_measureTempParam; }
    static PictureModuleState& moduleState(InfraredImage& image) { return image.m_moduleState; }
    static QMap<qint64, Analyser_T>& analysers(InfraredImage& image) { return image.m_analysers; }
    static QList<AnalysePointTemp>& diagramPoints(InfraredImage& image) { return image.m_diagramPoints; }
    static void setIsoAverages(InfraredImage& image, float first, float second)
    {
        image.m_isoAvgValue1 = first;
        image.m_isoAvgValue2 = second;
    }

    // The buffers, to fill or inspect in place.
    static PictureBuffer<qint16>& y16(InfraredImage& image) { return image.m_y16; }
    static PictureBuffer<qint16>& storedSizeY16(InfraredImage& image) { return image.m_storedSizeY16; }
    static PictureBuffer<float>& temperatures(InfraredImage& image) { return image.m_temperatures; }
    static PictureBuffer<float>& fileTemperatures(InfraredImage& image) { return image.m_fileTemperatures; }
    static PictureBuffer<uchar>& y8(InfraredImage& image) { return image.m_y8; }
    static PictureBuffer<uchar>& display(InfraredImage& image) { return image.m_display; }
    static PictureBuffer<char>& audio(InfraredImage& image) { return image.m_audio; }

    // The visible picture with its byte count, as the companion loader sets them.
    static void setVisibleImage(InfraredImage& image, const QImage& picture);
    static QImage fusionImage(const InfraredImage& image) { return image.m_fusionImage; }
    // The readers' visible-light companion rule.
    static bool loadVisibleCompanion(InfraredImage& image, const QString& path)
    {
        return image.loadVisibleCompanion(path);
    }
    // The appended grid block of a radiometric JPEG with a grid block.
    static void setAppendedBlock(InfraredImage& image, const QByteArray& block);
    // The parameter record the picture last handed to the measurement file library; null before.
    static void setHeldFileParamInfo(InfraredImage& image, const FileParamInfo& info);
    static FileParamInfo* heldFileParamInfo(InfraredImage& image) { return image.m_heldFileParamInfo.get(); }
    // The still-file guard's entry for the picture's own operations.
    static bool useStillFile(InfraredImage& image, StillFileScope& scope) { return image.useStillFile(scope); }
    static bool hasAppendedBlock(const InfraredImage& image) { return image.m_hasAppendedBlock; }
    // The protobuf kind's module state step of the full reader, on a parsed message; the 8-bit
    // frame takes the size the parameters hold.
    static bool readOrvelModuleState(InfraredImage& image, const OrvelProto::OrvelIrImageData& message)
    {
        return image.readOrvelModuleState(message);
    }
    // The writer through which the kinds' writers replace files.
    static calorix::AtomicFileWriter& fileWriter(InfraredImage& image) { return image.m_fileWriter; }
    // Replaces the library step of the radiometric JPEG writers; null restores the library's own.
    static void setSaveToAnotherFile(int (*step)(const char* destPath));
    static qint64 appendedBlockSize(const InfraredImage& image) { return image.m_appendedBlock.count(); }
    // The grid kind's readers and the appended-block reader on any file, whatever its trailer.
    static bool openPictureWithEletric(InfraredImage& image, const QString& path)
    {
        return image.openPictureWithEletric(path);
    }
    static bool openPictureWithEletricStaticParam(InfraredImage& image, const QString& path)
    {
        return image.openPictureWithEletricStaticParam(path);
    }
    static void readAppendedBlock(InfraredImage& image, const QString& path) { image.readAppendedBlock(path); }
    static QByteArray appendedBlock(const InfraredImage& image)
    {
        return QByteArray(reinterpret_cast<const char*>(image.m_appendedBlock.data()),
                          int(image.m_appendedBlock.count()));
    }
};
