#pragma once

// Fills the registry of what the program opens (OpenableFiles) with the files of every built-in
// picture kind and video source, so that the folder scans, the drops on the window and the open
// dialogs know them. The start-up calls it once before the main window is built (so do the tests'
// mains); kinds and sources added later add their own. GUI thread.
void registerOpenableFiles();
