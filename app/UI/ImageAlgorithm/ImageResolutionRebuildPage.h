#pragma once

#include "UI/ImageAlgorithm/AlgorithmResultFile.h"

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <memory>
#include <vector>

class CustomLoadBox;
class CustomMessageBox;
class CustomWarningBox;
class ImageAnalyseWorkers;
class MyDragFrame;
class PictureSnapshot;
class imageAlogorithmPaintWidget;

namespace Ui {
class ImageResolutionRebuildPage;
}

// The super-resolution tool of the image algorithm page: the user drops one radiometric picture on
// the tile and presses rebuild; a worker enlarges its 8-bit picture and its 16-bit data (raw Y16,
// or temperatures x 100) twofold, the coloured result shows in the second view, and save writes it
// as a new "SRIR_" picture of the source's kind. A result is kept for its picture until the tile
// changes, so rebuilding the same picture again only shows it.
//
// Pictures are read as private pictures from their files: one open on another page stays as it is.
class ImageResolutionRebuildPage : public QWidget {
    Q_OBJECT

public:
    static constexpr float kRebuildScale = 2.0f;

    // What loadImage found; GivenUp when the user cancelled its read.
    enum LoadResult { Loaded = 1, CannotOpen = -1, MissingData = -2, Refused = -3, GivenUp = -4 };

    explicit ImageResolutionRebuildPage(QWidget* parent = nullptr);
    ~ImageResolutionRebuildPage() override;

    // Writes the held result into a folder the user picks.
    void savePicture();
    // Re-centres the tile and the result view for the page's size.
    void updateWidgetMargins();

    // For tests: the held result, its data and how many times the library ran.
    QPixmap resultPixmap() const { return m_resultPixmap; }
    const AlgorithmResultData& rebuildData() const { return m_rebuildData; }
    int rebuildRuns() const { return m_rebuildRuns; }
    bool isRebuilding() const;
    MyDragFrame* tile() const;
    imageAlogorithmPaintWidget* canvas() const { return m_canvas; }

signals:
    void sigRebuildFinished();

public slots:
    void onImageRebuild();
    void onReturnRebuild();
    void onRebuildFinished();
    void onDeleteImage(const QString& path);
    void onReplaceImage(int id, int replaceOrDel, const QString& path, const QPixmap& originalImage,
                        const QPixmap& image, const QList<QVector<QPoint>>& contours);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Source {
        QString path;
        int width = 0;
        int height = 0;
        int paletteType = 0;
        int paletteIndex = 0;
        std::vector<uint8_t> y8;
        // Raw Y16 values, or temperatures x 100 when the picture has no Y16 frame.
        std::vector<int16_t> values;
        bool hasY16 = false;
        // What was read of the file: the save writes through it, not through the user's file.
        std::shared_ptr<const PictureSnapshot> snapshot;
    };
    struct Outcome {
        bool succeeded = false;
        QImage picture;
        AlgorithmResultData data;
    };

    // Reads the picture at path in the room of users' files (a busy box with Cancel when it lasts)
    // and takes what the enlargement needs from what was read.
    int loadImage(const QString& path, Source* source);
    static Outcome runRebuild(const Source& source, const QString& modelPath);
    void clearRebuildData();
    void showResult();
    void showWarning(const char* key);
    void showWarningText(const QString& text);
    void onLanguageChanged();
    void onTileChecked(int id);

    std::unique_ptr<Ui::ImageResolutionRebuildPage> ui;
    imageAlogorithmPaintWidget* m_canvas = nullptr;
    CustomWarningBox* m_warningBox = nullptr;
    CustomMessageBox* m_messageBox = nullptr;
    QPointer<CustomLoadBox> m_loadBox;
    ImageAnalyseWorkers* m_workers = nullptr;
    // The finished worker's outcome, for onRebuildFinished.
    Outcome m_outcome;
    std::shared_ptr<std::atomic<bool>> m_cancelled;

    QString m_modelPath;
    QString m_lastRebuildPath;
    QString m_sourcePath;
    std::shared_ptr<const PictureSnapshot> m_sourceSnapshot;
    int m_paletteType = 0;
    int m_paletteIndex = 0;
    QPixmap m_resultPixmap;
    AlgorithmResultData m_rebuildData;
    int m_rebuildRuns = 0;
};
