#ifndef OX_APP_CORE_ZELGUIMAINDATAMESSAGE_H
#define OX_APP_CORE_ZELGUIMAINDATAMESSAGE_H

#include <cstdint>
#include <string>

#include "base/dateAndTime.h"

namespace zelGuiMainData {

// One message of the application's message store. Indices with all bits
// set belong to no crate, slot or channel; the store gives the id.
struct cMessage {
  static constexpr uint32_t kNone = 0xFFFFFFFFu;

  cMessage() = default;
  cMessage(uint32_t severity, const std::string& text)
      : cMessage(kNone, kNone, kNone, severity, text) {}
  cMessage(uint32_t crate, uint32_t severity, const std::string& text)
      : cMessage(crate, kNone, kNone, severity, text) {}
  cMessage(uint32_t crate, uint32_t slot, uint32_t severity, const std::string& text)
      : cMessage(crate, slot, kNone, severity, text) {}
  cMessage(uint32_t crate, uint32_t slot, uint32_t channel, uint32_t severity,
           const std::string& text)
      : mCrate(crate),
        mSlot(slot),
        mChannel(channel),
        mTimeStamp(ox3::get_time_stamp_ms_precision()),
        mSeverity(severity),
        mText(text) {}

  uint32_t mCrate = kNone;
  uint32_t mSlot = kNone;
  uint32_t mChannel = kNone;
  uint64_t mTimeStamp = 0;  // milliseconds since the epoch
  uint32_t mSeverity = 0;   // logger level
  std::string mText;
  uint32_t mId = 0;  // 0 until stored
};

}  // namespace zelGuiMainData

#endif  // OX_APP_CORE_ZELGUIMAINDATAMESSAGE_H
