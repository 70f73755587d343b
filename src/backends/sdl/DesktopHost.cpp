#include "backends/sdl/DesktopHost.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace sdl {

// SDL passes the link to the desktop's opener as one argument; no shell sees it.
bool DesktopHost::OpenLink(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

Reachability DesktopHost::NetworkReachability() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return Reachability::NotReachable;
  bool connected = false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
    connected |= (family == AF_INET || family == AF_INET6) && (each->ifa_flags & IFF_RUNNING) &&
                 !(each->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return connected ? Reachability::LocalNetwork : Reachability::NotReachable;
}

bool DesktopHost::IsMouseButtonHeld(Key button) {
  // Asked of the windowing system, not of SDL's own record, which heard nothing while the focus was away.
  const Uint32 buttons = SDL_GetGlobalMouseState(nullptr, nullptr);
  if (button == Key::MouseLeft) return (buttons & SDL_BUTTON_LMASK) != 0;
  if (button == Key::MouseRight) return (buttons & SDL_BUTTON_RMASK) != 0;
  return false;
}

}  // namespace sdl
