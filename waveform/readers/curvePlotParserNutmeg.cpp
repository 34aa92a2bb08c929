#include "waveform/readers/curvePlotParserNutmeg.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <complex>
#include <cstring>
#include <limits>

#include "base/cExceptions.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/readers/readerTexts.h"
#include "waveform/readers/spice3PlotNames.h"

namespace ox3::curvePlotParserNutmeg {

namespace {

constexpr uint64_t kMaxCount = 0xFFFFFFFFull;

bool isBlankOrLineEnd(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// What may follow a whole number of a value block: a blank, a line end, or
// the comma between the parts of a complex value.
bool endsNumber(char c) { return isBlankOrLineEnd(c) || c == ','; }

bool startsNumber(char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.'; }

unsigned scoreValue(double v) {
  if (v == 0) return 2;
  const double a = std::fabs(v);
  if (!(a > 1e-100 && a < 1e100)) return 0;
  return a > 1e-15 && a < 1e15 ? 2 : 1;
}

// The count a plot's header announces in its "No. Points:" line as the
// bytes hold it now, 0 when no such line is there.
uint64_t announcedPointsIn(const char* header, const char* end) {
  constexpr const char kKey[] = "no. points";
  for (const char* line = header; line < end;) {
    const char* lineEnd = std::find(line, end, '\n');
    const char* at = line;
    while (at < lineEnd && (*at == ' ' || *at == '\t')) ++at;
    const char* k = kKey;
    while (*k != '\0' && at < lineEnd && std::tolower(static_cast<unsigned char>(*at)) == *k) ++k, ++at;
    if (*k == '\0') {
      while (at < lineEnd && (*at == ' ' || *at == '\t' || *at == ':')) ++at;
      unsigned long long count = 0;
      const auto [next, error] = std::from_chars(at, lineEnd, count);
      return error == std::errc() && next != at ? count : 0;
    }
    line = lineEnd + 1;
  }
  return 0;
}

}  // namespace

bool startsWithRawHeaderLine(const char* begin, const char* end) {
  constexpr const char kKey[] = "title";
  const char* at = begin;
  while (at < end && (*at == ' ' || *at == '\t')) ++at;
  for (const char* k = kKey; *k != '\0'; ++k, ++at)
    if (at >= end || std::tolower(static_cast<unsigned char>(*at)) != *k) return false;
  while (at < end && (*at == ' ' || *at == '\t')) ++at;
  return at < end && *at == ':';
}

// ---- model builder

cBase::cBase(cCurvePlotDataFile& dataFile, cCurvePlotParserOptions& options)
    : cCurveParserIntermediate(dataFile, options) {
  clear();
}

void cBase::clear() {
  nbOfVariables = nbOfPoints = nbOfBinaryNumbers = 0;
  flagComplex = flagBinary = false;
  sweepPeriod = 0;
  runCurve.reset();
  clearReloadFillOrder();
}

void cBase::pushBackVariable(const std::string& name, const std::string& typeText) {
  using namespace curvePlotDataType;
  const dataUnit unit = checkForCorrespondance(stringToUnit(typeText), stringToUnit(name));
  if (!mReloadFillOrder.empty()) {
    const bool complex = flagComplex && !checkTypeIsReal(unit);
    pushVariableToFillOrder(mDataFile.addType(typeText, complex ? curvePlotProperties::data_double_complex
                                                                : curvePlotProperties::data_double, unit),
                            name);
    return;
  }
  const cCurvePlotDataType* type = mDataFile.addType(typeText, curvePlotProperties::data_double, unit);
  if (mDataSection->findSweepVariable(type, name, 0) != 0) {
    mDataSection->mSweepVariables.resize(1);
    mDataSection->mSweepVariables[0].setType(type);
    mDataSection->mSweepVariables[0].name = name;
  }
  mDataSection->mSweepVariables.resize(1);
  appendToReloadFillOrder(0);
}

bool cBase::initForBinary() {
  if (nbOfVariables != 0 && mDataSection->mSweepVariables.size() != 1) {
    noclMsg("spi3 parser : incoherent nb of sweep variables");
    return false;
  }
  if (nbOfVariables != mReloadFillOrder.size()) {
    noclMsg("spi3 parser : incoherent nb of variables");
    return false;
  }
  flagBinary = true;
  cFileDbSupport& file = dbSupport();
  if (!checkEndiannessIsOk(file.dbType)) file.initDbSupport(fileDbSupport::db_nutmeg_binary);
  nbOfBinaryNumbers = nbOfPoints * nbOfVariables * (flagComplex ? 2 : 1);
  return true;
}

uint64_t cBase::computeStride(bool doublePrecision) const {
  const uint64_t n = nbOfVariables;
  if (doublePrecision) return (flagComplex ? 16 : 8) * n;
  return flagComplex ? 8 * n + 8 : 4 * n + 4;
}

void cBase::createDbData(uint64_t blockStart) {
  const uint64_t record = computeStride(flagDoublePrecision);
  const uint64_t first = flagComplex ? 16 : 8;
  const uint64_t width = (flagDoublePrecision ? 8 : 4) * (flagComplex ? 2 : 1);
  cCurvePlotSweepVariable& sweep = mDataSection->mSweepVariables.back();
  // A sweep a sweep matrix held before reads from the file again.
  sweep.file = mDataSection->mFileDbSupport;
  sweep.clearDbSupport(false);
  sweep.addDbEntry(blockStart, record);
  sweep.setDbSize(nbOfPoints);
  sweep.setFlagMustClose(false);
  sweep.clearValues();
  using namespace curvePlotProperties;
  const data_type kind = flagDoublePrecision ? (flagComplex ? data_double_complex : data_double)
                                             : (flagComplex ? data_float_complex : data_float);
  for (size_t k = 1; k < mReloadFillOrder.size(); ++k) {
    cCurvePlotVariable& curve = mDataSection->mVariables[mReloadFillOrder[k]];
    const cCurvePlotDataType* old = curve.type;
    // A real-only unit keeps a real value in a complex record: its real part.
    const bool realOnly = flagComplex && old != nullptr && (old->kind == data_double || old->kind == data_float);
    const data_type own = realOnly ? (flagDoublePrecision ? data_double : data_float) : kind;
    curve.setType(mDataFile.addType(old ? old->name : std::string(), own,
                                    old ? old->unit : curvePlotDataType::undefined_unit));
    curve.clearDbSupport(false);
    curve.addDbEntry(blockStart + first + (k - 1) * width, record);
    curve.setDbSize(nbOfPoints);
    curve.setFlagMustClose(false);
    curve.clearValues();
  }
}

bool cBase::checkEndiannessIsOk(fileDbSupport::db_type kind) {
  return kind >= fileDbSupport::db_nutmeg_binary_double && kind <= fileDbSupport::db_nutmeg_binary_float_swapped;
}

// ---- sweep matrices

namespace {

// Value i of a variable, from its buffer or from its record in the bytes.
class cValueAccess {
 public:
  cValueAccess(const cCurvePlotVariable& variable, bool binary, fileDbSupport::db_type kind, const char* begin,
               const char* end)
      : variable_(variable), binary_(binary), begin_(begin) {
    if (!binary) {
      count_ = variable.size();
      return;
    }
    const bool single = kind >= fileDbSupport::db_nutmeg_binary_float;
    reversed_ = kind == fileDbSupport::db_nutmeg_binary_double_swapped ||
                kind == fileDbSupport::db_nutmeg_binary_float_swapped;
    width_ = single && variable.getDataType() == curvePlotProperties::data_float ? 4 : 8;
    if (variable.blockStarts.empty()) return;
    offset_ = variable.blockStarts[0];
    stride_ = variable.blockEnds[0];
    unsigned long long count = variable.dbSize;
    const bool any = cCurveDbSupport::checkOrAdjustNbValuesFromFileSize(
        count, offset_, stride_, static_cast<uint64_t>(end - begin), width_);
    count_ = any ? count : 0;
  }
  uint64_t size() const { return count_; }
  double operator[](uint64_t i) const {
    if (!binary_) {
      return variable_.getDataType() == curvePlotProperties::data_float ? variable_.values<float>()[i]
                                                                        : variable_.values<double>()[i];
    }
    char bytes[8];
    std::memcpy(bytes, begin_ + offset_ + i * stride_, width_);
    if (reversed_) std::reverse(bytes, bytes + width_);
    if (width_ == 4) {
      float value;
      std::memcpy(&value, bytes, 4);
      return value;
    }
    double value;
    std::memcpy(&value, bytes, 8);
    return value;
  }

 private:
  const cCurvePlotVariable& variable_;
  bool binary_;
  const char* begin_;
  bool reversed_ = false;
  unsigned width_ = 8;
  uint64_t offset_ = 0, stride_ = 0, count_ = 0;
};

}  // namespace

bool cBase::checkDefinesNestedSweep(const char* begin, const char* end) {
  sweepPeriod = 0;
  runCurve.reset();
  if (flagComplex || mDataSection->mSweepVariables.size() != 1) return false;
  const cCurvePlotSweepVariable& inner = mDataSection->mSweepVariables.back();
  const curvePlotDataType::dataUnit unit = inner.type ? inner.type->unit : curvePlotDataType::undefined_unit;
  if (unit == curvePlotDataType::second || unit == curvePlotDataType::herz) return false;
  const fileDbSupport::db_type kind = dbSupport().dbType;
  const cValueAccess sweep(inner, flagBinary, kind, begin, end);
  const uint64_t n = sweep.size();
  uint64_t period = 0;
  for (uint64_t k = 1; k < n && period == 0; ++k)
    if (sweep[k] == sweep[0]) period = k;
  if (period < 2 || n % period != 0 || n / period < 2 || period > kMaxCount) return false;
  for (uint64_t j = period; j < n; ++j)
    if (!(sweep[j] == sweep[j - period])) return false;
  for (size_t k = 1; k < mReloadFillOrder.size(); ++k) {
    const cCurvePlotVariable& curve = mDataSection->mVariables[mReloadFillOrder[k]];
    const cValueAccess values(curve, flagBinary, kind, begin, end);
    if (values.size() != n) return false;
  }
  sweepPeriod = static_cast<uint32_t>(period);
  const uint64_t count = n / period;
  for (size_t k = 1; k < mReloadFillOrder.size() && !runCurve; ++k) {
    const cCurvePlotVariable& curve = mDataSection->mVariables[mReloadFillOrder[k]];
    const cValueAccess values(curve, flagBinary, kind, begin, end);
    bool constant = true;
    std::vector<double> firsts;
    for (uint64_t block = 0; block < n && constant; block += period) {
      const double first = values[block];
      for (uint64_t i = block + 1; i < block + period && constant; ++i) constant = values[i] == first;
      if (std::find(firsts.begin(), firsts.end(), first) == firsts.end()) firsts.push_back(first);
    }
    if (constant && firsts.size() == count) runCurve = mReloadFillOrder[k];
  }
  return true;
}

bool cBase::defineSweepMatrix(const char* begin, const char* end, std::string& unheld) {
  if (sweepPeriod == 0 || !runCurve) return true;
  using namespace curvePlotProperties;
  const uint64_t period = sweepPeriod;
  cCurvePlotVariable& outerSource = mDataSection->mVariables[*runCurve];
  cCurvePlotSweepVariable outer(mDataSection->mFileDbSupport, outerSource.type, outerSource.name, 0);
  cCurvePlotSweepVariable& inner = mDataSection->mSweepVariables.back();
  if (flagBinary) {
    inner.setDbSize(period);
    outer.setDbSize(outerSource.dbSize / period);
    outer.addDbEntry(outerSource.blockStarts[0], outerSource.blockEnds[0] * period);
  } else {
    const unsigned n = outerSource.size() / sweepPeriod;
    outer.resize(n);
    for (unsigned i = 0; i < n; ++i) {
      if (outerSource.getDataType() == data_float)
        outer.pushBackValue(outerSource.values<float>()[i * period]);
      else
        outer.pushBackValue(outerSource.values<double>()[i * period]);
    }
    inner.usedBytes = std::min<size_t>(inner.usedBytes, period * inner.elementSize);
  }
  outerSource.setFlagMustClose(true);
  mDataSection->mSweepVariables.insert(mDataSection->mSweepVariables.end() - 1, std::move(outer));
  if (flagBinary && !holdSweepValues(begin, end, unheld)) return false;
  for (cCurvePlotVariable& curve : mDataSection->mVariables) {
    const cCurvePlotDataType* type = curve.type;
    if (type == nullptr) continue;
    const data_type kind = type->kind == data_double   ? data_double_sweep_matrix
                           : type->kind == data_double_complex ? data_double_complex_sweep_matrix
                           : type->kind == data_float  ? data_float_sweep_matrix
                                                       : data_float_complex_sweep_matrix;
    curve.setType(mDataFile.addType(type->name, kind, type->unit));
  }
  return true;
}

// The held values are the matrix's shape, not a copy of the file to be
// released when no curve uses it (as unused curves are): with no file
// behind them, nothing frees them or reads them again.
bool cBase::holdSweepValues(const char* begin, const char* end, std::string& unheld) {
  const fileDbSupport::db_type kind = dbSupport().dbType;
  for (cCurvePlotSweepVariable& sweep : mDataSection->mSweepVariables) {
    const cValueAccess values(sweep, true, kind, begin, end);
    const bool single = sweep.getDataType() == curvePlotProperties::data_float;
    sweep.clearValues();
    sweep.file = nullptr;
    if (sweep.type == nullptr) {
      unheld = "its sweep \"" + sweep.name + "\" has no type";
      return false;
    }
    if (!sweep.setSize(static_cast<unsigned>(values.size()), sweep.type->getDataSize())) {
      unheld = "its sweep \"" + sweep.name + "\" cannot hold its " + std::to_string(values.size()) + " values";
      return false;
    }
    for (uint64_t i = 0; i < values.size(); ++i) {
      if (single)
        sweep.values<float>()[i] = static_cast<float>(values[i]);
      else
        sweep.values<double>()[i] = values[i];
    }
  }
  return true;
}

// ---- lexing

void cParser::skipBlanks() {
  while (mPos < mEnd && (*mPos == ' ' || *mPos == '\t')) ++mPos;
}

void cParser::skipBlanksAndLineBreaks() {
  while (mPos < mEnd && (*mPos == ' ' || *mPos == '\t' || *mPos == '\n' || *mPos == '\r')) ++mPos;
}

void cParser::skipLine() {
  while (mPos < mEnd && *mPos != '\n' && *mPos != '\r') ++mPos;
}

bool cParser::readWord(std::string& word) {
  if (mPos >= mEnd) return false;
  const char* start = mPos;
  if (*mPos == '"') {
    // A quoted word ends on its own line: a stray quote must not swallow
    // the lines behind it, and a file that grows must read the same.
    const char* close = mPos + 1;
    while (close < mEnd && *close != '"' && *close != '\n' && *close != '\r') ++close;
    if (close >= mEnd || *close != '"') return false;
    word.assign(mPos + 1, close);
    mPos = close + 1;
    return true;
  }
  while (mPos < mEnd && !std::isspace(static_cast<unsigned char>(*mPos))) ++mPos;
  word.assign(start, mPos);
  return mPos != start;
}

bool cParser::readNumber(double& value) {
  const char* start = mPos;
  if (start < mEnd && *start == '+') ++start;
  const auto [next, error] = std::from_chars(start, mEnd, value);
  if (error != std::errc() || next == start) return false;
  mPos = next;
  return true;
}

// A number the data end inside may be cut ("-1.861" of
// "-1.861634518717740e-05", and "2.5e" reads as 2.5): only one that a
// blank, a line end or a comma follows is whole.
bool cParser::readWholeNumber(double& value) {
  const char* start = mPos;
  if (!readNumber(value)) return false;
  if (std::none_of(mPos, mEnd, endsNumber)) {
    mPos = start;
    return false;
  }
  return true;
}

double cParser::readDouble(uint64_t offset, bool reversed) const {
  char bytes[8];
  std::memcpy(bytes, mBegin + offset, 8);
  if (reversed) std::reverse(bytes, bytes + 8);
  double value;
  std::memcpy(&value, bytes, 8);
  return value;
}

float cParser::readFloat(uint64_t offset, bool reversed) const {
  char bytes[4];
  std::memcpy(bytes, mBegin + offset, 4);
  if (reversed) std::reverse(bytes, bytes + 4);
  float value;
  std::memcpy(&value, bytes, 4);
  return value;
}

// ---- syntax

bool cParser::parseHeader() {
  unsigned unrecognised = 0;
  while (mPos < mEnd && unrecognised < 1000) {
    skipBlanks();
    const char* keyStart = mPos;
    while (mPos < mEnd && *mPos != ':' && (*mPos == '\t' || std::isprint(static_cast<unsigned char>(*mPos)))) ++mPos;
    if (mPos == keyStart) return false;
    std::string key(keyStart, mPos);
    skipBlanks();
    if (mPos < mEnd && *mPos == ':') {
      if (mPos + 1 >= mEnd) return false;
      ++mPos;
      skipBlanks();
    }
    while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.pop_back();
    const std::string name = readerText::lowered(key);
    if (name == "variables") return true;
    std::string word;
    if (name == "temperature") {
      double value;
      if (readNumber(value)) {
        mDataSection->addProperty(curvePlotProperties::property_temperature, value);
        unrecognised = 0;
      } else if (readWord(word)) {
        mDataSection->addProperty(curvePlotProperties::property_temperature, word);
        unrecognised = 0;
      }
    } else if (name == "flags") {
      if (readWord(word)) {
        mDataSection->addProperty(key, word);
        if (readerText::lowered(word) == "complex") flagComplex = true;
        unrecognised = 0;
      }
    } else if (name == "no. variables" || name == "no. points") {
      long long count = 0;
      const auto [next, error] = std::from_chars(mPos, mEnd, count);
      if (error == std::errc() && next != mPos) {
        mPos = next;
        if (count >= 0) (name == "no. points" ? nbOfPoints : nbOfVariables) = static_cast<uint64_t>(count);
        mDataSection->addProperty(key, count);
        unrecognised = 0;
      } else if (readWord(word)) {
        mDataSection->addProperty(key, word);
        unrecognised = 0;
      }
    } else {
      const char* value = mPos;
      skipLine();
      mDataSection->addProperty(key, std::string(value, mPos));
      if (name == "plotname") mDataSection->mAnalysisType = spice3PlotNames::kindOfPlotName(std::string(value, mPos));
      ++unrecognised;
    }
    skipLine();
    skipBlanksAndLineBreaks();
  }
  return false;
}

bool cParser::parseVariables() {
  skipBlanksAndLineBreaks();
  while (mPos < mEnd) {
    long long index = 0;
    const auto [next, error] = std::from_chars(mPos, mEnd, index);
    if (error != std::errc() || next == mPos) return true;
    mPos = next;
    std::string name, type;
    skipBlanks();
    if (!readWord(name)) return false;
    skipBlanks();
    if (!readWord(type)) return false;
    skipLine();
    skipBlanksAndLineBreaks();
    if (type == "plot=0" || type == "grid=0") type = "-";
    pushBackVariable(name, type);
  }
  return false;
}

bool cParser::parseData() {
  std::string word;
  for (;;) {
    skipBlanksAndLineBreaks();
    if (!readWord(word)) {
      mFinding = "the header ends before its Values/Binary line";
      mStillWritten = false;
      return false;
    }
    const std::string key = readerText::lowered(word);
    if (key == "values:") return parseTextValues();
    if (key == "binary:") return parseBinaryBlock();
  }
}

bool cParser::parseTextValues() {
  if (nbOfVariables != 0 && mDataSection->mSweepVariables.size() != 1)
    throw cLoggedException("spi3 parser : incoherent nb of sweep variables");
  if (nbOfVariables != mReloadFillOrder.size()) throw cLoggedException("spi3 parser : incoherent nb of variables");
  if (mDataSection->checkDbSupportActive()) {
    // The exception carries no text: the user reads why here.
    const std::string mixed = "spi3 parser : text and binary formats mixed up";
    errorMsg(mixed);
    throw cLoggedException(mixed);
  }
  if (nbOfPoints > kMaxCount) {
    errorMsg("The raw file \"" + mFileName + "\" announces " + std::to_string(nbOfPoints) +
             " points, more than a curve can hold.");
    return false;
  }
  dbSupport().initDbSupport(fileDbSupport::db_nutmeg_ascii);
  // Room for what the bytes left can hold, never for what the header
  // claims: every number takes at least two bytes.
  const uint64_t fits = static_cast<uint64_t>(mEnd - mPos) / (2 * (nbOfVariables + 1));
  const uint64_t reserve = std::min(nbOfPoints == 0 ? fits : std::min(nbOfPoints, fits), kMaxCount);
  createFillOrderFromReloadFillOrder(true, static_cast<unsigned>(reserve));
  mValues = cTextValues();
  mValues.headerEnd = static_cast<uint64_t>(mPos - mBegin);
  markResumePlace(mValues);
  if (mFillOrder.empty()) return true;
  // Data that end before the first whole point leave nothing to show, as
  // a binary block that holds no whole record: the plot is not kept, and
  // its finding says why.
  const bool dataEnd = readTextPoints();
  return !(dataEnd && mPartial && mValues.complete == 0);
}

bool cParser::readTextPoints() {
  const uint64_t perPoint = nbOfVariables + 1;
  // A copy the loop keeps in registers; the values buffers it writes
  // through could otherwise alias the members.
  cTextValues loop = mValues;
  uint64_t position = 0;
  for (;;) {
    skipBlanksAndLineBreaks();
    double value;
    if (!readWholeNumber(value)) break;
    skipBlanks();
    double imaginary = 0;
    bool pair = false;
    if (mPos < mEnd && *mPos == ',') {
      ++mPos;
      skipBlanks();
      if (!readWholeNumber(imaginary)) break;
      pair = true;
    }
    if (position == 0) {
      if (value < loop.lastIndex) {
        if (!loop.reported) debugMsg("Nutmeg Parser : skipping inconsistent entries.");
        loop.reported = loop.skipping = true;
      }
      loop.lastIndex = value;
      if (nbOfPoints != 0 && loop.complete >= nbOfPoints) loop.skipping = true;
      if (!loop.skipping)
        position = 1;
      else
        markResumePlace(loop);
      continue;
    }
    cCurvePlotVariable& target = *mFillOrder[position - 1];
    if (target.getDataType() == curvePlotProperties::data_double_complex)
      target.pushBackValue(std::complex<double>(value, pair ? imaginary : 0.0));
    else
      target.pushBackValue(value);
    if (++position == perPoint) {
      position = 0;
      ++loop.complete;
      markResumePlace(loop);
    }
  }
  // A point cut short leaves no curve longer than the others.
  if (position > 1)
    for (uint64_t k = 0; k + 1 < position; ++k) mFillOrder[k]->removePreviousValues(1);
  // The data end inside the loop, at most in a cut number (not at the
  // next plot's header): the plot may go on. A cut number is no plot.
  const bool endsInLoop = std::none_of(mPos, mEnd, isBlankOrLineEnd);
  if (endsInLoop && mPos < mEnd && startsNumber(*mPos)) mPos = mEnd;
  // An uncounted plot the data end in is still being written, even when
  // they end after a whole point (or before the first).
  if (position != 0 || (nbOfPoints != 0 && loop.complete < nbOfPoints) || (nbOfPoints == 0 && endsInLoop))
    notePointsRead(loop.complete, nbOfPoints);
  loop.resumable = loop.resumable && endsInLoop;
  mValues = loop;
  return endsInLoop;
}

// ngspice counts the points in the header only once the run is over: a
// plot whose header counts none (announced 0) is still being written.
void cParser::notePointsRead(uint64_t read, uint64_t announced) {
  mPartial = true;
  mStillWritten = announced == 0;
  mFinding = std::to_string(read) + (mStillWritten ? "" : " of " + std::to_string(announced)) + " points read";
}

// The place is the line end after a whole point (or a skipped number),
// past blanks: nothing written later can still belong to the number before
// it (not even the imaginary part of a pair), so reading on from there is
// exact. No place while the line goes on or when the data end first.
void cParser::markResumePlace(cTextValues& values) const {
  const char* place = mPos;
  while (place < mEnd && (*place == ' ' || *place == '\t')) ++place;
  if (place >= mEnd || !(*place == '\n' || *place == '\r')) return;
  values.resumeOffset = static_cast<uint64_t>(place - mBegin);
  values.resumePoints = values.complete;
  values.resumeIndex = values.lastIndex;
  values.resumeSkipping = values.skipping;
  values.resumable = true;
}

// A sweep that may still turn out nested as points come in needs the
// whole plot to decide.
bool cParser::sweepMayTurnOutNested() const {
  if (flagComplex) return false;
  const cCurvePlotSweepVariable& sweep = mDataSection->mSweepVariables.back();
  const auto unit = sweep.type ? sweep.type->unit : curvePlotDataType::undefined_unit;
  return unit != curvePlotDataType::second && unit != curvePlotDataType::herz;
}

// Called once a plot is kept: it becomes the last plot, resumable or not.
void cParser::keepResumeOfPlot(bool earlierPartial) {
  mResume.reset();
  if (flagBinary || mFillOrder.empty() || !mValues.resumable || sweepPeriod != 0 || sweepMayTurnOutNested()) return;
  auto resume = std::make_shared<cTextResume>();
  resume->at.offset = mValues.resumeOffset;
  resume->headerStart = mValues.headerStart;
  resume->headerEnd = mValues.headerEnd;
  resume->section = mDataSection->mIdentifier;
  resume->points = mValues.resumePoints;
  resume->heldPoints = mValues.complete;
  resume->announcedPoints = nbOfPoints;
  resume->variables = nbOfVariables;
  resume->lastIndex = mValues.resumeIndex;
  resume->skipping = mValues.resumeSkipping;
  resume->complex = flagComplex;
  resume->earlierPartial = earlierPartial;
  resume->fillOrder = mReloadFillOrder;
  mResume = std::move(resume);
}

bool cParser::parseBinaryBlock() {
  if (mPos < mEnd) ++mPos;
  const uint64_t start = static_cast<uint64_t>(mPos - mBegin), end = static_cast<uint64_t>(mEnd - mBegin);
  if (nbOfPoints > kMaxCount || nbOfVariables > kMaxCount) {
    errorMsg("The raw file \"" + mFileName + "\" announces more values than a curve can hold.");
    return false;
  }
  if (nbOfVariables == 0) return false;
  cFileDbSupport& file = dbSupport();
  // Until its run ends, ngspice writes the block without a count: it is
  // as long as the points written so far.
  const uint64_t announced = nbOfPoints;
  if (announced == 0) esimateNbOfPoints(start, end);
  if (!initForBinary()) return false;
  if (nbOfBinaryNumbers == 0) {
    if (announced == 0 && end - start < computeStride(flagDoublePrecision)) notePointsRead(0, 0);
    return false;
  }
  // Fewer bytes than the shortest record (single precision) hold no point
  // in any layout: nothing to estimate the layout from.
  if (end - start < computeStride(false)) {
    notePointsRead(0, announced);
    return false;
  }
  const bool longerThanOnePoint = flagLayoutFromOnePoint && nbOfPoints > 1;
  if (!checkEndiannessIsOk(file.dbType) || longerThanOnePoint) {
    const uint64_t span = std::min(end - start, nbOfPoints * computeStride(true));
    if (!estimateEndianness(file, start, start + span)) return false;
    flagLayoutFromOnePoint = nbOfPoints == 1;
    for (const cOnePointBlock& block : mOnePointBlocks) rerecord(block);
    mOnePointBlocks.clear();
  }
  const uint64_t record = computeStride(flagDoublePrecision);
  const uint64_t available = (end - start) / record;
  const bool unfinished = announced == 0 || available < announced;
  if (unfinished) {
    notePointsRead(available, announced);
    nbOfPoints = available;
  }
  if (nbOfPoints == 0) return false;
  createDbData(start);
  // Loads on demand read the values only from a file that still holds
  // this header and the block.
  file.readLayout.keepLayoutBytes(mPlotStart, mBegin + mPlotStart, start - mPlotStart);
  file.readLayout.needBytes(start + nbOfPoints * record);
  if (flagLayoutFromOnePoint)
    mOnePointBlocks.push_back({mDataSection, start, nbOfVariables, flagComplex, mReloadFillOrder});
  // The data end inside an unfinished block: what follows its last whole
  // record is the start of the next one, not a plot.
  mPos = unfinished ? mEnd : mBegin + nextPlotAfterBlock(start, nbOfPoints, available);
  return true;
}

namespace {

// A header line, past line breaks and blanks: a key of letters, blanks
// and dots ("No. Points") and its colon, or such a key the data end in,
// as no run of binary numbers is.
bool startsHeaderLine(const char* from, const char* end) {
  constexpr ptrdiff_t kLongestKey = 32;
  while (from < end && (*from == '\n' || *from == '\r' || *from == ' ' || *from == '\t')) ++from;
  if (from >= end || !std::isalpha(static_cast<unsigned char>(*from))) return false;
  const char* at = from;
  for (; at < end && at - from < kLongestKey; ++at) {
    if (*at == ':') return true;
    if (!std::isalpha(static_cast<unsigned char>(*at)) && *at != ' ' && *at != '.') return false;
  }
  return at == end;
}

}  // namespace

// ngspice with interpolation (".options interp") counts the interpolated
// points in the header but may write more records: the values beyond the
// count are dropped, up to the record where the next plot starts, or up to
// the end when whole records fill the rest. Other bytes after the counted
// records are read as what follows the block, and said to be no plot.
uint64_t cParser::nextPlotAfterBlock(uint64_t start, uint64_t counted, uint64_t available) const {
  const uint64_t record = computeStride(flagDoublePrecision), end = static_cast<uint64_t>(mEnd - mBegin);
  const uint64_t after = start + counted * record;
  for (uint64_t k = counted; k <= available; ++k) {
    const uint64_t at = start + k * record;
    if (at >= end) return end;
    if (startsHeaderLine(mBegin + at, mEnd)) return at;
  }
  return after;
}

void cParser::rerecord(const cOnePointBlock& block) {
  cCurvePlotDataSection* section = mDataSection;
  const uint64_t variables = nbOfVariables, points = nbOfPoints;
  const bool complex = flagComplex;
  std::vector<uint32_t> order = block.order;
  std::swap(mReloadFillOrder, order);
  mDataSection = block.section;
  nbOfVariables = block.variables;
  nbOfPoints = 1;
  flagComplex = block.complex;
  createDbData(block.start);
  std::swap(mReloadFillOrder, order);
  mDataSection = section;
  nbOfVariables = variables;
  nbOfPoints = points;
  flagComplex = complex;
}

// ---- plots of a file

void cParser::dropSection() {
  if (mDataSection == nullptr) return;
  if (mFlagReload)
    mDataSection->setFlagMustClose(true);
  else if (!mDataFile.sections.empty() && &mDataFile.sections.back() == mDataSection)
    mDataFile.removeLastDataSection();
  mDataSection = nullptr;
}

returnCode cParser::failure() {
  noclMsg("Nutmeg Parser failed.");
  const bool recognized = mStartsAsRaw || flagBinary || nbOfVariables != 0 || !mReloadFillOrder.empty();
  if (recognized && !mFinding.empty())
    mOptions.errorMsg("The raw file \"" + mFileName +
                      (mStillWritten ? "\" is still being written: " : "\" cannot be read: ") + mFinding + ".");
  return recognized ? rc_file_format_recognized : rc_failed;
}

void cParser::parsePlots(bool reload, const std::string& fileName, unsigned& plots, bool& partial) {
  for (;;) {
    skipBlanksAndLineBreaks();
    if (mPos >= mEnd) break;
    if (mOptions.checkActionIsInterrupted()) {
      mFlagInterrupted = true;
      return;
    }
    clear();
    const char* plotStart = mPos;
    mPlotStart = static_cast<uint64_t>(plotStart - mBegin);
    mDataSection = nullptr;
    if (reload)
      findExistingDataSectionOrCreateNewOne("", fileName);
    else
      createNewDataSection("", fileName);
    mPartial = false;
    const bool header = parseHeader() && parseVariables();
    if (!header || !parseData()) {
      if (!header && mPos >= mEnd) {
        mFinding = "the header ends before its Values/Binary line";
        mStillWritten = false;
      }
      dropSection();
      if (plots > 0) partial = true;
      break;
    }
    ++plots;
    const bool earlierPartial = partial;
    partial = partial || mPartial;
    mValues.headerStart = static_cast<uint64_t>(plotStart - mBegin);
    if (!flagBinary && mFillOrder.empty()) {
      mResume.reset();
      break;
    }
    if (!formSweepMatrix()) {
      // The plot is not kept, and it is the last one read.
      --plots;
      partial = earlierPartial || plots > 0;
      mResume.reset();
      dropSection();
      break;
    }
    keepResumeOfPlot(earlierPartial);
  }
}

// Without sweep matrices a nested sweep stays the one plot ngspice wrote:
// one sweep variable over every point of the file. False, with the line
// that says why, for a matrix whose sweeps cannot hold their values.
bool cParser::formSweepMatrix() {
  if (!mOptions.flagParseSweepMatrices || !checkDefinesNestedSweep(mBegin, mEnd)) return true;
  std::string unheld;
  if (defineSweepMatrix(mBegin, mEnd, unheld)) return true;
  errorMsg("The raw file \"" + mFileName + "\" cannot be read: " + unheld + ".");
  return false;
}

returnCode cParser::finishRead(unsigned plots, bool partial) {
  if (mFlagInterrupted) return rc_failed;
  if (plots == 0) return failure();
  // ngspice writes the point count into the header once its run is over,
  // under a read that may be going on: a resume whose fingerprint took the
  // new header while the points were read by the old one would read on as
  // still being written forever. The fingerprint is taken first, so a
  // header rewritten after it fails the next reload's check instead.
  if (mResume && mResume->at.record(mFileName, mBegin, mResume->at.offset, mResume->headerStart, mResume->headerEnd) &&
      announcedPointsIn(mBegin + mResume->headerStart, mBegin + mResume->headerEnd) == mResume->announcedPoints)
    dbSupport().nutmegTextResume = mResume;
  if (partial && !mFinding.empty())
    mOptions.highWarnMsg("The raw file \"" + mFileName + (mStillWritten ? "\" is still being written: " : "\" is cut short: ") +
                         mFinding + ".");
  return partial ? rc_partly_parsed : rc_ok;
}

returnCode cParser::parseFileImpl(bool reload, const std::string& fileName,
                                  const std::vector<cCurvePlotDataSection*>& sections, const char* begin,
                                  const char* end) {
  mFlagReload = reload;
  mSectionsToReload = sections;
  mFinding.clear();
  mStillWritten = false;
  mFileName = fileName;
  cFileDbSupport* record = mDataFile.findDbSupportPtr(fileName);
  if (record != nullptr) record->nutmegTextResume.reset();
  flagDoublePrecision = reload ? checkReloadSectionsHaveDoublePrecision() : true;
  // A record whose sections a failed reload closed keeps its encoding in
  // its storage kind alone.
  if (reload && sections.empty() && record != nullptr)
    flagDoublePrecision = record->dbType != fileDbSupport::db_nutmeg_binary_float &&
                          record->dbType != fileDbSupport::db_nutmeg_binary_float_swapped;
  mBegin = mPos = begin;
  mEnd = end;
  mStartsAsRaw = startsWithRawHeaderLine(begin, end);
  unsigned plots = 0;
  bool partial = false;
  try {
    parsePlots(reload, fileName, plots, partial);
  } catch (const std::exception&) {
    noclMsg("Nutmeg Parser : exception caught.");
    // The plot that failed is not kept: on a reload its section closes.
    dropSection();
    if (plots == 0) return failure();
    partial = true;
  }
  return finishRead(plots, partial);
}

returnCode cParser::readAppended(const std::string& fileName, const std::vector<cCurvePlotDataSection*>& sections,
                                 const char* begin, const char* end) {
  mFileName = fileName;
  cFileDbSupport* record = mDataFile.findDbSupportPtr(fileName);
  if (record == nullptr || record->nutmegTextResume == nullptr || sections.empty()) return rc_incompatible;
  const std::shared_ptr<cTextResume> resume = record->nutmegTextResume;
  cCurvePlotDataSection& section = *sections.back();
  if (section.mIdentifier != resume->section || section.mSweepVariables.size() != 1 ||
      resume->fillOrder.size() != resume->variables || resume->fillOrder.empty() || resume->fillOrder[0] != 0 ||
      !resume->at.checkStillHolds(fileName, begin, static_cast<uint64_t>(end - begin)))
    return rc_incompatible;
  // The curves must hold what the last read left in them.
  std::vector<cCurvePlotVariable*> order{&section.mSweepVariables[0]};
  for (size_t k = 1; k < resume->fillOrder.size(); ++k) {
    if (resume->fillOrder[k] >= section.mVariables.size()) return rc_incompatible;
    order.push_back(&section.mVariables[resume->fillOrder[k]]);
  }
  for (const cCurvePlotVariable* curve : order)
    if (curve->checkMustClose() || curve->size() != resume->heldPoints) return rc_incompatible;

  mDataSection = &section;
  flagComplex = resume->complex;
  if (sweepMayTurnOutNested()) return rc_incompatible;
  mDbSupport = record;
  mReloadFillOrder = resume->fillOrder;
  mFillOrder = order;
  nbOfVariables = resume->variables;
  nbOfPoints = resume->announcedPoints;
  for (cCurvePlotVariable* curve : order) {
    if (curve->size() > resume->points)
      curve->removePreviousValues(curve->size() - static_cast<unsigned>(resume->points));
    curve->mayGrow = true;
  }
  mValues = cTextValues();
  mValues.headerStart = resume->headerStart;
  mValues.headerEnd = resume->headerEnd;
  mValues.complete = resume->points;
  mValues.lastIndex = resume->lastIndex;
  mValues.skipping = mValues.reported = resume->skipping;
  mBegin = begin;
  mPos = begin + resume->at.offset;
  mEnd = end;
  mPartial = false;
  record->nutmegTextResume.reset();
  markResumePlace(mValues);
  readTextPoints();
  for (cCurvePlotVariable* curve : order) curve->resetMinMaxInitialized();
  unsigned plots = 1;
  bool partial = resume->earlierPartial || mPartial;
  keepResumeOfPlot(resume->earlierPartial);
  try {
    parsePlots(false, fileName, plots, partial);
  } catch (const std::exception&) {
    noclMsg("Nutmeg Parser : exception caught.");
    dropSection();
    partial = true;
  }
  return finishRead(plots, partial);
}

// ---- layout analysis

unsigned cParser::analyseBinaryData(uint64_t start, uint64_t end, bool byteReversed, bool doublePrecision) const {
  const uint64_t record = computeStride(doublePrecision);
  if (record == 0 || end < start) return 0;
  const uint64_t available = (end - start) / record;
  const uint64_t samples = std::min<uint64_t>({nbOfPoints, 20, available});
  unsigned score = available == nbOfPoints ? 10 : 0;
  double previous = 0;
  for (uint64_t p = 0; p < samples; ++p) {
    const double x = readDouble(start + p * record, byteReversed);
    if (x > previous) score += scoreValue(x);
    previous = x;
  }
  // A single record, announced or all that is left, also shows its other
  // values.
  if (samples == 1) {
    const uint64_t first = flagComplex ? 16 : 8;
    const uint64_t width = (doublePrecision ? 8 : 4) * (flagComplex ? 2 : 1);
    for (uint64_t k = 1; k < nbOfVariables; ++k) {
      const uint64_t at = start + first + (k - 1) * width;
      if (at + width > end) break;
      score += scoreValue(doublePrecision ? readDouble(at, byteReversed) : readFloat(at, byteReversed));
    }
  }
  return score;
}

bool cParser::estimateEndianness(cFileDbSupport& file, uint64_t start, uint64_t end) {
  file.initDbSupport(fileDbSupport::db_nutmeg_binary);
  const unsigned s1 = analyseBinaryData(start, end, true, true);
  const unsigned s2 = analyseBinaryData(start, end, false, true);
  const unsigned s3 = analyseBinaryData(start, end, true, false);
  const unsigned s4 = analyseBinaryData(start, end, false, false);
  const unsigned best = std::max({s1, s2, s3, s4});
  // A layout needs more than one sign of life to be believed.
  if (best <= 1) return false;
  fileDbSupport::db_type kind;
  if (s1 > s2 && s1 > s3 && s1 > s4)
    kind = fileDbSupport::db_nutmeg_binary_double_swapped;
  else if (s2 == best)
    kind = fileDbSupport::db_nutmeg_binary_double;
  else if (s3 > s1 && s3 > s2 && s3 > s4)
    kind = fileDbSupport::db_nutmeg_binary_float_swapped;
  else
    kind = fileDbSupport::db_nutmeg_binary_float;
  flagDoublePrecision = kind == fileDbSupport::db_nutmeg_binary_double ||
                        kind == fileDbSupport::db_nutmeg_binary_double_swapped;
  file.initDbSupport(kind);
  return true;
}

void cParser::esimateNbOfPoints(uint64_t start, uint64_t end) {
  if (start >= end || nbOfVariables == 0) return;
  const uint64_t bytes = end - start;
  cFileDbSupport& file = dbSupport();
  if (!checkEndiannessIsOk(file.dbType)) {
    nbOfPoints = bytes / computeStride(true);
    if (!estimateEndianness(file, start, end)) {
      nbOfPoints = 0;
      file.initDbSupport(fileDbSupport::db_nutmeg_binary);
      return;
    }
  }
  nbOfPoints = bytes / computeStride(flagDoublePrecision);
}

}  // namespace ox3::curvePlotParserNutmeg
