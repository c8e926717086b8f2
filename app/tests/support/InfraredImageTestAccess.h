#pragma once

#include "Common/PictureModel/GridPictureKind.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/ProtobufPictureKind.h"
#include "Common/PictureModel/RadiometricJpegPictureKind.h"

#include <QByteArray>
#include <QImage>
#include <QVector>

// Installs and inspects a picture's state directly, for tests of operations whose kind readers are
// not at hand (or to set up cases no file produces). Test code only.
class InfraredImageTestAccess {
public:
    // Makes image an open picture of kind (PictureFileKind) and width x height: the kind object of
    // that kind, the parameters' size, open state 2, and zeroed raw frame, temperature matrix,
    // 8-bit frame and display buffer. Everything else stays as it was.
    static void open(InfraredImage& image, int kind, int width, int height);

    // The kind getFileType reports and the kind object of that kind.
    static void setFileKind(InfraredImage& image, int kind);
    static void setOpenState(InfraredImage& image, int state) { image.m_openState = state; }
    static void setPaletteType(InfraredImage& image, int type) { image.m_paletteType = type; }
    static IMAGE_PARAMETERS& parameters(InfraredImage& image) { return image.m_parameters; }
    static IMAGE_MEASURE_TEMP_PARAM& measureTempParam(InfraredImage& image) { return image.m_measureTempParam; }
    // The protobuf kind's module state; a picture of another kind has none, and gets a default
    // state at every call.
    static PictureModuleState& moduleState(InfraredImage& image);
    static QMap<qint64, Analyser_T>& analysers(InfraredImage& image) { return image.m_analysers; }
    static QList<AnalysePointTemp>& diagramPoints(InfraredImage& image) { return image.m_diagramPoints; }
    static void setIsoAverages(InfraredImage& image, float first, float second)
    {
        image.m_isoAvgValue1 = first;
        image.m_isoAvgValue2 = second;
    }

    // The buffers, to fill or inspect in place.
    static PictureBuffer<qint16>& y16(InfraredImage& image) { return image.m_y16; }
    // The kinds' own buffers; a picture of another kind has none, and gets an empty buffer at
    // every call.
    static PictureBuffer<qint16>& storedSizeY16(InfraredImage& image);
    static PictureBuffer<float>& temperatures(InfraredImage& image) { return image.m_temperatures; }
    static PictureBuffer<float>& fileTemperatures(InfraredImage& image);
    static PictureBuffer<uchar>& y8(InfraredImage& image) { return image.m_y8; }
    static PictureDisplay& display(InfraredImage& image) { return image.m_display; }
    static PictureBuffer<char>& audio(InfraredImage& image) { return image.m_audio; }

    // The visible picture with its byte count, as the companion loader sets them.
    static void setVisibleImage(InfraredImage& image, const QImage& picture);
    static QImage fusionImage(const InfraredImage& image) { return image.m_fusionImage; }
    // The readers' visible-light companion rule.
    static bool loadVisibleCompanion(InfraredImage& image, const QString& path)
    {
        image.m_filePath = path;
        return image.loadVisibleCompanion();
    }
    // The appended grid block of a radiometric JPEG with a grid block.
    static void setAppendedBlock(InfraredImage& image, const QByteArray& block);
    // The parameter record the picture last handed to the measurement file library; null before.
    static void setHeldFileParamInfo(InfraredImage& image, const FileParamInfo& info);
    static FileParamInfo* heldFileParamInfo(InfraredImage& image);
    // The still-file guard's entry for the picture's own operations.
    static bool useStillFile(InfraredImage& image, StillFileScope& scope);
    static bool hasAppendedBlock(const InfraredImage& image);
    // The protobuf kind's module state step of the full reader, on a parsed message; the 8-bit
    // frame takes the size the parameters hold.
    static bool readOrvelModuleState(InfraredImage& image, const OrvelProto::OrvelIrImageData& message);
    // The writer through which the kinds' writers replace files.
    static calorix::AtomicFileWriter& fileWriter(InfraredImage& image) { return image.m_fileWriter; }
    // Replaces the library step of the radiometric JPEG writers; null restores the library's own.
    static void setSaveToAnotherFile(int (*step)(const char* destPath));
    static qint64 appendedBlockSize(const InfraredImage& image);
    // The grid kind's readers (the full one through the picture's opening sequence) and the
    // appended-block reader on any file, whatever its trailer; the picture takes the reader's kind
    // object.
    static bool openPictureWithEletric(InfraredImage& image, const QString& path);
    static bool openPictureWithEletricStaticParam(InfraredImage& image, const QString& path);
    static void readAppendedBlock(InfraredImage& image, const QString& path);
    static QByteArray appendedBlock(const InfraredImage& image);

private:
    // The picture's kind object when it is a Kind; for a picture that holds the kind of no file, a
    // new Kind put in its place (getFileType's answer stays); else null.
    template <typename Kind> static Kind* kindOf(const InfraredImage& image);
    // The picture's kind object, made a Kind whatever it was.
    template <typename Kind> static Kind& makeKind(InfraredImage& image, int fileKind);
};
