#pragma once

#include "Common/TranslateKey.h"
#include "ReportTestSupport.h"

#include <QString>
#include <QStringList>

#include <memory>

class ReportDocumentWidget;
class ReportDocumentsWidget;

namespace reportedittest {

// The editor's surroundings: the settings tables it reads (reports, shortcuts, recent reports), the
// fixture pictures, and two page templates of the test's own: a content page with two infrared
// slots (the default content template) and a cover page.
class ReportEditTest : public reporttest::ReportPictureTest {
protected:
    ReportEditTest();
    ~ReportEditTest() override;

    // count new copies of the object picture, named IRI_<n>.jpg; their paths, or their registry ids.
    QStringList picturePaths(int count);
    QStringList pictureIds(int count);
    QString folderPath(const QString& name) const;

    // A documents widget, shown, once its first empty report is there.
    std::unique_ptr<ReportDocumentsWidget> makeDocuments();
    // The text of tab index of widget.
    static QString tabText(ReportDocumentsWidget& documents, int index);
    static QString tabToolTip(ReportDocumentsWidget& documents, int index);
    static int reportCount(ReportDocumentsWidget& documents);
    // The numbered new-report title.
    static QString newReportTitle(int number);

    QString m_contentTemplate;
    QString m_coverTemplate;
    int m_copies = 0;
};

// Lets the event loop run until deferred deletes and zero-time timers are done.
void settle();

} // namespace reportedittest
