#pragma once

#include <QColor>
#include <QWidget>

#include <memory>

namespace Ui {
class IColorDialog;
}

// The colour picker panel of the custom palette editor: a saturation-value square, a hue strip,
// seven preset colours, the colour as "#rrggbb" text and a confirm button. Only confirm sends the
// colour out (and hides the panel); everything else changes the current colour inside it.
// GUI thread only.
class IColorDialog : public QWidget {
    Q_OBJECT

public:
    explicit IColorDialog(QWidget* parent = nullptr);
    ~IColorDialog() override;

    // Makes the colour current and shows it on the strip, the square and the text; no signal.
    void setColor(const QColor& color);
    QColor currentColor() const { return m_color; }

signals:
    void sigSelectedColor(QColor color);

public slots:
    void onSelectColor(QColor color);
    void onHValueChange(int value);
    void onSelectRed();
    void onSelectOrange();
    void onSelectYellow();
    void onSelectGreen();
    void onSelectCyanBlue();
    void onSelectBlue();
    void onSelectPurple();
    void onEditChange();
    void onConfirm();

private:
    std::unique_ptr<Ui::IColorDialog> ui;
    QColor m_color = QColor(255, 0, 0);
};
