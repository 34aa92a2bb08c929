#include "waveform/tables/cParserBaseDateAndTime.h"
#include "waveform/tables/tableTextChars.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace ox3 {

namespace parserBaseDateAndTime {

namespace {

struct cWord {
  const char* text;
  int32_t value;
  int32_t tokenClass;
};

// Three-letter forms are looked up apart from the longer ones, so that "mar"
// is always March and never the start of a weekday.
constexpr cWord shortWords[] = {
    {"jan", 1, tc_month_word},  {"feb", 2, tc_month_word},   {"fev", 2, tc_month_word},
    {"mar", 3, tc_month_word},  {"apr", 4, tc_month_word},   {"avr", 4, tc_month_word},
    {"may", 5, tc_month_word},  {"mai", 5, tc_month_word},   {"jun", 6, tc_month_word},
    {"jul", 7, tc_month_word},  {"aug", 8, tc_month_word},   {"aou", 8, tc_month_word},
    {"sep", 9, tc_month_word},  {"oct", 10, tc_month_word},  {"nov", 11, tc_month_word},
    {"dec", 12, tc_month_word}, {"sun", 0, tc_weekday_word}, {"dim", 0, tc_weekday_word},
    {"mon", 1, tc_weekday_word}, {"lun", 1, tc_weekday_word}, {"tue", 2, tc_weekday_word},
    {"wed", 3, tc_weekday_word}, {"mer", 3, tc_weekday_word}, {"thu", 4, tc_weekday_word},
    {"jeu", 4, tc_weekday_word}, {"fri", 5, tc_weekday_word}, {"ven", 5, tc_weekday_word},
    {"sat", 6, tc_weekday_word}, {"sam", 6, tc_weekday_word}};

constexpr cWord longWords[] = {
    {"january", 1, tc_month_word},    {"janvier", 1, tc_month_word},
    {"february", 2, tc_month_word},   {"fevrier", 2, tc_month_word},
    {"februar", 2, tc_month_word},    {"march", 3, tc_month_word},
    {"mars", 3, tc_month_word},       {"maerz", 3, tc_month_word},
    {"april", 4, tc_month_word},      {"avril", 4, tc_month_word},
    {"june", 6, tc_month_word},       {"juin", 6, tc_month_word},
    {"july", 7, tc_month_word},       {"juillet", 7, tc_month_word},
    {"august", 8, tc_month_word},     {"aout", 8, tc_month_word},
    {"september", 9, tc_month_word},  {"septembre", 9, tc_month_word},
    {"october", 10, tc_month_word},   {"octobre", 10, tc_month_word},
    {"november", 11, tc_month_word},  {"novembre", 11, tc_month_word},
    {"december", 12, tc_month_word},  {"decembre", 12, tc_month_word},
    {"sunday", 0, tc_weekday_word},   {"dimanche", 0, tc_weekday_word},
    {"monday", 1, tc_weekday_word},   {"lundi", 1, tc_weekday_word},
    {"tuesday", 2, tc_weekday_word},  {"mardi", 2, tc_weekday_word},
    {"wednesday", 3, tc_weekday_word}, {"mercredi", 3, tc_weekday_word},
    {"thursday", 4, tc_weekday_word}, {"jeudi", 4, tc_weekday_word},
    {"friday", 5, tc_weekday_word},   {"vendredi", 5, tc_weekday_word},
    {"saturday", 6, tc_weekday_word}, {"samedi", 6, tc_weekday_word}};

constexpr uint32_t noMinimum = 4294967295u;

// The separators between tokens, shared by the full recognition and the
// learned-layout parse.
struct cSeparatorState {
  char dateSeparator = 0;
  int nbDateSeparators = 0;
  int nbCommas = 0;
  int nbColons = 0;
};

}  // namespace

cParsedData lookUpWord(const std::string& word) {
  cParsedData token;
  if (word.size() < 3) return token;
  if (word.size() == 3) {
    for (const cWord& w : shortWords)
      if (word == w.text) return {w.value, w.tokenClass, tr_unresolved};
  } else {
    for (const cWord& w : longWords)
      if (word == w.text) return {w.value, w.tokenClass, tr_unresolved};
  }
  return token;
}

}  // namespace parserBaseDateAndTime

using namespace parserBaseDateAndTime;

namespace {

bool isDateSeparator(char c) { return c == '-' || c == '.' || c == '/'; }

// Handles the character after a token other than a colon. Returns false when
// the recognition must stop there.
template <class Iterator>
bool handleSeparator(Iterator& pos, const Iterator& end, cSeparatorState& s) {
  const char c = *pos;
  if (c == ' ') {
    while (pos < end && tableText::isBlankOrTab(*pos)) ++pos;
    return true;
  }
  if (c == ',') {
    ++s.nbCommas;
    if (s.nbColons != 0) s.nbColons = 2;
    if (s.nbDateSeparators != 0) s.nbDateSeparators = 2;
    if (s.nbCommas > 1) return false;
    ++pos;
    while (pos < end && tableText::isBlankOrTab(*pos)) ++pos;
    return true;
  }
  if (isDateSeparator(c)) {
    if (s.dateSeparator == 0) s.dateSeparator = c;
    if (s.nbColons != 0) s.nbColons = 2;
    if (c != s.dateSeparator) return false;
    if (++s.nbDateSeparators > 2) return false;
    ++pos;
    return true;
  }
  // Not consumed: the next token read finds nothing.
  return true;
}

}  // namespace

template <class Iterator>
void cParserBaseDateAndTime<Iterator>::takeToday() {
  const time_t now = ::time(nullptr);
  struct tm local {};
  ::localtime_r(&now, &local);
  mTodayYear = local.tm_year;
  mTodayMonth = local.tm_mon;
  mTodayDay = local.tm_mday;
}

template <class Iterator>
void cParserBaseDateAndTime<Iterator>::clearDateAndTime() {
  mTokens.clear();
  mMinValues.clear();
  mMaxValues.clear();
  mTime = {};
  mPreferedType = static_cast<time_and_date_type>(0);
  mType = tdt_none;
  mFlagUseStatistics = false;
  mFlagDecimalCommaInSeconds = false;
  clearRecognitionFlags();
  mFlagValid = false;
  mFlagContainsTime = false;
  takeToday();
}

template <class Iterator>
void cParserBaseDateAndTime<Iterator>::clearRecognitionFlags() {
  mFlagYearSet = mFlagWeekdaySeen = mFlagMonthFromNumber = mFlagMonthFromWord = false;
  mFlagDaySet = mFlagHourSet = mFlagMinuteSet = mFlagStop = false;
}

template <class Iterator>
double cParserBaseDateAndTime<Iterator>::getTodaysOffset() const {
  struct tm midnight {};
  midnight.tm_year = mTodayYear;
  midnight.tm_mon = mTodayMonth;
  midnight.tm_mday = mTodayDay;
  midnight.tm_isdst = -1;
  return static_cast<double>(::mktime(&midnight));
}

template <class Iterator>
bool cParserBaseDateAndTime<Iterator>::parseDateInt(Iterator& pos, const Iterator& end,
                                                    cParsedData& token) const {
  if (!(pos < end) || !this->isNum(*pos)) return false;
  uint64_t value = 0;
  unsigned digits = 0;
  while (pos < end && this->isNum(*pos)) {
    value = value * 10 + static_cast<uint64_t>(*pos - '0');
    ++digits;
    ++pos;
  }
  token.mValue = static_cast<int32_t>(static_cast<uint32_t>(value));
  token.mRole = tr_unresolved;
  if (digits == 4) {
    token.mClass = tc_four_digits;
  } else if (digits > 2) {
    token.mClass = tc_none;
  } else if (value >= 60) {
    token.mClass = tc_60_99;
  } else if (value >= 32) {
    token.mClass = tc_32_59;
  } else if (value >= 24) {
    token.mClass = tc_24_31;
  } else if (value >= 13) {
    token.mClass = tc_13_23;
  } else if (value >= 1) {
    token.mClass = tc_1_12;
  } else {
    token.mClass = tc_zero;
  }
  return true;
}

template <class Iterator>
bool cParserBaseDateAndTime<Iterator>::parseDateString(Iterator& pos, const Iterator& end,
                                                       cParsedData& token) const {
  const Iterator saved = pos;
  std::string word;
  if (!this->parseAlphaStringToLower(pos, end, word)) return false;
  token = lookUpWord(word);
  if (token.mClass == tc_none) {
    pos = saved;
    return false;
  }
  return true;
}

template <class Iterator>
void cParserBaseDateAndTime<Iterator>::applyRole(const cParsedData& token) {
  switch (token.mRole) {
    case tr_year:
      mTime.tm_year = token.mClass == tc_four_digits ? token.mValue - 1900 : token.mValue + 100;
      mFlagYearSet = true;
      break;
    case tr_minute:
      mTime.tm_min = token.mValue;
      mFlagMinuteSet = true;
      break;
    case tr_day:
      mTime.tm_mday = token.mValue;
      mFlagDaySet = true;
      break;
    case tr_hour:
      mTime.tm_hour = token.mValue;
      mFlagHourSet = true;
      break;
    case tr_month:
      mTime.tm_mon = token.mValue - 1;
      mFlagMonthFromNumber = true;
      break;
    case tr_month_word:
      mTime.tm_mon = token.mValue - 1;
      mFlagMonthFromWord = true;
      break;
    case tr_weekday:
      mFlagWeekdaySeen = true;
      break;
    default:
      break;
  }
  if (token.mRole == tr_hour || token.mRole == tr_minute) mFlagContainsTime = true;
}

template <class Iterator>
bool cParserBaseDateAndTime<Iterator>::setYear(cParsedData& token) {
  if (mFlagYearSet) return false;
  switch (token.mClass) {
    case tc_four_digits:
    case tc_60_99:
    case tc_32_59:
    case tc_24_31:
    case tc_13_23:
    case tc_1_12:
    case tc_zero:
      token.mRole = tr_year;
      applyRole(token);
      return true;
    default:
      return false;
  }
}

template <class Iterator>
bool cParserBaseDateAndTime<Iterator>::setMonth(cParsedData& token) {
  if (mFlagMonthFromNumber || mFlagMonthFromWord || token.mClass != tc_1_12) return false;
  token.mRole = tr_month;
  applyRole(token);
  return true;
}

template <class Iterator>
bool cParserBaseDateAndTime<Iterator>::setDay(cParsedData& token) {
  if (mFlagDaySet) return false;
  if (token.mClass != tc_24_31 && token.mClass != tc_13_23 && token.mClass != tc_1_12)
    return false;
  token.mRole = tr_day;
  applyRole(token);
  return true;
}

template <class Iterator>
bool cParserBaseDateAndTime<Iterator>::process(cParsedData& token) {
  if (token.mRole != tr_unresolved) return true;
  const bool monthSet = mFlagMonthFromNumber || mFlagMonthFromWord;
  switch (token.mClass) {
    case tc_four_digits:
    case tc_60_99:
    case tc_32_59:
    case tc_zero:
      if (mFlagYearSet) {
        mFlagValid = false;
        mFlagStop = true;
        return false;
      }
      token.mRole = tr_year;
      break;
    case tc_24_31:
    case tc_13_23:
      if (!mFlagYearSet || mFlagDaySet) return false;
      token.mRole = tr_day;
      break;
    case tc_1_12:
      if (!mFlagYearSet) return false;
      if (mFlagDaySet && !monthSet) {
        token.mRole = tr_month;
      } else if (monthSet && !mFlagDaySet) {
        token.mRole = tr_day;
      } else {
        return false;
      }
      break;
    case tc_month_word:
      token.mRole = tr_month_word;
      break;
    case tc_weekday_word:
      token.mRole = tr_weekday;
      break;
    default:
      return false;
  }
  applyRole(token);
  return true;
}

template <class Iterator>
unsigned cParserBaseDateAndTime<Iterator>::countUndefined() const {
  unsigned n = 0;
  for (const cParsedData& t : mTokens)
    if (t.mRole == tr_unresolved) ++n;
  return n;
}

template <class Iterator>
void cParserBaseDateAndTime<Iterator>::updateMinMax(size_t position, int32_t value) {
  if (mMinValues.size() <= position) {
    mMinValues.resize(position + 1, noMinimum);
    mMaxValues.resize(position + 1, 0);
  }
  const auto v = static_cast<uint32_t>(value);
  if (v < mMinValues[position]) mMinValues[position] = v;
  if (v > mMaxValues[position]) mMaxValues[position] = v;
}

template <class Iterator>
int cParserBaseDateAndTime<Iterator>::findIndexWithFastestVariation() const {
  int best = -1;
  uint32_t bestRange = 0;
  for (size_t i = 0; i < 2; ++i) {
    if (i >= mTokens.size() || i >= mMinValues.size()) break;
    if (mMinValues[i] == noMinimum || mTokens[i].mRole != tr_unresolved) continue;
    const uint32_t range = mMaxValues[i] - mMinValues[i];
    if (best < 0 || range > bestRange) {
      best = static_cast<int>(i);
      bestRange = range;
    }
  }
  return bestRange == 0 ? -1 : best;
}

template <class Iterator>
void cParserBaseDateAndTime<Iterator>::resolveRemaining() {
  for (;;) {
    bool progress = false;
    bool failed = false;
    for (cParsedData& t : mTokens) {
      if (t.mRole != tr_unresolved) continue;
      if (process(t))
        progress = true;
      else
        failed = true;
    }
    if (progress) {
      if (!failed) return;
      continue;
    }
    if (!failed || mTokens.size() < 3) return;
    const bool monthSet = mFlagMonthFromNumber || mFlagMonthFromWord;
    if (mFlagYearSet && !monthSet && !mFlagDaySet && mTokens[0].mRole == tr_year &&
        mTokens[1].mRole == tr_unresolved && mTokens[2].mRole == tr_unresolved) {
      // A leading year with two open tokens means year, month, day.
      mFlagDaySet = true;
      const bool resolved = process(mTokens[1]);
      mFlagDaySet = false;
      if (resolved) continue;
    }
    bool success = false;
    switch (mPreferedType) {
      case tdt_month_day_year:
        success |= setMonth(mTokens[0]);
        success |= setDay(mTokens[1]);
        success |= setYear(mTokens[2]);
        if (success) continue;
        return;
      case tdt_day_month_year:
        success |= setDay(mTokens[0]);
        success |= setMonth(mTokens[1]);
        success |= setYear(mTokens[2]);
        if (success) continue;
        return;
      case tdt_year_month_day:
        success |= setYear(mTokens[0]);
        success |= setMonth(mTokens[1]);
        success |= setDay(mTokens[2]);
        if (success) continue;
        return;
      default:
        break;
    }
    const int fastest = findIndexWithFastestVariation();
    if (fastest < 0) return;
    cParsedData& t = mTokens[static_cast<size_t>(fastest)];
    if (mFlagDaySet) {
      if (monthSet) return;
      success = setMonth(t);
    } else {
      success = setDay(t);
    }
    if (!success) return;
  }
}

template <class Iterator>
bool cParserBaseDateAndTime<Iterator>::generateTimeStamp(Iterator& pos, const Iterator& end,
                                                         double& stamp) {
  double seconds = 0.0;
  if (pos < end && this->isNum(*pos)) {
    bool commaUsed = false;
    this->parseDoubleNoUnits(pos, end, seconds, false, mFlagDecimalCommaInSeconds, commaUsed);
    if (!(seconds >= 0.0 && seconds < 60.0)) mFlagValid = false;
  }
  if (!mFlagValid) {
    stamp = std::numeric_limits<double>::quiet_NaN();
    mTokens.clear();
    return false;
  }
  if (mType == tdt_time_only) {
    mTime.tm_year = mTodayYear;
    mTime.tm_mon = mTodayMonth;
    mTime.tm_mday = mTodayDay;
  }
  const double whole = std::floor(seconds);
  mTime.tm_sec = static_cast<int>(whole);
  mTime.tm_isdst = -1;
  stamp = static_cast<double>(::mktime(&mTime)) + (seconds - whole);
  return true;
}

template <class Iterator>
bool cParserBaseDateAndTime<Iterator>::parseUsingVector(Iterator& pos, const Iterator& end,
                                                        double& stamp) {
  if (!mFlagValid || mTokens.empty()) return false;
  const Iterator saved = pos;
  cSeparatorState separators;
  bool ok = true;
  for (size_t i = 0; ok && i < mTokens.size(); ++i) {
    const cParsedData& layout = mTokens[i];
    cParsedData token;
    const bool last = i + 1 == mTokens.size();
    switch (layout.mRole) {
      case tr_year:
        ok = parseDateInt(pos, end, token) && token.mClass != tc_none;
        break;
      case tr_minute:
        ok = parseDateInt(pos, end, token) && token.mClass != tc_none &&
             token.mClass != tc_four_digits && token.mValue <= 59;
        break;
      case tr_day:
        ok = parseDateInt(pos, end, token) && token.mClass != tc_none &&
             token.mClass != tc_four_digits && token.mValue <= 31;
        break;
      case tr_hour:
        ok = parseDateInt(pos, end, token) && token.mClass != tc_none &&
             token.mClass != tc_four_digits && token.mValue <= 23;
        break;
      case tr_month:
        ok = parseDateInt(pos, end, token) && token.mClass == tc_1_12;
        break;
      case tr_month_word:
        ok = parseDateString(pos, end, token) && token.mClass == tc_month_word;
        break;
      case tr_weekday:
        ok = parseDateString(pos, end, token) && token.mClass == tc_weekday_word;
        break;
      default:
        ok = false;
        break;
    }
    if (!ok) break;
    token.mRole = layout.mRole;
    applyRole(token);
    if (!(pos < end)) {
      ok = last;
      break;
    }
    bool go = true;
    if (*pos == ':') {
      ++separators.nbColons;
      if (separators.nbDateSeparators != 0) separators.nbDateSeparators = 2;
      go = separators.nbColons <= 2;
      if (go && (layout.mRole == tr_hour || layout.mRole == tr_minute)) ++pos;
    } else {
      go = handleSeparator(pos, end, separators);
    }
    if (!go && !last) ok = false;
  }
  if (ok) {
    mFlagValid = true;
    if (generateTimeStamp(pos, end, stamp)) return true;
  } else {
    mFlagValid = false;
    generateTimeStamp(pos, end, stamp);
  }
  pos = saved;
  return false;
}

template <class Iterator>
int cParserBaseDateAndTime<Iterator>::parseTimeAndDateString(Iterator& pos, const Iterator& end,
                                                             double& stamp) {
  mTime = {};
  // The learned layout sets only the flags of the roles it reads.
  const bool hour = mFlagHourSet, minute = mFlagMinuteSet;
  clearRecognitionFlags();
  mFlagHourSet = hour;
  mFlagMinuteSet = minute;
  if (parseUsingVector(pos, end, stamp)) return static_cast<int>(mType);

  mTime = {};
  const Iterator saved = pos;
  clearRecognitionFlags();
  mFlagValid = true;
  mTokens.clear();
  mType = tdt_none;
  while (pos < end && tableText::isBlankOrTab(*pos)) ++pos;

  cSeparatorState separators;
  while (pos < end) {
    cParsedData token;
    if (!parseDateInt(pos, end, token)) {
      if (mFlagHourSet) break;
      if (!parseDateString(pos, end, token)) break;
    }
    mTokens.push_back(token);
    const size_t index = mTokens.size() - 1;
    if (mFlagUseStatistics) updateMinMax(index, token.mValue);
    if (!(pos < end)) break;
    const char c = *pos;
    if (c == ':') {
      ++separators.nbColons;
      if (separators.nbDateSeparators != 0) separators.nbDateSeparators = 2;
      if (separators.nbColons > 2) break;
      cParsedData& t = mTokens[index];
      if (!mFlagHourSet) {
        if (t.mValue > 23 || t.mValue < 0) {
          mFlagValid = false;
          break;
        }
        t.mRole = tr_hour;
        applyRole(t);
        ++pos;
      } else if (!mFlagMinuteSet) {
        if (t.mValue > 59 || t.mValue < 0) {
          mFlagValid = false;
          break;
        }
        t.mRole = tr_minute;
        applyRole(t);
        ++pos;
        break;
      }
    } else {
      process(mTokens[index]);
      if (mFlagStop) break;
      if (!handleSeparator(pos, end, separators)) break;
    }
    if (mFlagStop) break;
  }

  if (mFlagValid) {
    resolveRemaining();
    const bool monthSet = mFlagMonthFromNumber || mFlagMonthFromWord;
    mFlagValid = mFlagValid && monthSet && mFlagDaySet && countUndefined() == 0;
    if (mTokens.size() >= 3) {
      auto isMonth = [](int32_t role) { return role == tr_month || role == tr_month_word; };
      auto isDate = [&](int32_t role) { return role == tr_year || role == tr_day || isMonth(role); };
      const int32_t r0 = mTokens[0].mRole, r1 = mTokens[1].mRole, r2 = mTokens[2].mRole;
      if (r0 == tr_year && isMonth(r1) && r2 == tr_day) {
        mType = tdt_year_month_day;
      } else if (isMonth(r0) && r1 == tr_day && r2 == tr_year) {
        mType = tdt_month_day_year;
      } else if (r0 == tr_day && isMonth(r1) && r2 == tr_year) {
        mType = tdt_day_month_year;
      } else if (!isDate(r0) && !isDate(r1)) {
        if (r2 == tr_year)
          mType = tdt_critical_year_third;
        else if (!isDate(r2))
          mType = tdt_critical_none;
      }
    }
    if (mType == tdt_none) {
      if (mFlagValid) {
        mType = tdt_recognized;
      } else if (!monthSet && !mFlagDaySet && !mFlagYearSet && !mFlagWeekdaySeen &&
                 mFlagHourSet && mFlagMinuteSet) {
        mType = tdt_time_only;
        mFlagValid = true;
      }
    }
    generateTimeStamp(pos, end, stamp);
    if (mType != tdt_none) return static_cast<int>(mType);
  }
  pos = saved;
  return tdt_none;
}

template class cParserBaseDateAndTime<cParserBaseMappedIterator>;
template class cParserBaseDateAndTime<cParserBaseFileIterator>;

}  // namespace ox3
