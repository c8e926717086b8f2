/*
 * Opens the fault analysis dialog on small pictures written to a temporary folder and checks its
 * stack of panels, what its buttons store and how it is dragged. A device type picked in a panel
 * reaches the picture only through the confirm button; the tests then read it back by path from
 * the shared ImageManagement instance, not from the panel. Modal runs need their button answer set
 * up before exec(), which blocks until the dialog closes.
 */
#include "UI/ImageAnalyse/FaultAnalysisDlg.h"

#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "UI/ImageAnalyse/IntelligentAnalysisBar.h"

#include "AppTestSupport.h"
#include "FaultPictureFixtures.h"

#include "calorix/testsupport/DialogAnswerer.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using calorix::apptest::FaultPictures;

namespace {

// The panels in the order they stand in the scrolling area.
QList<IntelligentAnalysisBar*> panelsOf(const FaultAnalysisDlg& dialog)
{
    // Walks the layout instead of calling findChildren, because the position in the layout is what
    // the order test checks. Spacers have no widget and other widgets fail the cast, so both are
    // skipped.
    QList<IntelligentAnalysisBar*> panels;
    auto* content = dialog.findChild<QWidget*>(QStringLiteral("AnalysisScrollAreaWidget"));
    EXPECT_NE(content, nullptr);
    QLayout* layout = content->layout();
    for (int index = 0; index < layout->count(); ++index) {
        if (auto* panel = qobject_cast<IntelligentAnalysisBar*>(layout->itemAt(index)->widget()))
            panels.append(panel);
    }
    return panels;
}

// A mouse event as the window system delivers it to the dialog.
void sendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint position)
{
    // The global position is worked out at the time of sending, so it takes in any move the dialog
    // has made since the previous event. sendEvent returns only after the dialog has handled the
    // event.
    QMouseEvent event(type, position, widget->mapToGlobal(position), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

QString titleOf(const IntelligentAnalysisBar* panel)
{
    return panel->findChild<QLabel*>(QStringLiteral("TitleText"))->text();
}

class FaultAnalysisDlgTest : public testing::Test {
protected:
    QString picture(const std::string& name)
    {
        // Eight by six pixels, all at 30 degrees: these tests look at panels and stored choices,
        // so the temperatures themselves do not matter.
        return FaultPictures::write(m_dir, name, 8, 6, FaultPictures::uniform(8, 6, 30.0f));
    }
    static void chooseDeviceType(IntelligentAnalysisBar* panel, int deviceType)
    {
        panel->findChild<QComboBox*>(QStringLiteral("DeviceTypeBox"))->setCurrentIndex(deviceType);
    }
    // Reads what is stored for the picture, where 0 stands for no device type.
    static int storedDeviceType(const QString& path)
    {
        return ImageManagement::instance()->getImage(path)->getFaultAnalysisParam().deviceTypeIndex;
    }

    // A new fixture is built for every test, so each one writes its pictures into its own folder.
    calorix::testsupport::TempDir m_dir;
};

TEST_F(FaultAnalysisDlgTest, StacksOnePanelPerPathInPathOrder)
{
    // Deliberately not in alphabetical order, so a dialog that sorted its paths would fail.
    const QStringList three = {picture("IRI_c.jpg"), picture("IRI_a.jpg"), picture("IRI_b.jpg")};
    FaultAnalysisDlg dialog(three);
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    const QList<IntelligentAnalysisBar*> panels = panelsOf(dialog);
    ASSERT_EQ(panels.size(), 3);
    EXPECT_EQ(titleOf(panels[0]), QStringLiteral("IRI_c.jpg"));
    EXPECT_EQ(titleOf(panels[1]), QStringLiteral("IRI_a.jpg"));
    EXPECT_EQ(titleOf(panels[2]), QStringLiteral("IRI_b.jpg"));
    EXPECT_EQ(dialog.findChild<QWidget*>(QStringLiteral("AnalysisScrollAreaWidget"))->layout()->spacing(), 6);

    FaultAnalysisDlg one(QStringList{picture("IRI_one.jpg")});
    EXPECT_EQ(panelsOf(one).size(), 1);

    FaultAnalysisDlg none{QStringList()};
    EXPECT_TRUE(panelsOf(none).isEmpty());
    calorix::testsupport::DialogAnswerer answerer;
    answerer.clickButton(QStringLiteral("btnConfirm"));
    EXPECT_EQ(none.exec(), QDialog::Accepted) << "Save only closes it";
}

TEST_F(FaultAnalysisDlgTest, SaveStoresThePanelsWithADeviceTypeAndCloses)
{
    const QStringList paths = {picture("save_a.jpg"), picture("save_b.jpg"), picture("save_c.jpg")};
    FaultAnalysisDlg dialog(paths);
    const QList<IntelligentAnalysisBar*> panels = panelsOf(dialog);
    // Panel 1 is left alone, so the save has to skip a panel in the middle and still store the one
    // after it.
    chooseDeviceType(panels[0], 5);
    chooseDeviceType(panels[2], 16);

    calorix::testsupport::DialogAnswerer answerer;
    answerer.clickButton(QStringLiteral("btnConfirm"));
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);

    EXPECT_EQ(storedDeviceType(paths[0]), 5);
    EXPECT_EQ(storedDeviceType(paths[1]), 0) << "no device type, nothing stored";
    EXPECT_EQ(storedDeviceType(paths[2]), 16);

    FaultAnalysisDlg reopened(QStringList{paths[0]});
    EXPECT_EQ(panelsOf(reopened)[0]->findChild<QComboBox*>(QStringLiteral("DeviceTypeBox"))->currentIndex(), 5)
        << "a panel opened again shows the stored result";
}

TEST_F(FaultAnalysisDlgTest, CloseStoresNothing)
{
    const QString path = picture("close.jpg");
    FaultAnalysisDlg dialog(QStringList{path});
    // A choice is made first, so the 0 expected at the end shows that closing dropped it.
    chooseDeviceType(panelsOf(dialog)[0], 3);

    calorix::testsupport::DialogAnswerer answerer;
    answerer.clickButton(QStringLiteral("btnClose"));
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(storedDeviceType(path), 0);
}

TEST_F(FaultAnalysisDlgTest, ALeftDragInTheTitleStripMovesTheDialog)
{
    // One press, move and release, and whether the dialog should follow it.
    struct Drag {
        Qt::MouseButton button;
        QPoint press;
        bool moves;
    };
    FaultAnalysisDlg dialog{QStringList()};
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Only the first drag counts. The second uses the wrong button in the same place, and the
    // third starts at y 100, below the title strip.
    for (const Drag& drag : {Drag{Qt::LeftButton, QPoint(200, 10), true}, Drag{Qt::RightButton, QPoint(200, 10), false},
                             Drag{Qt::LeftButton, QPoint(200, 100), false}}) {
        dialog.move(100, 100);
        // Read back rather than assumed to be (100, 100), since the window system may place the
        // window elsewhere.
        const QPoint start = dialog.pos();
        sendMouse(&dialog, QEvent::MouseButtonPress, drag.button, drag.button, drag.press);
        // A move event has no button of its own; the one being held is passed in the set of
        // pressed buttons, as Qt does it.
        sendMouse(&dialog, QEvent::MouseMove, Qt::NoButton, drag.button, drag.press + QPoint(30, 20));
        sendMouse(&dialog, QEvent::MouseButtonRelease, drag.button, Qt::NoButton, drag.press + QPoint(30, 20));
        // From (100, 100) the left drag by (30, 20) must end at (130, 120).
        EXPECT_EQ(dialog.pos(), drag.moves ? start + QPoint(30, 20) : start) << drag.button << " at " << drag.press.y();
    }
}

} // namespace
