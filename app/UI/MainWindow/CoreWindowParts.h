#pragma once

#include <QDialog>
#include <QWidget>

#include <functional>
#include <memory>

// One page of the main window's stack with what the stack asks of it. Only the image page (1) and
// the report editor (3) are asked anything; an unset question answers yes.
struct CoreWindowPage {
    QWidget* widget = nullptr;
    // Image page: may it be left (false keeps it), it is shown again, may the program close, an
    // analysis request switched to it.
    std::function<bool()> leavePage;
    std::function<void()> enterPage;
    std::function<bool()> checkSaveBeforeClose;
    std::function<void()> singleAnalysis;
    // Report editor: unsaved documents, and saving them before a close (false stops the close).
    std::function<bool()> hasUnsavedDocument;
    std::function<bool()> saveDocumentsBeforeClose;
};

// Makes the six pages and the four overlays of the stack. The default makes the program's classes
// and, for a page not in this build, a plain widget with the page's object name; an overlay not in
// this build is null. Tests install recording stand-ins.
class CoreWindowParts {
public:
    enum Overlay { Help, Login, Setting, CheckUpdate };
    static constexpr int kPageCount = 6;

    virtual ~CoreWindowParts();

    // index 0 to 5. The program's pages are made with pageParent() as their parent (none outside
    // createPageIn); a page without parent is taken too.
    virtual CoreWindowPage createPage(int index);
    // createPage with stack as pageParent(): a page made elsewhere and then moved into the stack has
    // every widget of it styled a second time.
    CoreWindowPage createPageIn(int index, QWidget* stack);
    // A modal dialog with parent, or null when the overlay is not in this build.
    virtual QDialog* createOverlay(Overlay overlay, QWidget* parent);

    // The parts the next stack is built from (the default unless a test installed others).
    static std::shared_ptr<CoreWindowParts> current();
    // Null restores the default.
    static void install(std::shared_ptr<CoreWindowParts> parts);

    // The object name of page index.
    static QString pageObjectName(int index);

protected:
    QWidget* pageParent() const { return m_pageParent; }

private:
    QWidget* m_pageParent = nullptr;
};
