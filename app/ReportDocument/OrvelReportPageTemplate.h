#pragma once

#include "ReportDocument/ReportRecords.h"

#include <QByteArray>
#include <QImage>
#include <QJsonObject>
#include <QPixmap>
#include <QString>

class ReportPage;

// A new template id: the text of a new random QUuid without braces (36 characters).
QString createTemplateId();
// Whether id is a template id as createTemplateId makes them: 36 characters that QUuid reads as a
// UUID other than the nil one, no braces. Only such ids name files, so an id from an imported file
// cannot point a file name anywhere else.
bool isCanonicalTemplateId(const QString& id);

// One page template: a saved report page that new pages are copied from (a cover template gives a
// report its front cover, a content template the content pages and their picture slots). It holds
// the page in template form as indented JSON text and a thumbnail, and reads and writes its two
// files: "<name>.ovt" (indented JSON) and "<name>.png" beside it. Plain class, GUI thread only.
class OrvelReportPageTemplate {
public:
    OrvelReportPageTemplate();
    OrvelReportPageTemplate(const OrvelReportPageTemplate&) = delete;
    OrvelReportPageTemplate& operator=(const OrvelReportPageTemplate&) = delete;

    // The template of path's ".ovt" file (path itself when it ends in ".ovt" in any letter case, else
    // path + ".ovt") with the ".png" thumbnail beside it; null when the file cannot be read or is not
    // a page template. A missing or undecodable thumbnail leaves a null one. The caller owns it.
    static OrvelReportPageTemplate* loadPageTemplate(const QString& path);
    // The template an ".ovt" text describes, with that thumbnail and no file names; null when the
    // text is not a page template. The caller owns it.
    static OrvelReportPageTemplate* createFromExportData(const QByteArray& data, const QImage& thumbnail);
    // The ".ovt" file name path stands for, and its thumbnail's file name.
    static QString templateFilePath(const QString& path);
    static QString thumbnailFilePath(const QString& path);

    // Writes the ".ovt" file and, when there is a thumbnail, the ".png" beside it, each replaced whole;
    // remembers the names written. False when a file cannot be written (a file not written stays as
    // it was).
    bool savePageTemplate(const QString& path);
    // The ".ovt" text: the contents with the template's type, id, name and the format and program
    // versions, as indented JSON.
    QByteArray getTemplateData() const;

    QString getTemplateId() const { return m_templateId; }
    void setTemplateId(const QString& id) { m_templateId = id; }
    QString getTemplateName() const { return m_templateName; }
    void setTemplateName(const QString& name) { m_templateName = name; }
    // ReportPageType: 0 content, 1 cover; other values are kept but listed nowhere.
    int getTemplateType() const { return m_templateType; }
    void setTemplateType(int type) { m_templateType = type; }
    // The thumbnail as the template lists show it (needs the GUI application), and as a picture.
    QPixmap getThumbnail() const { return QPixmap::fromImage(m_thumbnail); }
    void setThumbnail(const QPixmap& thumbnail) { m_thumbnail = thumbnail.toImage(); }
    QImage getThumbnailImage() const { return m_thumbnail; }
    void setThumbnailImage(const QImage& thumbnail) { m_thumbnail = thumbnail; }
    // The page's JSON object in template form, as JSON text.
    QByteArray getTemplateContents() const { return m_contents; }
    void setTemplateContents(const QByteArray& contents) { m_contents = contents; }
    // False only for the built-in templates shipped with the program, which are never deleted.
    bool isUserTemplate() const { return m_userTemplate; }
    void setUserTemplate(bool user) { m_userTemplate = user; }
    QString getTemplateFilePath() const { return m_templateFilePath; }
    QString getThumbnailFilePath() const { return m_thumbnailFilePath; }

    // What a document takes over from the template: the texts of "page_header" and "page_footer"
    // (empty when absent), the logo of "logo_image" (null when absent or not decodable) and the
    // set-up of "page_setup" (the defaults when absent).
    QString getPageHeaderText() const;
    QString getPageFooterText() const;
    QImage getLogoImage() const;
    ReportPageSetup getPageSetup() const;

    // A new page read from the contents, whose type is then the template's whatever the contents
    // said. The caller owns it.
    ReportPage* createReportPage() const;

    // The built-in templates write translation keys where a text is to follow the language: every
    // text of a text element, table title or plain table cell that is a key of the catalogue becomes
    // the key's text in the installed language. Other texts are left as they are.
    void translateTextKeys();

private:
    // The contents as an object; empty when they are not one.
    QJsonObject contentsObject() const;
    // Reads an ".ovt" object into a new template; null when it is not one.
    static OrvelReportPageTemplate* fromTemplateObject(const QJsonObject& json);

    bool m_userTemplate = true;
    int m_templateType = ReportPageType::ContentPage;
    QString m_templateId;
    QString m_templateName;
    QByteArray m_contents;
    QImage m_thumbnail;
    QString m_templateFilePath;
    QString m_thumbnailFilePath;
};
