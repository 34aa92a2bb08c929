// What the scans take from the user: the connection string of an
// address-range scan and the network SCPI target of the combined scan,
// which may stand for 256 addresses. The first byte picks the reader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "devices/scan/cDeviceScan.h"
#include "devices/scan/cIpScan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] & 1) {
    ox3::cIpScan::cRange range;
    if (ox3::cIpScan::readConnection(text, range)) {
      if (range.firstAddress.empty() || range.community.empty() || range.port == 0) std::abort();
      if (range.addressCount != 1 && range.addressCount != 256) std::abort();
    }
  } else {
    std::vector<std::string> candidates;
    ox3::cDeviceScan::getNetworkScpiCandidates(text, candidates);
    if (candidates.size() > 256) std::abort();
    for (const std::string& candidate : candidates) {
      if (candidate.empty()) continue;  // "localhost" has no dotted form
      std::vector<std::string> again;
      ox3::cDeviceScan::getNetworkScpiCandidates(candidate, again);
      if (again.size() != 1 || again[0] != candidate) std::abort();
    }
  }
  return 0;
}
