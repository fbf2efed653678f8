#pragma once

namespace skarvel {

// The address the program gives itself when there is no session bus: it names
// no known transport, so every D-Bus library fails to connect to it at once.
inline constexpr const char* NoSessionBusAddress = "disabled:";

// Without a session bus address, D-Bus libraries look for the user's bus at
// $XDG_RUNTIME_DIR/bus and otherwise "autolaunch" one: they run dbus-launch
// from PATH, and the bus it starts can outlive the program. When there is
// neither an address nor the user's bus, the program's own environment gets
// NoSessionBusAddress, so Qt's accessibility bridge and platform theme start
// nothing; accessibility is then simply off. Call before the application
// object exists, while the program has one thread.
void KeepSessionBusFromStartingPrograms();

} // namespace skarvel
