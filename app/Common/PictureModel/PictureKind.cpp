// The kinds' common part, the kind of no file and the one place that picks a file's kind.
#include "Common/PictureModel/PictureKind.h"

#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/GridPictureKind.h"
#include "Common/PictureModel/ProtobufPictureKind.h"
#include "Common/PictureModel/RadiometricJpegPictureKind.h"

#include <limits>

namespace picturekind {

// A picture before any reader ran: reads nothing and refuses every other step.
class NoFileKind : public PictureKind {
public:
    using PictureKind::PictureKind;

    int fileType() const override { return -1; }
    bool open(const QString&) override { return false; }
    bool openStaticParam(const QString&) override { return false; }
    bool save(const SaveRequest&) override { return false; }
    bool setMeasureParam(const IMAGE_MEASURE_PARAM&) override { return false; }
    bool mapY8() override { return false; }
    void calcStatistics(int) override {}
    float pointTemperature(qint64, const Analyser_T&) const override { return std::numeric_limits<float>::quiet_NaN(); }
    bool measureShape(const AnalyseParam&, const MeasureValues&, IMAGE_MEASURE_TEMP_PARAM*) const override
    {
        return false;
    }
    bool visitSpans(const std::vector<PixelSpan>&, const MeasureValues&, const PixelVisitor&) const override
    {
        return false;
    }
    bool addTransformBuffers(PictureTransformBuffers&) override { return false; }
};

// current when it is a Kind, else a new Kind of picture.
template <typename Kind>
std::unique_ptr<PictureKind> keptOrNew(std::unique_ptr<PictureKind> current, InfraredImage& picture)
{
    if (dynamic_cast<Kind*>(current.get()))
        return current;
    return std::make_unique<Kind>(picture);
}

} // namespace picturekind

PictureKind::PictureKind(InfraredImage& picture)
    : m_picture(picture), m_imageId(picture.m_imageId), m_filePath(picture.m_filePath),
      m_parameters(picture.m_parameters), m_openState(picture.m_openState), m_paletteType(picture.m_paletteType),
      m_y16(picture.m_y16), m_temperatures(picture.m_temperatures), m_y8(picture.m_y8), m_display(picture.m_display),
      m_audio(picture.m_audio), m_visibleByteCount(picture.m_visibleByteCount), m_visibleImage(picture.m_visibleImage),
      m_analysers(picture.m_analysers), m_measureTempParam(picture.m_measureTempParam),
      m_fusionImage(picture.m_fusionImage), m_transformedSinceRead(picture.m_transformedSinceRead),
      m_fileWriter(picture.m_fileWriter)
{
}

PictureKind::~PictureKind() = default;

void PictureKind::close(bool) {}

bool PictureKind::saveFusion(const QString&, const QImage&)
{
    return false;
}

bool PictureKind::withRawConversion(const MeasureValues*, const std::function<void(const RawConversion&)>&) const
{
    return false;
}

void PictureKind::recogniseFile() const
{
    m_picture.m_fileKind = fileType();
}

std::unique_ptr<PictureKind> pictureKindFor(int fileKind, bool fullRead, std::unique_ptr<PictureKind> current,
                                            InfraredImage& picture)
{
    using picturekind::keptOrNew;
    switch (fileKind) {
    case PictureFileKindProtobuf:
        return keptOrNew<ProtobufPictureKind>(std::move(current), picture);
    case PictureFileKindGrid:
        return keptOrNew<GridPictureKind>(std::move(current), picture);
    case PictureFileKindRadiometricJpeg:
        return keptOrNew<RadiometricJpegPictureKind>(std::move(current), picture);
    case PictureFileKindRadiometricJpegGrid: {
        std::unique_ptr<PictureKind> kind = keptOrNew<RadiometricJpegPictureKind>(std::move(current), picture);
        if (fullRead)
            static_cast<RadiometricJpegPictureKind&>(*kind).keepAppendedBlock();
        return kind;
    }
    default:
        return std::make_unique<picturekind::NoFileKind>(picture);
    }
}
