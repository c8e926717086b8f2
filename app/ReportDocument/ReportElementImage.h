#pragma once

#include "ReportDocument/ReportElementBase.h"
#include "ReportDocument/ReportPictureDrawer.h"

#include <QImage>

#include <memory>
#include <optional>

class InfraredImage;
class ReportElementTextSegment;

// The picture element of a page, one class for six types: a picture file (Image), an infrared
// picture with its analysis objects (IrImage, the key element others follow), the visible picture
// of the key's file (VlImage), the histogram of one object (Histogram), the profile along one line
// (Diagram) and the document's logo (Logo). IrImage pictures and figures are snapshots taken when
// the element is bound; followers refresh from the key's picture. Pictures and charts are drawn
// through the registered ReportPictureDrawer, synchronously. GUI thread only (the drawer's).
class ReportElementImage : public ReportElementBase {
public:
    ReportElementImage();
    ~ReportElementImage() override;

    // An image code other than the current one: an IrImage first has its followers cleared
    // (through the page), then the element is emptied (path, id, pictures, key element,
    // figures, title text) and takes the new type.
    void setImageType(int type);
    // IrImage only: binds the element to the registered picture of that id (nothing is opened to
    // find it); an unknown id empties the element. The title becomes the file name.
    void setImageId(const QString& imageId);
    QString getImageId() const { return m_imageId; }
    // IrImage: binds the element to the registered picture of path (read through ReportPictureScope,
    // in the room when the program registered its reader). Image and VlImage: nothing (their
    // pictures come as bytes: setPictureFile). The other types: the picture and the title emptied.
    void setImagePath(const QString& path);
    // Image and VlImage: the picture decoded from the file's bytes the room read (through the
    // bounded decoder, at most its size limit; a null picture when they do not decode), titled with
    // path's file name; nothing for the other types.
    void setPictureFile(const QString& path, const QByteArray& bytes);
    QString getImagePath() const { return m_imagePath; }
    // Sets the picture (a picture dropped on the element) and forgets the rendered one.
    void setImage(const QImage& image);
    // The picture; a Logo element shows its document's logo (null without page or document).
    QImage getImage() const;
    ReportIrImageInfo getIrImageInfo() const { return m_irImageInfo; }
    // The figures of a picture taken elsewhere (a report built without opening the picture again).
    void setIrImageInfo(const ReportIrImageInfo& info);
    // The title's text; empty without a title segment.
    QString getImageTitle() const;
    // Creates the title segment when there is none.
    void setImageTitle(const QString& title);
    ReportElementTextSegment* getTitleSegment() const { return m_title.get(); }

    // The picture the exporter drew for this element, with the key it chose to tell whether it is
    // still current. Both are forgotten whenever the element's picture or geometry changes; neither
    // is stored.
    QImage getRenderedImage() const { return m_renderedImage; }
    QString getRenderedImageKey() const { return m_renderedImageKey; }
    void setRenderedImage(const QImage& image, const QString& key = QString());

    // A Histogram whose chart was measured is drawn again for a new size.
    void setGeometry(const QRectF& geometry) override;
    // Histogram: what its chart shows, kept from the last measurement so that a new size draws it
    // again without measuring; none before one or after its contents were cleared.
    std::optional<ReportChartDrawing> getHistogramDrawing() const { return m_histogram; }
    // The base keys; in the document form also "image_path", "ir_image_info", "image",
    // "image_title" where there is something to write.
    QJsonObject serialize(int flag) const override;
    void deserialize(const QJsonObject& json) override;
    // VlImage, Histogram and Diagram: the picture and title from the key element's picture.
    void updateRelatedContents() override;
    // VlImage, Histogram and Diagram: null picture, empty title.
    void clearRelatedContents() override;

private:
    void forgetRendered();
    // Empties id, path, picture, figures and title text (creating the title).
    void emptyBinding();
    // Renders the open picture, takes its figures, refreshes the followers.
    void bindOpenPicture(InfraredImage& picture);
    // The object a Histogram or Diagram shows, chosen among eligible ones; -1 when none.
    qint64 chooseChartObject(InfraredImage& picture);
    // The followers of the same key and type before this element on its page.
    int positionAmongFollowers() const;

    QString m_imageId;
    QString m_imagePath;
    QImage m_image;
    QImage m_renderedImage;
    QString m_renderedImageKey;
    ReportIrImageInfo m_irImageInfo;
    std::optional<ReportChartDrawing> m_histogram;
    std::unique_ptr<ReportElementTextSegment> m_title;
};

// The analysis-object types a Histogram (rectangle, ellipse, line, polygon) or a Diagram (line)
// can show.
bool isHistogramObjectType(int type);
bool isDiagramObjectType(int type);
