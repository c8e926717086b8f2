#pragma once

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QList>
#include <QMap>
#include <QString>

#include <memory>

class OrvelReportPageTemplate;

// The program's store of page templates: the built-in ones shipped with the program (read-only, named
// after the current language), the user's in "template" under the application-data folder, the
// default cover and content templates, the last-used template, and deletion, export and import of
// single templates (".ovtm"). The store owns every template; a reload deletes them all, so nobody
// keeps a template pointer across loadPageTemplates. GUI thread only.
class ReportPageTemplateManager {
public:
    // Results of importPageTemplate beyond those of the export.
    static constexpr int kImportNotStored = -5;
    // Larger export files are refused (-4) before they are read.
    static constexpr qint64 kMaxExportFileSize = 64 * 1024 * 1024;
    // The first 8 bytes of an export file, 0xFEE1900D as a little-endian 64-bit number.
    static QByteArray exportMagic();

    // The store, created on first use (and loaded then when start-up asked for that); it lives until
    // exit.
    static ReportPageTemplateManager* instance();

    // Deletes every template and loads the built-in ones (from "template" beside the program, else
    // from the installed share folder; renamed "<cover page>_n" and "<content page>_n" in the current
    // language, counted in file-name order) and then the user's (keeping their names; one with a
    // built-in's id replaces it in the map, both stay listed), and takes the default and last-used ids
    // from the configuration file. Always true.
    static bool loadPageTemplates();
    // Start-up's load: it happens on the store's first use (instance()) rather than now, so the
    // main window does not wait for the templates' files.
    static void loadPageTemplatesOnFirstUse();

    // The folder the built-in templates are read from: the override when one is set, else "template"
    // beside the program when it exists, else the installed one. Never created or written.
    static QString builtInTemplateDir();
    // Tests load their own built-in templates; an empty path restores the real folder.
    static void setBuiltInTemplateDirForTesting(const QString& path);
    // "template" under the application-data folder, created when missing; a QDir with an empty path
    // when the application-data folder cannot be made (then nothing is saved).
    static QDir getUserTemplateDir();

    // What the user is told when the last load found no built-in template: the folder is missing,
    // holds no template file, or it or every template file in it cannot be read (the translated text,
    // naming the folder). Empty when built-in templates were loaded.
    QString builtInTemplatesProblem() const;

    // Deletes every template and empties the lists and the map (the ids stay).
    void clear();
    // Takes ownership (null is ignored): the map entry of its id becomes it, and a cover or content
    // template is appended to its list.
    void addPageTemplate(OrvelReportPageTemplate* pageTemplate);

    // In load order: the built-in templates first, then the user's.
    QList<OrvelReportPageTemplate*> getCoverTemplates() const { return m_coverTemplates; }
    QList<OrvelReportPageTemplate*> getContentTemplates() const { return m_contentTemplates; }
    // Null for an unknown id.
    OrvelReportPageTemplate* getPageTemplate(const QString& id) const;
    // The default of that kind, else the first of that kind, else null.
    OrvelReportPageTemplate* getDefaultCoverTemplate() const;
    OrvelReportPageTemplate* getDefaultContentTemplate() const;
    // The last-used template, else the default content template, else the first content template.
    OrvelReportPageTemplate* getLastUsedTemplate() const;

    // Makes a known cover or content template the default of its kind and stores the id in the
    // configuration file; nothing for an empty or unknown id.
    void setDefaultTemplate(const QString& id);
    // Records a known id as last used, also in the configuration file.
    void setLastUsedTemplate(const QString& id);
    // Drops the template from the lists and the map and deletes it. A user template's two files go
    // too (only files inside the user folder are ever deleted); a built-in template's files stay. A
    // default of either kind with that id is cleared, also in the configuration file; the last-used
    // id stays (its lookup falls back).
    void deletePageTemplate(const QString& id);
    // Writes the template as "<id>.ovt" (and "<id>.png") in the user folder; false for null, an id
    // that is not a canonical template id, no user folder, or a failed write.
    bool saveUserTemplate(OrvelReportPageTemplate* pageTemplate);

    // The export file's bytes of the template with the id (exportData); empty when there is none.
    // The window writes them in the room of users' files.
    QByteArray exportFileBytes(const QString& id) const;
    // Reads an export file and, when no template has its id yet, adds it as a user template and saves
    // it. 0 also when the id existed (nothing is added or written); -1 an empty path; -2 the file
    // cannot be read; -3 the first 8 bytes are not the magic; -4 the file is larger than
    // kMaxExportFileSize, is cut short, is not a page template or its id is not a canonical template
    // id (nothing is written); kImportNotStored when it could not be saved (then it is not added).
    int importPageTemplate(const QString& path);
    // The same for an export file's bytes, read already (off the GUI thread, in the room of users'
    // files): the codes of importPageTemplate but -1 and -2.
    int importPageTemplateData(const QByteArray& bytes);

    // The export file's bytes: the magic, then (QDataStream, Qt 5.15) the template data as a byte
    // array and the thumbnail in QPixmap's encoding (int32 0, or 1 followed by a PNG file).
    static QByteArray exportData(const QByteArray& templateData, const QImage& thumbnail);
    // Reads the bytes of an export file: 0 and the template in *result; -3 or -4 as the import gives
    // them (a thumbnail that is not a PNG or JPEG within the decoder's limits reads as none).
    static int readExportData(const QByteArray& bytes, std::unique_ptr<OrvelReportPageTemplate>* result);

private:
    ReportPageTemplateManager();
    ~ReportPageTemplateManager();
    ReportPageTemplateManager(const ReportPageTemplateManager&) = delete;
    ReportPageTemplateManager& operator=(const ReportPageTemplateManager&) = delete;

    // The template of the id when it is of that type; null otherwise.
    OrvelReportPageTemplate* templateOfType(const QString& id, int type) const;
    // Loads every ".ovt" of folder in file-name order; returns those read, and in fileCount how many
    // files there were.
    static QList<OrvelReportPageTemplate*> loadFolder(const QString& folder, int* fileCount = nullptr);
    // Deletes a user template's files when they lie in the user folder.
    static void removeUserFiles(const OrvelReportPageTemplate& pageTemplate);

    QList<OrvelReportPageTemplate*> m_owned;
    QMap<QString, OrvelReportPageTemplate*> m_templates;
    QList<OrvelReportPageTemplate*> m_coverTemplates;
    QList<OrvelReportPageTemplate*> m_contentTemplates;
    QString m_lastUsedId;
    QString m_defaultContentId;
    QString m_defaultCoverId;
    // Set by loadPageTemplates when no built-in template was read.
    QString m_builtInProblemKey;
    QString m_builtInFolder;
};
