#pragma once

#include <QFrame>
#include <QImage>
#include <QString>

#include <memory>

namespace Ui {
class ThumbnailBar;
}

// The top section of the attribute panel: a thumbnail of the selected picture, 150 pixels high, with
// its file name, or a placeholder picture when nothing is selected. A press with any mouse button
// on a thumbnail emits sigImageClicked; on the placeholder nothing. It reads no file: its pages hand
// it the picture they read in the room of users' files. GUI thread only.
class ThumbnailBar : public QFrame {
    Q_OBJECT

public:
    static constexpr int kThumbnailHeight = 150;
    // Plain pictures smaller than this on either side are read as radiometric pictures.
    static constexpr int kSmallestPlainSide = 90;

    explicit ThumbnailBar(QWidget* parent = nullptr);
    ~ThumbnailBar() override;

    // Shows the picture scaled to height 150; the name stays. A null picture shows the placeholder.
    void setThumbnailImage(const QImage& image);
    // Only the name, of the file at path; the thumbnail stays.
    void setImageName(const QString& path);
    // The placeholder and no name.
    void clearThumbnail();

signals:
    void sigImageClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retranslateTexts();
    void showPlaceholder();
    void showThumbnail(const QImage& scaled);

    std::unique_ptr<Ui::ThumbnailBar> ui;
    bool m_expanded = true;
    bool m_showsThumbnail = false;
};
