#include "AnalyseToolsTestSupport.h"

#include "ImageAnalyseTestSupport.h"

#include "UI/Common/Canvas/GraphicsItem.h"
#include "UI/Common/Canvas/GraphicsScene.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/Common/ImageAnalyseWorkers.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"

#include <QCoreApplication>
#include <QJsonObject>

namespace analysetoolstest {

void AnalyseToolsTest::SetUp()
{
    AnalyseWidgetTest::SetUp();
    // Opens the settings database the tests store rows in; the rows start at their built-in values.
    calorix::apptest::DisplaySettings::set(0, 0, 1);
}

void AnalyseToolsTest::openGrid(ImageAnalyseWidget& widget, const std::string& name,
                                const analysewidgettest::GridSetup& setup)
{
    widget.openImageByPath(analysewidgettest::writeGrid(m_dir, name, setup));
    ASSERT_TRUE(widget.isPictureOpen());
    settle(widget);
}

qint64 idOf(const ImageAnalyseWidget& widget, const QString& name)
{
    const QMap<qint64, Analyser_T>& analysers = widget.analysers();
    for (auto it = analysers.cbegin(); it != analysers.cend(); ++it) {
        if (it->name == name)
            return it.key();
    }
    return 0;
}

void selectObject(ImageAnalyseWidget& widget, qint64 id)
{
    GraphicsScene* scene = widget.infraredView()->graphicsScene();
    ASSERT_NE(scene, nullptr);
    for (QGraphicsItem* item : scene->items()) {
        auto* object = dynamic_cast<GraphicsItem*>(item);
        if (object != nullptr && object->getId() == id) {
            // As a click with the select tool does: the item selects itself and says so.
            object->setSelected(true);
            emit object->sglGraphicsItemSelected(id);
            return;
        }
    }
    ADD_FAILURE() << "no item " << id;
}

void settle(ImageAnalyseWidget& widget)
{
    // A delivered result may start more work (a contour's object starts its charts): until none is left.
    for (int round = 0; round < 10; ++round) {
        widget.workers().waitForAll();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (!widget.workers().isRunning())
            break;
    }
}

analysewidgettest::GridSetup fullPicture()
{
    analysewidgettest::GridSetup setup;
    for (int i = 0; i < 30; ++i)
        setup.analysers.append(analysewidgettest::gridObject(QStringLiteral("P%1").arg(i + 1), 1, {QPoint(2 + i, 20)}));
    return setup;
}

} // namespace analysetoolstest
