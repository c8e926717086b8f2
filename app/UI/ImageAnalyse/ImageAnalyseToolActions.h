#pragma once

class ImageAnalyseColouring;
class ImageAnalyseObjects;
class ImageAnalysePrompts;
class ImageAnalyseSession;
class ImageAnalyseWorkers;
class PictureSurface;

// What an image analysis widget does when the page's drawing tool bar reports a tool, before the
// infrared canvas gets it: the object limit for the drawing tools, deleting all objects, turning
// and mirroring the picture, marking it important and mapping the palette to the selected object.
// Also the hand-offs of the picture to the smart analysis and to the report editor. Nothing happens
// without an open picture. GUI thread only.
class ImageAnalyseToolActions {
public:
    // Tool ids of the tool bar.
    enum Tool {
        ToolSelect = 1,
        ToolPoint = 2,
        ToolThreePhase = 9,
        ToolDeleteSelected = 10,
        ToolDeleteAll = 11,
        ToolRotateCounterClockwise = 12,
        ToolRotateClockwise = 13,
        ToolMirrorLeftRight = 14,
        ToolMirrorTopBottom = 15,
        ToolRotateHalf = 16,
        ToolResetSize = 17,
        ToolCollection = 18,
        ToolMapToObject = 19,
    };

    ImageAnalyseToolActions(PictureSurface& surface, ImageAnalyseSession& session, ImageAnalysePrompts& prompts,
                            ImageAnalyseWorkers& workers, ImageAnalyseObjects& objects,
                            ImageAnalyseColouring& colouring);

    void toolChanged(int tool);
    void removeAllAnalysers();
    // Turns or mirrors the picture (InfraredImage::transformImage's modes) and shows it again.
    void transform(int mode);
    void refreshAfterTransform();
    void toggleImportantLevel();
    void mapToSelectedAnalyser();
    void smartAnalyse();
    void exportReport();

    // The transform mode of a tool id (12..16); 0 for any other id.
    static int transformModeOf(int tool);

private:
    PictureSurface& m_surface;
    ImageAnalyseSession& m_session;
    ImageAnalysePrompts& m_prompts;
    ImageAnalyseWorkers& m_workers;
    ImageAnalyseObjects& m_objects;
    ImageAnalyseColouring& m_colouring;
};
