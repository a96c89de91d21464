/*
 * Before Qt starts, checks whether any session bus can be reached. If none can, it points
 * DBUS_SESSION_BUS_ADDRESS at the missing socket so that libdbus fails at once, and then it starts
 * loading the font configuration.
 */
#include "ui/EarlyStart.h"

#include <unistd.h>

#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>

#include "ui/Fonts.h"

namespace vlq::ui {

namespace {

// libdbus runs its own copy first and then looks along the PATH.
bool busLauncherFound() {
  return ::access("/usr/bin/dbus-launch", X_OK) == 0 || !QStandardPaths::findExecutable("dbus-launch").isEmpty();
}

SessionBusPlaces sessionBusPlaces() {
  SessionBusPlaces places;
  places.addressSet = std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // An unset or empty XDG_RUNTIME_DIR falls back to the uid. For example, uid 1000 gives
  // /run/user/1000/bus.
  places.socketPath = (runtime && *runtime ? std::string(runtime) : "/run/user/" + std::to_string(::getuid())) + "/bus";
  std::error_code error;
  // This overload does not throw; an error counts as no socket.
  places.socketExists = std::filesystem::exists(places.socketPath, error);
  places.launcherFound = busLauncherFound();
  return places;
}

}  // namespace

std::string unreachableBusAddress(const SessionBusPlaces& places) {
  if (places.addressSet || places.socketExists || places.launcherFound) return {};
  return "unix:path=" + places.socketPath;
}

void beginStart() {
  const std::string address = unreachableBusAddress(sessionBusPlaces());
  // Overwrite flag 0 leaves any address that is already set in place.
  if (!address.empty()) ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 0);
  startLoadingFontConfig();
}

}  // namespace vlq::ui
