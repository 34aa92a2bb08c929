#ifndef OX_TESTS_SUPPORT_OXTESTTIMEZONE_H
#define OX_TESTS_SUPPORT_OXTESTTIMEZONE_H

#include <time.h>

#include <optional>
#include <string>

#include "tests/support/oxTestEnvironment.h"

namespace ox3::test {

// Fixes the local time zone while the object lives. The C library caches
// the zone, so it is reloaded after TZ is set and again after TZ is back.
class oxTestTimeZone {
 public:
  explicit oxTestTimeZone(const std::string& zone) {
    environment_.emplace();
    environment_->set("TZ", zone);
    ::tzset();
  }
  ~oxTestTimeZone() {
    environment_.reset();
    ::tzset();
  }
  oxTestTimeZone(const oxTestTimeZone&) = delete;
  oxTestTimeZone& operator=(const oxTestTimeZone&) = delete;

 private:
  // Optional so that TZ is put back before the zone is reloaded.
  std::optional<oxTestEnvironment> environment_;
};

}  // namespace ox3::test

#endif  // OX_TESTS_SUPPORT_OXTESTTIMEZONE_H
