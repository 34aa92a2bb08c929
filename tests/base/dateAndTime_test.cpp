/*
 * Checks the clock, calendar and elapsed-time functions together with the small classes that
 * measure time, processor load and memory. Fixed stamps are compared with exact texts, under a
 * time zone set for the test wherever the text depends on one. Values from the running clock are
 * held between two readings or matched against a mask of their shape. The elapsed-time reference
 * is shared by the whole process, so the first test, which moves it, puts it back to zero at its
 * end.
 */
#include "base/dateAndTime.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <clocale>
#include <cstdint>
#include <ctime>
#include <string>
#include <thread>
#include <tuple>

#include "base/cDateAndTime.h"
#include "tests/base/logTextTestSupport.h"
#include "tests/support/oxTestLocale.h"
#include "tests/support/oxTestTimeZone.h"

namespace {

using ox3::test::oxTestTimeZone;
using ox3test::matchesMask;

// Nothing else in this program moves the process-wide reference.
TEST(dateAndTime, ProcessReferenceStartsAtTheEpochAndMovesOnReset) {
  EXPECT_EQ(ox3::elapsed_time_stamp_ms(), 0u);
  EXPECT_EQ(ox3::elapsedTime().tv_sec, 0);
  const uint64_t before = ox3::get_time_stamp_ms_precision();
  // With the reference still at zero, the elapsed time is the time since the epoch, so it must lie
  // between the two plain stamps around it.
  const uint64_t elapsed = ox3::get_elapsed_time_ms_precision();
  const uint64_t after = ox3::get_time_stamp_ms_precision();
  EXPECT_GE(elapsed, before);
  EXPECT_LE(elapsed, after);

  ox3::resetElapsedTime();
  const uint64_t reference = ox3::elapsed_time_stamp_ms();
  EXPECT_GE(reference, after);
  EXPECT_LT(ox3::get_elapsed_time_ms_precision(), 1000u);
  // A stamp earlier than the reference gives 0; a bare unsigned subtraction would wrap to a huge
  // duration.
  EXPECT_EQ(ox3::get_elapsed_time_ms_precision(reference - 1), 0u);
  EXPECT_EQ(ox3::get_elapsed_time_ms_precision(reference + 1234), 1234u);
  EXPECT_TRUE(matchesMask(ox3::getElapsedTime(), "00:00:00.###")) << ox3::getElapsedTime();
  EXPECT_TRUE(matchesMask(ox3::get_elapsed_time_ms_precision_as_string(), "00:00:00.###"));

  // The function returns a reference to the stored value, so moving it back 3600 seconds makes an
  // hour seem to have passed.
  ox3::elapsedTime().tv_sec -= 3600;
  EXPECT_TRUE(matchesMask(ox3::getElapsedTime(), "01:00:00.###")) << ox3::getElapsedTime();

  // Back to the state at process start, for repeated runs.
  ox3::elapsedTime() = timeval{};
  // The reference is reached both as a timeval and as a millisecond stamp. If either kept its
  // value, the zero checks at the top of this test would fail on a repeated run.
  ox3::elapsed_time_stamp_ms() = 0;
}

TEST(dateAndTime, ElapsedFormFromMilliseconds) {
  const std::pair<uint64_t, const char*> cases[] = {
      {0, "00:00:00.000"},         {50, "00:00:00.050"},          {999, "00:00:00.999"},
      {59999, "00:00:59.999"},     {60000, "00:01:00.000"},       {3723042, "01:02:03.042"},
      {35999999, "09:59:59.999"},  {36000000, "10:00:00.000"},    {360000000, "100:00:00.000"},
  };
  // 3723042 ms is 3600000 + 2 * 60000 + 3 * 1000 + 42, thus 01:02:03.042. Hours neither turn into
  // days nor stop at two digits: 360000000 ms reads as 100 hours.
  for (const auto& [ms, text] : cases) {
    EXPECT_EQ(ox3::get_elapsed_time_ms_precision_as_string(ms), text) << ms;
  }
  // The largest stamps must not wrap round to a small duration.
  EXPECT_GT(ox3::get_elapsed_time_ms_precision_as_string(UINT64_MAX).size(), 12u);
}

TEST(dateAndTime, ElapsedFormFromTimeValues) {
  struct Case {
    time_t seconds;
    suseconds_t microseconds;
    const char* text;
  };
  const Case cases[] = {
      {3723, 42999, "01:02:03.042"},
      {0, 999, "00:00:00.000"},
      {2, -500000, "00:00:01.500"},
      {-1, 0, "00:00:00.000"},
      {0, -1, "00:00:00.000"},
  };
  // Microseconds are cut, not rounded: 42999 gives 042 and 999 gives 000. A negative part is taken
  // from the seconds, so 2 s and -500000 us make 1.5 s, and a total below zero shows as zero.
  for (const Case& c : cases) {
    timeval value{};
    value.tv_sec = c.seconds;
    value.tv_usec = c.microseconds;
    EXPECT_EQ(ox3::convert_time_val_to_string(value), c.text) << c.seconds << " " << c.microseconds;
  }
}

// Shifts the inherited start time back by the given seconds, so a test sees a long measurement
// without waiting for it. A negative argument puts the start in the future.
class StartedAt : public ox3::cDateAndTime {
 public:
  explicit StartedAt(long secondsBack) { m_startTime.tv_sec -= secondsBack; }
};

TEST(cDateAndTime, MeasuresFromItsStart) {
  StartedAt fortyMinutes(2400);
  EXPECT_TRUE(matchesMask(fortyMinutes.getElapsedTime(), "00:40:00.###")) << fortyMinutes.getElapsedTime();
  EXPECT_GE(fortyMinutes.getElapsedMiliSeconds(), 2400000u);
  // The start lies 2400 s back, which is 2400000 ms; the upper bound leaves a slow machine one
  // minute.
  EXPECT_LT(fortyMinutes.getElapsedMiliSeconds(), 2460000u);

  StartedAt future(-100);
  // A start still 100 s ahead counts as no time at all, in the number as in the text.
  EXPECT_EQ(future.getElapsedMiliSeconds(), 0u);
  EXPECT_EQ(future.getElapsedTime(), "00:00:00.000");

  // The reset must replace the shifted start with the present, or the forty minutes would still
  // show.
  fortyMinutes.resetElapsedTime();
  EXPECT_LT(fortyMinutes.getElapsedMiliSeconds(), 1000u);
  EXPECT_TRUE(matchesMask(fortyMinutes.getElapsedTime(), "00:00:00.###"));
}

TEST(dateAndTime, CalendarTextsOfAKnownSecond) {
  // These texts are in local time, so the zone has to be fixed before any of them is made.
  const oxTestTimeZone utc("UTC");
  // 2009-02-13 23:31:30 UTC, a Friday.
  const uint64_t second = 1234567890;
  EXPECT_EQ(ox3::getFormatedTimeAndDate(second, "%Y-%m-%d %H:%M:%S"), "2009-02-13 23:31:30");
  // Milliseconds are dropped without rounding: 999 ms after the second still shows second 30.
  EXPECT_EQ(ox3::get_time_stamp_ms_precision_as_string(second * 1000 + 999), "Feb 13, 23:31:30");
  EXPECT_EQ(ox3::get_time_stamp_ms_precision_as_string(second * 1000), "Feb 13, 23:31:30");
  EXPECT_EQ(ox3::get_time_stamp_ms_precision_as_string_with_year(second * 1000 + 1), "Feb 13, 2009, 23:31:30");
  EXPECT_EQ(ox3::getTimeAndDate(second), "Fri Feb 13 23:31:30 2009");
  EXPECT_EQ(ox3::getDate(second), "13 Feb 2009");
  EXPECT_EQ(ox3::getTime(second), "Fri Feb 13 23:31:30 2009");
  EXPECT_EQ(ox3::getTime(0), "Thu Jan  1 00:00:00 1970");
  // The date is packed into a number as year * 10000 + month * 100 + day with a two-digit year: 9
  // * 10000 + 2 * 100 + 13 = 90213, so the leading zero of 09 is lost.
  EXPECT_EQ(ox3::getHumanReadableTimeAndDate(second), 90213);
  EXPECT_EQ(ox3::getHumanReadableTimeAndDate(1767225600), 260101);  // 2026-01-01
  // Second 0 gives plain 0 and not 700101.
  EXPECT_EQ(ox3::getHumanReadableTimeAndDate(0), 0);
}

// The texts for files keep the C locale's words under a desktop language
// that has its own, and leave the language to the thread's other texts.
TEST(dateAndTime, CFormTextsKeepTheCWordsUnderEveryLanguage) {
  const oxTestTimeZone utc("UTC");
  const uint64_t second = 1234567890;
  for (const char* source : {"he_IL", "ar_EG", "fr_FR"}) {
    SCOPED_TRACE(source);
    const std::string name = std::string(source) + ".UTF-8";
    const ox3::test::oxTestLocale made(source, "UTF-8", name);
    // The skip returns from the whole test, so the languages after this one and the mask check at
    // the end do not run either. The locale has not been switched yet at this point.
    if (!made.ok()) GTEST_SKIP() << made.failure();
    ASSERT_NE(std::setlocale(LC_ALL, name.c_str()), nullptr);
    // The same text is made before and after the C-form call; equal results show that the call
    // left the language in force as it found it.
    const std::string own = ox3::getFormatedTimeAndDate(second, "%a %b");
    EXPECT_EQ(ox3::getCFormTimeAndDate(second, "%a %b %d %H:%M:%S %Y"), "Fri Feb 13 23:31:30 2009");
    EXPECT_EQ(ox3::getFormatedTimeAndDate(second, "%a %b"), own);
    // Goes back before the check below and before the made locale goes out of scope at the end of
    // the pass, so the next language starts from C.
    std::setlocale(LC_ALL, "C");
    EXPECT_NE(own, "Fri Feb") << "the language writes the C words itself";
  }
  EXPECT_TRUE(matchesMask(ox3::getCurrentCFormTimeAndDate(), "??? ??? ## ##:##:## ####"))
      << ox3::getCurrentCFormTimeAndDate();
}

TEST(dateAndTime, TimeOfDayWithMilliseconds) {
  // In this notation the sign counts westward, so XYZ-2 is two hours east of UTC: 23:31:30 becomes
  // 01:31:30 and stamp 0 becomes 02:00:00.
  const oxTestTimeZone zone("XYZ-2");
  // 2009-02-13 23:31:30 UTC.
  const uint64_t ms = 1234567890ULL * 1000;
  const std::tuple<uint64_t, char, const char*> cases[] = {
      {ms, '.', "01:31:30.000"},          {ms + 7, '.', "01:31:30.007"},
      {ms + 42, ',', "01:31:30,042"},     {ms + 999, '.', "01:31:30.999"},
      {ms + 1000, '.', "01:31:31.000"},   {0, '.', "02:00:00.000"},
      {UINT64_MAX, '.', "05:14:07.615"},  // seconds clamped, milliseconds kept
  };
  // For UINT64_MAX the seconds stop at 2147483647, which is 03:14:07 UTC and 05:14:07 here, while
  // 615 is the stamp's own remainder by 1000.
  for (const auto& [stamp, point, text] : cases) {
    EXPECT_EQ(ox3::get_time_of_day_ms_precision_as_string(stamp, point), text) << stamp;
  }
  // Left out, the separator is a point.
  EXPECT_EQ(ox3::get_time_of_day_ms_precision_as_string(ms + 5), "01:31:30.005");
}

TEST(dateAndTime, TimeValuesSinceAStart) {
  const uint64_t earlier = ox3::get_time_stamp_ms_precision();
  const timeval before = ox3::get_time_val();
  const uint64_t later = ox3::get_time_stamp_ms_precision();
  EXPECT_GE(static_cast<uint64_t>(before.tv_sec), earlier / 1000);
  EXPECT_LE(static_cast<uint64_t>(before.tv_sec), later / 1000);
  timeval start = before;
  start.tv_sec -= 90;
  const timeval since = ox3::get_time_val_since(start);
  EXPECT_GE(since.tv_sec, 90);
  EXPECT_LT(since.tv_sec, 92);
  // The bounds leave room for a negative part, as subtracting field by field gives: from 10.9 s to
  // 101.1 s would be 91 s and -800000 us.
  EXPECT_GT(since.tv_usec, -1000000);
  EXPECT_LT(since.tv_usec, 1000000);
}

TEST(dateAndTime, CalendarTextsFollowTheLocalZone) {
  // Five hours west of UTC, so second 0 still falls on the last evening of 1969.
  const oxTestTimeZone zone("EST5");
  EXPECT_EQ(ox3::getTime(0), "Wed Dec 31 19:00:00 1969");
  EXPECT_EQ(ox3::getFormatedTimeAndDate(0, "%d %H"), "31 19");
  // Uses second 1, because 0 would give 0 in every zone.
  EXPECT_EQ(ox3::getHumanReadableTimeAndDate(1), 691231);
}

TEST(dateAndTime, FormattingClampsToThe32BitRangeAndItsBuffer) {
  const oxTestTimeZone utc("UTC");
  const std::pair<uint64_t, const char*> cases[] = {
      {2147483647ULL, "2038-01-19 03:14:07"},
      {2147483648ULL, "2038-01-19 03:14:07"},
      {4294967296ULL, "2038-01-19 03:14:07"},
      {static_cast<uint64_t>(-1LL), "2038-01-19 03:14:07"},
  };
  // 2147483647 is the last second a signed 32-bit number holds, and larger ones stay there. Cut to
  // 32 bits instead, 4294967296 would become 0 and read as 1970.
  for (const auto& [seconds, text] : cases) {
    EXPECT_EQ(ox3::getFormatedTimeAndDate(seconds, "%Y-%m-%d %H:%M:%S"), text) << seconds;
  }
  EXPECT_EQ(ox3::getFormatedTimeAndDate(4294967296ULL, "%Y"), "2038");
  EXPECT_EQ(ox3::getFormatedTimeAndDate(1000, ""), "");
  EXPECT_EQ(ox3::getFormatedTimeAndDate(""), "");
  // 79 characters and the closing zero fill 80 bytes. One character more gives an empty text, not
  // a shortened one.
  const std::string fits(79, 'x');
  EXPECT_EQ(ox3::getFormatedTimeAndDate(1000, fits), fits);
  EXPECT_EQ(ox3::getFormatedTimeAndDate(1000, fits + "x"), "");
  // The expanded text is what counts: the format has only 78 characters, but the date makes 70 +
  // 10 = 80.
  EXPECT_EQ(ox3::getFormatedTimeAndDate(1000, std::string(70, 'y') + "%Y-%m-%d"), "");
  // The ctime form is not clamped; a year it cannot show gives no text.
  EXPECT_EQ(ox3::getTime(4294967296ULL), "Sun Feb  7 06:28:16 2106");
  // The value turns back into -1 as a signed time, one second before the epoch.
  EXPECT_EQ(ox3::getTime(static_cast<uint64_t>(-1LL)), "Wed Dec 31 23:59:59 1969");
  EXPECT_EQ(ox3::getTime(UINT64_MAX / 2), "");
}

TEST(dateAndTime, CurrentTextsHaveTheirShapes) {
  const oxTestTimeZone utc("UTC");
  const std::pair<std::string, const char*> cases[] = {
      {ox3::getCurrentDate(), "##-##-####"},
      {ox3::getCurrentDateReverse(), "####-##-##"},
      {ox3::getCurrentYear(), "####"},
      {ox3::getCurrentTime(), "##:##:##"},
      {ox3::getCurrentTimeAndDate(), "??? ??? ## ##:##:## ####"},
      {ox3::getAbsoluteTime(), "??? ??? ?# ##:##:## ####"},
  };
  // In the last mask the day is "?#", since that form pads a one-digit day with a space.
  for (const auto& [text, mask] : cases) {
    EXPECT_TRUE(matchesMask(text, mask)) << text << " against " << mask;
  }
  const int64_t now = ox3::get_time_stamp();
  const int64_t fromMs = static_cast<int64_t>(ox3::get_time_stamp_ms_precision() / 1000);
  EXPECT_LE(now, fromMs);
  // The two clocks are read one after the other, so a second may turn between them.
  EXPECT_LE(fromMs - now, 1);
  EXPECT_EQ(ox3::getCurrentYear(), ox3::getFormatedTimeAndDate(static_cast<uint64_t>(now), "%Y"));
}

TEST(dateAndTime, CpuTimeBelongsToTheCallingThread) {
  std::atomic<bool> stop{false};
  // Burns processor time while the calling thread sleeps. A count for the whole process would show
  // roughly these 150 ms, far above the limit of 60.
  std::thread spinner([&stop] {
    while (!stop.load()) {
    }
  });
  const uint64_t before = ox3::get_cpu_time_ms_precision();
  usleep(150000);
  const uint64_t after = ox3::get_cpu_time_ms_precision();
  stop = true;
  spinner.join();
  EXPECT_LT(after - before, 60u);

  // The calling thread's own work shows, however little of a busy
  // machine's time it gets.
  constexpr uint64_t kSpinBoundMs = 30000;
  const uint64_t start = ox3::get_cpu_time_ms_precision();
  const uint64_t wallStart = ox3::get_time_stamp_ms_precision();
  volatile uint64_t sink = 0;
  // Ends as soon as the thread's own processor clock moves. The wall-clock bound keeps a clock
  // that stands still from hanging the test, and the check below then fails.
  while (ox3::get_cpu_time_ms_precision() == start &&
         ox3::get_time_stamp_ms_precision() - wallStart < kSpinBoundMs)
    sink = sink + 1;
  EXPECT_GT(ox3::get_cpu_time_ms_precision(), start);
}

TEST(cCpuLoad, FirstEstimateIsOneThenTheBusyShare) {
  ox3::cCpuLoad load;
  EXPECT_EQ(load.estimate(), 1.0);

  usleep(100000);
  // An estimate covers the span since the one before it, here almost entirely sleep.
  EXPECT_LT(load.estimate(), 0.5);

  // A spell of 100 ms spent spinning is a busy share; on a loaded machine
  // the thread may get less than a tenth of some spells, never of all.
  constexpr int kSpells = 50;
  double busiest = 0;
  // Stops at the first spell above a tenth, so a quiet machine needs about 100 ms and the worst
  // case is 50 spells, about 5 s.
  for (int spell = 0; spell < kSpells && busiest <= 0.1; ++spell) {
    const uint64_t wallStart = ox3::get_time_stamp_ms_precision();
    volatile uint64_t sink = 0;
    while (ox3::get_time_stamp_ms_precision() - wallStart < 100) sink = sink + 1;
    busiest = std::max(busiest, load.estimate());
  }
  EXPECT_GT(busiest, 0.1);
}

TEST(cMemoryUsage, ReportsWholePagesOfTheProcess) {
  const uint64_t bytes = ox3::cMemoryUsage::getMemoryUsage(false);
  EXPECT_GT(bytes, 1024u * 1024u);
  EXPECT_EQ(bytes % static_cast<uint64_t>(getpagesize()), 0u);
  const double gigabytes = ox3::cMemoryUsage::getMemoryUsageGByte(true);
  EXPECT_GT(gigabytes, 0.0);
  // 1073741824 is 2 to the power 30. The two figures come from separate calls with different
  // arguments, hence the wide tolerance of half a gigabyte.
  EXPECT_NEAR(gigabytes, static_cast<double>(bytes) / 1073741824.0, 0.5);
}

}  // namespace
