#pragma once

#include <QPointer>
#include <QString>

class ImageAnalyseColouring;
class ImageAnalysePrompts;
class ImageAnalyseSession;
class ImageFusion;
class PictureSurface;
class ThreeDimenDialog;

// The widget's hand-off of its open picture to the 3D temperature view and to the fusion wizard.
// The 3D dialog is made for each run and discarded whenever its modal run ends (close button,
// Escape), so the next run always shows the picture of that moment. The fusion dialog is made once
// and kept, hidden between runs, until the widget goes; the main window parents it for placement
// only. GUI thread only.
class ImageAnalyseViewDialogs {
public:
    ImageAnalyseViewDialogs(PictureSurface& surface, ImageAnalyseSession& session, ImageAnalysePrompts& prompts,
                            ImageAnalyseColouring& colouring);
    ~ImageAnalyseViewDialogs();
    ImageAnalyseViewDialogs(const ImageAnalyseViewDialogs&) = delete;
    ImageAnalyseViewDialogs& operator=(const ImageAnalyseViewDialogs&) = delete;

    // Builds a 3D dialog for the open picture and runs it; nothing without an open picture.
    void openThreeDimen();
    // true: runs the current 3D dialog modally over the main window, then discards it; false:
    // closes and discards it. Harmless without one.
    void showThreeDimenDialog(bool show);
    // Closes and discards the 3D dialog; harmless twice.
    void hideThreeDimen();
    void setThreeDimenFolder(const QString& folder) { m_threeDimenFolder = folder; }

    // Hands the open picture to the fusion dialog and runs it; a picture without a visible picture,
    // or one already fused (fusion types 2 and 9), is refused with a warning.
    void openFusion();
    // true: runs the fusion dialog modally over the main window until it hides; false: hides it.
    void showFusionDialog(bool show);
    void hideFusion();
    ImageFusion* fusionDialog() const;

    ThreeDimenDialog* threeDimenDialog() const;
    QString threeDimenFolder() const { return m_threeDimenFolder; }

private:
    // Where a dialog of the given size stands centred: over the main window by sizes alone, else
    // over the widget's own window.
    QPoint centredPosition(const QSize& dialogSize) const;
    void discardThreeDimen();

    // The view the page binds: its signals, the parent of dialogs and the receiver of theirs.
    PictureSurface& m_surface;
    ImageAnalyseSession& m_session;
    ImageAnalysePrompts& m_prompts;
    ImageAnalyseColouring& m_colouring;
    QPointer<ThreeDimenDialog> m_threeDimen;
    QPointer<ImageFusion> m_fusion;
    // The folder of the last PNG saved from a 3D view; empty until one is.
    QString m_threeDimenFolder;
};
