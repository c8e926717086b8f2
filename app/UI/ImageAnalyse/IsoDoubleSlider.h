#pragma once

#include "UI/ImageAnalyse/DoubleSlider.h"

#include <QColor>
#include <QImage>
#include <QRect>

// The isotherm slider, the mapping slider's twin (same geometry, handle layout, drags, labels and
// palette-image locking; see DoubleSlider and DoubleSliderGeometry). Its bar shows the whole palette with the
// isotherm bands painted over it; type 1 (high) shows only the high handle, type 2 (low) only the
// low one, types 3 (middle) and 4 (both ends) both, and only type 3 drags the band between them.
// Below the bar it writes each band's average temperature. No hover mark.
//
// GUI thread, except setPaletteImage (copied under the slider's mutex).
class IsoDoubleSlider : public DoubleSlider {
    Q_OBJECT

public:
    // Marks a band without pixels; such an average is not written.
    static constexpr float kNoAverage = -999.9f;

    explicit IsoDoubleSlider(QWidget* parent = nullptr);

    // Stores type, range and values and the end colours, then by type: 1 low = minimum, middle
    // colour transparent; 2 high = maximum, middle transparent; 3 middle = lowColour, low end
    // transparent; 4 middle transparent. Lays out and repaints.
    void setIsoParam(int type, float minimum, float maximum, float low, float high, const QColor& lowColour,
                     const QColor& highColour);
    // The upright palette bar, as the mapping slider takes it.
    void setPaletteImage(const QImage& image);
    // The two band averages (degrees Celsius; NaN or kNoAverage: no pixel); repaints.
    void setIsoAvgValue(float average1, float average2);

    int isoType() const { return m_type; }
    QRect wholeBarRect() const { return m_wholeBar; }
    QRect leftBandRect() const { return m_leftBand; }
    QRect middleBandRect() const { return m_middleBand; }
    QRect rightBandRect() const { return m_rightBand; }
    QColor lowEndColour() const { return m_lowEndColour; }
    QColor middleColour() const { return m_middleColour; }
    QColor highEndColour() const { return m_highEndColour; }

    // The texts below the bar as the next paint writes them, with where they start; an empty
    // text is not written.
    struct AverageLabel {
        QString text;
        int start = 0;
    };
    AverageLabel firstAverageLabel() const;
    AverageLabel secondAverageLabel() const;
    static QFont averageFont();

protected:
    void layoutHandles(float low, float high) override;
    // Only the middle type drags the band.
    QRect dragBand() const override { return m_middleBand; }
    void paintBar(QPainter& painter) override;
    void paintLabels(QPainter& painter) override;
    // Only a known type shows them; another keeps them where they were, unseen.
    bool showsHandles() const override;

private:
    AverageLabel rightBandAverage(float average) const;
    AverageLabel leftBandAverage(float average) const;
    bool showsAverage(float average) const;

    int m_type = 0;
    QRect m_wholeBar;
    QRect m_leftBand;
    QRect m_middleBand;
    QRect m_rightBand;
    QColor m_lowEndColour;
    QColor m_highEndColour;
    QColor m_middleColour;
    float m_average1 = 0.0f;
    float m_average2 = 0.0f;
};
