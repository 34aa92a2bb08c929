/*
 * Helpers for the scanner forms: button requests, turn-taking between scans, and texts for refused
 * scans and failed reads. A form passes a Search through keepWhileBusy, reports each start with
 * recordStart and each end notice with takeEnd, which runs a kept Search or says whether the form
 * is idle. The counts in awaited_ tie these calls together and are right only if each start and
 * end is reported.
 */
#include "app/connections/zelScannerForms.h"

#include "app/connections/zelConnectionText.h"

#include <utility>

#include "devices/model/cDevice.h"
#include "devices/model/cZelMainData.h"
#include "devices/zel/zelActionNumbers.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/framework/cOxBoxSizer.h"

namespace zelScannerForms {

void requestForFormEnabled(bool on, const std::function<void(cZelAction)>& send) {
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

bool cScanTurns::keepWhileBusy(bool running, std::function<void()> search) {
  if (!running && !anyAwaited()) return false;
  kept_ = std::move(search);
  return true;
}

void cScanTurns::dropKept() { kept_ = nullptr; }

void cScanTurns::recordStart(unsigned scan, bool started, bool endPosted) {
  if (started || endPosted) ++awaited_[scan];
  own_ = started ? scan : kNoScan;
}

// Example: scan 0 runs with a count of 1 and a Search is kept. Its end brings the count to 0 and
// runs the Search, whose start sets the count to 1 again; the result is false. The next end finds
// nothing kept, a count of 0 and own_ at 0, and gives true.
bool cScanTurns::takeEnd(unsigned scan) {
  // The test keeps the unsigned count from wrapping below 0.
  if (awaited_[scan] > 0) --awaited_[scan];
  if (kept_) {
    if (anyAwaited()) return false;
    // Taken out first: the Search records the start it makes.
    const std::function<void()> search = std::move(kept_);
    // A moved-from std::function has no specified content; without this line kept_ could still
    // test true at the next notice.
    kept_ = nullptr;
    own_ = kNoScan;
    search();
    return false;
  }
  if (awaited_[scan] > 0 || own_ != scan) return false;
  own_ = kNoScan;
  return true;
}

bool cScanTurns::anyAwaited() const {
  for (unsigned awaited : awaited_)
    if (awaited > 0) return true;
  return false;
}

ox3::cDevice* stillFound(const ox3::cZelMainData& registry, const ox3::cDevice* device) {
  for (const auto& found : registry.getFoundDevices())
    if (found.get() == device) return found.get();
  return nullptr;
}

std::string readFailedText(const ox3::cDevice& device) {
  return "Reading from " + device.getConnectionAsStringWithoutCommunity() + " failed.";
}

cZelAction scanRefusedMessage(const std::string& why) {
  const std::string text = why.empty() ? std::string("Scan could not be started.") : "Scan could not be started: " + why;
  return cZelAction(zel::act_status_message_request, text, std::string(),
                    static_cast<long long>(ox3::oxLogLevel::log_error));
}

std::string untakenConnectionReason(const std::string& typed, const std::string& defaultScheme) {
  constexpr const char* kBlanks = " \t\r\n";
  const size_t first = typed.find_first_not_of(kBlanks);
  if (first == std::string::npos) return "no connection is typed.";
  // The last position is inclusive, hence the 1: in "  ab " the text runs from 2 to 3, a length of
  // 2.
  const std::string text = typed.substr(first, typed.find_last_not_of(kBlanks) - first + 1);
  const std::string quoted = "\"" + text + "\"";
  if (text.size() > zelConnectionText::kLongestIgnoredText) return quoted + " names no address to scan.";
  std::string reason = quoted + " is too short to be read as a connection (" +
                       std::to_string(zelConnectionText::kLongestIgnoredText + 1) +
                       " characters at least): type it with its scheme";
  return defaultScheme.empty() ? reason + "." : reason + ", as " + defaultScheme + "://" + text + ".";
}

void fitMinimumSizeToSizer(gtkOxWidget& form) {
  int width = 1, height = 1;
  if (cOxBoxSizer* sizer = form.getBoxSizer()) sizer->computeMinimumSize(width, height, false);
  form.setWidgetMinimumSize(width, height);
}

}  // namespace zelScannerForms
