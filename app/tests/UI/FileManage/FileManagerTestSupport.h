#pragma once

#include "AppTestSupport.h"

#include "UI/Common/FileSort.h"

#include "calorix/testsupport/TempDir.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <string>

class FileManager;
class QListWidget;
class QUrl;
class QWidget;

namespace calorix::apptest {

// The file manager's panels on a settings database of their own (a fresh data home), in English,
// with the first set-up flag cleared and folders made by the test.
class FileManagerTest : public testing::Test {
protected:
    FileManagerTest();
    ~FileManagerTest() override;

    QString folderPath(const QString& relativePath) const;
    // Makes the folders (paths relative to the test's folder); returns the first one's path.
    QString makeFolders(const QStringList& relativePaths) const;
    // A radiometric picture from the project's writer whose JPEG view is width x height (a flat grey
    // picture) at relativePath; optionally with a voice note and a position.
    QString writePicture(const QString& relativePath, int viewWidth = 160, int viewHeight = 120, bool voice = false,
                         bool position = false) const;
    // The same with a voice note of these bytes (one that is no WAVE sound, say).
    QString writePictureWithVoice(const QString& relativePath, const QByteArray& voice) const;
    // A plain JPEG (a visible partner) of width x height in one colour, optionally with an Exif
    // orientation.
    QString writeVisible(const QString& relativePath, int width, int height, QColor colour, int orientation = 0) const;
    QString writeVisibleImage(const QString& relativePath, const QImage& image, int orientation = 0) const;

    ScopedDataHome m_home;
    testsupport::TempDir m_folders;
};

// Runs action (a folder click, a search, a view change) and waits until the list it starts has been
// filled: the scan's end in list mode, the thumbnail page in thumbnail mode.
bool fillAfter(FileManager& list, const std::function<void()>& action, int timeoutMs = 20000);
// Drags the addresses onto the widget and drops them there, as a user does.
void dropUrls(QWidget* target, const QList<QUrl>& urls);
// The rows' texts.
QStringList rowTexts(const QListWidget* list);

} // namespace calorix::apptest
