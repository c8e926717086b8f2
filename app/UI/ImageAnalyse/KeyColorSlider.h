#pragma once

#include "Common/ImageRecords.h"

#include <QColor>
#include <QList>
#include <QSize>
#include <QVector>
#include <QWidget>

// What one key-colour bar is: its number of keys, their default colours and inner positions (in
// widget pixels, a palette position plus 5) and its own size.
struct KeyColorBarSetup {
    int keyCount;
    QList<QColor> defaultColours;
    QVector<int> defaultInnerX;
    QSize formSize;
    const char* objectName;
};

// The base of the four key-colour bars: a 256-pixel preview of the key gradient (x 5 to 261 at the
// form's width of 266, so a key at palette position p sits at x = p + 5) with a handle for every
// key. The ends are palette entries 0 and 255 and never move; the inner keys are dragged along the
// bar, kept at positions 11 to 244 and at least 11 apart, so every key set a bar shows is one the
// editor and the palette store accept. A press picks a key and reports its colour; dragging
// reports nothing. GUI thread only.
class KeyColorSlider : public QWidget {
    Q_OBJECT

public:
    // Bars tell a key set by its palette positions: 0, the inner keys, 255.
    QList<sRGB> getKeyColors() const;
    // Taken only when the list has exactly the bar's number of keys and forms a valid set; the
    // selected key stays. Returns whether it was taken.
    bool setKeyColors(const QList<sRGB>& keys);
    // Default colours and positions; the left end becomes the selected key.
    void resetKeyColors();
    // The selected key takes the colour; no signal.
    void setSelectedColor(const QColor& color);

    int keyCount() const { return m_setup.keyCount; }
    int selectedKey() const { return m_selectedKey; }
    bool isDragging() const { return m_dragging; }
    // The preview as the next paint draws it (createGradientBarImage of the keys).
    QImage previewImage() const;

signals:
    void sigSelectedColor(QColor color);

protected:
    KeyColorSlider(const KeyColorBarSetup& setup, QWidget* parent);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int keyX(int key) const;
    bool isInnerKey(int key) const { return key > 0 && key < m_setup.keyCount - 1; }

    const KeyColorBarSetup m_setup;
    QList<QColor> m_colours;
    QVector<int> m_innerX;
    int m_selectedKey = 0;
    bool m_dragging = false;
    int m_dragAnchor = 0;
};
