// Read precompiled by every unit of the program's tests and screenshot programs
// (cmake: calorix_share_precompiled_header): the program's common headers and the test frameworks.
// Each file still includes what it uses (scripts/check-includes compiles them without it).
#pragma once

#include "qt_widgets.h"

#include <thread>

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
