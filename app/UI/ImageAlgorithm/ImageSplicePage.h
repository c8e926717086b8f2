#pragma once

#include "UI/ImageAlgorithm/AlgorithmResultFile.h"
#include "UI/ImageAlgorithm/SpliceWork.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <memory>

class CustomLoadBox;
class ImageAnalyseWorkers;
class CustomMessageBox;
class CustomWarningBox;
class MyDragFrame;
class imageAlogorithmPaintWidget;

namespace Ui {
class ImageSplicePage;
}

// The stitching tool of the image algorithm page: the user drops two to nine overlapping
// radiometric pictures on a 3 x 3 grid of tiles and presses generate; a worker reads their 16-bit
// frames (raw Y16, or temperatures x 100 for the grid kind), the stitching library joins them into
// one panorama (cropped to its covered rectangle with auto crop), the coloured result shows in the
// second view, and save writes it as a new "SPIR_" picture of the first picture's kind.
//
// Pictures are read as private pictures from their files: one open on another page stays as it is.
// The busy box shows the pictures read and offers cancel; a cancelled run, or one whose tiles
// changed meanwhile, shows nothing.
class ImageSplicePage : public QWidget {
    Q_OBJECT

public:
    explicit ImageSplicePage(QWidget* parent = nullptr);
    ~ImageSplicePage() override;

    // Writes the held result into a folder the user picks.
    void savePicture();
    // Re-centres the tile grid, the result view and the bottom bar for the page's size.
    void updateWidgetMargins();

    // For tests: the library calls the worker makes, the held result and the tiles in order.
    void setSpliceCalls(const splicework::SpliceCalls& calls) { m_calls = calls; }
    QPixmap resultPixmap() const { return m_resultPixmap; }
    const AlgorithmResultData& resultData() const { return m_resultData; }
    QString referencePath() const { return m_referencePath; }
    QStringList imagePaths() const { return m_imagePaths; }
    bool isSplicing() const;
    QList<MyDragFrame*> tiles() const;
    imageAlogorithmPaintWidget* canvas() const;
    // The busy box while a worker runs; null otherwise.
    CustomLoadBox* loadBox() const;

signals:
    // The worker ended (also after a cancel or a failed check); the outcome waits in the watcher.
    void sigImageSpliceFinished();

public slots:
    void onSetCheckState(int id, bool state);
    void onImageSplice();
    void onReturnImageSplice();
    void onImageSpliceFinished();
    void onJudgeDropEnable(const QString& path, bool& dragEnable);
    void onDeleteImage(const QString& path);
    void onCutImage(bool checked);
    void onReplaceImage(int id, int replaceOrDel, const QString& path, const QPixmap& originalImage,
                        const QPixmap& image, const QList<QVector<QPoint>>& contours);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Paths of the occupied tiles in tile order.
    QStringList tilePaths() const;
    void clearSpliceResult();
    void showResult();
    void showWarning(const QString& text);
    void onLanguageChanged();
    void onProgress(int done, int total);

    std::unique_ptr<Ui::ImageSplicePage> ui;
    CustomWarningBox* m_warningBox = nullptr;
    CustomMessageBox* m_messageBox = nullptr;
    QPointer<CustomLoadBox> m_loadBox;
    ImageAnalyseWorkers* m_workers = nullptr;
    // The finished worker's outcome, for onImageSpliceFinished.
    splicework::SpliceOutcome m_outcome;
    std::shared_ptr<std::atomic<bool>> m_cancelled;
    splicework::SpliceCalls m_calls;
    // The tiles' paths the running worker was given.
    QStringList m_runPaths;

    QStringList m_imagePaths;
    bool m_autoCut = false;
    QString m_referencePath;
    std::shared_ptr<const PictureSnapshot> m_referenceSnapshot;
    int m_paletteType = 0;
    int m_paletteIndex = 0;
    QPixmap m_resultPixmap;
    AlgorithmResultData m_resultData;
};
