#ifndef OX_APP_CONNECTIONS_ZELSCANNERFORMS_H
#define OX_APP_CONNECTIONS_ZELSCANNERFORMS_H

#include <functional>
#include <string>

#include "base/cOxLoggerCallBack.h"
#include "devices/zel/cZelAction.h"

class gtkOxWidget;

namespace ox3 {
class cDevice;
class cZelMainData;
}  // namespace ox3

// What the connection page's scanner forms do alike.
namespace zelScannerForms {

// Sends, in the order the page expects, the requests that set the
// connection page's search buttons for a form that may scan (on: "Start
// Search For Devices" and "Add SNMP Network Device" enabled, "Interrupt
// Search For Devices" disabled) or may not (the found devices emptied and
// all four buttons disabled).
void requestForFormEnabled(bool on, const std::function<void(cZelAction)>& send);

// The line that tells the page a Search pressed during a scan was taken.
inline constexpr const char* kSearchTakenOverText = "New search started: the running scan was stopped.";

// The order of a form's scans (up to kMostScans of them, told apart by
// their index in the form): one end notice comes for every scan that
// started, and only the end of the scan the form started last makes the
// form idle. A Search while a scan runs, or while an end notice is still to
// come, is kept and runs at the last of those notices, once every earlier
// scan thread has ended: the window never waits for a scan thread, and no
// thread is cancelled. GUI thread only.
class cScanTurns {
 public:
  static constexpr unsigned kMostScans = 2;

  // A Search. False when no scan runs and no end notice is to come: the
  // Search goes on at once. Otherwise `search` is kept, in place of a
  // Search kept before, to run at the last awaited end notice, and true;
  // the caller then asks its running scans to stop.
  bool keepWhileBusy(bool running, std::function<void()> search);
  // An Interrupt, a change of kind or the form's closing: a kept Search is
  // dropped; the stopped scan's end then makes the form idle.
  void dropKept();
  // After a start of scan `scan`: a started scan is the form's own from
  // now; one refused without posting an end (a malformed connection)
  // leaves nothing awaited, one whose thread could not be made has posted
  // its end all the same (`endPosted`) and is awaited, not owned.
  void recordStart(unsigned scan, bool started, bool endPosted);
  // At an end notice of scan `scan`: true when it ends the scan the form
  // started last. A kept Search runs at the last awaited notice; the
  // notice is then no end of the form's own.
  bool takeEnd(unsigned scan);

 private:
  static constexpr unsigned kNoScan = kMostScans;

  bool anyAwaited() const;

  unsigned awaited_[kMostScans] = {};
  unsigned own_ = kNoScan;
  std::function<void()> kept_;
};

// The found device a reply of its first SNMP read names, while the
// registry still lists it as found (a new search may have emptied the
// list and ended the device); null otherwise. The device is only compared.
ox3::cDevice* stillFound(const ox3::cZelMainData& registry, const ox3::cDevice* device);

// The line and severity (error) for a found agent whose first SNMP read
// failed, named without its community: "Reading from
// snmp://127.0.0.1:161 failed.".
std::string readFailedText(const ox3::cDevice& device);
inline constexpr long long kReadFailedSeverity = ox3::oxLogLevel::log_error;

// The page's line (error) for a scan that could not be started, whose
// form is given back at once: "Scan could not be started.", or with the
// reason after a colon where one is known.
cZelAction scanRefusedMessage(const std::string& why = std::string());

// Why a Search took no connection from the text typed into the connection
// field (the words after scanRefusedMessage's colon): no text, a text too
// short to be read ("\"127.0.0.10\" is too short to be read as a connection
// (11 characters at least): type it with its scheme, as
// snmp://127.0.0.10."; the scheme the field's default when it has one), or
// one that names no address to scan.
std::string untakenConnectionReason(const std::string& typed, const std::string& defaultScheme);

// The form's minimum size becomes its box sizer's (1 x 1 without one).
void fitMinimumSizeToSizer(gtkOxWidget& form);

}  // namespace zelScannerForms

#endif  // OX_APP_CONNECTIONS_ZELSCANNERFORMS_H
