/*
 * Fills and places the box that lists the values of the pictures under the mouse. The constructor
 * builds one time label and a fixed pool of value labels once; showValues then reuses them, asking
 * trendchart which points to list, how tall the box is and where it goes. It has to hide the old
 * labels, fill the new ones and set the height before it computes the position.
 */
#include "UI/ImageAlgorithm/TrendValuePanel.h"

#include "Common/TranslateKey.h"
#include "UI/ImageAlgorithm/TempChartValueLabel.h"
#include "UI/ImageAlgorithm/TrendChart.h"

#include <QDateTime>
#include <QLabel>
#include <QVBoxLayout>

TrendValuePanel::TrendValuePanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("myValueWidget"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#myValueWidget{background-color:rgba(0,0,0,0.5);}"));
    // The panel only shows values; the mouse stays with the chart under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 0, 0, 10);
    layout->setSpacing(10);
    layout->addStretch();
    m_timeLabel = new QLabel(this);
    m_timeLabel->setStyleSheet(QStringLiteral("QLabel{color: rgb(255, 255, 255);background-color:rgba(0,0,0,0);}"));
    layout->addWidget(m_timeLabel);
    for (int i = 0; i < labelCount; ++i) {
        auto* label = new TempChartValueLabel(this);
        label->setLabelVisible(false);
        layout->addWidget(label);
        m_labels.append(label);
    }
    setFixedWidth(panelWidth);
    hide();
}

void TrendValuePanel::showValues(const QList<TrendPoint> (&lines)[3], const QList<int>& lineTypes, int sortType,
                                 int dataIndex, const QPoint& mouse, int chartHeight, int tempUnit, int precisionUnit)
{
    if (lines[0].isEmpty() && lines[1].isEmpty() && lines[2].isEmpty())
        return;
    // The labels are reused between calls, so without this a call listing 2 pictures after one
    // listing 5 would leave 3 old ones visible.
    for (TempChartValueLabel* label : qAsConst(m_labels))
        label->setLabelVisible(false);
    QList<int> indexes = trendchart::watchedIndexes(lines[0], dataIndex, sortType);
    if (indexes.isEmpty())
        return;
    // Caps the list at the size of the label pool, so m_labels.at(i) below stays in range: of 30
    // indexes the first 25 are shown.
    indexes = indexes.mid(0, labelCount);
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(lines[0].at(dataIndex).captureTime);
    m_timeLabel->setText(QStringLiteral("%1:%2").arg(translateKey("PUBLIC_MODULE_Time"),
                                                     time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
    for (int i = 0; i < indexes.size(); ++i) {
        TempChartValueLabel* label = m_labels.at(i);
        label->setLabelVisible(true);
        for (int lineType : lineTypes) {
            const QList<TrendPoint>& line = lines[lineType];
            // A checked line can be shorter than the index asks for; its value is then not set.
            if (indexes.at(i) < line.size())
                label->setTempValue(lineType,
                                    trendchart::valueText(line.at(indexes.at(i)).point.y(), tempUnit, precisionUnit));
        }
    }
    // Comes before move(), because the position is computed from height().
    setFixedHeight(trendchart::valuePanelHeight(lineTypes.size(), indexes.size()));
    const QSize parentSize = parentWidget() != nullptr ? parentWidget()->size() : QSize();
    move(trendchart::valuePanelPosition(mouse, QSize(panelWidth, height()), parentSize, chartHeight));
    show();
    raise();
}

QString TrendValuePanel::timeText() const
{
    return m_timeLabel->text();
}
