#pragma once

#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/ReportRecords.h"
#include "ReportTestSupport.h"

#include <QRectF>
#include <QSignalSpy>
#include <QString>
#include <QStringList>

#include <memory>

class QComboBox;
class ReportElementBase;
class ReportElementBaseWidget;
class ReportElementImage;
class ReportPage;
class ReportPageWidget;

namespace attributepanels {

// The entries of a drop-down list.
QStringList entriesOf(const QComboBox& box);

// One report page on a canvas for the attribute panels, with two more pictures beside the report
// fixtures:
//   m_fiveObjects  "IRI_20240102_080000.jpg": objects P1 (point), L1 (line), R1 (rectangle),
//                  L2 (line), G1 (polygon) in that id order;
//   m_oneObject    "IRI_20240102_090000.jpg": only R9 (rectangle).
// Every change an element widget reports on the canvas counts as a write.
class AttributePanelTest : public reporttest::ReportPictureTest {
protected:
    AttributePanelTest();
    ~AttributePanelTest() override;

    // An element of the type at a rectangle in points, with its widget made.
    ReportElementBase* addElement(int type, const QRectF& points = QRectF(60, 420, 220, 120));
    // An infrared element showing the picture at path, in its own place (one of four).
    ReportElementImage* addPicture(const QString& path);
    // Takes the element off the page, its widget away, and deletes it.
    void removeElement(ReportElementBase* element);
    // Every element widget made anew (earlier ones are cut loose).
    void reload();
    ReportElementBaseWidget* widgetOf(const ReportElementBase* element) const;
    template <typename Widget> Widget* widgetAs(const ReportElementBase* element) const
    {
        return qobject_cast<Widget*>(widgetOf(element));
    }
    int writes() const { return m_writes->count(); }
    void forgetWrites() { m_writes->clear(); }

    std::unique_ptr<OrvelReportDocument> m_document;
    ReportPage* m_page = nullptr;
    std::unique_ptr<ReportPageWidget> m_canvas;
    std::unique_ptr<QSignalSpy> m_writes;
    QString m_fiveObjects;
    QString m_oneObject;
    int m_pictures = 0;
};

} // namespace attributepanels
