/*
 * Holds the page templates in memory, loaded from a built-in and a user folder, and stores,
 * deletes, exports and imports them. m_owned decides how long a template lives, while the id map
 * and the two type lists only point into it. A load adds built-in templates first, so a user
 * template with the same id takes over the id lookup although both stay owned. The default choices
 * are kept here and in ConfigInfo, from which each load restores them. An import is checked, then
 * written to the user folder and only then added, so a failed write leaves nothing listed.
 */
#include "ReportDocument/ReportPageTemplateManager.h"

#include "AppBuildConfig.h"
#include "Common/AppPaths.h"
#include "Common/ConfigInfo.h"
#include "Common/PictureModel/VisiblePicture.h"
#include "Common/ProgramConstants.h"
#include "Common/TranslateKey.h"
#include "ReportDocument/OrvelReportPageTemplate.h"
#include "ReportDocument/ReportRecords.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

namespace reporttemplatemanager {

// One string shared by the setter and builtInTemplateDir, which uses it as soon as it is not
// empty.
QString& builtInDirOverride()
{
    static QString path;
    return path;
}

// The user folder's path, created when missing; empty when there is none.
QString userFolder()
{
    const QString appData = getAppDataPath();
    if (appData.isEmpty())
        return QString();
    const QString folder = appData + QLatin1Char('/') + templateFolderName();
    return createDirPath(folder) ? folder : QString();
}

// Whether path is a file directly inside folder (both resolved, so no link or ".." leads out).
bool liesIn(const QString& path, const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QFileInfo file(path);
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist, so a missing folder is refused
    // here. The parent must be equal, not just a prefix: for the folder /t, the file /t/a passes
    // and /t/sub/a does not.
    return file.isFile() && !canonicalFolder.isEmpty() &&
           QFileInfo(file.canonicalFilePath()).absolutePath() == canonicalFolder;
}

// Set by loadPageTemplatesOnFirstUse, read by instance() and taken back by loadPageTemplates, so a
// requested load waits until the manager is first needed.
bool& loadPending()
{
    static bool pending = false;
    return pending;
}

constexpr quint64 kExportMagicNumber = 0xFEE1900DULL;

} // namespace reporttemplatemanager

QByteArray ReportPageTemplateManager::exportMagic()
{
    QByteArray magic(8, '\0');
    // Lowest byte first, whatever the byte order of the machine: the bytes are 0D 90 E1 FE,
    // followed by four zeros.
    for (int index = 0; index < 8; ++index)
        magic[index] = char((reporttemplatemanager::kExportMagicNumber >> (8 * index)) & 0xFF);
    return magic;
}

ReportPageTemplateManager::ReportPageTemplateManager() = default;

ReportPageTemplateManager::~ReportPageTemplateManager()
{
    clear();
}

ReportPageTemplateManager* ReportPageTemplateManager::instance()
{
    static ReportPageTemplateManager manager;
    // loadPageTemplates calls instance() again. That inner call returns at once only because the
    // flag has been cleared by then.
    if (reporttemplatemanager::loadPending())
        loadPageTemplates();
    return &manager;
}

void ReportPageTemplateManager::loadPageTemplatesOnFirstUse()
{
    reporttemplatemanager::loadPending() = true;
}

QString ReportPageTemplateManager::builtInTemplateDir()
{
    // The override wins, then a folder beside the program, then the shared folder. The last one is
    // returned without checking that it exists; loadPageTemplates finds that out.
    const QString& override = reporttemplatemanager::builtInDirOverride();
    if (!override.isEmpty())
        return override;
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString beside = programFolder + QLatin1Char('/') + templateFolderName();
    if (QFileInfo(beside).isDir())
        return beside;
    return QDir::cleanPath(programFolder + QLatin1Char('/') + QLatin1String(CALORIX_SHARE_DIR_FROM_PROGRAM) +
                           QLatin1Char('/') + templateFolderName());
}

void ReportPageTemplateManager::setBuiltInTemplateDirForTesting(const QString& path)
{
    // Takes effect at the next load; templates already in memory stay.
    reporttemplatemanager::builtInDirOverride() = path;
}

QDir ReportPageTemplateManager::getUserTemplateDir()
{
    const QString folder = reporttemplatemanager::userFolder();
    // QDir(QString()) would be the working folder; an unusable path keeps writes from landing there.
    return folder.isEmpty() ? QDir(QStringLiteral("/nonexistent-user-template-folder")) : QDir(folder);
}

// The caller owns the returned templates. fileCount counts the matching files, not the loaded
// ones, so 3 files of which none can be read give an empty list and a count of 3.
QList<OrvelReportPageTemplate*> ReportPageTemplateManager::loadFolder(const QString& folder, int* fileCount)
{
    QList<OrvelReportPageTemplate*> loaded;
    // Set before the early return, so the caller's counter is defined for an empty folder path
    // too.
    if (fileCount)
        *fileCount = 0;
    if (folder.isEmpty())
        return loaded;
    const QDir dir(folder);
    // The order by name, ignoring case, carries through to the numbering of the built-in names and
    // to the first template of each type, which serves as the fallback default.
    const QStringList names =
        dir.entryList({QStringLiteral("*%1").arg(templateSuffix())}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    if (fileCount)
        *fileCount = int(names.size());
    for (const QString& name : names) {
        if (OrvelReportPageTemplate* pageTemplate = OrvelReportPageTemplate::loadPageTemplate(dir.filePath(name)))
            loaded.append(pageTemplate);
    }
    return loaded;
}

bool ReportPageTemplateManager::loadPageTemplates()
{
    // Must be cleared before instance() is called, or the two functions would call each other
    // without end.
    reporttemplatemanager::loadPending() = false;
    ReportPageTemplateManager* manager = instance();
    // Deletes the templates loaded before, so a pointer kept from an earlier lookup is invalid
    // after a reload.
    manager->clear();
    int covers = 0;
    int contents = 0;
    const QString builtInFolder = builtInTemplateDir();
    int builtInFiles = 0;
    const QList<OrvelReportPageTemplate*> builtIns = loadFolder(builtInFolder, &builtInFiles);
    // A damaged installation: reports still open, from the user's templates alone, and the pages
    // that show templates say what is missing.
    manager->m_builtInProblemKey.clear();
    manager->m_builtInFolder = QDir::toNativeSeparators(builtInFolder);
    // One readable built-in template is enough to report no problem. The reasons are tested from
    // the outside in: folder missing, folder closed, files present but unreadable, no files.
    if (builtIns.isEmpty()) {
        const QFileInfo folder(builtInFolder);
        const char* reason = nullptr;
        if (!folder.isDir()) {
            reason = "the folder is missing:";
            manager->m_builtInProblemKey = QStringLiteral("REPORT_TEMPLATE_FOLDER_MISSING");
        } else if (!folder.isReadable() || !folder.isExecutable()) {
            // On Unix-like systems a folder needs the execute permission as well, or its files
            // cannot be opened even though their names can be listed.
            reason = "the folder cannot be read:";
            manager->m_builtInProblemKey = QStringLiteral("REPORT_TEMPLATE_FOLDER_UNREADABLE");
        } else if (builtInFiles > 0) {
            reason = "none of its template files can be read:";
            manager->m_builtInProblemKey = QStringLiteral("REPORT_TEMPLATE_FOLDER_UNREADABLE");
        } else {
            reason = "the folder holds none:";
            manager->m_builtInProblemKey = QStringLiteral("REPORT_TEMPLATE_FOLDER_EMPTY");
        }
        qWarning().noquote() << "no built-in report template:" << QLatin1String(reason) << builtInFolder;
    }
    for (OrvelReportPageTemplate* pageTemplate : builtIns) {
        // Marks the template as one whose files removeUserFiles must leave alone.
        pageTemplate->setUserTemplate(false);
        pageTemplate->translateTextKeys();
        manager->addPageTemplate(pageTemplate);
        // Each type has its own counter: two covers and one content page get names ending in _1,
        // _2 and _1. A template of any other type keeps its own name.
        if (pageTemplate->getTemplateType() == ReportPageType::FrontCover)
            pageTemplate->setTemplateName(
                QStringLiteral("%1_%2").arg(translateKey("REPORT_TEMPLATE_COVER_PAGE")).arg(++covers));
        else if (pageTemplate->getTemplateType() == ReportPageType::ContentPage)
            pageTemplate->setTemplateName(
                QStringLiteral("%1_%2").arg(translateKey("REPORT_TEMPLATE_CONTENT_PAGE")).arg(++contents));
    }
    // Added after the built-in ones, because the later insert wins the id in m_templates.
    for (OrvelReportPageTemplate* pageTemplate : loadFolder(reporttemplatemanager::userFolder()))
        manager->addPageTemplate(pageTemplate);
    const ConfigInfo& config = ConfigInfo::instance();
    // The default cover is restored too, so the user's choice survives a restart or a language change.
    manager->m_defaultCoverId = config.getDefaultCoverTemplate();
    manager->m_defaultContentId = config.getDefaultTemplate();
    manager->m_lastUsedId = config.getLastUsedTemplate();
    // True even when no template was loaded; builtInTemplatesProblem tells whether the built-in
    // ones are missing.
    return true;
}

QString ReportPageTemplateManager::builtInTemplatesProblem() const
{
    // Only the key is stored and the text is looked up at each call, so the message follows the
    // language in use at that moment.
    return m_builtInProblemKey.isEmpty() ? QString() : translateKey(m_builtInProblemKey).arg(m_builtInFolder);
}

void ReportPageTemplateManager::clear()
{
    // Deletes from m_owned because the map can miss templates: of two with the same id it holds
    // only one. The lists are emptied first, so no lookup can return a deleted template.
    const QList<OrvelReportPageTemplate*> owned = m_owned;
    m_owned.clear();
    m_templates.clear();
    m_coverTemplates.clear();
    m_contentTemplates.clear();
    qDeleteAll(owned);
}

void ReportPageTemplateManager::addPageTemplate(OrvelReportPageTemplate* pageTemplate)
{
    // Guards against the same object being owned, and later deleted, twice. Two objects with the
    // same id are both accepted.
    if (pageTemplate == nullptr || m_owned.contains(pageTemplate))
        return;
    m_owned.append(pageTemplate);
    m_templates.insert(pageTemplate->getTemplateId(), pageTemplate);
    // A template that is neither a front cover nor a content page is found by id but appears in
    // neither list.
    if (pageTemplate->getTemplateType() == ReportPageType::FrontCover)
        m_coverTemplates.append(pageTemplate);
    else if (pageTemplate->getTemplateType() == ReportPageType::ContentPage)
        m_contentTemplates.append(pageTemplate);
}

OrvelReportPageTemplate* ReportPageTemplateManager::getPageTemplate(const QString& id) const
{
    return m_templates.value(id, nullptr);
}

OrvelReportPageTemplate* ReportPageTemplateManager::templateOfType(const QString& id, int type) const
{
    OrvelReportPageTemplate* pageTemplate = getPageTemplate(id);
    // The type is checked because a stored default id may by now belong to a template of another
    // type; the callers then fall back to the first one listed.
    return pageTemplate != nullptr && pageTemplate->getTemplateType() == type ? pageTemplate : nullptr;
}

OrvelReportPageTemplate* ReportPageTemplateManager::getDefaultCoverTemplate() const
{
    if (OrvelReportPageTemplate* cover = templateOfType(m_defaultCoverId, ReportPageType::FrontCover))
        return cover;
    return m_coverTemplates.value(0, nullptr);
}

OrvelReportPageTemplate* ReportPageTemplateManager::getDefaultContentTemplate() const
{
    if (OrvelReportPageTemplate* content = templateOfType(m_defaultContentId, ReportPageType::ContentPage))
        return content;
    return m_contentTemplates.value(0, nullptr);
}

OrvelReportPageTemplate* ReportPageTemplateManager::getLastUsedTemplate() const
{
    // Any type is accepted here, so the result may be a cover; only the fallback is sure to be a
    // content page or null.
    if (OrvelReportPageTemplate* lastUsed = getPageTemplate(m_lastUsedId))
        return lastUsed;
    return getDefaultContentTemplate();
}

void ReportPageTemplateManager::setDefaultTemplate(const QString& id)
{
    const OrvelReportPageTemplate* pageTemplate = id.isEmpty() ? nullptr : getPageTemplate(id);
    if (pageTemplate == nullptr)
        return;
    // The type decides which default is replaced. The choice goes into the member for this run and
    // into ConfigInfo for the next load; a template of another type changes nothing.
    if (pageTemplate->getTemplateType() == ReportPageType::FrontCover) {
        m_defaultCoverId = id;
        ConfigInfo::instance().setDefaultCoverTemplate(id);
    } else if (pageTemplate->getTemplateType() == ReportPageType::ContentPage) {
        m_defaultContentId = id;
        ConfigInfo::instance().setDefaultTemplate(id);
    }
}

void ReportPageTemplateManager::setLastUsedTemplate(const QString& id)
{
    // An unknown id is ignored, so the stored choice is not overwritten by one that cannot be
    // found.
    if (getPageTemplate(id) == nullptr)
        return;
    m_lastUsedId = id;
    ConfigInfo::instance().setLastUsedTemplate(id);
}

void ReportPageTemplateManager::removeUserFiles(const OrvelReportPageTemplate& pageTemplate)
{
    if (!pageTemplate.isUserTemplate())
        return;
    const QString folder = reporttemplatemanager::userFolder();
    for (const QString& path : {pageTemplate.getTemplateFilePath(), pageTemplate.getThumbnailFilePath()}) {
        // Only files directly inside the user folder are removed, even if the template names a
        // path elsewhere. A failed removal is logged, and the caller goes on.
        if (!path.isEmpty() && reporttemplatemanager::liesIn(path, folder) && !QFile::remove(path))
            qWarning() << "fail to delete the page template file:" << path;
    }
}

void ReportPageTemplateManager::deletePageTemplate(const QString& id)
{
    OrvelReportPageTemplate* pageTemplate = getPageTemplate(id);
    if (pageTemplate == nullptr)
        return;
    // The template leaves the map and the lists first, but the object itself must live until the
    // end because removeUserFiles still reads its file paths.
    m_templates.remove(id);
    m_coverTemplates.removeAll(pageTemplate);
    m_contentTemplates.removeAll(pageTemplate);
    m_owned.removeAll(pageTemplate);
    // A built-in template of the same id that a user template hid is found by its id again.
    for (OrvelReportPageTemplate* other : qAsConst(m_owned)) {
        // With several matches the last one in m_owned wins, the same rule as when they were
        // added.
        if (other->getTemplateId() == id)
            m_templates.insert(id, other);
    }
    removeUserFiles(*pageTemplate);
    // A deleted default is cleared here and in ConfigInfo, so the getters fall back to the first
    // listed template. m_lastUsedId needs no clearing, since its getter falls back when the id is
    // not found.
    if (m_defaultContentId == id) {
        m_defaultContentId.clear();
        ConfigInfo::instance().setDefaultTemplate(QString());
    }
    if (m_defaultCoverId == id) {
        m_defaultCoverId.clear();
        ConfigInfo::instance().setDefaultCoverTemplate(QString());
    }
    delete pageTemplate;
}

bool ReportPageTemplateManager::saveUserTemplate(OrvelReportPageTemplate* pageTemplate)
{
    // The id becomes the file name below, so it has to have the canonical form before a path is
    // built from it.
    if (pageTemplate == nullptr || !isCanonicalTemplateId(pageTemplate->getTemplateId()))
        return false;
    const QString folder = reporttemplatemanager::userFolder();
    if (folder.isEmpty())
        return false;
    return pageTemplate->savePageTemplate(folder + QLatin1Char('/') + pageTemplate->getTemplateId() + templateSuffix());
}

QByteArray ReportPageTemplateManager::exportData(const QByteArray& templateData, const QImage& thumbnail)
{
    QByteArray bytes = exportMagic();
    // Append keeps the 8 magic bytes and writes behind them.
    QDataStream stream(&bytes, QIODevice::WriteOnly | QIODevice::Append);
    // The same version is set in readExportData; the two must change together or exported files
    // may no longer read back.
    stream.setVersion(QDataStream::Qt_5_15);
    // Written as a 4-byte length and the data. For 100 bytes of template the flag starts at 8 + 4
    // + 100 = 112 and the PNG at 116.
    stream << templateData;
    // QPixmap's stream form: a flag, then the PNG file itself without a length.
    const QByteArray png = thumbnail.isNull() ? QByteArray() : encodePicture(thumbnail, "png");
    // A thumbnail that cannot be encoded is exported like a missing one, with flag 0.
    if (png.isEmpty()) {
        stream << qint32(0);
    } else {
        stream << qint32(1);
        // As no length is written, the PNG must stay the last part; the reader takes everything up
        // to the end of the file.
        stream.writeRawData(png.constData(), png.size());
    }
    return bytes;
}

QByteArray ReportPageTemplateManager::exportFileBytes(const QString& id) const
{
    const OrvelReportPageTemplate* pageTemplate = getPageTemplate(id);
    if (pageTemplate == nullptr)
        return QByteArray();
    return exportData(pageTemplate->getTemplateData(), pageTemplate->getThumbnailImage());
}

int ReportPageTemplateManager::readExportData(const QByteArray& bytes, std::unique_ptr<OrvelReportPageTemplate>* result)
{
    // Emptied first, so each failing return leaves the caller a null result. The codes are -3 for
    // data that is no export and -4 for one that is damaged or too large.
    result->reset();
    // A short file reads as if the missing bytes were 0.
    QByteArray magic = bytes.left(8);
    // The magic ends in four zeros, so a file holding just its first four bytes passes here and
    // then fails with -4 when the stream runs out.
    magic.append(QByteArray(8 - magic.size(), '\0'));
    if (magic != exportMagic())
        return -3;
    // Comes after the magic test, so a large file of another kind gives -3, as it does in
    // importPageTemplate.
    if (bytes.size() > kMaxExportFileSize)
        return -4;
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_5_15);
    stream.skipRawData(8);
    QByteArray templateData;
    qint32 hasThumbnail = 0;
    stream >> templateData >> hasThumbnail;
    // Covers a file cut off within the template data or before the flag. The thumbnail bytes are
    // not covered, as they are read outside the stream.
    if (stream.status() != QDataStream::Ok)
        return -4;
    QImage thumbnail;
    if (hasThumbnail == 1) {
        const qint64 start = stream.device()->pos();
        thumbnail = decodeEmbeddedPicture(bytes.mid(int(start)));
    }
    std::unique_ptr<OrvelReportPageTemplate> pageTemplate(
        OrvelReportPageTemplate::createFromExportData(templateData, thumbnail));
    // An imported id is about to become a file name, so one without canonical form makes the whole
    // file count as damaged.
    if (pageTemplate == nullptr || !isCanonicalTemplateId(pageTemplate->getTemplateId()))
        return -4;
    *result = std::move(pageTemplate);
    return 0;
}

int ReportPageTemplateManager::importPageTemplate(const QString& path)
{
    if (path.isEmpty())
        return -1;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -2;
    // Tested before readAll so that a huge file is not loaded into memory; only its first 8 bytes
    // are read to choose the code.
    if (file.size() > kMaxExportFileSize) {
        // Still -3 for a file that is not an export file at all.
        return file.read(8) == exportMagic() ? -4 : -3;
    }
    return importPageTemplateData(file.readAll());
}

int ReportPageTemplateManager::importPageTemplateData(const QByteArray& bytes)
{
    std::unique_ptr<OrvelReportPageTemplate> pageTemplate;
    const int result = readExportData(bytes, &pageTemplate);
    if (result != 0)
        return result;
    // A template whose id is already known counts as imported: the present one is kept, and no
    // file is written.
    if (getPageTemplate(pageTemplate->getTemplateId()) != nullptr)
        return 0;
    // Has to be set before saving, because removeUserFiles skips a template that is not marked as
    // the user's and would leave a half-written one behind.
    pageTemplate->setUserTemplate(true);
    if (!saveUserTemplate(pageTemplate.get())) {
        // A template file written before its thumbnail failed would come back at the next load.
        removeUserFiles(*pageTemplate);
        return kImportNotStored;
    }
    // The manager takes over ownership. addPageTemplate turns away only null or an object it
    // already owns, and this new one is neither, so the released pointer is not lost.
    addPageTemplate(pageTemplate.release());
    return 0;
}
