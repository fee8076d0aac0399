/*
 * Maps Qt key values onto the framework's key codes, with ranges first, then single keys, and 0
 * for any key left unmapped.
 */
#include "platform/framework/KeyCodes.h"

#include <Qt>

namespace fw {

int keyCodeFromQt(int qtKey)
{
    // Qt's letter and digit keys equal their upper-case ASCII codes, so Key_A (65) passes through
    // unchanged.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    // F1 to F12 are consecutive in both: Key_F5 gives 112 + 4 = 116, which is KeyF5.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return KeyF1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace:
        return KeyBack;
    case Qt::Key_Tab:
        return KeyTab;
    case Qt::Key_Return:
    // Return and the number pad's Enter give the same code.
    case Qt::Key_Enter:
        return KeyReturn;
    case Qt::Key_Shift:
        return KeyShift;
    case Qt::Key_Control:
        return KeyControl;
    case Qt::Key_Alt:
        return KeyMenu;
    case Qt::Key_Escape:
        return KeyEscape;
    case Qt::Key_Space:
        return KeySpace;
    case Qt::Key_Left:
        return KeyLeft;
    case Qt::Key_Up:
        return KeyUp;
    case Qt::Key_Right:
        return KeyRight;
    case Qt::Key_Down:
        return KeyDown;
    case Qt::Key_Delete:
        return KeyDelete;
    case Qt::Key_Menu:
        return KeyApps;
    case Qt::Key_Plus:
        return KeyAdd;
    case Qt::Key_Minus:
        return KeySubtract;
    case Qt::Key_Equal:
        return KeyOemPlus;
    default:
        return 0;
    }
}

} // namespace fw
