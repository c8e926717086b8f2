// The picture's getters and plain setters, what the pages ask of it (answered by its kind) and the
// picture as a 16-bit frame.
#include "Common/PictureModel/InfraredImage.h"

#include "Common/PictureModel/PictureKind.h"

#include <limits>

bool InfraredImage::isOpened() const
{
    // Any state above kNotOpen counts as open here. Methods that read temperatures, such as
    // getPointTemperature, are stricter and want exactly kOpen.
    return m_openState > kNotOpen;
}

QString InfraredImage::getImageId() const
{
    return m_imageId;
}

int InfraredImage::getFileType() const
{
    return m_fileKind;
}

int InfraredImage::getWidth() const
{
    // The -1 for a picture that is not open lets frame16 reject it with its test for sizes of zero
    // or less.
    return isOpened() ? m_parameters.base.width : -1;
}

int InfraredImage::getHeight() const
{
    return isOpened() ? m_parameters.base.height : -1;
}

int InfraredImage::getPaletteIndex() const
{
    return isOpened() ? m_parameters.mark.paletteIndex : -1;
}

int InfraredImage::getPaletteType() const
{
    return m_paletteType;
}

IMAGE_PARAMETERS InfraredImage::getImageParameters() const
{
    return m_parameters;
}

IMAGE_MEASURE_PARAM InfraredImage::getMeasureParam() const
{
    return m_parameters.measure;
}

IMAGE_BASE_PARAM InfraredImage::getImageBaseParam() const
{
    return m_parameters.base;
}

IMAGE_MARK_PARAM InfraredImage::getMarkParam() const
{
    return m_parameters.mark;
}

IMAGE_ISO_PARAM InfraredImage::getIsoParam() const
{
    return m_parameters.iso;
}

IMAGE_MAPPING_PARAM InfraredImage::getMappingParam() const
{
    return m_parameters.mapping;
}

IMAGE_MEASURE_TEMP_PARAM InfraredImage::getMeasureTempParam() const
{
    return m_measureTempParam;
}

IMAGE_FAULT_ANALYSIS_PARAM InfraredImage::getFaultAnalysisParam() const
{
    return m_faultAnalysis;
}

float InfraredImage::getIsoAvgValue1() const
{
    return m_isoAvgValue1;
}

float InfraredImage::getIsoAvgValue2() const
{
    return m_isoAvgValue2;
}

QMap<qint64, Analyser_T> InfraredImage::getAnalysers() const
{
    // The lock covers the copying of the map. The caller works on its own copy, so changes reach
    // the picture only through setAnalysers or updateAnalyser.
    std::lock_guard<std::mutex> lock(m_measureMutex);
    return m_analysers;
}

bool InfraredImage::getY16Data(qint16* buffer) const
{
    // The open test runs first, so a picture that is not open leaves the buffer untouched. No size
    // is passed, so the caller must provide room for the whole frame; frame16 reserves width times
    // height values.
    return isOpened() && m_y16.copyTo(buffer);
}

bool InfraredImage::getTemperatureMatrix(float* buffer) const
{
    return isOpened() && m_temperatures.copyTo(buffer);
}

bool InfraredImage::getY8Data(uchar* buffer) const
{
    return isOpened() && m_y8.copyTo(buffer);
}

bool InfraredImage::getIrImageData(uchar* buffer) const
{
    return isOpened() && m_display.copyTo(buffer);
}

bool InfraredImage::getAudioData(char* buffer) const
{
    return isOpened() && m_audio.copyTo(buffer);
}

int InfraredImage::getAudioLength() const
{
    return int(m_audio.count());
}

int InfraredImage::getVisibleImageSize() const
{
    return m_visibleByteCount;
}

QImage InfraredImage::getVisibleImage() const
{
    // A picture without decoded visible pixels gives a null QImage. The byte count from
    // getVisibleImageSize is a separate field and is not consulted here.
    if (!isOpened() || m_visibleImage.width() == 0)
        return QImage();
    return m_visibleImage;
}

float InfraredImage::getPointTemperature(int index) const
{
    // NaN marks "no temperature" and compares unequal even to itself, so callers must test it with
    // std::isnan. The index is checked against the stored matrix's own count, not against width
    // times height.
    if (m_openState != kOpen || index < 0 || index >= m_temperatures.count())
        return std::numeric_limits<float>::quiet_NaN();
    return m_temperatures.data()[index];
}

QImage InfraredImage::getIrImage() const
{
    const int width = m_parameters.base.width;
    const int height = m_parameters.base.height;
    // The display picture must have exactly the size in the base parameters; on a mismatch the
    // caller gets a null image rather than one whose pixels don't line up with the measured
    // positions.
    if (!isOpened() || width <= 0 || height <= 0 || m_display.image().size() != QSize(width, height))
        return QImage();
    return m_display.image();
}

bool InfraredImage::getDiagramPointTemps(QList<AnalysePointTemp>& list) const
{
    std::lock_guard<std::mutex> lock(m_measureMutex);
    // getDiagram stores these points only when it succeeds, so a failed call leaves the earlier
    // object's points here. With none stored, the caller's list stays as it was.
    if (m_diagramPoints.isEmpty())
        return false;
    list = m_diagramPoints;
    return true;
}

bool InfraredImage::setAnalysers(const QMap<qint64, Analyser_T>& analysers)
{
    if (!isOpened())
        return false;
    std::lock_guard<std::mutex> lock(m_measureMutex);
    // The whole map is replaced, including the stored tenths of each object. A measurement still
    // running for an id that is gone then finds nothing to write to.
    m_analysers = analysers;
    return true;
}

bool InfraredImage::updateAnalyser(qint64 id, const Analyser_T& analyser)
{
    if (!isOpened())
        return false;
    std::lock_guard<std::mutex> lock(m_measureMutex);
    // Looking the id up with find keeps an unknown id from being inserted, as operator[] would do;
    // this method changes existing objects only.
    auto stored = m_analysers.find(id);
    if (stored == m_analysers.end())
        return false;
    *stored = analyser;
    return true;
}

bool InfraredImage::clearAnalysers()
{
    if (!isOpened())
        return false;
    std::lock_guard<std::mutex> lock(m_measureMutex);
    m_analysers.clear();
    return true;
}

bool InfraredImage::setTextNotes(const QString& text)
{
    if (!isOpened())
        return false;
    m_parameters.mark.textNotes = text;
    return true;
}

int InfraredImage::setImportantLevel(bool marked)
{
    if (!isOpened())
        return 0;
    // The level is stored as 5 or 0. The returned 0 stands both for an unmarked picture and for
    // one that is not open.
    m_parameters.mark.importantLevel = marked ? 5 : 0;
    return m_parameters.mark.importantLevel;
}

bool InfraredImage::setFaultAnalysisParam(const IMAGE_FAULT_ANALYSIS_PARAM& result)
{
    // Unlike the setters above, this one accepts its value without an open picture.
    m_faultAnalysis = result;
    return true;
}

bool InfraredImage::setFusionImage(const QImage& picture)
{
    // copy() makes a deep copy, so the stored picture doesn't depend on a pixel buffer the caller
    // may own, reuse or release.
    m_fusionImage = picture.copy();
    return true;
}

// --- What the pages ask, answered by the kind, and the picture as a 16-bit frame ---

bool InfraredImage::storesTemperatures() const
{
    return m_kind->storesTemperatures();
}

bool InfraredImage::givesRawFrame() const
{
    return m_kind->givesRawFrame();
}

bool InfraredImage::isFusedPictureType(int fusionType)
{
    return fusionType == 2 || fusionType == 9;
}

bool InfraredImage::showsFusedPicture() const
{
    return isFusedPictureType(m_parameters.mark.fusionType);
}

bool InfraredImage::canBeFused() const
{
    // Needs visible picture bytes, a kind that can store the result, and a picture that is not
    // already fused: with fusionType 2 or 9 the answer is false even when both pictures are there.
    return m_visibleByteCount != 0 && m_kind->storesFusedPicture() && !showsFusedPicture();
}

bool InfraredImage::isOfSameKindAs(const InfraredImage& other) const
{
    return m_fileKind == other.m_fileKind;
}

QString InfraredImage::fileSuffix() const
{
    return pictureFileSuffix(m_fileKind);
}

std::vector<int16_t> InfraredImage::hundredthsFrame(const float* temperatures, size_t count,
                                                    HundredthsConversion toHundredths)
{
    // The input must hold at least count temperatures; value i of the result belongs to
    // temperature i, so the pixel order is kept.
    std::vector<int16_t> values(count);
    for (size_t i = 0; i < count; ++i)
        values[i] = toHundredths(temperatures[i]);
    return values;
}

std::optional<InfraredImage::Frame16> InfraredImage::frame16(HundredthsConversion toHundredths) const
{
    Frame16 frame;
    frame.width = getWidth();
    frame.height = getHeight();
    // This must come before the casts below: the -1 of a picture that is not open would turn into
    // a huge size_t.
    if (frame.width <= 0 || frame.height <= 0)
        return std::nullopt;
    // Both sides are widened before multiplying, so the product isn't limited to int. A 640 by 480
    // picture gives 307200 values.
    const size_t count = size_t(frame.width) * size_t(frame.height);
    // isRaw tells the caller how to read the values: raw numbers from this branch, converted
    // temperatures from the other. If the raw copy fails there is no fallback to temperatures, and
    // the caller gets no frame.
    if (givesRawFrame()) {
        frame.isRaw = true;
        frame.values.resize(count);
        if (!getY16Data(frame.values.data()))
            return std::nullopt;
        return frame;
    }
    std::vector<float> temperatures(count);
    if (!getTemperatureMatrix(temperatures.data()))
        return std::nullopt;
    // toHundredths is applied to each temperature, so the caller decides how values that don't fit
    // 16 bits are handled.
    frame.values = hundredthsFrame(temperatures.data(), count, toHundredths);
    return frame;
}
