// The kinds' common part, the kind of no file and the one place that picks a file's kind.
#include "Common/PictureModel/PictureKind.h"

#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/GridPictureKind.h"
#include "Common/PictureModel/ProtobufPictureKind.h"
#include "Common/PictureModel/RadiometricJpegPictureKind.h"

#include <QtDebug>

#include <algorithm>
#include <limits>
#include <mutex>

namespace picturekind {

// A picture before any reader ran: reads nothing and refuses every other step.
class NoFileKind : public PictureKind {
public:
    using PictureKind::PictureKind;

    // No added kind can share this number, because addPictureKind refuses negative ones.
    int fileType() const override { return -1; }
    bool recognise(const QString&) override { return false; }
    bool fill(const QString&) override { return false; }
    bool openStaticParam(const QString&) override { return false; }
    bool save(const SaveRequest&) override { return false; }
    bool setMeasureParam(const IMAGE_MEASURE_PARAM&) override { return false; }
    bool mapY8() override { return false; }
    bool calcStatistics(int, IMAGE_MEASURE_TEMP_PARAM*) const override { return false; }
    // NaN marks a missing temperature, as in the other kinds, where 0 would pass for a measured
    // value.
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
std::unique_ptr<PictureKind> keptOrNew(std::unique_ptr<PictureKind> current, bool, PictureKindAccess& picture)
{
    // The cast gives null for a null current as well as for another class, so both lead to a new
    // object. The test is by class, not by file kind number.
    if (dynamic_cast<Kind*>(current.get()))
        return current;
    // The old object is destroyed only after the new one has been built, since current is held by
    // value.
    return std::make_unique<Kind>(picture);
}

std::unique_ptr<PictureKind> radiometricJpegWithGrid(std::unique_ptr<PictureKind> current, bool fullRead,
                                                     PictureKindAccess& picture)
{
    // The same class reads files with and without the grid block, so an object from either is
    // kept.
    std::unique_ptr<PictureKind> kind = keptOrNew<RadiometricJpegPictureKind>(std::move(current), fullRead, picture);
    // The block is asked for before the read begins. The static_cast holds because keptOrNew
    // returns an object of this class on both of its paths.
    if (fullRead)
        static_cast<RadiometricJpegPictureKind&>(*kind).keepAppendedBlock();
    return kind;
}

// The built-in kinds: every question about a built-in kind (its object, its suffix, what the
// program opens of it, whether a number is taken) reads this one list, so a new built-in kind is a
// row here beside its PictureFileKind value and its test in detectPictureFileKind.
struct BuiltInKind {
    PictureFileKind fileKind;
    // Takes ownership of current and returns either that object or its replacement.
    std::unique_ptr<PictureKind> (*make)(std::unique_ptr<PictureKind> current, bool fullRead,
                                         PictureKindAccess& picture);
    // A function instead of a stored value, so the description is built on request and not while
    // the table is initialised.
    OpenableFileKind (*file)();
    // Of the built-in kinds only the radiometric JPEG without another kind's block: the others'
    // data follows the picture.
    bool takesRepaintedFront;
};

// The two radiometric JPEG rows share a class and a file description; they differ in how the
// object is prepared and in whether the front may be repainted.
const BuiltInKind kBuiltInKinds[] = {
    {PictureFileKindProtobuf, keptOrNew<ProtobufPictureKind>, ProtobufPictureKind::openableFile, false},
    {PictureFileKindGrid, keptOrNew<GridPictureKind>, GridPictureKind::openableFile, false},
    {PictureFileKindRadiometricJpeg, keptOrNew<RadiometricJpegPictureKind>, RadiometricJpegPictureKind::openableFile,
     true},
    {PictureFileKindRadiometricJpegGrid, radiometricJpegWithGrid, RadiometricJpegPictureKind::openableFile, false},
};

// The pointer refers into the constant table, so it stays valid for the whole run; null means no
// built-in kind has the number.
const BuiltInKind* builtInKind(int fileKind)
{
    for (const BuiltInKind& kind : kBuiltInKinds) {
        if (kind.fileKind == fileKind)
            return &kind;
    }
    return nullptr;
}

// The kinds added beside the built-in ones, in the order they were added.
struct AddedKinds {
    // Guards kinds; hold it for every access to the list.
    std::mutex mutex;
    std::vector<AddedPictureKind> kinds;
};

AddedKinds& addedKinds()
{
    // Built on the first call, which C++ makes thread-safe, so the list exists however early a
    // kind is added.
    static AddedKinds added;
    return added;
}

// Returns a copy so that callers run holdsFile and make without holding the mutex. Those callbacks
// may then take time, or add and remove kinds, without a deadlock or a list changing under the
// loop.
std::vector<AddedPictureKind> addedKindsNow()
{
    AddedKinds& added = addedKinds();
    const std::lock_guard<std::mutex> lock(added.mutex);
    return added.kinds;
}

} // namespace picturekind

// Only a reference is kept, so the access object must outlive the kind.
PictureKind::PictureKind(PictureKindAccess& picture) : m_access(picture) {}

PictureKind::~PictureKind() = default;

void PictureKind::close(bool) {}

bool PictureKind::saveFusion(const QString&, const QImage&)
{
    return false;
}

// The default for kinds that convert no raw values: use is not run, and the caller must go by the
// result.
bool PictureKind::withRawConversion(const MeasureValues*, const std::function<void(const RawConversion&)>&) const
{
    return false;
}

QString PictureKind::imageId() const
{
    return picture().getImageId();
}

QString PictureKind::filePath() const
{
    return picture().getFilePath();
}

QMap<qint64, Analyser_T> PictureKind::getAnalysers() const
{
    return picture().getAnalysers();
}

QImage PictureKind::getIrImage() const
{
    return picture().getIrImage();
}

QImage PictureKind::getMarkedIrImage(const QImage& shown) const
{
    return picture().getMarkedIrImage(shown);
}

std::unique_ptr<PictureKind> pictureKindFor(int fileKind, bool fullRead, std::unique_ptr<PictureKind> current,
                                            PictureKindAccess& picture)
{
    // Built-in numbers are looked up first, in line with addPictureKind, which refuses those
    // numbers.
    if (const picturekind::BuiltInKind* builtIn = picturekind::builtInKind(fileKind))
        return builtIn->make(std::move(current), fullRead, picture);
    for (const AddedPictureKind& added : picturekind::addedKindsNow()) {
        if (added.fileType == fileKind) {
            // An added kind's class is not known here, so the reported number decides whether
            // current stays, unlike the class test in keptOrNew.
            if (current && current->fileType() == fileKind)
                return current;
            return added.make(picture);
        }
    }
    // Reached for -1 and for a number whose kind has been removed; current is dropped and the
    // picture gets a kind that refuses every step.
    return std::make_unique<picturekind::NoFileKind>(picture);
}

bool addPictureKind(const AddedPictureKind& kind)
{
    // Also catches an AddedPictureKind whose fileType was left at its default of -1.
    if (kind.fileType < 0 || picturekind::builtInKind(kind.fileType)) {
        qWarning().noquote() << "a picture kind was not added: its number" << kind.fileType
                             << "is no free number (a built-in kind has it, or it is negative)";
        return false;
    }
    {
        picturekind::AddedKinds& added = picturekind::addedKinds();
        const std::lock_guard<std::mutex> lock(added.mutex);
        const auto known = std::find_if(added.kinds.begin(), added.kinds.end(),
                                        [&](const AddedPictureKind& other) { return other.fileType == kind.fileType; });
        // Replacing in place keeps the kind's position, and with it its turn in detectPictureKind.
        if (known != added.kinds.end())
            *known = kind;
        else
            added.kinds.push_back(kind);
    }
    // Called after the block above has released the mutex, so the list's lock is never held while
    // the registry works.
    OpenableFiles::instance().add(kind.file);
    return true;
}

bool removePictureKind(int fileType)
{
    QString fileId;
    {
        picturekind::AddedKinds& added = picturekind::addedKinds();
        const std::lock_guard<std::mutex> lock(added.mutex);
        const auto known = std::find_if(added.kinds.begin(), added.kinds.end(),
                                        [&](const AddedPictureKind& other) { return other.fileType == fileType; });
        if (known == added.kinds.end())
            return false;
        // Copied before the erase, which invalidates known; the registry needs the id afterwards.
        fileId = known->file.id;
        added.kinds.erase(known);
    }
    OpenableFiles::instance().remove(fileId);
    return true;
}

// Added kinds are asked before the built-in test, so one of them can claim a file whose bytes
// would also pass as built-in. The first match in the order of adding wins. Each kind needs a
// holdsFile, since calling an empty std::function throws.
bool detectPictureKind(const QString& path, int* kind)
{
    for (const AddedPictureKind& added : picturekind::addedKindsNow()) {
        if (added.holdsFile(path)) {
            *kind = added.fileType;
            return true;
        }
    }
    return detectPictureFileKind(path, kind);
}

bool pictureKindTakesRepaintedFront(int fileKind)
{
    if (const picturekind::BuiltInKind* builtIn = picturekind::builtInKind(fileKind))
        return builtIn->takesRepaintedFront;
    for (const AddedPictureKind& added : picturekind::addedKindsNow()) {
        if (added.fileType == fileKind)
            return added.takesRepaintedFront;
    }
    // An unknown number gets the cautious answer, so its file is not repainted in place.
    return false;
}

QString pictureFileSuffix(int fileKind)
{
    // value(0) yields an empty string when the list has no suffix, where indexing would be out of
    // range.
    if (const picturekind::BuiltInKind* builtIn = picturekind::builtInKind(fileKind))
        return builtIn->file().suffixes.value(0);
    for (const AddedPictureKind& added : picturekind::addedKindsNow()) {
        if (added.fileType == fileKind)
            return added.file.suffixes.value(0);
    }
    return QString();
}

// Follows the order of the built-in table and leaves added kinds out, because addPictureKind
// registers their files itself.
QVector<OpenableFileKind> pictureKindFiles()
{
    QVector<OpenableFileKind> files;
    for (const picturekind::BuiltInKind& kind : picturekind::kBuiltInKinds) {
        const OpenableFileKind file = kind.file();
        // Two kinds read by one class share its file.
        if (std::none_of(files.cbegin(), files.cend(),
                         [&](const OpenableFileKind& other) { return other.id == file.id; }))
            files.append(file);
    }
    return files;
}
