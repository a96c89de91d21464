#include "ui/EarlyStart.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "ui/Fonts.h"

namespace vlq::ui {

namespace {

bool isExecutable(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

// libdbus runs its own copy first and then looks along the PATH.
bool busLauncherFound() {
  if (isExecutable("/usr/bin/dbus-launch")) return true;
  const char* path = std::getenv("PATH");
  std::string_view rest = path ? path : "";
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string_view folder = rest.substr(0, colon);
    if (!folder.empty() && isExecutable(std::string(folder) + "/dbus-launch")) return true;
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
  }
  return false;
}

SessionBusPlaces sessionBusPlaces() {
  SessionBusPlaces places;
  places.addressSet = std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  places.socketPath = (runtime && *runtime ? std::string(runtime) : "/run/user/" + std::to_string(::getuid())) + "/bus";
  std::error_code error;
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
  if (!address.empty()) ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 0);
  startLoadingFontConfig();
}

}  // namespace vlq::ui
