#pragma once

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace testsupport {

// The control of that type named so (its object name, the program's name for it) in a
// window, or in the window of an owner that has one (window()). A missing control fails
// the test at once.
template <typename Control, typename Owner>
Control* control(Owner* owner, const char* name)
{
    const QObject* root = nullptr;
    if constexpr (std::is_base_of_v<QObject, Owner>)
        root = owner;
    else
        root = owner ? owner->window() : nullptr;
    Control* found = root ? root->template findChild<Control*>(QString::fromLatin1(name)) : nullptr;
    if (!found)
        throw std::runtime_error(std::string("no control named ") + name);
    return found;
}

} // namespace testsupport
