#ifndef OX_APP_CONNECTIONS_ZELSCANNERFORMS_H
#define OX_APP_CONNECTIONS_ZELSCANNERFORMS_H

#include "devices/zel/cZelAction.h"

class gtkOxWidget;

// What the connection page's scanner forms do alike.
namespace zelScannerForms {

// The requests that set the connection page's search buttons for a form
// that may scan (on: "Start Search For Devices" and "Add SNMP Network
// Device" enabled, "Interrupt Search For Devices" disabled) or may not
// (the found devices emptied and all four buttons disabled), handed to
// send (callable with cZelAction) in the order the page expects.
template <class Send>
void requestForFormEnabled(bool on, Send send) {
  if (on) {
    send(cZelAction(150, 1LL));
    send(cZelAction(140, 0LL));
    send(cZelAction(141, 1LL));
  } else {
    send(cZelAction(234));
    send(cZelAction(150, 0LL));
    send(cZelAction(140, 0LL));
    send(cZelAction(141, 0LL));
    send(cZelAction(138, 0LL));
  }
}

// Interrupts a running scan and waits at most waitMs for its thread
// before cancelling it; nothing when the scan is not running.
template <class Scan>
void stopScan(Scan& scan, unsigned waitMs) {
  if (!scan.getFlagRunning()) return;
  scan.interrupt();
  scan.joinOrInterruptThread(waitMs);
}

// The form's minimum size becomes its box sizer's (1 x 1 without one).
void fitMinimumSizeToSizer(gtkOxWidget& form);

}  // namespace zelScannerForms

#endif  // OX_APP_CONNECTIONS_ZELSCANNERFORMS_H
