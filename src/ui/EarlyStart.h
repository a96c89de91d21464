#pragma once
// What a start can begin before the QApplication is made.

#include <string>

namespace vlq::ui {

// Call first in main(), before any other thread runs (it may set an
// environment variable). Starts loading the font configuration on a thread
// (see Fonts.h) and spares the start a session-bus launch that cannot work.
// Work started here makes no Qt object: the first thread to make one would
// become Qt's main thread, and the window would never show.
void beginStart();

// Where the session has no bus, libdbus forks "dbus-launch" to start one, and
// without that program the fork only fails, at a cost of some 10 ms to a
// grown process. The address that fails at once instead ("unix:path=" to the
// missing socket), or "" where the environment names a bus, a bus socket
// exists, or a launcher is there to start one.
struct SessionBusPlaces {
  bool addressSet = false;  // DBUS_SESSION_BUS_ADDRESS
  std::string socketPath;   // $XDG_RUNTIME_DIR/bus, or /run/user/<uid>/bus
  bool socketExists = false;
  bool launcherFound = false;  // dbus-launch in /usr/bin or on the PATH
};
std::string unreachableBusAddress(const SessionBusPlaces& places);

}  // namespace vlq::ui
