#pragma once

#include <QCheckBox>

// The check box of one analysis object in the compare list of an object comparison table. Its
// object id is the object's position in the related picture's object list.
class MyObjectCheckBox : public QCheckBox {
    Q_OBJECT

public:
    MyObjectCheckBox(const QString& text, QWidget* parent = nullptr);

    qlonglong objectId() const { return m_objectId; }
    void setObjectId(qlonglong objectId) { m_objectId = objectId; }

signals:
    void sigObjectChecked(qlonglong object_id, bool checked);

public slots:
    void onChecked(bool checked);

private:
    qlonglong m_objectId = -1;
};
