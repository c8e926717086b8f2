#pragma once

// Which of the program's optional features an edition number shows. One place for these rules, so
// that the pages, the notes written under Help at build time and the README's edition table agree.
// Plain C++ without Qt: the notes writer of app/readme includes it too. Branding (data folder,
// title, logo, style sheet, model names) is decided elsewhere.
namespace editionfeatures {

// The login and logout controls of the menu bar and the account behind them.
constexpr bool showsLogin(int edition)
{
    return edition != 8 && edition != 10 && edition != 14 && edition != 15 && edition != 16;
}

// The file manager's import from the cloud storage (it needs a signed-in user).
constexpr bool showsCloudImport(int edition)
{
    return showsLogin(edition);
}

// The file manager's task ledger and the task upload to the camera.
constexpr bool showsTasks(int edition)
{
    return edition == 3 || edition == 4 || edition == 5 || edition == 7 || edition == 11;
}

// The smart (fault) analysis on the file manager, the image page and the report editor.
constexpr bool showsSmartAnalysis(int edition)
{
    return edition != 8 && edition != 14 && edition != 15;
}

// The stitching tool of the image algorithms page.
constexpr bool showsStitching(int edition)
{
    return edition != 15;
}

// The user manual in the help dialog.
constexpr bool showsManual(int edition)
{
    return !(edition == 2 || (edition >= 5 && edition <= 8) || (edition >= 10 && edition <= 17));
}

// The video analysis page (and videos dropped on the window).
constexpr bool showsVideoAnalysis(int edition)
{
    return edition != 8;
}

} // namespace editionfeatures
