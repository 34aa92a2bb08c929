#ifndef OX_BASE_COXHELDMESSAGES_H
#define OX_BASE_COXHELDMESSAGES_H

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "base/cOxLoggerCallBack.h"

namespace ox3 {

class cOxLogger;

// Holds what a logger says while it lives, in place of the logger's own
// call-back, and hands it on, in order, when it goes, with the call-back
// bound again. A work that is done again (a read of a file cut under it)
// drops what its attempt given up said, so that the person waiting reads
// only what the kept attempt found. Questions whether the action is
// interrupted, and plain output, go to the logger's call-back at once.
// The logger must outlive it; one thread at a time, as the logger.
class cOxHeldMessages : public cOxLoggerCallBack {
 public:
  explicit cOxHeldMessages(cOxLogger& logger);
  ~cOxHeldMessages();
  cOxHeldMessages(const cOxHeldMessages&) = delete;
  cOxHeldMessages& operator=(const cOxHeldMessages&) = delete;

  // The messages held so far: a mark for dropSince.
  size_t count() const { return mHeld.size(); }
  // Drops the messages held after the mark.
  void dropSince(size_t mark);

  void loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) override;
  void loggerCallBackVirtualCout(const std::string& text) override;
  void loggerCallBackVirtualSetActionIsInterrupted(bool interrupted) override;
  bool loggerCallBackVirtualCheckActionIsInterrupted() override;

 private:
  cOxLogger& mLogger;
  cOxLoggerCallBack* mOwn;  // the logger's call-back; null when it has none
  std::vector<std::pair<unsigned, std::string>> mHeld;
};

}  // namespace ox3

#endif  // OX_BASE_COXHELDMESSAGES_H
