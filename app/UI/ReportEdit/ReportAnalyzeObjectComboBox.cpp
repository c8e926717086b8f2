/*
 * Fills a combo box with the names of a picture's analysis objects that suit a chart type and
 * reports the chosen name. Its text signal is cut before a refill and joined again only
 * afterwards.
 */
#include "UI/ReportEdit/ReportAnalyzeObjectComboBox.h"

#include "Common/ImageRecords.h"
#include "Common/PictureModel/InfraredImage.h"
#include "ReportDocument/ReportPictureScope.h"
#include "ReportDocument/ReportRecords.h"

namespace reportanalyzeobjects {

// Decides by type number: an object of type 5 suits a histogram but not a diagram, and an unlisted
// element type gets no objects.
bool suits(int elementType, int objectType)
{
    if (elementType == 0)
        return true;
    if (elementType == ReportElementType::Diagram)
        return objectType == 4;
    if (elementType == ReportElementType::Histogram)
        return objectType >= 2 && objectType <= 5;
    return false;
}

} // namespace reportanalyzeobjects

ReportAnalyzeObjectComboBox::ReportAnalyzeObjectComboBox(QWidget* parent) : QComboBox(parent) {}

void ReportAnalyzeObjectComboBox::setCurrentIrImage(const QString& path, int elementType)
{
    // clear and the first addItem both change the current text, which would otherwise look like a
    // user's choice.
    disconnect(this, &QComboBox::currentTextChanged, this, &ReportAnalyzeObjectComboBox::onComboBoxIndexChanged);
    clear();
    QMap<qint64, Analyser_T> objects;
    if (!readAnalysisObjects(path, &objects))
        return;
    for (auto object = objects.cbegin(); object != objects.cend(); ++object) {
        if (reportanalyzeobjects::suits(elementType, object->analyserType))
            addItem(object->name);
    }
    connect(this, &QComboBox::currentTextChanged, this, &ReportAnalyzeObjectComboBox::onComboBoxIndexChanged);
}

bool ReportAnalyzeObjectComboBox::readAnalysisObjects(const QString& path, QMap<qint64, Analyser_T>* objects)
{
    // Reached by path (a report from the history): read in the room first, never here.
    const ReportPictureScope scope(path);
    // On failure the caller's map stays untouched.
    if (!scope.isOpen())
        return false;
    *objects = scope.picture()->getAnalysers();
    return true;
}

void ReportAnalyzeObjectComboBox::setCurrentAnalyzeObject(const QString& objectName)
{
    // Where several objects share a name, the first entry wins.
    const int index = findText(objectName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        setCurrentIndex(index);
}

void ReportAnalyzeObjectComboBox::onComboBoxIndexChanged(const QString& objectName)
{
    emit sigAnalyzeObjectSelected(objectName);
}
