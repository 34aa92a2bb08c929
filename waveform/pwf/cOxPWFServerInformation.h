#ifndef OX_WAVEFORM_PWF_COXPWFSERVERINFORMATION_H
#define OX_WAVEFORM_PWF_COXPWFSERVERINFORMATION_H

#include <cstdint>
#include <string>

#include "waveform/pwf/cPWFSerializer.h"

namespace ox3 {

// Where the file server of a PWF file's writer listens; the body of the
// file's record of kind 211. Defined when all three parts are given.
class cOxPWFServerInformation {
 public:
  cOxPWFServerInformation() = default;
  cOxPWFServerInformation(const std::string& ipAddress, uint64_t port, const std::string& hostName)
      : mIpAddress(ipAddress), mPort(port), mHostName(hostName) {}

  bool checkIsDefined() const { return !mIpAddress.empty() && mPort != 0 && !mHostName.empty(); }
  void clear() { *this = cOxPWFServerInformation(); }
  void serialize(pwf_1::cPWFSerializer& s) const {
    s.serializeBasic(mIpAddress);
    s.serializeBasic(mPort);
    s.serializeBasic(mHostName);
  }
  void deserialize(pwf_1::cPWFSerializer& s) {
    s.deserializeBasic(mIpAddress);
    s.deserializeBasic(mPort);
    s.deserializeBasic(mHostName);
  }

  std::string mIpAddress;
  uint64_t mPort = 0;
  std::string mHostName;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_PWF_COXPWFSERVERINFORMATION_H
