#pragma once

#include "Common/ReadThrough.h"

class QWidget;

// Reads the file at path through (ReadThrough.h) on a thread of its own while the window answers:
// when that takes longer than a moment, a busy box over parent offers Cancel until the read ends, at
// the file's end, at the stall limit or at the user's word. GUI thread.
ReadThroughResult readThroughWithBusyBox(QWidget* parent, const QString& path);
