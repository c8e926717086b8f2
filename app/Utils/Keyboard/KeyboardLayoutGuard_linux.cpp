#include "Utils/Keyboard/KeyboardLayoutGuard.h"

// X11 and Wayland let only the user (or the desktop) change the keyboard layout; an application
// reads its keys under whatever layout is active. Nothing to switch or restore.

KeyboardLayoutGuard::KeyboardLayoutGuard() = default;

KeyboardLayoutGuard::~KeyboardLayoutGuard() = default;
