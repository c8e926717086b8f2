#pragma once

#include "Common/OpenableFiles.h"
#include "Common/PictureFiles/GridPictureFile.h"
#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/TemperaturePictureKind.h"

#include <QByteArray>

#include <functional>

// The grid kind (a picture, the grid block with its JSON document and a trailer, GridPictureFile.h).
// The file stores temperatures, which the base measures (TemperaturePictureKind.h). Readers in
// GridPictureKind.cpp, writers in GridPictureKindWriter.cpp.
class GridPictureKind : public TemperaturePictureKind {
public:
    using TemperaturePictureKind::TemperaturePictureKind;

    // What the program opens of this kind (OpenableFiles).
    static OpenableFileKind openableFile();
    int fileType() const override { return PictureFileKindGrid; }
    bool storesFusedPicture() const override { return true; }

    // Reads the whole file and its block.
    bool recognise(const QString& path) override;
    bool fill(const QString& path) override;
    // The document's first visible-light mark.
    QByteArray fusedPicture() const override;
    void endRead(bool isRead) override;
    // Also reads a file of another trailer when it holds a grid block.
    bool openStaticParam(const QString& path) override;

    bool save(const SaveRequest& request) override;
    bool saveFusion(const QString& path, const QImage& fused) override;

private:
    // The writers ("Eletric" names this kind in the devices' own words).
    bool savePictureWithEletric(bool asNewFile, const QString& path, const float* temperatures, int width, int height,
                                bool withData, const QImage& picture);
    bool saveFusionPictureWithEletric(bool asNewFile, const QString& path, const QImage& picture);

    // The readers' common start: reads the file at path, locates and checks the block
    // (GridPictureFile.h) and recognises the kind. False with the reason noted when a step fails.
    bool readGridFile(const QString& path, QByteArray* file, GridBlock* block);
    // The writers' one body: the file at target made of what the picture's own file carries over
    // and the picture's state. Picture: the objects and the stored front picture (the annotated
    // one when set, the rendering with spot marks after a transform); WithData: the given
    // temperatures (width x height) and picture, no objects; Fused: the fused picture, fusion type
    // 9, isotherm off, no objects.
    enum class GridSave { Picture, WithData, Fused };
    bool writeGridPicture(const QString& target, GridSave save, const float* temperatures, int width, int height,
                          const QImage& picture);

    // What a full read keeps from recognise to endRead: the file, its block and the fused picture.
    QByteArray m_readFile;
    GridBlock m_readBlock;
    QByteArray m_readFusedPicture;
};
