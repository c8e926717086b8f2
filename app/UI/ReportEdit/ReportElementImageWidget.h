#pragma once

#include "Common/UserFiles/ReadThrough.h"
#include "UI/ReportEdit/ReportElementBaseWidget.h"

#include <memory>

class InfraredImage;
class ReportElementImage;

namespace Ui {
class ReportElementImageWidget;
}

// A picture element on the page canvas (picture, infrared picture, visible-light picture,
// histogram, chart, logo): the picture in its frame, or the placeholder picture of its type while it
// has none. Picture, infrared and visible-light elements take pictures dragged from this program's
// picture lists.
class ReportElementImageWidget : public ReportElementBaseWidget {
    Q_OBJECT

public:
    ReportElementImageWidget(ReportElementImage* element, QWidget* parent);
    ~ReportElementImageWidget() override;

    ReportElementImage* getElement() const;
    virtual void setElement(ReportElementImage* element);
    QString getImagePath() const;
    // Infrared picture elements only: ties the element to an open picture.
    void setImageId(QString id);
    void setImageType(int type);
    // Reads the picture's file again (after it was changed elsewhere).
    void reloadImage();
    // Before a print: an element without picture shows an empty box instead of its placeholder.
    void setPlaceholderHidden(bool hidden);
    // Which page of the stack shows: 0 placeholder or plain picture, 1 infrared frame, 2 plain frame.
    int shownPage() const;

    // Whether elements of the type take dropped pictures (picture, infrared, visible-light).
    static bool takesDroppedPictures(int type);
    // What a drop of a picture file from this program does, by element type: the file is read in
    // the room of users' files (a busy box with Cancel when it lasts; a disk that does not answer is
    // told), then parsed from what was read. Ends with sigElementSelected.
    void acceptDroppedPath(const QString& path);

    // The placeholder picture resource of an element type in the running edition; empty for none.
    static QString placeholderResource(int type);

signals:
    void sigLoadIrImage(ReportElementImageWidget* pThis, QString path);
    void sigLoadIrImageError(ReportElementImageWidget* pThis, QString path);
    void sigIrImageDoubleClicked(ReportElementImageWidget* pThis);

public slots:
    void setWidgetGeometry(QRect rect) override;
    void updateWidget() override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void dropInfraredPicture(const QString& path);
    void dropVisiblePicture(const QString& path);
    void dropPlainPicture(const QString& path);
    // The registered picture of path with its file's bytes in memory: open or holding what was read
    // already, else read in the room now and registered with the snapshot (the registry asks the
    // disk nothing). Null when it was not read, *result saying why (a stall is told here).
    InfraredImage* pictureReadInRoom(const QString& path, ReadThroughResult* result);
    // Stores a picture file as the element's picture and reports the change.
    void takePath(ReportElementImage* element, const QString& path);
    // The same with the file's bytes read already.
    void takePicture(ReportElementImage* element, const QString& path, const QByteArray& bytes);

    std::unique_ptr<Ui::ReportElementImageWidget> ui;
};
