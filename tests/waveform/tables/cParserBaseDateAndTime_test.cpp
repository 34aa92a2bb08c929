/*
 * Gives date and time texts to cParserBaseDateAndTime and checks the kind it returns, the stamp in
 * seconds and how far it moved the iterator. recognise runs one text and packs the three into a
 * cOutcome; the expected stamps for full dates come from Python through pythonStamps. The fixture
 * sets the zone to UTC because calendar.timegm counts in UTC. A recogniser remembers earlier
 * texts, so the loops build a new one for each text, while the statistics test reuses one on
 * purpose.
 */
#include "waveform/tables/cParserBaseDateAndTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "base/parsers/cParserBaseMappedIteratorHandler.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/support/oxTestTimeZone.h"
#include "tests/waveform/tables/tablesTestSupport.h"

namespace ox3 {
namespace {

using Recogniser = cParserBaseDateAndTime<cParserBaseMappedIterator>;

// In the cases below, kind 1 means not recognised, 2 a date led by a weekday, 3 month first, 4 day
// first, 5 year first, 6 day and month not told apart, and 10 a time alone.
struct cOutcome {
  int kind = 0;
  double stamp = 0.0;
  uint64_t consumed = 0;
};

// The handler lives only for this call and the iterators come from it, so the position is returned
// as a plain number.
cOutcome recognise(Recogniser& recogniser, const std::string& text) {
  cParserBaseMappedIteratorHandler handler;
  handler.useStringData(text);
  cParserBaseMappedIterator pos = handler.beginIterator;
  cOutcome out;
  // -1 marks a stamp the recogniser did not write, which a NaN or a real instant can be told from.
  out.stamp = -1.0;
  out.kind = recogniser.parseTimeAndDateString(pos, handler.endIterator, out.stamp);
  out.consumed = pos.getPosition();
  return out;
}

struct cCase {
  const char* text;
  // Decides only where day and month could be swapped: 05.06.2020 is 5 June with 4 and 6 May with
  // 3, but 2020-05-06 stays kind 5 even with 3.
  unsigned preferred;
  int kind;
  // Year, month, day, hour, minute, second; year 0 means a NaN stamp.
  int date[6];
  // Added to Python's result, since the date fields hold whole seconds only.
  double fraction;
};

// Expected instants come from Python's calendar module under UTC.
class DateAndTimeTest : public ::testing::Test {
 protected:
  test::oxTestTimeZone utc{"UTC"};
  test::oxTestTempDirectory scratch;

  // One Python run prints one line per case in the order given, so stamp i belongs to case i. If
  // Python fails, the vector comes back short, which the callers check before they index it.
  std::vector<double> pythonStamps(const std::vector<cCase>& cases) {
    std::ostringstream program;
    program << "import calendar\n";
    for (const cCase& c : cases)
      program << "print(calendar.timegm((" << c.date[0] << "," << c.date[1] << "," << c.date[2]
              << "," << c.date[3] << "," << c.date[4] << "," << c.date[5] << ",0,0,0)))\n";
    std::istringstream output(test::runPython(scratch.path(), program.str()));
    std::vector<double> stamps;
    double v = 0;
    while (output >> v) stamps.push_back(v);
    return stamps;
  }
};

TEST_F(DateAndTimeTest, FormsOrdersAndLanguagesGiveTheWrittenInstant) {
  // With a T between the parts only the date is read, so that case expects midnight. Month names
  // are taken in several languages and in any case, and the two-digit year 99 becomes 2099, not
  // 1999.
  const std::vector<cCase> cases = {
      {"2020-01-15 12:30:45", 0, 5, {2020, 1, 15, 12, 30, 45}, 0},
      {"15.01.2020 12:30:45", 0, 4, {2020, 1, 15, 12, 30, 45}, 0},
      {"01/15/2020 12:30:45", 0, 3, {2020, 1, 15, 12, 30, 45}, 0},
      {"05.06.2020 12:30:45", 4, 4, {2020, 6, 5, 12, 30, 45}, 0},
      {"05.06.2020 12:30:45", 3, 3, {2020, 5, 6, 12, 30, 45}, 0},
      {"2020-05-06 12:30:45", 3, 5, {2020, 5, 6, 12, 30, 45}, 0},
      {"2020-01-15T12:30:45", 0, 5, {2020, 1, 15, 0, 0, 0}, 0},
      {"15 jan 2020 12:30:45", 0, 4, {2020, 1, 15, 12, 30, 45}, 0},
      {"Mon, 15 Jan 2020 12:30:45", 0, 2, {2020, 1, 15, 12, 30, 45}, 0},
      {"MON, 15 JANVIER 2020 12:30:45", 0, 2, {2020, 1, 15, 12, 30, 45}, 0},
      {"3 maerz 2021 08:00:00.5", 0, 4, {2021, 3, 3, 8, 0, 0}, 0.5},
      {"15.01.99", 0, 4, {2099, 1, 15, 0, 0, 0}, 0},
      {"15.01.00", 0, 4, {2000, 1, 15, 0, 0, 0}, 0},
  };
  const std::vector<double> expected = pythonStamps(cases);
  ASSERT_EQ(expected.size(), cases.size()) << "python3 must be available";
  for (size_t i = 0; i < cases.size(); ++i) {
    Recogniser recogniser;
    recogniser.setPreferedTypeWhenCritical(
        static_cast<parserBaseDateAndTime::time_and_date_type>(cases[i].preferred));
    const cOutcome out = recognise(recogniser, cases[i].text);
    EXPECT_EQ(out.kind, cases[i].kind) << cases[i].text;
    EXPECT_DOUBLE_EQ(out.stamp, expected[i] + cases[i].fraction) << cases[i].text;
  }
}

TEST_F(DateAndTimeTest, AmbiguousIncompleteAndOutOfRangeCells) {
  // Kind and stamp are separate answers. "2020-01-15 12:30" is recognised as year first, yet its
  // stamp is NaN because the seconds are missing. "12:30:60" likewise keeps kind 10, while 24
  // hours or 60 minutes give kind 1. "2020" sets the stamp to NaN but leaves the iterator at the
  // start.
  struct cBad {
    const char* text;
    int kind;
    bool nanStamp;  // otherwise the stamp stays untouched
    bool moved;
  } bad[] = {
      {"05.06.2020 12:30:45", 6, true, true}, {"12:30", 1, false, false},
      {"2020-01-15 12:30", 5, true, true},     {"2020", 1, true, false},
      {"42.5", 1, false, false},               {"abc", 1, false, false},
      {"", 1, false, false},                   {"24:00:00", 1, false, false},
      {"12:60:00", 1, false, false},           {"12:30:60", 10, true, true},
      {"15-01.2020", 1, true, false},
  };
  for (const cBad& b : bad) {
    Recogniser recogniser;
    const cOutcome out = recognise(recogniser, b.text);
    EXPECT_EQ(out.kind, b.kind) << b.text;
    if (b.nanStamp) {
      EXPECT_TRUE(std::isnan(out.stamp)) << b.text;
    } else if (b.kind == 1) {
      EXPECT_TRUE(out.stamp == -1.0 || std::isnan(out.stamp)) << b.text;
    }
    EXPECT_EQ(out.consumed != 0, b.moved) << b.text;
  }
  // The recognisers of the loop are gone, so the incomplete time is read again to ask for its
  // state.
  Recogniser recogniser;
  recognise(recogniser, "2020-01-15 12:30");
  EXPECT_FALSE(recogniser.checkTimeIsOk());
}

TEST_F(DateAndTimeTest, TimeOfDayAloneIsPlacedOnToday) {
  Recogniser recogniser;
  const cOutcome out = recognise(recogniser, "12:30:45.25");
  EXPECT_EQ(out.kind, 10);
  EXPECT_TRUE(recogniser.checkTimeIsOk());
  // The time adds 43200 + 1800 + 45.25 = 45045.25 seconds to the start of today.
  EXPECT_DOUBLE_EQ(out.stamp, recogniser.getTodaysOffset() + 12 * 3600 + 30 * 60 + 45.25);
  // Midnight is a whole multiple of 86400 seconds only in UTC, so this line depends on the
  // fixture's zone.
  EXPECT_DOUBLE_EQ(std::fmod(recogniser.getTodaysOffset(), 86400.0), 0.0);
}

// A whole cell's seconds may carry a decimal comma, as a decimal-comma
// locale writes them; in text being lexed the comma is left unread, since it
// may separate the cells.
TEST_F(DateAndTimeTest, SecondsTakeADecimalCommaOnlyWhereTheCellIsWhole) {
  for (const bool whole : {true, false}) {
    SCOPED_TRACE(whole);
    Recogniser recogniser;
    recogniser.setFlagDecimalCommaInSeconds(whole);
    const cOutcome out = recognise(recogniser, "12:30:45,005");
    EXPECT_EQ(out.kind, 10);
    EXPECT_NEAR(out.stamp, recogniser.getTodaysOffset() + 12 * 3600 + 30 * 60 + 45 + (whole ? 0.005 : 0.0), 1e-9);
    // The whole text is 12 characters long; without the decimal comma the read stops after the 8
    // of "12:30:45", right before the comma.
    EXPECT_EQ(out.consumed, whole ? 12u : 8u);
  }
}

TEST_F(DateAndTimeTest, StatisticsTellDayFromMonthAndLayoutIsLearned) {
  // Only the date fields matter here, as input for pythonStamps; texts and kinds stay unused.
  const std::vector<cCase> cases = {{"", 0, 0, {2020, 3, 2, 12, 0, 0}, 0},
                                    {"", 0, 0, {2020, 1, 15, 12, 30, 45}, 0},
                                    {"", 0, 0, {2020, 1, 16, 13, 0, 1}, 0}};
  const std::vector<double> expected = pythonStamps(cases);
  ASSERT_EQ(expected.size(), 3u);

  Recogniser column;
  column.setFlagUseStatistics(true);
  // 01.03. can be 1 March or 3 January, and there is no earlier cell to compare it with.
  const cOutcome first = recognise(column, "01.03.2020 12:00:00");
  EXPECT_EQ(first.kind, 6);
  EXPECT_TRUE(std::isnan(first.stamp));
  // Against the first cell only the leading number has changed, from 1 to 2, so it is taken as the
  // day: 2 March. This needs the same recogniser for both calls, in this order.
  const cOutcome second = recognise(column, "02.03.2020 12:00:00");
  EXPECT_EQ(second.kind, 4);
  EXPECT_DOUBLE_EQ(second.stamp, expected[0]);

  Recogniser learned;
  // 15 cannot be a month, so the first text already settles the layout that the next call uses.
  EXPECT_EQ(recognise(learned, "15.01.2020 12:30:45").kind, 4);
  // Read with the learned layout: the kind is the one learned.
  const cOutcome again = recognise(learned, "16.01.2020 13:00:01");
  EXPECT_EQ(again.kind, 4);
  EXPECT_DOUBLE_EQ(again.stamp, expected[2]);
  // Another layout is forgotten and recognised in full.
  const cOutcome other = recognise(learned, "2020-01-15 12:30:45");
  EXPECT_EQ(other.kind, 5);
  EXPECT_DOUBLE_EQ(other.stamp, expected[1]);
}

TEST(DateAndTimeWords, ShortAndLongFormsAreLookedUpApart) {
  using parserBaseDateAndTime::lookUpWord;
  EXPECT_EQ(lookUpWord("mar").mValue, 3);
  EXPECT_EQ(lookUpWord("mar").mClass, parserBaseDateAndTime::tc_month_word);
  EXPECT_EQ(lookUpWord("mardi").mClass, parserBaseDateAndTime::tc_weekday_word);
  // A mere beginning of a word does not count: "ma" and "janu" find nothing, though "mar" and
  // "mardi" are both known, one as a month and one as a weekday.
  EXPECT_EQ(lookUpWord("ma").mClass, parserBaseDateAndTime::tc_none);
  EXPECT_EQ(lookUpWord("janu").mClass, parserBaseDateAndTime::tc_none);
  EXPECT_EQ(lookUpWord("samedi").mValue, 6);
}

}  // namespace
}  // namespace ox3
