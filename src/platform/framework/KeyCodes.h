#pragma once

namespace fw {

// The key codes of the framework's KeyDown event.
enum KeyCode {
    KeyBack = 8,
    KeyTab = 9,
    KeyReturn = 13,
    KeyShift = 16,
    KeyControl = 17,
    KeyMenu = 18,
    KeyEscape = 27,
    KeySpace = 32,
    KeyLeft = 37,
    KeyUp = 38,
    KeyRight = 39,
    KeyDown = 40,
    KeyDelete = 46,
    // The Menu key beside the right Windows key.
    KeyApps = 93,
    KeyF1 = 112,
    KeyF5 = 116,
    KeyF10 = 121,
    KeyF12 = 123,
    // Plus and minus, on the number pad or beside the letters (Shift and = gives plus too).
    KeyAdd = 107,
    KeySubtract = 109,
    // The = key, which carries plus above it.
    KeyOemPlus = 187
};

// Translates a Qt key into the framework's key code (letters and digits keep their
// upper-case character code); 0 for keys without one.
int keyCodeFromQt(int qtKey);

} // namespace fw
