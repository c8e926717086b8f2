#pragma once

namespace calorix::testsupport {

// Keeps the OpenGL drivers the process has loaded (Mesa's "*_dri.so") loaded until it ends. Mesa
// unloads its driver when the X display closes, as the widget tests' mains end, and LeakSanitizer
// checks after that: the blocks the driver made once and keeps in its globals would look leaked,
// with the driver's code on their stacks naming no library any more. Called by those mains before
// their application goes.
void keepGlDriversLoaded();

} // namespace calorix::testsupport
