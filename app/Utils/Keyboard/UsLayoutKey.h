#pragma once

#include <QtGlobal>

// The key a hotkey capture takes from a key press. Under a layout whose main-block keys type
// characters outside ASCII (Cyrillic, Greek...), the toolkit reports those characters; shortcuts
// match such presses by the US key at the same place (Ctrl+S is the same key whatever the layout).
// So when key is a printable character outside ASCII and nativeScanCode (an X key code: the evdev
// code plus 8) is a key of the US main block (letters, digits, punctuation), the US key at that
// code is returned; otherwise key unchanged. Layouts that type Latin letters keep their own keys.
int usLayoutKey(int key, quint32 nativeScanCode);
