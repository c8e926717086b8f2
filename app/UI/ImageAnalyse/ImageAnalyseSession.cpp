/*
 * Keeps the guarded picture pointer and the chart flags; a picture destroyed by its owner reads as
 * null here, so it simply counts as not open.
 */
#include "UI/ImageAnalyse/ImageAnalyseSession.h"

#include "Common/PictureModel/InfraredImage.h"

bool ImageAnalyseSession::isPictureOpen() const
{
    return m_picture != nullptr && m_picture->isOpened();
}

void ImageAnalyseSession::clearChartFlags()
{
    m_isHistogramShown = false;
    m_isDiagramShown = false;
    m_isObjectDataShown = false;
}

InfraredImage* ImageAnalyseSession::picture() const
{
    return m_picture.data();
}

void ImageAnalyseSession::setPicture(InfraredImage* picture)
{
    m_picture = picture;
}
