#pragma once

#include <QtGlobal>

// The key a hotkey capture takes from a key press. Under a layout whose main-block keys type
// characters outside ASCII (Cyrillic, Greek...), the toolkit reports those characters; shortcuts
// match such presses by the US key at the same place (Ctrl+S is the same key whatever the layout).
// So when key is a printable character outside ASCII and nativeScanCode (an X key code: the evdev
// code plus 8) is a key of the US main block (letters, digits, punctuation), the US key at that
// code is returned; otherwise key unchanged. Layouts that type Latin letters keep their own keys.
int usLayoutKey(int key, quint32 nativeScanCode);

// Whether a press of key (the toolkit's code) with the X keysym nativeVirtualKey is a modifier on
// its own: Shift, Ctrl, Alt, Meta, AltGr, Super, Hyper, Mode_switch, and the level and group shifts,
// latches and locks the toolkit has no code for (ISO_Level5_Shift, ISO_Next_Group...). Caps Lock
// and Num Lock are not: they are keys of their own.
bool isModifierOnlyKey(int key, quint32 nativeVirtualKey);
