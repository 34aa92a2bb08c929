#include "app/core/gtkTuvoLostDisplay.h"

#include <X11/Xlib.h>

#include <atomic>
#include <cstdlib>
#include <iostream>

#include "app/core/zelProgramExitCodes.h"

namespace {

// Xlib's handler takes no user data: the one object that installed it.
std::atomic<const gtkTuvoLostDisplay::cHandler*>& installedHandler() {
  static std::atomic<const gtkTuvoLostDisplay::cHandler*> handler{nullptr};
  return handler;
}

int onFatalIoError(Display* display) {
  const std::string name = display != nullptr ? DisplayString(display) : "";
  std::cerr << "Lost the connection to the X server " << name
            << ": stopping the devices and ending the program." << std::endl;
  // A second loss while the handler runs (a call that did reach the
  // display after all) ends at once.
  if (const gtkTuvoLostDisplay::cHandler* handler = installedHandler().exchange(nullptr)) (*handler)(name);
  std::exit(zelExitCode::kDisplayLost);
}

}  // namespace

gtkTuvoLostDisplay::gtkTuvoLostDisplay(cHandler handler) : mHandler(std::move(handler)) {
  installedHandler().store(&mHandler);
  mPrevious = XSetIOErrorHandler(onFatalIoError);
}

gtkTuvoLostDisplay::~gtkTuvoLostDisplay() {
  XSetIOErrorHandler(mPrevious);
  installedHandler().store(nullptr);
}
