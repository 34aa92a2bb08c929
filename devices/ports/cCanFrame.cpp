#include "devices/ports/cCanFrame.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace ox3 {

void cCanFrame::clear() {
  identifier = 0;
  length = 0;
  std::memset(data, 0, sizeof data);
}

void cCanFrame::init(unsigned newIdentifier, unsigned count, const unsigned char* bytes) {
  identifier = newIdentifier;
  length = std::min<uint32_t>(count, maxLength);
  if (length > 0 && bytes != nullptr) std::memcpy(data, bytes, length);
}

std::string cCanFrame::toString() const {
  char text[32];
  std::snprintf(text, sizeof text, "0x%x [%x] 0x ", static_cast<unsigned>(identifier),
                static_cast<unsigned>(length));
  std::string result(text);
  const uint32_t count = std::min(length, maxLength);
  for (uint32_t i = 0; i < count; ++i) {
    std::snprintf(text, sizeof text, "%02x ", static_cast<unsigned>(data[i]));
    result += text;
  }
  return result;
}

}  // namespace ox3
