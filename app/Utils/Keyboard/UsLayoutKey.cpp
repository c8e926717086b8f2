#include "Utils/Keyboard/UsLayoutKey.h"

#include <QChar>
#include <Qt>

#include <array>
#include <utility>

namespace {

// X key codes are the kernel's evdev codes (linux/input-event-codes.h) plus 8.
constexpr quint32 kEvdevOffset = 8;

// The US main block by evdev code: digits row, three letter rows and their punctuation.
constexpr std::array<std::pair<quint32, int>, 47> kUsMainBlock = {{
    {2, Qt::Key_1},
    {3, Qt::Key_2},
    {4, Qt::Key_3},
    {5, Qt::Key_4},
    {6, Qt::Key_5},
    {7, Qt::Key_6},
    {8, Qt::Key_7},
    {9, Qt::Key_8},
    {10, Qt::Key_9},
    {11, Qt::Key_0},
    {12, Qt::Key_Minus},
    {13, Qt::Key_Equal},
    {16, Qt::Key_Q},
    {17, Qt::Key_W},
    {18, Qt::Key_E},
    {19, Qt::Key_R},
    {20, Qt::Key_T},
    {21, Qt::Key_Y},
    {22, Qt::Key_U},
    {23, Qt::Key_I},
    {24, Qt::Key_O},
    {25, Qt::Key_P},
    {26, Qt::Key_BracketLeft},
    {27, Qt::Key_BracketRight},
    {30, Qt::Key_A},
    {31, Qt::Key_S},
    {32, Qt::Key_D},
    {33, Qt::Key_F},
    {34, Qt::Key_G},
    {35, Qt::Key_H},
    {36, Qt::Key_J},
    {37, Qt::Key_K},
    {38, Qt::Key_L},
    {39, Qt::Key_Semicolon},
    {40, Qt::Key_Apostrophe},
    {41, Qt::Key_QuoteLeft},
    {43, Qt::Key_Backslash},
    {44, Qt::Key_Z},
    {45, Qt::Key_X},
    {46, Qt::Key_C},
    {47, Qt::Key_V},
    {48, Qt::Key_B},
    {49, Qt::Key_N},
    {50, Qt::Key_M},
    {51, Qt::Key_Comma},
    {52, Qt::Key_Period},
    {53, Qt::Key_Slash},
}};

// A character key (not one of the toolkit's function or modifier keys) beyond ASCII that prints.
bool isNonAsciiCharacterKey(int key)
{
    if (key <= 0x7f || key > 0xffff)
        return false;
    return QChar(static_cast<char16_t>(key)).isPrint();
}

// The US key at the X key code nativeScanCode when it is a key of the US main block; 0 otherwise.
int usMainBlockKeyAt(quint32 nativeScanCode)
{
    if (nativeScanCode < kEvdevOffset)
        return 0;
    const quint32 evdevCode = nativeScanCode - kEvdevOffset;
    for (const auto& [code, usKey] : kUsMainBlock) {
        if (code == evdevCode)
            return usKey;
    }
    return 0;
}

} // namespace

int usLayoutKey(int key, quint32 nativeScanCode)
{
    if (!isNonAsciiCharacterKey(key))
        return key;
    const int usKey = usMainBlockKeyAt(nativeScanCode);
    return usKey != 0 ? usKey : key;
}

bool isModifierOnlyKey(int key, quint32 nativeVirtualKey)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
        return true;
    default:
        break;
    }
    if (key != 0 && key != Qt::Key_unknown)
        return false;
    // X keysyms: ISO_Lock .. ISO_Level5_Lock (level and group shifts, latches, locks), and
    // Shift_L .. Hyper_R but Caps_Lock.
    constexpr quint32 kCapsLock = 0xffe5;
    return (nativeVirtualKey >= 0xfe01 && nativeVirtualKey <= 0xfe13) ||
           (nativeVirtualKey >= 0xffe1 && nativeVirtualKey <= 0xffee && nativeVirtualKey != kCapsLock);
}
