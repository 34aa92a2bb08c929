#ifndef OX_WAVEFORM_TABLES_CPARSERBASEDATEANDTIME_H
#define OX_WAVEFORM_TABLES_CPARSERBASEDATEANDTIME_H

#include <time.h>

#include <cstdint>
#include <vector>

#include "base/parsers/cParserBase.h"

namespace ox3 {

namespace parserBaseDateAndTime {

// Kind of a recognised text, also the type of a preferred day/month order.
enum time_and_date_type : uint32_t {
  tdt_none = 1,
  tdt_recognized = 2,
  tdt_month_day_year = 3,
  tdt_day_month_year = 4,
  tdt_year_month_day = 5,
  // 6 to 9: day and month could not be told apart.
  tdt_critical_year_third = 6,
  tdt_critical_7 = 7,
  tdt_critical_8 = 8,
  tdt_critical_none = 9,
  tdt_time_only = 10
};

// Token classes as read.
enum token_class : int32_t {
  tc_none = 1,
  tc_four_digits = 2,
  tc_60_99 = 3,
  tc_32_59 = 4,
  tc_24_31 = 6,
  tc_13_23 = 7,
  tc_1_12 = 8,
  tc_zero = 9,
  tc_month_word = 11,
  tc_weekday_word = 12
};

// Token roles; 0 while unresolved.
enum token_role : int32_t {
  tr_unresolved = 0,
  tr_year = 3,
  tr_minute = 5,
  tr_day = 6,
  tr_hour = 7,
  tr_month = 8,
  tr_month_word = 11,
  tr_weekday = 12
};

// One token of a recognition: the number read (or the month 1-12 or weekday
// 0-6 of a word), its class and its role.
struct cParsedData {
  int32_t mValue = 0;
  int32_t mClass = tc_none;
  int32_t mRole = tr_unresolved;
};

// The month (1-12, class 11) or weekday (0-6, class 12) a lower-case word
// names; class 1 for any other word, and for words under three letters.
cParsedData lookUpWord(const std::string& lowerCaseWord);

}  // namespace parserBaseDateAndTime

// Recognises a calendar date, a time of day or both at a position and turns
// them into seconds since the epoch (local time through mktime), with the
// fraction of a second. One instance serves one column: it keeps the layout
// of the last cell it fully understood, to read the next cells quickly, and
// optionally per-position statistics that tell day from month. A copyable
// value; no locks, nothing logged, nothing thrown.
template <class Iterator>
class cParserBaseDateAndTime : public cParserBase<Iterator> {
 public:
  using time_and_date_type = parserBaseDateAndTime::time_and_date_type;

  cParserBaseDateAndTime() { clearDateAndTime(); }

  // Forgets layout, statistics, preference, the decimal comma and the
  // time-of-day flag, and takes today's date again.
  void clearDateAndTime();
  void setFlagUseStatistics(bool on) { mFlagUseStatistics = on; }
  // Seconds may carry their fraction after a decimal comma (10:20:05,005,
  // as a logger in a decimal-comma locale writes them). Only for a whole
  // cell's text: in a row being lexed that comma may separate the cells.
  void setFlagDecimalCommaInSeconds(bool on) { mFlagDecimalCommaInSeconds = on; }
  // Only 3, 4 and 5 decide between day and month; other values leave it to
  // the statistics.
  void setPreferedTypeWhenCritical(time_and_date_type type) { mPreferedType = type; }

  // The kind (time_and_date_type) of the text at pos. On 1 pos is unchanged
  // and stamp untouched or NaN; on any other kind pos stands after what was
  // read and stamp is the time stamp, or NaN when the cell was ambiguous or
  // held a bad seconds value.
  int parseTimeAndDateString(Iterator& pos, const Iterator& end, double& stamp);

  // Hours and minutes were read by the last full recognition.
  bool checkTimeIsOk() const { return mFlagHourSet && mFlagMinuteSet; }
  // Any full recognition since construction or clear took an hour or minute.
  bool getFlagContainsTime() const { return mFlagContainsTime; }
  // Local midnight of the day taken at construction or clear.
  double getTodaysOffset() const;

 private:
  using cParsedData = parserBaseDateAndTime::cParsedData;

  bool parseUsingVector(Iterator& pos, const Iterator& end, double& stamp);
  // False when no digit is at pos; three or five and more digits give class 1.
  bool parseDateInt(Iterator& pos, const Iterator& end, cParsedData& token) const;
  bool parseDateString(Iterator& pos, const Iterator& end, cParsedData& token) const;
  bool process(cParsedData& token);
  bool setYear(cParsedData& token);
  bool setMonth(cParsedData& token);
  bool setDay(cParsedData& token);
  void resolveRemaining();
  int findIndexWithFastestVariation() const;
  unsigned countUndefined() const;
  void updateMinMax(size_t position, int32_t value);
  bool generateTimeStamp(Iterator& pos, const Iterator& end, double& stamp);
  void applyRole(const cParsedData& token);
  void clearRecognitionFlags();
  void takeToday();

  struct tm mTime {};
  time_and_date_type mPreferedType = static_cast<time_and_date_type>(0);
  time_and_date_type mType = parserBaseDateAndTime::tdt_none;
  bool mFlagUseStatistics = false;
  bool mFlagDecimalCommaInSeconds = false;
  bool mFlagYearSet = false;
  bool mFlagWeekdaySeen = false;
  bool mFlagMonthFromNumber = false;
  bool mFlagMonthFromWord = false;
  bool mFlagDaySet = false;
  bool mFlagHourSet = false;
  bool mFlagMinuteSet = false;
  bool mFlagStop = false;
  bool mFlagValid = false;
  bool mFlagContainsTime = false;
  std::vector<cParsedData> mTokens;
  std::vector<uint32_t> mMinValues;
  std::vector<uint32_t> mMaxValues;
  int mTodayYear = 0;
  int mTodayMonth = 0;
  int mTodayDay = 1;
};

extern template class cParserBaseDateAndTime<cParserBaseMappedIterator>;
extern template class cParserBaseDateAndTime<cParserBaseFileIterator>;

}  // namespace ox3

#endif  // OX_WAVEFORM_TABLES_CPARSERBASEDATEANDTIME_H
