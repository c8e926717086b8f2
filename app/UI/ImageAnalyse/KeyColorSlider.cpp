/*
 * Draws a gradient bar with a handle for every key and turns mouse input into a set of palette
 * keys. m_colours holds a colour for every key, while m_innerX holds pixel positions of the inner
 * keys only, so inner key k is entry k - 1 and the two ends are worked out from the width. A press
 * selects a key and may start a drag, moves shift that key between its neighbours, and a release
 * ends the drag. Painting and getKeyColors both read these two lists, so a change needs no more
 * than update() to show.
 */
#include "UI/ImageAnalyse/KeyColorSlider.h"

#include "Common/Palette/GradientBar.h"

#include <QMouseEvent>
#include <QPainter>

namespace keycolorslider {

// A key at palette position p is drawn at x = p + 5.
const int kEndInset = 5;
const int kPreviewTop = 6;
const int kPreviewHeight = 24;
const int kPreviewWidth = 256;
const int kHandleWidth = 10;
// Handles run from y 0 to 36, 6 pixels past the preview (y 6 to 30) at the top and at the bottom.
const int kHandleHeight = 36;
const int kSwatchWidth = 6;
// A press this close to a key's centre takes it.
const int kPickDistance = 5;
const int kEndPickWidth = 10;
// The first inner key stays above x 15 (position 11), neighbours more than 10 apart, and the last
// inner key below width - 16 (position 244: 245 would be a set the store refuses).
const int kFirstInnerLimit = 15;
const int kLastInnerMargin = 16;
const int kNeighbourGap = 10;

} // namespace keycolorslider

// setup must bring keyCount colours and keyCount - 2 inner positions, since both lists are indexed
// by key without a check.
KeyColorSlider::KeyColorSlider(const KeyColorBarSetup& setup, QWidget* parent)
    : QWidget(parent), m_setup(setup), m_colours(setup.defaultColours), m_innerX(setup.defaultInnerX)
{
    setObjectName(QString::fromLatin1(setup.objectName));
    setWindowTitle(QStringLiteral("Form"));
    resize(setup.formSize);
    setMinimumSize(setup.formSize);
    // Equal minimum and maximum pin the width. The inner positions are stored in pixels and are
    // not rescaled, so another width would part them from the right end.
    setMaximumSize(setup.formSize);
}

int KeyColorSlider::keyX(int key) const
{
    if (key == 0)
        return keycolorslider::kEndInset;
    if (key == m_setup.keyCount - 1)
        return width() - keycolorslider::kEndInset;
    return m_innerX.at(key - 1);
}

QList<sRGB> KeyColorSlider::getKeyColors() const
{
    QList<sRGB> keys;
    for (int key = 0; key < m_setup.keyCount; ++key) {
        sRGB entry;
        // The ends get fixed entries instead of a conversion: at width 266 the right one is drawn
        // at x 261, which would give 256 and wrap to 0 in a quint8.
        if (key == 0)
            entry.index = 0;
        else if (key == m_setup.keyCount - 1)
            entry.index = 255;
        else
            entry.index = quint8(m_innerX.at(key - 1) - keycolorslider::kEndInset);
        const QColor& colour = m_colours.at(key);
        entry.r = quint8(colour.red());
        entry.g = quint8(colour.green());
        entry.b = quint8(colour.blue());
        keys.append(entry);
    }
    return keys;
}

bool KeyColorSlider::setKeyColors(const QList<sRGB>& keys)
{
    // Checked as a whole before the first write, so a refused list leaves the bar as it was.
    if (keys.size() != m_setup.keyCount || !isValidGradientKeySet(keys))
        return false;
    for (int key = 0; key < m_setup.keyCount; ++key) {
        const sRGB& entry = keys.at(key);
        m_colours[key] = QColor(entry.r, entry.g, entry.b);
        if (isInnerKey(key))
            m_innerX[key - 1] = entry.index + keycolorslider::kEndInset;
    }
    update();
    return true;
}

void KeyColorSlider::resetKeyColors()
{
    m_colours = m_setup.defaultColours;
    m_innerX = m_setup.defaultInnerX;
    // This also halts a drag in progress, because mouseMoveEvent moves inner keys only.
    m_selectedKey = 0;
    update();
}

void KeyColorSlider::setSelectedColor(const QColor& color)
{
    if (m_selectedKey >= 0 && m_selectedKey < m_colours.size())
        m_colours[m_selectedKey] = color;
    update();
}

QImage KeyColorSlider::previewImage() const
{
    return createGradientBarImage(getKeyColors());
}

void KeyColorSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        const int pressX = event->pos().x();
        int picked = -1;
        // With neighbours at least 11 apart the reaches do not overlap: keys at 50 and 61 take 45
        // to 55 and 56 to 66.
        for (int key = 1; key < m_setup.keyCount - 1 && picked < 0; ++key) {
            const int x = keyX(key);
            if (x - keycolorslider::kPickDistance <= pressX && pressX <= x + keycolorslider::kPickDistance) {
                picked = key;
                m_dragging = true;
                // The anchor is the press position, not the key's centre, so the key does not
                // jump: a key at 50 pressed at 53 is at 57 once the mouse reaches 60.
                m_dragAnchor = pressX;
            }
        }
        if (picked < 0 && pressX <= keycolorslider::kEndPickWidth)
            picked = 0;
        else if (picked < 0 && pressX >= width() - keycolorslider::kEndPickWidth)
            picked = m_setup.keyCount - 1;
        if (picked >= 0) {
            m_selectedKey = picked;
            // Sent after m_selectedKey is set, so a receiver that calls setSelectedColor reaches
            // the newly picked key.
            emit sigSelectedColor(m_colours.at(picked));
        }
        update();
    }
    QWidget::mousePressEvent(event);
}

void KeyColorSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging && isInnerKey(m_selectedKey)) {
        const int inner = m_selectedKey - 1;
        const int candidate = m_innerX.at(inner) + (event->pos().x() - m_dragAnchor);
        // Both limits are exclusive. The first inner key gets no lower than x 16, and a key whose
        // right neighbour is at 80 gets no higher than 69.
        const int lower =
            inner == 0 ? keycolorslider::kFirstInnerLimit : m_innerX.at(inner - 1) + keycolorslider::kNeighbourGap;
        const int upper = inner == m_innerX.size() - 1 ? width() - keycolorslider::kLastInnerMargin
                                                       : m_innerX.at(inner + 1) - keycolorslider::kNeighbourGap;
        // A refused step changes nothing, so the key follows again once the mouse is back in reach.
        if (lower < candidate && candidate < upper) {
            m_innerX[inner] = candidate;
            // Moves along with the key, so the next event adds only the distance since this step.
            m_dragAnchor = event->pos().x();
            update();
        }
    }
    QWidget::mouseMoveEvent(event);
}

void KeyColorSlider::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    m_dragAnchor = 0;
    QWidget::mouseReleaseEvent(event);
}

void KeyColorSlider::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // With inner keys the preview is 256 pixels wide, one column per palette position, so it lines
    // up with the handles. A two-key bar has no inner handle to match and fills the width between
    // the insets.
    painter.drawImage(
        QRect(keycolorslider::kEndInset, keycolorslider::kPreviewTop,
              m_setup.keyCount == 2 ? width() - 2 * keycolorslider::kEndInset : keycolorslider::kPreviewWidth,
              keycolorslider::kPreviewHeight),
        previewImage());
    for (int key = 0; key < m_setup.keyCount; ++key) {
        const int x = keyX(key);
        painter.fillRect(
            QRect(x - keycolorslider::kHandleWidth / 2, 0, keycolorslider::kHandleWidth, keycolorslider::kHandleHeight),
            key == m_selectedKey ? Qt::black : Qt::white);
        // The swatch is 4 pixels narrower than the handle, which leaves a 2-pixel rim on each
        // side, black for the selected key and white for the others.
        painter.fillRect(QRect(x - keycolorslider::kSwatchWidth / 2, keycolorslider::kPreviewTop,
                               keycolorslider::kSwatchWidth, keycolorslider::kPreviewHeight),
                         m_colours.at(key));
    }
    QWidget::paintEvent(event);
}
