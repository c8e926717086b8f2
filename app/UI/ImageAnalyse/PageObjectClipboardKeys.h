#pragma once

#include <QObject>

#include <functional>

class ImageAnalyseWidget;
class QAction;
class QWidget;

// The copy and paste keys of analysis objects anywhere on the image page. Each picture widget has
// its own keys, which act while the keyboard focus is inside it; these act while the focus is
// elsewhere on the page (the file name, a panel, a button) and reach the widget the page's
// controls act on. A text field with the focus copies and pastes its text, as it does anywhere.
// While the focus is inside a picture widget these keys stand back, so no key is claimed twice.
// GUI thread only.
class PageObjectClipboardKeys : public QObject {
    Q_OBJECT

public:
    // currentWidget gives the widget the keys reach, null when there is none.
    PageObjectClipboardKeys(QWidget& page, std::function<ImageAnalyseWidget*()> currentWidget);

    QAction* copyAction() const { return m_copy; }
    QAction* pasteAction() const { return m_paste; }

private:
    void focusChanged(QWidget* now);

    QWidget& m_page;
    std::function<ImageAnalyseWidget*()> m_currentWidget;
    QAction* m_copy = nullptr;
    QAction* m_paste = nullptr;
};
