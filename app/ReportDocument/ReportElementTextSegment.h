#pragma once

#include "ReportDocument/ReportElementBase.h"

#include <QJsonValue>

#include <memory>

// A text with its own font set-up and alignment but no id, geometry or page: the document's page
// header and footer, and the titles of tables and pictures. Its holder owns it. Its JSON form is a
// bare object nested in the holder's.
class ReportElementTextSegment : public ReportElementBase {
public:
    ReportElementTextSegment();
    ~ReportElementTextSegment() override;

    QString getText() const { return m_text; }
    void setText(const QString& text) { m_text = text; }

    // "alignment" and "font_setup" when set, "text" when not empty (and the flag not 0).
    QJsonObject serialize(int flag) const override;
    // Reads those three keys; a missing one resets its value.
    void deserialize(const QJsonObject& json) override;

    // How holders read an optional nested segment: a present value is read into *segment (created
    // when absent); an absent one deletes it.
    static void readOptional(const QJsonValue& value, std::unique_ptr<ReportElementTextSegment>* segment);

private:
    QString m_text;
};
