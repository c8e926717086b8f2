#pragma once

#include "Common/ImageRecords.h"

#include <QImage>
#include <QList>
#include <QString>

class GraphicsView;
class ImageAnalyseColouring;
class ImageAnalyseMouseReadout;
class ImageAnalyseObjects;
class ImageAnalysePrompts;
class ImageAnalyseSaving;
class ImageAnalyseSession;
class ImageAnalyseWorkers;
class ImageAnalyseDisplay;
class PictureSurface;
namespace imageanalyseopening {
class WaitCursor;
}
class InfraredImage;

// Opening a picture in an image analysis widget and swapping the infrared and visible-light
// pictures. openImage empties the widget, reads the picture through ImageManagement, shows it with
// its objects and sends the page every panel signal in a fixed order: the file name, the mapping
// slider's range and value, the palette previews and colour, the isotherm slider and averages, the
// attribute panel, the importance mark, the tools that apply and the position flag. It runs on the
// GUI thread under a wait cursor.
class ImageAnalyseOpening {
public:
    // How the attribute panel gets the file: as an ordinary image the panel decodes itself, or (a
    // file no image reader takes, or one too large or broken to read) with the rendered picture.
    ImageAnalyseOpening(PictureSurface& surface, ImageAnalyseDisplay& display, ImageAnalyseSession& session,
                        ImageAnalysePrompts& prompts, ImageAnalyseWorkers& workers, ImageAnalyseSaving& saving,
                        ImageAnalyseColouring& colouring, ImageAnalyseMouseReadout& mouseReadout,
                        ImageAnalyseObjects& objects);

    // What an open does with a file that is not there (or no regular file): the room's read finds
    // it, so the window never asks the disk itself.
    enum class MissingFile {
        // The page closes the picture it showed and says the file cannot be found.
        ClosesThePicture,
        // The page stays as it was; the user is told, and the open answers false.
        LeavesThePage,
    };

    bool openImage(const QString& path, MissingFile whenMissing = MissingFile::ClosesThePicture);
    bool openImageById(const QString& uid);
    void openImageByPath(const QString& path);
    void enterPage();
    // Lets the user choose a file the picture kinds open and opens it, unless it belongs to the
    // widget's batch.
    void loadImage();
    void swapThumbnail();

    // The attribute panel's thumbnail of the open picture: the file's front picture as the room
    // read it (the picture's snapshot), or the infrared rendering when the picture has none or no
    // image reader takes the front picture. No disk is asked.
    static QImage frontThumbnail(const InfraredImage& picture);
    // A visible picture at least one pixel wide, a grid or radiometric JPEG kind and a fusion type
    // other than 2 and 9.
    static bool canFuse(const InfraredImage& picture, const QImage& visiblePicture);

private:
    // Steps after the file was read: display, panels, signals.
    void showOpenedPicture(const QString& path);
    // A path that is gone or a file the reader refused: no picture, the page told that nothing is
    // open (sglCloseImage), then the warning.
    void showRefusal(imageanalyseopening::WaitCursor& waitCursor, const char* messageKey);

    // The view the page binds: its signals, and the parent of dialogs.
    PictureSurface& m_surface;
    // The same view's own display and held picture.
    ImageAnalyseDisplay& m_display;
    ImageAnalyseSession& m_session;
    ImageAnalysePrompts& m_prompts;
    ImageAnalyseWorkers& m_workers;
    ImageAnalyseSaving& m_saving;
    ImageAnalyseColouring& m_colouring;
    ImageAnalyseMouseReadout& m_mouseReadout;
    ImageAnalyseObjects& m_objects;
};
