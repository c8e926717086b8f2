#pragma once

// Registers the program's reader of the pictures the report model reaches by path
// (ReportPictureScope::setPictureReader): each is read in the room of users' files with the busy box
// over the window the user works in, where a disk that did not answer is told. Start-up calls it once.
void registerReportPictureReader();
