#pragma once

#include <QImage>
#include <QString>

// Registers the program's compiled-in resources (edition file, translations, palettes). The resources live in
// a static library, so nothing registers them unless this is called; it is cheap and idempotent, and
// every reader of ":/" calls it first.
void initAppResources();

// The resource path of a picture given relative to the picture folder ("analyse/no_image.png"):
// edition 8 takes it from its own folder ":/image_Tavrik/" when that folder has the file, every other
// edition (and edition 8 for a file its folder lacks) from ":/image/". Registers the resources.
QString editionPicturePath(const QString& relativePath);

// Reads a picture in the format its file suffix names ("png", "jpg"), without format detection: a
// reader left to detect the format first asks every image plugin about the file, which loads them
// all. A null picture when the file is missing or not in that format.
QImage readPictureOfItsSuffix(const QString& path);
