#include "commands/Windows.h"

#include "commands/MenuForm.h"
#include "commands/PrefsWindow.h"
#include "widget/HelpSplash.h"

namespace ambrel {

// Defined where every window's type is complete.
Windows::Windows() = default;
Windows::~Windows() = default;
Windows::Windows(Windows&&) noexcept = default;
Windows& Windows::operator=(Windows&&) noexcept = default;

} // namespace ambrel
