/*
 * Sets and reads a picture's private state for tests, and runs single readers on it. State that
 * belongs to one kind of file lives in the kind object m_kind, which is reached in two ways.
 * Accessors use kindOf, which leaves a picture of another file kind alone and yields null, so they
 * fall back to a scratch object, an empty answer or no action. Reader calls use makeKind, which
 * first installs the kind they need whatever the picture held.
 */
#include "InfraredImageTestAccess.h"

#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/PictureKind.h"

#include "OvFileAnalysis.h"

namespace infraredimagetestaccess {

// What a picture of another kind gets in place of a kind's own state: a fresh one at every call.
template <typename T> T& freshScratch()
{
    // One object per T serves all calls: the next call resets it, so a reference kept from an
    // earlier call loses its contents, and nothing written to it reaches a picture.
    static T scratch;
    scratch = T();
    return scratch;
}

} // namespace infraredimagetestaccess

// Takes a const picture so that inspecting functions can share it, yet may still install a kind
// object in it; the const_cast is there for that.
template <typename Kind> Kind* InfraredImageTestAccess::kindOf(const InfraredImage& image)
{
    InfraredImage& picture = const_cast<InfraredImage&>(image);
    if (picture.m_kind->fileType() == -1)
        picture.m_kind = std::make_unique<Kind>(static_cast<PictureKindAccess&>(picture));
    return dynamic_cast<Kind*>(picture.m_kind.get());
}

// The cast is unchecked, so fileKind must be a number for which pictureKindFor returns a Kind.
// Unlike setFileKind, this leaves m_fileKind as it was.
template <typename Kind> Kind& InfraredImageTestAccess::makeKind(InfraredImage& image, int fileKind)
{
    image.m_kind = pictureKindFor(fileKind, false, std::move(image.m_kind), image);
    return static_cast<Kind&>(*image.m_kind);
}

void InfraredImageTestAccess::open(InfraredImage& image, int kind, int width, int height)
{
    setFileKind(image, kind);
    image.m_openState = InfraredImage::kOpen;
    image.m_parameters.base.width = width;
    image.m_parameters.base.height = height;
    // Widened before multiplying, so the product is not computed in int; the three buffers each
    // get one element per pixel, 640 x 480 giving 307200.
    const qint64 count = qint64(width) * height;
    image.m_y16.allocate(count);
    image.m_temperatures.allocate(count);
    image.m_y8.allocate(count);
    image.m_display.allocate(width, height);
}

// Sets the number and the kind object together so that the two agree.
void InfraredImageTestAccess::setFileKind(InfraredImage& image, int kind)
{
    image.m_fileKind = kind;
    image.m_kind = pictureKindFor(kind, false, std::move(image.m_kind), image);
}

PictureModuleState& InfraredImageTestAccess::moduleState(InfraredImage& image)
{
    ProtobufPictureKind* kind = kindOf<ProtobufPictureKind>(image);
    return kind ? kind->m_moduleState : infraredimagetestaccess::freshScratch<PictureModuleState>();
}

PictureBuffer<qint16>& InfraredImageTestAccess::storedSizeY16(InfraredImage& image)
{
    ProtobufPictureKind* kind = kindOf<ProtobufPictureKind>(image);
    return kind ? kind->m_storedSizeY16 : infraredimagetestaccess::freshScratch<PictureBuffer<qint16>>();
}

PictureBuffer<float>& InfraredImageTestAccess::fileTemperatures(InfraredImage& image)
{
    GridPictureKind* kind = kindOf<GridPictureKind>(image);
    return kind ? kind->m_fileTemperatures : infraredimagetestaccess::freshScratch<PictureBuffer<float>>();
}

void InfraredImageTestAccess::setVisibleImage(InfraredImage& image, const QImage& picture)
{
    image.m_visibleImage = picture;
    // sizeInBytes counts whole scan lines with their padding: a 3 x 2 RGB888 image with 4-byte
    // aligned lines has 12 bytes a line, so 24 and not 18.
    image.m_visibleByteCount = int(picture.sizeInBytes());
}

// Does nothing to a picture of another file kind. The flag is set even for an empty block, so
// presence and size can be tested apart.
void InfraredImageTestAccess::setAppendedBlock(InfraredImage& image, const QByteArray& block)
{
    RadiometricJpegPictureKind* kind = kindOf<RadiometricJpegPictureKind>(image);
    if (!kind)
        return;
    kind->m_hasAppendedBlock = true;
    kind->m_appendedBlock.assign(reinterpret_cast<const uchar*>(block.constData()), block.size());
}

void InfraredImageTestAccess::setHeldFileParamInfo(InfraredImage& image, const FileParamInfo& info)
{
    if (RadiometricJpegPictureKind* kind = kindOf<RadiometricJpegPictureKind>(image))
        kind->m_heldFileParamInfo = std::make_unique<FileParamInfo>(info);
}

// The kind object keeps ownership: the pointer is good only until the next setHeldFileParamInfo or
// until that object is destroyed. Null means either another kind or no record held.
FileParamInfo* InfraredImageTestAccess::heldFileParamInfo(InfraredImage& image)
{
    RadiometricJpegPictureKind* kind = kindOf<RadiometricJpegPictureKind>(image);
    return kind ? kind->m_heldFileParamInfo.get() : nullptr;
}

bool InfraredImageTestAccess::useStillFile(InfraredImage& image, StillFileScope& scope)
{
    RadiometricJpegPictureKind* kind = kindOf<RadiometricJpegPictureKind>(image);
    return kind && kind->useStillFile(scope);
}

bool InfraredImageTestAccess::hasAppendedBlock(const InfraredImage& image)
{
    RadiometricJpegPictureKind* kind = kindOf<RadiometricJpegPictureKind>(image);
    return kind && kind->m_hasAppendedBlock;
}

// Zero stands for a picture of another kind as well as for an empty block; hasAppendedBlock tells
// more.
qint64 InfraredImageTestAccess::appendedBlockSize(const InfraredImage& image)
{
    RadiometricJpegPictureKind* kind = kindOf<RadiometricJpegPictureKind>(image);
    return kind ? kind->m_appendedBlock.count() : 0;
}

QByteArray InfraredImageTestAccess::appendedBlock(const InfraredImage& image)
{
    RadiometricJpegPictureKind* kind = kindOf<RadiometricJpegPictureKind>(image);
    if (!kind)
        return QByteArray();
    // This constructor copies the bytes, so the result stays valid when the kind's buffer changes.
    return QByteArray(reinterpret_cast<const char*>(kind->m_appendedBlock.data()), int(kind->m_appendedBlock.count()));
}

void InfraredImageTestAccess::readAppendedBlock(InfraredImage& image, const QString& path)
{
    makeKind<RadiometricJpegPictureKind>(image, PictureFileKindRadiometricJpeg).readAppendedBlock(path);
}

bool InfraredImageTestAccess::readOrvelModuleState(InfraredImage& image, const OrvelProto::OrvelIrImageData& message)
{
    return makeKind<ProtobufPictureKind>(image, PictureFileKindProtobuf).readOrvelModuleState(message);
}

bool InfraredImageTestAccess::openPictureWithEletric(InfraredImage& image, const QString& path)
{
    // The returned reference is not needed: readWithKind is called on the picture, which now holds
    // the grid kind. The static parameter reader below is called on the kind object itself.
    makeKind<GridPictureKind>(image, PictureFileKindGrid);
    return image.readWithKind(path);
}

bool InfraredImageTestAccess::openPictureWithEletricStaticParam(InfraredImage& image, const QString& path)
{
    return makeKind<GridPictureKind>(image, PictureFileKindGrid).openStaticParam(path);
}

void InfraredImageTestAccess::setSaveToAnotherFile(int (*step)(const char* destPath))
{
    // The step is a static member shared by all pictures, so a replacement stays in force for
    // later tests until this is called with null.
    RadiometricJpegPictureKind::s_saveToAnotherFile = step ? step : ::saveToAnotherFile;
}
