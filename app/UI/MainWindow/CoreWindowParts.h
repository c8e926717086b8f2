#pragma once

#include <QDialog>
#include <QWidget>

#include <functional>
#include <memory>

// One page of the main window's stack with what the stack asks of it. An unset question answers
// yes; a page sets only the hooks it needs.
struct CoreWindowPage {
    QWidget* widget = nullptr;
    // Asked when the page is left for another (false keeps it), called when it is entered from
    // another, asked before the program closes while it is shown (false stops the close), called
    // after an analysis request switched to it.
    std::function<bool()> leavePage;
    std::function<void()> enterPage;
    std::function<bool()> checkSaveBeforeClose;
    std::function<void()> singleAnalysis;
    // Asked before every close whichever page is shown: unsaved documents, and saving them with the
    // page on show (false stops the close).
    std::function<bool()> hasUnsavedDocument;
    std::function<bool()> saveDocumentsBeforeClose;
    // Builds one more part the page otherwise builds when it first needs it, while the program is
    // idle; false when none is left.
    std::function<bool()> buildPartWhenIdle;
};

// What an overlay may ask of the window that holds it. The parts connect the overlay's signals to
// these, so the compiler checks every connection; an overlay that cannot ask something leaves it.
struct OverlayRequests {
    // Hide the overlay (its close or cancel, the end of a save).
    std::function<void()> hide;
    // Help: run the update check in its place.
    std::function<void()> checkForUpdate;
    // Login: a user logged in, with the account's name.
    std::function<void(const QString&)> loggedIn;
};

// One overlay of the window with what the window asks of it.
struct CoreWindowOverlay {
    // Null when the edition does not show the overlay (the login where there is no account).
    QDialog* dialog = nullptr;
    // Builds one more part the overlay otherwise builds when it is first shown, while the program
    // is idle; false when none is left. Unset: nothing to build.
    std::function<bool()> buildPartWhenIdle;
};

// Requests from elsewhere in the program that one page answers: the menu bar and the page stack
// switch to the page whose description names the request.
enum class PageRequest : unsigned {
    None = 0,
    // The page shown when the window opens.
    Start = 1u << 0,
    // Picture analysis requests and dropped pictures.
    Pictures = 1u << 1,
    // Dropped videos and radiometric records.
    Videos = 1u << 2,
    // Report requests.
    Reports = 1u << 3,
};

constexpr PageRequest operator|(PageRequest a, PageRequest b)
{
    return PageRequest(unsigned(a) | unsigned(b));
}

// One page as the menu bar, the hotkeys and the page stack know it. Every page is described once,
// in the list of CoreWindowParts.cpp; its place in the list is its place in the stack and of its
// button in the menu bar.
struct PageDescription {
    // The page's object name.
    const char* id;
    // The menu bar's button: object name, translation key of its text, icon resource (null: text
    // only), and whether an edition shows it (null: every edition).
    const char* buttonName;
    const char* textKey;
    const char* icon;
    bool (*shownInEdition)(int edition);
    // The ShortcutsSetting row of the page's hotkey (null: none).
    const char* hotkeySetting;
    PageRequest requests;
    // Makes the page with parent and sets the hooks it needs.
    CoreWindowPage (*create)(QWidget* parent);
};

// Makes the pages and the four overlays of the stack. The default makes the program's classes
// from the page list; an overlay the edition does not show is null. Tests install recording stand-ins.
class CoreWindowParts {
public:
    enum Overlay { Help, Login, Setting, CheckUpdate };
    static constexpr int kOverlayCount = CheckUpdate + 1;
    // The length of the page list.
    static const int kPageCount;

    virtual ~CoreWindowParts();

    // The page list, kPageCount entries in stack order.
    static const PageDescription& page(int index);
    // The index of the page that answers request, or -1 when no page does.
    static int pageAnswering(PageRequest request);

    // index 0 to kPageCount - 1. The program's pages are made with pageParent() as their parent
    // (none outside createPageIn); a page without parent is taken too.
    virtual CoreWindowPage createPage(int index);
    // createPage with stack as pageParent(), the page then marked as one of the stack: a page made
    // elsewhere and then moved into the stack has every widget of it styled a second time.
    CoreWindowPage createPageIn(int index, QWidget* stack);
    // A modal dialog with parent, its requests connected to requests; a null dialog when the edition
    // does not show the overlay.
    virtual CoreWindowOverlay createOverlay(Overlay overlay, QWidget* parent, const OverlayRequests& requests);

    // The parts the next stack is built from (the default unless a test installed others).
    static std::shared_ptr<CoreWindowParts> current();
    // Null restores the default.
    static void install(std::shared_ptr<CoreWindowParts> parts);

    // The object name of page index.
    static QString pageObjectName(int index);

    // Marks a page of the stack (createPageIn does, for every page) with the property the style
    // sheet's rule for all pages selects: windowPage="true".
    static constexpr const char* kWindowPageProperty = "windowPage";
    static void markAsWindowPage(QWidget* page);

protected:
    QWidget* pageParent() const { return m_pageParent; }

private:
    QWidget* m_pageParent = nullptr;
};
