#pragma once

#include "Fusiq.h"

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <memory>

class CustomWarningBox;
class InfraredImage;
class QLabel;
class RegistrationPointDrawer;

namespace Ui {
class ImageFusion;
}

// The two-step wizard that fuses an open picture's visible-light picture into its infrared one.
// Step 1: the user marks the same three places on both pictures (a point button, then a click on
// each drawer). Step 2: the fused picture at a detail level of 1 to 5 (the slider), saved as a new
// picture file of the source's kind.
//
// The page hands over the source picture, the visible picture and the rendered infrared picture
// before each run and runs the dialog modally; the close button emits sglDoHideImageFusion and the
// page hides the dialog. Every show starts with all points at the origin; the level, the fused
// picture and the last save folder outlive a run. The source is watched: a picture deleted elsewhere
// is not saved through. Fusion runs on the GUI thread. GUI thread only.
class ImageFusion : public QDialog {
    Q_OBJECT

public:
    explicit ImageFusion(QWidget* parent = nullptr);
    ~ImageFusion() override;

    void setSourceImage(InfraredImage* picture);
    // The picture and its size.
    void setVisibleImage(const QImage& picture);
    // The rendered infrared picture and the size the page reads from the source; a picture of
    // another size is refused at "Next".
    void setInfraredImage(const QImage& picture, int width, int height);

    // One fusion: both pictures repacked to rows of width x 3 bytes (red, green, blue), the fusion
    // library called with each picture's own size, the result as an infrared-sized picture.
    static QImage fusePictures(const QImage& visible, const QImage& infrared, const FusionPointSet& visiblePoints,
                               const FusionPointSet& infraredPoints, int level);
    // What keeps a point set from fusing, so the warning can say it.
    enum class PointProblem {
        None,
        // Fewer than three points, or one outside (0, 0) .. (width, height) inclusive.
        Outside,
        // Two points closer than 1 in x or in y (the pair goes to first and second, 1-based).
        SharedRowOrColumn,
        // A point nearer than kMinimumLineDistance to the line through the other two (the fusion
        // library takes nearly collinear points without a word).
        OnOneLine,
    };
    static PointProblem pointSetProblem(const FusionPointSet& points, int width, int height, int* first = nullptr,
                                        int* second = nullptr);
    static bool isPointSetValid(const FusionPointSet& points, int width, int height)
    {
        return pointSetProblem(points, width, height) == PointProblem::None;
    }

    int level() const { return m_level; }
    QImage fusedImage() const { return m_fusedImage; }
    QString lastSaveFolder() const { return m_lastSaveFolder; }
    const FusionPointSet& visiblePoints() const { return m_visiblePoints; }
    const FusionPointSet& infraredPoints() const { return m_infraredPoints; }

    static constexpr double kMinimumLineDistance = 4.0;
    static constexpr int kDefaultLevel = 4;

signals:
    void sglDoHideImageFusion();

public slots:
    void updateWidgetsText();
    void refreshImages();
    void on_btnPoint1_clicked();
    void on_btnPoint2_clicked();
    void on_btnPoint3_clicked();
    void onFusion();
    void onFirstStep();
    void onSaveImage();
    void onSliderValueChanged();
    void onRegistrationPointChanged(int iPointId, QPoint point, int iImageTag);
    void onPositionChanged(QPoint delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void initConnections();
    void applyPointsToDrawers();
    void choosePoint(int id);
    QLabel* magnifierLabel(int id, bool visible) const;
    void warn(const char* key);
    void warnText(const QString& text);
    // The warning for the first problem of the two point sets; false when there is none.
    bool warnAboutPoints();
    QString startFolder() const;

    std::unique_ptr<Ui::ImageFusion> ui;
    QImage m_visibleImage;
    int m_visibleWidth = -1;
    int m_visibleHeight = -1;
    QImage m_infraredImage;
    int m_infraredWidth = -1;
    int m_infraredHeight = -1;
    FusionPointSet m_visiblePoints{};
    FusionPointSet m_infraredPoints{};
    // Which points the user placed since the dialog was shown, visible then infrared.
    bool m_isPlaced[2][3] = {};
    QImage m_fusedImage;
    int m_level = kDefaultLevel;
    QPointer<InfraredImage> m_source;
    QString m_lastSaveFolder;
    CustomWarningBox* m_warningBox = nullptr;
};
