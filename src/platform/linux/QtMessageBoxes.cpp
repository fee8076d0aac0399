/*
 * Shows modal Qt message boxes and returns the user's answer. After closeAll(), the boxes already
 * open are rejected, and later requests get an answer at once without any box, so the program's
 * end never waits on the user.
 */
#include "platform/linux/QtMessageBoxes.h"

#include "platform/linux/ProgramIcon.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

namespace platform {

void QtMessageBoxes::closeAll()
{
    // Set before the boxes are rejected, so that a box asked for while they close is answered
    // without appearing.
    m_ending = true;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            box->reject();
}

MessageAnswer QtMessageBoxes::show(const MessageBoxRequest& request)
{
    if (m_ending)
        return request.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    QMessageBox box;
    // A box may come before any other window has given the program its icon.
    box.setWindowIcon(programIcon());
    box.setText(request.text);
    box.setWindowTitle(request.title.isEmpty() ? QGuiApplication::applicationDisplayName() : request.title);
    switch (request.icon) {
    case MessageIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    if (request.buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Any result but the Yes button counts as No, and that includes the reject from
        // closeAll().
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}

} // namespace platform
