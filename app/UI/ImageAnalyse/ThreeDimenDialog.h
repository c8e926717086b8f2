#pragma once

#include "UI/ImageAnalyse/PictureFileWrite.h"

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class CustomWarningBox;
class QIODevice;

namespace QtDataVisualization {
class Q3DSurface;
class QSurface3DSeries;
class QValue3DAxis;
} // namespace QtDataVisualization

namespace Ui {
class ThreeDimenDialog;
}

// The temperature matrix of a picture as a 3D surface, one vertex per pixel, its height the
// temperature in the display unit and its colour the picture's palette over the temperature axis.
// The user turns (right button) and zooms (wheel) the view with the graph's own input handling,
// resets the camera and saves the view as a PNG.
//
// The caller makes the dialog, calls createSurface (false: no 3D view can be made here), then
// setPalette, setTemperatureData and setSaveDirectory, then showSurface, and runs it modally. The
// matrix and the palette are read only during showSurface. The close button emits sglDoHide3D; a
// saved PNG reports its folder with sglFileSavePath. The texts are set once, at construction.
// GUI thread only.
class ThreeDimenDialog : public QDialog {
    Q_OBJECT

public:
    // Makes the graph; a null graph, or one without an OpenGL context, fails createSurface.
    using SurfaceCreator = std::function<QtDataVisualization::Q3DSurface*()>;
    // Encodes the picture into the open device; false when it could not.
    using ImageEncoder = std::function<bool(const QImage& picture, QIODevice& device)>;

    explicit ThreeDimenDialog(QWidget* parent = nullptr);
    ~ThreeDimenDialog() override;

    // Makes the graph and its window container; true when both exist (also when made before).
    bool createSurface();
    // 256 entries of blue, green, red and an ignored byte, or null (a gradient without stops).
    void setPalette(const uchar* palette);
    // width x height degrees Celsius, row by row, and the whole picture's maximum and minimum (a
    // range without numbers is taken from the matrix).
    void setTemperatureData(const float* matrix, int width, int height, float maximum, float minimum);
    // Where the save dialog opens; an empty folder opens the user's pictures (else home).
    void setSaveDirectory(const QString& folder);
    // Reads the unit and precision settings, builds the view, resets the camera and shows the
    // view in its frame; a second call replaces the view. Nothing without a graph.
    void showSurface();

    // The graph every later createSurface makes; an empty function restores the default.
    static void setSurfaceCreator(SurfaceCreator creator);
    // How onSave3DImage encodes; an empty function restores PNG encoding.
    void setImageEncoder(ImageEncoder encoder);

    QtDataVisualization::Q3DSurface* graph() const { return m_graph; }
    QtDataVisualization::QSurface3DSeries* series() const { return m_series; }
    QWidget* container() const { return m_container; }
    QString saveDirectory() const { return m_saveDirectory; }
    const uchar* palette() const { return m_palette; }
    int temperatureUnit() const { return m_temperatureUnit; }
    int precisionLevel() const { return m_precisionLevel; }

    // The view rendered offscreen at the given size (null without a graph), as onSave3DImage saves it.
    QImage renderView(QSize size);
    // The save's write: picture encoded in memory by the dialog's encoder, then written as the file
    // at path (replaced when there) in the room of users' files, the window answering meanwhile
    // with a busy box that offers Cancel. The user is warned of a failure or of a disk that did not
    // answer; every outcome but Written leaves an existing file as it was.
    PictureWrite writeView(const QImage& picture, const QString& path);

    // The size of a saved view.
    static constexpr QSize kSavedViewSize{720, 540};
    // The camera after a reset: zoom, then the isometric view from the right, high. The zoom leaves
    // room for the temperature axis labels on both sides and for the row count below the corner.
    static constexpr float kResetZoom = 85.0f;
    static constexpr int kResetPreset = 15;

public slots:
    void onResetPerspective();
    void onSave3DImage();
    void onPositionChanged(QPoint delta);
    void updateWidgetsText();

signals:
    void sglDoHide3D();
    void sglFileSavePath(QString filePath);

private:
    // The folder of a view saved at path is where the next save starts.
    void takeSavedFolder(const QString& path);
    void initConnections();
    void buildSurface();
    void applyTheme();

    std::unique_ptr<Ui::ThreeDimenDialog> ui;
    QWidget* m_container = nullptr;
    QtDataVisualization::Q3DSurface* m_graph = nullptr;
    QtDataVisualization::QSurface3DSeries* m_series = nullptr;
    QtDataVisualization::QValue3DAxis* m_axisX = nullptr;
    QtDataVisualization::QValue3DAxis* m_axisY = nullptr;
    QtDataVisualization::QValue3DAxis* m_axisZ = nullptr;
    const uchar* m_palette = nullptr;
    const float* m_matrix = nullptr;
    int m_width = 0;
    int m_height = 0;
    float m_maximum = 0.0f;
    float m_minimum = 0.0f;
    int m_temperatureUnit = 0;
    int m_precisionLevel = 1;
    QString m_saveDirectory;
    ImageEncoder m_imageEncoder;
    CustomWarningBox* m_warningBox = nullptr;
};
