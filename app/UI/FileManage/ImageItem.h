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
// button. The pointer is sampled every 100 ms. GUI thread only.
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

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    std::unique_ptr<Ui::ImageItem> ui;
    QString m_imageId;
    InfraredImage* m_picture = nullptr;
    int m_hoverTimer = 0;
};
