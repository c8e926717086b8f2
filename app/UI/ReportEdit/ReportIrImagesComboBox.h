#pragma once

#include <QComboBox>
#include <QPointer>
#include <QString>

class ReportPage;

// The infrared picture elements of one report page, to tie a table, text, visible picture or chart
// to one of them. Entries: "<IR type>_<n>" (n the position among the page's infrared elements) or
// the element's file name when it has one; user data the element id. It fills itself with its own
// index signal off, so only a user's choice emits sigElementSelected. The page is not owned: whoever
// deletes it first clears or refills the box. A name wider than the box is shown elided in its
// middle (the date and the suffix stay readable); the tool tip holds it whole. GUI thread only.
class ReportIrImagesComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit ReportIrImagesComboBox(QWidget* parent = nullptr);

    // Lists page's infrared elements and selects elementId (none selected when it is not there).
    void setCurrentReportPage(ReportPage* page, const QString& elementId);
    ReportPage* currentReportPage() const { return m_page; }
    // The current entry as the box shows it at its present width.
    QString shownText() const;

signals:
    void sigElementSelected(const QString& elementId);

public slots:
    // Forgets the page and removes every entry; the index signal keeps its state.
    void clear();
    void onComboBoxIndexChanged(int index);
    void onLanguageChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fill(int currentIndex, const QString& elementId);

    ReportPage* m_page = nullptr;
};
