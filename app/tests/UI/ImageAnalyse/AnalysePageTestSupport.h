#pragma once

// What the image page's tests share: a page of its real size over the analysis widget tests'
// environment, pictures registered by their ids, and the binding table with a check that every
// control reaches exactly one target.

#include "AnalyseWidgetTestSupport.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

class ImageAnalysePage;

namespace analysepagetest {

// The number of connections of one signal of sender (the signal as SIGNAL() writes it).
int receiverCount(const QObject* sender, const char* signal);

// One control of the binding table: its sender (an object name, or null for the page itself), its
// signal, and whether the single widget and the grid have a slot for it.
struct BindingRow {
    const char* senderName;
    const char* signal;
    bool single;
    bool grid;
};
QList<BindingRow> bindingTable();
QObject* bindingSender(ImageAnalysePage& page, const BindingRow& row);
// Every control of the table connected exactly once when the page is bound to its single widget
// (true) or its grid (false), none of the other target's controls.
void expectBoundOnce(ImageAnalysePage& page, bool toSingleWidget, const std::string& where);

class AnalysePageTest : public analysewidgettest::AnalyseWidgetTest {
protected:
    void TearDown() override;

    // A page of the start-up window's size, shown (offscreen).
    ImageAnalysePage& page();
    // A grid picture written under name, registered: its id.
    QString gridPicture(const std::string& name, const analysewidgettest::GridSetup& setup = {});
    // count grid pictures named after stem; their ids.
    QStringList gridPictures(int count, const std::string& stem);

    template <typename T> T* child(const char* name) { return pageObject()->findChild<T*>(QString::fromLatin1(name)); }

private:
    // The page as a QObject (the header only declares the page's class).
    QObject* pageObject();

    std::unique_ptr<ImageAnalysePage> m_page;
};

} // namespace analysepagetest
