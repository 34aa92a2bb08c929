// The time zone of the viewer configuration record.
#include <sys/time.h>
#include <time.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <sstream>

#include "viewer/configuration/wxZeruZarurereConfiguration.h"

namespace zeruZarurereConfiguration {

namespace {

// Indexed by the time zone type; the bounds 0 to 3 used below have to follow the number of rows.
const char* const timeZoneLabels[] = {
    "Local Time Zone",
    "Local Time Zone, no Daylight Saving Time",
    "Universal Time",
    "Use Universal Time With Offset",
};

std::string timeZoneLowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// "UTC", or "UTC+2", "UTC-9.5" for a non-zero offset in hours.
std::string timeZoneWithOffset(double hours) {
  // The sign is written by hand because a stream prints no plus for positive numbers: 5.75 gives
  // "UTC+5.75", and 0 stays "UTC".
  std::ostringstream name;
  name << "UTC";
  if (hours > 0.0)
    name << "+" << hours;
  else if (hours < 0.0)
    name << "-" << -hours;
  return name.str();
}

}  // namespace

std::string time_zone_type_to_string(time_zone_type kind) { return time_zone_type_to_string(int(kind)); }

std::string time_zone_type_to_string(int kind) {
  return kind >= 0 && kind <= 3 ? timeZoneLabels[kind] : "";
}

// The labels are lowered but the name is not, so it has to come in lower case. The first pass
// compares with blanks, the second with underscores: "universal time" and "universal_time" both
// select index 2. An unknown name changes nothing.
void cConfigData::setTimeZone(const std::string& name) {
  for (bool underscores : {false, true}) {
    for (int kind = 0; kind <= 3; ++kind) {
      std::string label = timeZoneLowerCase(timeZoneLabels[kind]);
      if (underscores)
        for (char& c : label)
          if (c == ' ') c = '_';
      if (label == name) {
        timeZoneType = unsigned(kind);
        computeTimeZoneOffset();
        return;
      }
    }
  }
}

// The name is cleared first, so the types without a case of their own, and a failed clock call,
// end with an empty name and the old utcOffset.
void cConfigData::computeTimeZoneOffset() {
  timeZoneName.clear();
  switch (timeZoneType) {
    case time_zone_universal:
      utcOffset = 0.0;
      timeZoneName = "UTC";
      return;
    case time_zone_local_no_daylight_saving: {
      timeval now{};
      if (::gettimeofday(&now, nullptr) != 0) return;
      const time_t seconds = now.tv_sec;
      tm local{};
      if (::localtime_r(&seconds, &local) == nullptr) return;
      tm standard = local;
      // Zero makes mktime read the fields as standard time. It then normalises them and sets
      // tm_isdst positive again if daylight saving is in force on that date, which is what the
      // loop tests.
      standard.tm_isdst = 0;
      ::mktime(&standard);
      // Walks back a month at a time until the moment lies in standard time.
      for (int steps = 0; standard.tm_isdst > 0 && steps < 30; ++steps) {
        // January becomes month -1 here, which mktime turns into December of the year before. The
        // flag has to be reset each time because mktime has overwritten it.
        standard.tm_mon -= 1;
        standard.tm_isdst = 0;
        ::mktime(&standard);
      }
      // tm_gmtoff counts seconds east of UTC, so 3600 becomes an offset of 1 hour.
      utcOffset = double(standard.tm_gmtoff) / 3600.0;
      if (standard.tm_zone != nullptr) timeZoneName = standard.tm_zone;
      if (timeZoneName.empty()) timeZoneName = timeZoneWithOffset(utcOffset);
      return;
    }
    case time_zone_universal_with_offset:
      // Here utcOffset is an input: it is only turned into a name.
      timeZoneName = timeZoneWithOffset(utcOffset);
      return;
    default:
      return;
  }
}

// The offset in seconds is filled in whatever the type, for example -34200 for -9.5 hours; the
// result alone tells whether local time applies.
bool cConfigData::checkIfLocalTimeIsUsed(int& offset) const {
  // The offset comes from a command or a stored record: a conversion of a
  // value outside int would be undefined.
  const double seconds = std::trunc(utcOffset * 3600.0);
  // NaN is tested first because it would fail both range comparisons and reach the cast.
  if (std::isnan(seconds))
    offset = 0;
  else if (seconds <= double(std::numeric_limits<int>::min()))
    offset = std::numeric_limits<int>::min();
  else if (seconds >= double(std::numeric_limits<int>::max()))
    offset = std::numeric_limits<int>::max();
  else
    offset = static_cast<int>(seconds);
  return timeZoneType == time_zone_local;
}

}  // namespace zeruZarurereConfiguration
