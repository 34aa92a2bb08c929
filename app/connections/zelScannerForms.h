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
    send(cZelAction(zel::act_enable_start_search, 1LL));
    send(cZelAction(zel::act_enable_interrupt_search, 0LL));
    send(cZelAction(zel::act_enable_add_snmp_device, 1LL));
  } else {
    send(cZelAction(zel::act_clear_found_devices));
    send(cZelAction(zel::act_enable_start_search, 0LL));
    send(cZelAction(zel::act_enable_interrupt_search, 0LL));
    send(cZelAction(zel::act_enable_add_snmp_device, 0LL));
    send(cZelAction(zel::act_enable_add_selected_device, 0LL));
  }
}

// The line that tells the page a Search pressed during a scan was taken.
inline constexpr const char* kSearchTakenOverText = "New search started: the running scan was stopped.";

// How long a Search waits for a running scan it takes over: the scan's
// probe is stopped, so its thread ends within milliseconds.
inline constexpr unsigned kTakeOverLimitMs = 1000;

// Interrupts a running scan and waits at most waitMs for its thread
// before cancelling it; nothing when the scan is not running.
template <class Scan>
void stopScan(Scan& scan, unsigned waitMs) {
  if (!scan.getFlagRunning()) return;
  if constexpr (requires { scan.endScan(waitMs); }) {
    scan.endScan(waitMs);
  } else {
    scan.interrupt();
    scan.joinOrInterruptThread(waitMs);
  }
}

// A Search pressed while the scan runs: stops it at once, its probe
// included, and reaps its thread. endsAwaited counts the end notices still
// to come from the form's scans; one that a thread cancelled at the limit
// will never post is taken off. True when a scan was running.
template <class Scan>
bool takeOverRunningScan(Scan& scan, unsigned& endsAwaited) {
  const bool running = scan.getFlagRunning();
  if (running) {
    stopScan(scan, kTakeOverLimitMs);
    if (!scan.getFlagCompleted() && endsAwaited > 0) --endsAwaited;
  }
  // Only a thread past its end is left to join.
  scan.joinThread();
  return running;
}

// At an end notice: false for the end of a scan that a Search took over
// (a newer scan runs on), true for the running scan's own.
inline bool takeEndNotice(unsigned& endsAwaited) {
  if (endsAwaited > 0) --endsAwaited;
  return endsAwaited == 0;
}

// The form's minimum size becomes its box sizer's (1 x 1 without one).
void fitMinimumSizeToSizer(gtkOxWidget& form);

}  // namespace zelScannerForms

#endif  // OX_APP_CONNECTIONS_ZELSCANNERFORMS_H
