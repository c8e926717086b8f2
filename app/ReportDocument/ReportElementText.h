#pragma once

#include "ReportDocument/ReportElementBase.h"

// A block of text on a page: Text, SmartAnalyze, Title, or TextSegment when the factory made it. A
// SmartAnalyze text is not typed: it shows the fault-analysis result stored with the picture of its
// key element.
class ReportElementText : public ReportElementBase {
public:
    ReportElementText();
    ~ReportElementText() override;

    QString getText() const { return m_text; }
    void setText(const QString& text) { m_text = text; }
    // A text-family code (10, 11, 12, 44) becomes the type and gives true; any other changes nothing.
    bool setTextType(int type);

    // The base keys and "text", also when empty.
    QJsonObject serialize(int flag) const override;
    void deserialize(const QJsonObject& json) override;
    // SmartAnalyze only: the text becomes the key picture's fault-analysis result, or empty when
    // there is no IrImage key or its picture cannot be read.
    void updateRelatedContents() override;
    // SmartAnalyze only: empties the text.
    void clearRelatedContents() override;

private:
    QString m_text;
};
