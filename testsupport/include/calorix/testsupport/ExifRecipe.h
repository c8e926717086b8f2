#pragma once

// The EXIF fields the radiometric JPEG tests write: the texts and numbers of directory 0 (the
// rights holder the library replaces by its own marker; a y resolution of 0, which it writes as
// 96) and a position with seconds and altitude that need the stored ten-thousandths. A template
// over the save record (ExifSaveInfo of OvFileAnalysis.h), so that the recipe needs no library.

namespace calorix::testsupport {

template <typename SaveInfo> SaveInfo exampleExif()
{
    SaveInfo exif{};
    exif.description = "north roof";
    exif.make = "Xample";
    exif.model = "QX";
    exif.orientation = 1;
    exif.xResolution = 72;
    exif.yResolution = 0;
    exif.resolutionUnit = 2;
    exif.software = "calorix tests";
    exif.dateTime = "2024:02:29 12:34:56";
    exif.rightsHolder = "someone else";
    exif.hasGps = 1;
    exif.gpsVersion = "2.2.0.0";
    exif.latitudeRef = "N";
    exif.latitudeDegrees = 47;
    exif.latitudeMinutes = 22;
    exif.latitudeSeconds = 12.34567;
    exif.longitudeRef = "E";
    exif.longitudeDegrees = 8;
    exif.longitudeMinutes = 32;
    exif.longitudeSeconds = 0.5;
    exif.altitudeRef = 0;
    exif.altitude = 408.25;
    return exif;
}

} // namespace calorix::testsupport
