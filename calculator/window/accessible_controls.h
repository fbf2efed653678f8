#pragma once

namespace skarvel {

// Makes the window's own controls known to assistive technology where Qt's
// defaults fall short: a label named after the figure it shows gives that
// name and offers its text as its value and description; a picture is a
// graphic. Safe to call more than once.
void InstallAccessibleControls();

} // namespace skarvel
