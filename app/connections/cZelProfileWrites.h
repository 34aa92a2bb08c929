#ifndef OX_APP_CONNECTIONS_CZELPROFILEWRITES_H
#define OX_APP_CONNECTIONS_CZELPROFILEWRITES_H

#include <glib.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "devices/model/cWriteOutcomes.h"
#include "devices/zel/cZelAction.h"

class cZelGuiMainData;
class cZelVirtual;

namespace zelProfileWrites {

// The writes of one profile to one module: what the module is called, how
// many values went to it, and its device's outcome counts just before.
struct cModuleWrites {
  uint32_t deviceId = 0;
  std::string name;
  size_t values = 0;
  // The controller took the writes for the device (else none reached it).
  bool handed = false;
  // The device counts its writes' outcomes.
  bool counted = false;
  ox3::cWriteOutcomes::cCounts before;
};

// What became of them once known.
struct cModuleOutcome {
  std::string name;
  size_t values = 0;
  size_t taken = 0;
  bool counted = false;
};

// The summary line of one application of a profile: "The profile was
// applied to 1 device: quarn ZUZ - 484378 took 8 of 8 values." when every
// module took every value, else "The profile was applied to 0 of 1
// devices: …" naming each module with what it took; a device that does not
// count its outcomes "was handed 8 values, whose outcome it does not
// count". Severity 1 when all were taken, 2 otherwise.
std::string summaryText(const std::vector<cModuleOutcome>& outcomes, unsigned& severity);

// The request that says a profile's line on the status bar and on
// "Messages": as a line of the device of that identifier when it concerns
// one device, so that a "Messages" page showing that device's lines (the
// edition of one module) lists it; else (0) as a line of the whole system.
cZelAction lineOf(uint32_t deviceId, unsigned severity, const std::string& text);

}  // namespace zelProfileWrites

// Watches the writes of the profiles applied from one page and says on
// "Messages", once the outcome of every value is known, what each module
// took: a value is known once its device's queue holds it no more (or the
// device is gone); before that nothing is said, so a profile applied while
// a link is down is never said as applied. A watch does not end while a
// device keeps its writes queued.
//
// GUI thread only. The data and the call-back are referred to and must
// outlive the watch; its clock stops with it.
class cZelProfileWrites {
 public:
  static constexpr unsigned kCheckMs = 100;

  cZelProfileWrites(cZelGuiMainData& data, cZelVirtual& callBack);
  ~cZelProfileWrites();
  cZelProfileWrites(const cZelProfileWrites&) = delete;
  cZelProfileWrites& operator=(const cZelProfileWrites&) = delete;

  // Starts watching the writes of one application; its summary comes
  // alone, after those of earlier applications still watched.
  void watch(std::vector<zelProfileWrites::cModuleWrites> modules);
  // One look at every device watched; says each summary whose outcomes are
  // all known. True while something is still watched.
  bool check();
  bool watching() const { return !batches_.empty(); }

 private:
  static gboolean onClock(gpointer self);
  // The identifier of the one device every module of batch is on, else 0.
  static uint32_t oneDeviceOf(const std::vector<zelProfileWrites::cModuleWrites>& batch);
  // The outcome of module once known, else false.
  bool outcomeOf(const zelProfileWrites::cModuleWrites& module, zelProfileWrites::cModuleOutcome& outcome) const;

  cZelGuiMainData& data_;
  cZelVirtual& callBack_;
  std::vector<std::vector<zelProfileWrites::cModuleWrites>> batches_;
  guint clock_ = 0;
  bool checking_ = false;
};

#endif  // OX_APP_CONNECTIONS_CZELPROFILEWRITES_H
