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

// The longest a summary waits after the profile was applied: a link that
// stalls for half a minute and then gives its late answers, and a read
// round of the module's values over a 1,200-baud line after it, so that a
// profile restored during a stall counts what the module holds once its
// read-backs are in.
inline constexpr unsigned kSummaryBoundMs = 60000;

// The writes of one profile to one module: what the module is called, how
// many values went to it, and the tag its device counts their outcomes for.
struct cModuleWrites {
  uint32_t deviceId = 0;
  std::string name;
  size_t values = 0;
  // The controller took the writes for the device (else none reached it).
  bool handed = false;
  // The device counts its writes' outcomes.
  bool counted = false;
  // Opened on the device's outcomes and put on each of the writes; the
  // watch releases it once the summary is said.
  ox3::cWriteOutcomes::tag tag = ox3::cWriteOutcomes::kNoTag;
};

// What became of them once known, or once the summary's bound passed.
struct cModuleOutcome {
  std::string name;
  size_t values = 0;
  size_t taken = 0;
  bool counted = false;
  // Values whose outcome had not come by the bound: not taken.
  size_t unsettled = 0;
};

// The summary line of one application of a profile: "The profile was
// applied to 1 device: quarn ZUZ - 484378 took 8 of 8 values." when every
// module took every value, else "The profile was applied to 0 of 1
// devices: …" naming each module with what it took, and "(2 not confirmed
// within 60 s)" behind a module whose outcomes had not all come by the
// bound; a device that does not count its outcomes "was handed 8 values,
// whose outcome it does not count". Severity 1 when all were taken, 2
// otherwise.
std::string summaryText(const std::vector<cModuleOutcome>& outcomes, unsigned& severity,
                        unsigned boundMs = kSummaryBoundMs);

// The request that says a profile's line on the status bar and on
// "Messages": as a line of the device of that identifier when it concerns
// one device, so that a "Messages" page showing that device's lines (the
// edition of one module) lists it; else (0) as a line of the whole system.
cZelAction lineOf(uint32_t deviceId, unsigned severity, const std::string& text);

}  // namespace zelProfileWrites

// Watches the writes of the profiles applied from one page and says on
// "Messages" what each module took, once the outcome of every value is
// known: a value is known once its device counted its outcome, or holds it
// neither queued nor awaited any more (or the device is gone). A device
// lists its queued writes without their owners: none of a module's writes
// is queued once the device holds no write queued at all. A write the
// module may still be seen to take (its read-back lost, its line stalled)
// is awaited by its device, and the summary waits for it, but never past
// the bound after the profile was applied: values without an outcome by
// then are counted and named as not confirmed. A profile applied while a
// link is down is never said as applied.
//
// Each application is summed up on its own and never waits for another.
// Its writes carry its own tag on each device, which counts their outcomes
// for it in whatever order they settle: a write queued before or behind it
// (from the channel list, or another profile) is not counted in, and an
// earlier application's write settled during its wait counts for that one.
//
// GUI thread only. The data and the call-back are referred to and must
// outlive the watch; its clock stops with it.
class cZelProfileWrites {
 public:
  static constexpr unsigned kCheckMs = 100;
  static constexpr unsigned kSummaryBoundMs = zelProfileWrites::kSummaryBoundMs;

  cZelProfileWrites(cZelGuiMainData& data, cZelVirtual& callBack, unsigned boundMs = kSummaryBoundMs);
  ~cZelProfileWrites();
  cZelProfileWrites(const cZelProfileWrites&) = delete;
  cZelProfileWrites& operator=(const cZelProfileWrites&) = delete;

  // Starts watching the writes of one application.
  void watch(std::vector<zelProfileWrites::cModuleWrites> modules);
  // One look at every device watched; says each summary that is due. True
  // while something is still watched.
  bool check();
  bool watching() const { return !batches_.empty(); }

 private:
  struct cBatch {
    std::vector<zelProfileWrites::cModuleWrites> modules;
    gint64 deadlineUs = 0;
  };

  static gboolean onClock(gpointer self);
  // The identifier of the one device every module of batch is on, else 0.
  static uint32_t oneDeviceOf(const cBatch& batch);
  // The outcome of the module's writes so far; whether it is complete
  // (every value's outcome known, or none to wait for).
  bool outcomeOf(const zelProfileWrites::cModuleWrites& module, zelProfileWrites::cModuleOutcome& outcome) const;
  // Whether the batch's summary is due now.
  bool dueNow(const cBatch& batch, std::vector<zelProfileWrites::cModuleOutcome>& outcomes, gint64 nowUs) const;
  void say(const cBatch& batch, std::vector<zelProfileWrites::cModuleOutcome> outcomes);
  // Gives the batch's tags back to the devices still there.
  void release(const cBatch& batch);

  cZelGuiMainData& data_;
  cZelVirtual& callBack_;
  const unsigned boundMs_;
  std::vector<cBatch> batches_;
  guint clock_ = 0;
  bool checking_ = false;
};

#endif  // OX_APP_CONNECTIONS_CZELPROFILEWRITES_H
