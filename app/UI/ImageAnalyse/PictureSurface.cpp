/*
 * Defines the picture surface's constructor and destructor, both without work of their own.
 */
#include "UI/ImageAnalyse/PictureSurface.h"

PictureSurface::PictureSurface(QWidget* parent) : QWidget(parent) {}

PictureSurface::~PictureSurface() = default;
