#pragma once

#include "Common/ImageRecords.h"

#include <QComboBox>
#include <QMap>
#include <QString>

// The analysis objects of one radiometric picture file that suit a chart element: a diagram takes
// the lines, a histogram rectangles, ellipses, lines and polygons, type 0 every object. Entries are
// the objects' names, in ascending object id. It fills itself with its own index signal off, so only
// a user's choice (or setCurrentAnalyzeObject) emits sigAnalyzeObjectSelected. A picture it had to
// open for the fill is closed again; one open before stays open. GUI thread only.
class ReportAnalyzeObjectComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit ReportAnalyzeObjectComboBox(QWidget* parent = nullptr);

    // Lists the objects of the picture at path for a chart of elementType. A picture that cannot be
    // read or opened leaves the list empty and the index signal off.
    void setCurrentIrImage(const QString& path, int elementType);
    // Makes the entry of that name current; the current entry stays when there is none.
    void setCurrentAnalyzeObject(const QString& objectName);

    // The analysis objects of the picture at path by object id, read through the picture registry
    // (ReportPictureScope: a file not read yet is read in the room first): a picture opened for the
    // read is closed again, one open before stays open. False, with the picture dropped from the
    // registry, when its parameters cannot be read; false when it cannot be read or opened.
    static bool readAnalysisObjects(const QString& path, QMap<qint64, Analyser_T>* objects);

signals:
    void sigAnalyzeObjectSelected(const QString& objectName);

public slots:
    void onComboBoxIndexChanged(const QString& objectName);
};
