#pragma once

// While a hotkey is captured the keys of one combination are read under the US English layout, so
// that a captured text names the keys the way shortcuts are matched. The guard remembers the
// keyboard layout active for the GUI thread, activates US English and, when it goes, activates the
// remembered layout again. Where the windowing system gives an application no layout switch (X11,
// Wayland) it does nothing, and usLayoutKey maps the keys instead. GUI thread only.
class KeyboardLayoutGuard {
public:
    KeyboardLayoutGuard();
    ~KeyboardLayoutGuard();
    KeyboardLayoutGuard(const KeyboardLayoutGuard&) = delete;
    KeyboardLayoutGuard& operator=(const KeyboardLayoutGuard&) = delete;
};
