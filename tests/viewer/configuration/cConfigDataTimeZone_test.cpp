/*
 * Checks how the configuration turns a time zone choice into a kind from 0 to 3, an offset in
 * hours and a display name. setTimeZone() picks the kind by name and fills in offset and name,
 * computeTimeZoneOffset() rebuilds the name from the stored fields, and checkIfLocalTimeIsUsed()
 * gives the offset in whole seconds. The local zone is compared with Python's answer for the same
 * environment, so that test needs a Python to run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>
#include <string>

#include "tests/support/oxTestPython.h"
#include "tests/support/oxTestTimeZone.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"

namespace ox3::test {
namespace {

using namespace zeruZarurereConfiguration;

// Python's standard-time offset in hours east and its abbreviation, in the
// zone the environment names.
void timeZonePythonReference(double& hours, std::string& name) {
  // Python counts seconds west of UTC, hence the minus sign: Asia/Kolkata has -19800, which prints
  // as 5.5.
  const std::string command = std::string(kPython) +
                              " -c 'import time; print(-time.timezone / 3600.0, time.tzname[0])'";
  std::string output;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char chunk[256];
    for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) output.append(chunk, got);
    ::pclose(pipe);
  }
  // With no output the first read stops before it touches hours, so the caller's starting value
  // survives and shows the failure.
  std::istringstream in(output);
  in >> hours >> name;
}

TEST(cConfigDataTimeZoneTest, KindsByNameAndBuiltNames) {
  wxZeruZarurereConfiguration configuration;
  EXPECT_EQ(time_zone_type_to_string(time_zone_local_no_daylight_saving), "Local Time Zone, no Daylight Saving Time");
  EXPECT_EQ(time_zone_type_to_string(3), "Use Universal Time With Offset");
  EXPECT_EQ(time_zone_type_to_string(-1), "");
  EXPECT_EQ(time_zone_type_to_string(4), "");

  // Not zero, so that the 0.0 below must come from setTimeZone().
  configuration.utcOffset = 4.0;
  configuration.setTimeZone("universal time");
  EXPECT_EQ(configuration.timeZoneType, 2u);
  EXPECT_EQ(configuration.utcOffset, 0.0);
  EXPECT_EQ(configuration.timeZoneName, "UTC");
  configuration.setTimeZone("use_universal_time_with_offset");
  EXPECT_EQ(configuration.timeZoneType, 3u);
  // Capitals, a short form and a trailing blank are each refused, and a refused name leaves the
  // kind as it was.
  for (const char* refused : {"Universal Time", "utc", "local_time_zone,_no_daylight_saving_time "}) {
    configuration.setTimeZone(refused);
    EXPECT_EQ(configuration.timeZoneType, 3u) << refused;
  }

  const struct {
    double hours;
    const char* name;
  } offsets[] = {{2.0, "UTC+2"}, {-9.5, "UTC-9.5"}, {0.0, "UTC"}, {5.5, "UTC+5.5"}, {-3.0, "UTC-3"},
                 {std::nan(""), "UTC"}};
  // Kind 3 is still set here, so the name is built from the offset. Whole hours lose their
  // decimals, and zero and NaN both give plain "UTC".
  for (const auto& c : offsets) {
    configuration.utcOffset = c.hours;
    configuration.computeTimeZoneOffset();
    EXPECT_EQ(configuration.timeZoneName, c.name);
  }
  configuration.timeZoneType = 0;
  configuration.computeTimeZoneOffset();
  EXPECT_EQ(configuration.timeZoneName, "");
}

TEST(cConfigDataTimeZoneTest, LocalStandardTimeMatchesPythonInRealZones) {
  for (const char* zone : {"Europe/Berlin", "America/New_York", "Asia/Kolkata", "UTC"}) {
    SCOPED_TRACE(zone);
    // Must come before the Python call, since the child process takes its zone from this
    // environment.
    oxTestTimeZone fixed(zone);
    double hours = 99.0;
    std::string name;
    timeZonePythonReference(hours, name);
    ASSERT_NE(hours, 99.0) << "python gave no answer";
    wxZeruZarurereConfiguration configuration;
    configuration.utcOffset = 7.0;
    configuration.setTimeZone("local_time_zone,_no_daylight_saving_time");
    EXPECT_EQ(configuration.timeZoneType, 1u);
    EXPECT_DOUBLE_EQ(configuration.utcOffset, hours);
    EXPECT_EQ(configuration.timeZoneName, name);
    // The user's offset of kind 3 is lost once kind 1 has run.
    configuration.setTimeZone("use universal time with offset");
    EXPECT_DOUBLE_EQ(configuration.utcOffset, hours);
  }
}

TEST(cConfigDataTimeZoneTest, OffsetInSecondsIsDefinedForEveryStoredValue) {
  wxZeruZarurereConfiguration configuration;
  const double inf = std::numeric_limits<double>::infinity();
  // Offsets too large for an int stop at these limits. 596523 hours are 2147482800 seconds, 847
  // below the highest int, so one more hour would no longer fit. 1e-4 hours are 0.36 seconds and
  // give 0.
  const int lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
  const struct {
    double hours;
    int seconds;
  } cases[] = {{-3.5, -12600}, {5.5, 19800},  {1e-4, 0},         {-1e-4, 0},        {std::nan(""), 0},
               {1e12, highest}, {-1e12, lowest}, {inf, highest}, {-inf, lowest}, {596523.0, 2147482800}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hours);
    configuration.utcOffset = c.hours;
    configuration.timeZoneType = 3;
    // Starts at 1 so that an expected 0 has to be written by the call.
    int seconds = 1;
    EXPECT_FALSE(configuration.checkIfLocalTimeIsUsed(seconds));
    EXPECT_EQ(seconds, c.seconds);
    configuration.timeZoneType = 0;
    EXPECT_TRUE(configuration.checkIfLocalTimeIsUsed(seconds));
  }
}

}  // namespace
}  // namespace ox3::test
