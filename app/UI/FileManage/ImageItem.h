#pragma once

#include <QFrame>
#include <QString>

#include <memory>

class InfraredImage;

namespace Ui {
class ImageItem;
}

// One picture slot of the quick-report wizard: the picture's JPEG view at 66 px height and, while
// the pointer is over a slot that shows a picture, a frame in the edition's colour and a delete
// button. The slot follows the pointer entering and leaving its picture frame, and restyles only
// when its look changes: an idle wizard does no work. GUI thread only.
class ImageItem : public QFrame {
    Q_OBJECT

public:
    explicit ImageItem(QWidget* parent = nullptr);
    ~ImageItem() override;

    // Shows the registered picture of that id (an unknown id shows nothing but keeps the id).
    void setImage(const QString& imageId);
    void clearImage();
    QString imageId() const { return m_imageId; }

signals:
    void sigDeleteButtonClicked(QString id);

public slots:
    void onDeleteButtonClicked();

    // Whether the slot shows its hover frame and delete button.
    bool isHighlighted() const { return m_isHighlighted; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the look the pointer and the picture call for, when it differs from the one shown.
    void updateLook();
    void applyLook(bool highlighted);

    std::unique_ptr<Ui::ImageItem> ui;
    QString m_imageId;
    InfraredImage* m_picture = nullptr;
    bool m_isPointerOver = false;
    bool m_isHighlighted = false;
};
