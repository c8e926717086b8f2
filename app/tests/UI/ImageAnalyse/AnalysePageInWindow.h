#pragma once

// The image page inside the main window, worked as a user works it: pictures opened through the
// page's import button, tools chosen on the tool bar, the pointer on the canvas. Shared by the tests
// that walk the page in the window.

#include "AnalysePageObjectsFixtures.h"
#include "AnalysePageTestSupport.h"

#include "Common/PictureModel/InfraredImage.h"
#include "UI/Common/Canvas/GraphicsItem.h"
#include "UI/Common/Canvas/GraphicsScene.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/ImageAnalyseWorkers.h"
#include "UI/ImageAnalyse/ImageAnalysePage.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"
#include "UI/MainWindow/CoreWindow.h"
#include "UI/MainWindow/MainWindow.h"

#include "calorix/testsupport/DialogAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineF>
#include <QMap>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace analysepageinwindow {

// A radiometric JPEG of 320 x 240 warming to the right and down, hottest at (224, 84).
inline float wideFieldTemperature(int x, int y)
{
    return x == 224 && y == 84 ? 75.0f : 20.0f + 0.1f * float(x) + 0.05f * float(y);
}

inline QString writeWidePicture(const calorix::testsupport::TempDir& dir, const std::string& name)
{
    return analysepageobjects::pictureKinds(320, 240, wideFieldTemperature).at(1).write(dir, name);
}

// The viewport position nearest scene position whose own scene position lies in pixel, if any.
inline bool viewportPositionIn(const GraphicsView& view, const QPointF& scene, const QPoint& pixel, QPoint* found)
{
    const QPointF shown = view.viewportTransform().map(scene);
    const QPoint base(int(std::floor(shown.x())), int(std::floor(shown.y())));
    double best = -1;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint candidate = base + QPoint(dx, dy);
            const QPointF back = view.mapToScene(candidate);
            if (QPoint(int(std::floor(back.x())), int(std::floor(back.y()))) != pixel)
                continue;
            const double distance = QLineF(back, scene).length();
            if (best < 0 || distance < best) {
                best = distance;
                *found = candidate;
            }
        }
    }
    return best >= 0;
}

} // namespace analysepageinwindow

class AnalysePageInWindowFixture : public analysepagetest::AnalysePageTest {
protected:
    using DialogAnswerer = calorix::testsupport::DialogAnswerer;

    void SetUp() override
    {
        AnalysePageTest::SetUp();
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        m_window->findChild<CoreWindow*>()->onCurrentIndexChanged(1);
        m_page = m_window->findChild<ImageAnalysePage*>();
        ASSERT_NE(m_page, nullptr);
    }

    void TearDown() override
    {
        if (m_page)
            m_page->leavePage();
        m_window.reset();
        AnalysePageTest::TearDown();
    }

    template <typename T> T* find(const char* name) const { return m_page->findChild<T*>(QString::fromLatin1(name)); }
    ImageAnalyseWidget* widget() const { return m_page->singleWidget(); }
    InfraredImage* picture() const { return widget()->picture(); }
    GraphicsView* canvas() const { return widget()->infraredView(); }

    // Lets the widget's workers end and their results arrive.
    void settle() const
    {
        for (int round = 0; round < 10; ++round) {
            widget()->workers().waitForAll();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            if (!widget()->workers().isRunning())
                break;
        }
    }

    // Opens path through the page's import button, as a user picks it in the file chooser (and
    // saves the changed picture before, when asked).
    void openThroughThePage(const QString& path)
    {
        DialogAnswerer question;
        if (widget()->isPictureOpen() && widget()->isModified())
            question.clickButton("btnCTBSave");
        FileDialogAnswers answers;
        answers.answer(path);
        QTest::mouseClick(find<QPushButton>("btnImageInput"), Qt::LeftButton);
        settle();
        ASSERT_TRUE(widget()->isPictureOpen()) << path.toStdString();
    }

    void chooseTool(const char* button) { QTest::mouseClick(find<QAbstractButton>(button), Qt::LeftButton); }

    QPoint viewportPoint(const QPoint& pixel) const { return canvas()->mapFromScene(QPointF(pixel)); }

    void moveOnCanvas(const QPoint& at, Qt::MouseButtons buttons) const
    {
        QWidget* viewport = canvas()->viewport();
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }

    // A click with the point tool at a picture pixel.
    void clickOnCanvas(const QPoint& pixel) const
    {
        QTest::mouseClick(canvas()->viewport(), Qt::LeftButton, Qt::NoModifier, viewportPoint(pixel));
    }

    // Presses at one pixel, drags to another and releases.
    void dragOnCanvas(const QPoint& from, const QPoint& to) const
    {
        QWidget* viewport = canvas()->viewport();
        const QPoint start = viewportPoint(from);
        const QPoint end = viewportPoint(to);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
        for (int step = 1; step <= 8; ++step)
            moveOnCanvas(start + (end - start) * step / 8, Qt::LeftButton);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, end);
    }

    // The read-out the canvas shows with the pointer over a pixel.
    QString readoutAt(const QPoint& pixel) const
    {
        moveOnCanvas(viewportPoint(pixel), Qt::NoButton);
        QTest::qWait(20);
        QCoreApplication::processEvents();
        return canvas()->graphicsScene()->readoutText();
    }

    GraphicsItem* item(const QString& name) const
    {
        for (GraphicsItem* object : canvas()->graphicsScene()->graphicsItems()) {
            if (object->getName() == name)
                return object;
        }
        ADD_FAILURE() << "no object " << name.toStdString();
        return nullptr;
    }

    qint64 idOf(const QString& name) const
    {
        GraphicsItem* object = item(name);
        return object != nullptr ? object->getId() : 0;
    }

    // The object table's rows: name and maximum text.
    QMap<QString, QString> tableMaxima() const
    {
        QMap<QString, QString> rows;
        const auto* table = find<QTableWidget>("objectDataTableWidget");
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 1) != nullptr && !table->item(row, 1)->text().isEmpty())
                rows.insert(table->item(row, 1)->text(), table->item(row, 2) ? table->item(row, 2)->text() : "");
        }
        return rows;
    }

    void chooseEmissivity(int hundredths)
    {
        auto* emissivity = find<QComboBox>("irpb_comboBoxEmissivity");
        ASSERT_NE(emissivity, nullptr);
        emissivity->setCurrentIndex(hundredths - 1);
        settle();
        // A grid picture measures with its second set of parameters once they are edited.
        const IMAGE_PARAMETERS parameters = picture()->getImageParameters();
        ASSERT_EQ(parameters.secondary.state != 0 ? parameters.secondary.emissivityPercent
                                                  : parameters.measure.emissivityPercent,
                  hundredths);
    }

    void save()
    {
        m_page->saveMenu()->actions().at(0)->trigger();
        settle();
    }

    std::unique_ptr<MainWindow> m_window;
    ImageAnalysePage* m_page = nullptr;
};
