#pragma once

#include <QImage>
#include <QWidget>

#include <memory>

namespace Ui {
class PaletteCheckWidget;
}

// One tile of the palette chooser: the picture rendered through one palette, the palette's
// translated name on a dark band, and a 4-pixel frame that marks the hovered and the selected
// tile (blue, amber in edition 8). A press on a tile that is not selected selects it and reports
// it; a press on the selected tile does nothing. GUI thread only.
class PaletteCheckWidget : public QWidget {
    Q_OBJECT

public:
    explicit PaletteCheckWidget(QWidget* parent = nullptr);
    ~PaletteCheckWidget() override;

    void setCustomState(bool custom);
    void setIndex(int index);
    void setImage(const QImage& image);
    // key: a static translation key, borrowed (never freed by the tile).
    void setPaletteName(const char* key);
    void setChecked(bool on);

    bool isCustom() const { return m_custom; }
    int paletteIndex() const { return m_index; }
    bool isChecked() const { return m_selected; }
    bool isHovered() const { return m_hovered; }
    QImage image() const { return m_image; }
    // The area the preview is drawn into, in logical pixels.
    static QSize imageSize();
    // The style sheet now on the frame.
    QString frameStyle() const;

signals:
    void sigSelectPalette(bool custom_state, int index);
    void sigUpdateName(QString name);

public slots:
    void slotChecked();
    void updateWidgetsText();

protected:
    bool event(QEvent* event) override;

private:
    void showName();

    std::unique_ptr<Ui::PaletteCheckWidget> ui;
    bool m_custom = false;
    int m_index = 0;
    const char* m_nameKey = nullptr;
    bool m_selected = false;
    bool m_hovered = false;
    QImage m_image;
};
