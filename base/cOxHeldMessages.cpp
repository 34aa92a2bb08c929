/*
 * Takes the place of the logger's call-back from construction to destruction; nested holders must
 * therefore end in the reverse order of their creation.
 */
#include "base/cOxHeldMessages.h"

#include "base/cOxLogger.h"

namespace ox3 {

// Binding replays what the logger buffered into the held messages; those
// are handed on again like every other.
cOxHeldMessages::cOxHeldMessages(cOxLogger& logger) : mLogger(logger), mOwn(logger.getLoggerCallBack()) {
  mLogger.setLoggerCallBack(this);
}

cOxHeldMessages::~cOxHeldMessages() {
  // Bound back before the loop, as sendMsg would otherwise return here and append to mHeld while
  // it is being walked.
  mLogger.setLoggerCallBack(mOwn);
  for (const auto& [level, text] : mHeld) mLogger.sendMsg(level, text);
}

void cOxHeldMessages::dropSince(size_t mark) {
  // With five messages held, mark 3 keeps the first three; a mark of 5 or more changes nothing.
  if (mark < mHeld.size()) mHeld.resize(mark);
}

void cOxHeldMessages::loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) {
  mHeld.emplace_back(level, text);
}

void cOxHeldMessages::loggerCallBackVirtualCout(const std::string& text) {
  if (mOwn != nullptr) mOwn->loggerCallBackVirtualCout(text);
}

void cOxHeldMessages::loggerCallBackVirtualSetActionIsInterrupted(bool interrupted) {
  if (mOwn != nullptr) mOwn->loggerCallBackVirtualSetActionIsInterrupted(interrupted);
}

bool cOxHeldMessages::loggerCallBackVirtualCheckActionIsInterrupted() {
  return mOwn != nullptr && mOwn->loggerCallBackVirtualCheckActionIsInterrupted();
}

}  // namespace ox3
