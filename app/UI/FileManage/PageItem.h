#pragma once

#include <QFrame>
#include <QString>

#include <memory>

class OrvelReportPageTemplate;

namespace Ui {
class PageItem;
}

// One page template in a row of the quick-report wizard: its preview, its name and one radio
// button. Kind 0 is a cover page (its button toggles and reports an empty id when unchecked), kind
// 1 a content page (its button always reports its id). A press on the preview clicks the button.
class PageItem : public QFrame {
    Q_OBJECT

public:
    explicit PageItem(QWidget* parent = nullptr);
    ~PageItem() override;

    void setPageTemplate(const QString& templateId, int pageKind);
    void setCoverPageChecked(bool checked);
    void setContentPageChecked(bool checked);
    QString templateId() const { return m_templateId; }
    int pageKind() const { return m_pageKind; }
    bool isChecked() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void sigCoverPageRadioClicked(QString id);
    void sigContentPageRadioClicked(QString id);

public slots:
    void onCoverPageRadioClicked();
    void onContentPageRadioClicked();

private:
    std::unique_ptr<Ui::PageItem> ui;
    QString m_templateId;
    int m_pageKind = 1;
    OrvelReportPageTemplate* m_template = nullptr;
};
