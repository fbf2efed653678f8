#include "common/session_bus.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace skarvel {

namespace {

// The per-user bus as libdbus looks for it: a socket of ours at that path.
bool UserBusExists()
{
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    if (runtimeDir == nullptr || runtimeDir[0] == '\0')
        return false;
    const std::string path = std::string(runtimeDir) + "/bus";
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode) && info.st_uid == getuid();
}

} // namespace

void KeepSessionBusFromStartingPrograms()
{
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr && !UserBusExists())
        setenv("DBUS_SESSION_BUS_ADDRESS", NoSessionBusAddress, 1);
}

} // namespace skarvel
