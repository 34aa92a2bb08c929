/*
 * Reads a WSF text file into one data section. The file is mapped and the part parsers run in a
 * fixed order over one shared cursor, each starting where the one before stopped. Types, sweeps
 * and variables are first collected as declarations; initializeVariables then builds the curves
 * and the slot tables, and parseValue uses those tables to send each record to its curves. Lists
 * have no count: they end where the next token is no longer a name, which is normally the keyword
 * of the next part.
 */
#include "waveform/readers/cCurvePlotParserWsfAscii.h"

#include <unistd.h>

#include <exception>

#include "base/files/cOxMemoryFile.h"
#include "waveform/access/cFileDbSupport.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace ox3 {

cCurvePlotParserWsfAscii::cCurvePlotParserWsfAscii(cCurvePlotDataFile& dataFile, cCurvePlotParserOptions& options)
    : cCurvePlotParserWsfCommon(dataFile, options) {
  mFlagBlockComments = true;
}

returnCode cCurvePlotParserWsfAscii::reloadFile(const std::string& fileName,
                                                const std::vector<cCurvePlotDataSection*>& sections) {
  // Must be set before parsing, because parseHeader uses it to choose between finding a section
  // and creating one.
  mFlagReload = true;
  mSectionsToReload = sections;
  return parseFile(fileName);
}

bool cCurvePlotParserWsfAscii::initializeVariables() {
  dbSupport().initDbSupport(fileDbSupport::db_wsf_ascii);
  return cCurvePlotParserWsfCommon::initializeVariables(true, 0);
}

returnCode cCurvePlotParserWsfAscii::parseFile(const std::string& fileName) {
  mFileName = fileName;
  cOxMemoryFile file;
  // Mapping can fail for a file that exists, so a second check separates a readable file
  // (rc_failed) from one that is missing or may not be read (rc_file_not_found).
  if (!file.openFile(fileName)) return ::access(fileName.c_str(), R_OK) == 0 ? rc_failed : rc_file_not_found;
  return parseMapped(file.data, file.data + file.size);
}

returnCode cCurvePlotParserWsfAscii::parseMapped(const char* begin, const char* end) {
  mPosition = begin;
  mEnd = end;
  // Holds the answer for a failure at the current stage. Up to the header it means that the text
  // is not in this format; after it, that the format was recognised but the rest is broken. The
  // exception handler returns it too.
  returnCode failure = rc_failed;
  try {
    clear();
    if (!parseHeader()) return failure;
    failure = rc_file_format_recognized;
    // The order matters beyond the grammar: sweeps and variables refer to types by number, the
    // slots are built from both lists, and the values need the slots.
    if (!parseType() || !parseSweep() || !parseVariable() || !initializeVariables() || !parseValue()) return failure;
    if (mOptions.flagConvertSparseToParameterized) {
      mDataSection->convertSparseVariablesToParameterizedVariables(mDataFile);
    }
    mDataSection->balanceParameterizedCurves();
    if (!parseTrailer() || !parseEnd()) return failure;
    return rc_ok;
  } catch (const std::exception&) {
    mOptions.noclMsg("Wsf Ascii Parser : exception caught.");
    mOptions.noclMsg("Wsf Ascii failed.");
    return failure;
  }
}

// The token is lower-cased before the comparison, so the word must be given in lower case. On a
// mismatch the cursor returns to the token, ready for another attempt.
bool cCurvePlotParserWsfAscii::readKeyword(const char* word) {
  skipWhiteSpace();
  const char* start = mPosition;
  std::string token;
  if (readToken(token) && lowerToken(token) == word) return true;
  mPosition = start;
  return false;
}

bool cCurvePlotParserWsfAscii::parseHeader() {
  if (!readKeyword("header")) return false;
  skipWhiteSpace();
  std::string name, version;
  if (!readName(name) || lowerToken(name) != "wsfversion") return false;
  skipWhiteSpace();
  if (!readName(version)) return false;
  skipWhiteSpace();
  // The section is found or created only once the version has been read, so a file of another kind
  // leaves none behind.
  if (mFlagReload) {
    findExistingDataSectionOrCreateNewOne("", mFileName);
  } else {
    createNewDataSection("", mFileName);
  }
  if (mDataSection == nullptr) return false;
  addSectionProperty(name, version);
  while (readName(name)) {
    skipWhiteSpace();
    std::string text;
    double value = 0;
    // A property is text if it reads as a name, else it must be a number; anything else breaks the
    // header.
    if (readName(text)) {
      addSectionProperty(name, text);
    } else if (readReal(value)) {
      addSectionProperty(name, value);
    } else {
      return false;
    }
    skipWhiteSpace();
  }
  return true;
}

bool cCurvePlotParserWsfAscii::parseDataSize(unsigned count, std::vector<int>& sizes) {
  const char* start = mPosition;
  for (unsigned i = 0; i < count; ++i) {
    long long value = 0;
    if (!readInteger(value)) {
      mPosition = start;
      return false;
    }
    sizes.push_back(static_cast<int>(value));
    skipWhiteSpace();
  }
  return true;
}

bool cCurvePlotParserWsfAscii::parseType() {
  using p = curvePlotProperties::data_type;
  if (!readKeyword("type")) return false;
  skipWhiteSpace();
  size_t declared = 0;
  std::string name;
  while (readName(name)) {
    skipWhiteSpace();
    std::vector<int> arraySizes, dataSizes;
    std::string word;
    if (!readToken(word)) return false;
    word = lowerToken(word);
    // An array gives its sizes first and its element type after them, so the word is read a second
    // time and the branches below see only the element type.
    if (word == "array") {
      skipWhiteSpace();
      if (!readArraySizes(arraySizes)) return false;
      skipWhiteSpace();
      if (!readToken(word)) return false;
      word = lowerToken(word);
    }
    skipWhiteSpace();
    p kind = p::unclear;
    if (word == "char") {
      if (arraySizes.size() > 1) return false;
      kind = arraySizes.empty() ? p::data_string : p::string_vector;
    } else if (word == "logic") {
      kind = p::uint_8;
      // The declared name gives way to this fixed one for logic types.
      name = "logic_state";
      arraySizes.clear();
    } else if (word == "unsigned" || word == "compressed" || word == "int") {
      if (!parseDataSize(1, dataSizes)) return false;
      kind = word == "int" ? p::int_64 : p::uint_64;
      arraySizes.clear();
    } else if (word == "float") {
      if (!parseDataSize(3, dataSizes)) return false;
      // A float is a plain number without sizes and a complex one with the single size 2. The size
      // is then cleared, as the pair counts as one value and not as a vector.
      if (arraySizes.empty()) {
        kind = p::data_double;
      } else if (arraySizes.size() == 1 && arraySizes[0] == 2) {
        kind = p::data_double_complex;
        arraySizes.clear();
      } else {
        return false;
      }
    } else {
      return false;
    }
    // The place in this list is the number by which sweeps and variables name the type, counted
    // from 1.
    pushBackType(name, kind, arraySizes, dataSizes);
    ++declared;
    skipWhiteSpace();
  }
  return declared > 0;
}

bool cCurvePlotParserWsfAscii::parseSweep() {
  if (!readKeyword("sweep")) return false;
  skipWhiteSpace();
  std::string name;
  while (readName(name)) {
    skipWhiteSpace();
    unsigned long long type = 0;
    std::string direction;
    double first = 0, second = 0;
    if (!readUnsigned(type)) return false;
    skipWhiteSpace();
    if (!readToken(direction)) return false;
    skipWhiteSpace();
    if (!readReal(first)) return false;
    skipWhiteSpace();
    if (!readReal(second)) return false;
    skipWhiteSpace();
    direction = lowerToken(direction);
    // A direction other than "inc" or "dec" is accepted and means no known order.
    const auto monotony = direction == "inc"   ? derivedCurveFunction::monotony_increasing
                          : direction == "dec" ? derivedCurveFunction::monotony_decreasing
                                               : derivedCurveFunction::monotony_none;
    // Type 0 or one past the list declares nothing.
    if (type >= 1 && type <= mDeclaredTypes.size()) {
      // Type numbers start at 1 and the list at 0, so type 3 is entry 2.
      pushBackSweep(name, static_cast<int32_t>(type - 1), monotony, first, second);
    }
  }
  return !mDeclaredSweeps.empty();
}

bool cCurvePlotParserWsfAscii::parseVariable() {
  if (!readKeyword("variable")) return false;
  skipWhiteSpace();
  std::string name;
  while (readName(name)) {
    skipWhiteSpace();
    unsigned long long type = 0;
    if (readUnsigned(type)) {
      if (type > mDeclaredTypes.size()) return false;
      // Number 0 passes the check above and becomes -1, the same mark that "none" gets.
      pushBackVariable(name, static_cast<int32_t>(type) - 1, 0);
    } else {
      std::string word;
      if (!readToken(word)) return false;
      word = lowerToken(word);
      if (word == "none") {
        pushBackVariable(name, -1, 0);
      } else if (word == "group") {
        skipWhiteSpace();
        unsigned long long count = 0;
        // The count is limited here because it is stored in 32 bits below.
        if (!readUnsigned(count) || count > 0xFFFFFFFFull) return false;
        pushBackVariable(name, -1, static_cast<uint32_t>(count));
      } else {
        return false;  // no declared type to give it
      }
    }
    skipWhiteSpace();
  }
  return !mDeclaredVariables.empty();
}

// Each record is a slot number followed by that slot's values. Slot 1, the sweep, opens a new
// point and the other slots add to it.
bool cCurvePlotParserWsfAscii::parseValue() {
  if (!readKeyword("value")) return false;
  skipWhiteSpace();
  const size_t slots = mSlotFillPosition.size();
  // All bits set, so that the first increment gives point 0.
  unsigned long long point = ~0ull;
  bool loneSweep = false;
  unsigned long long slotNumber = 0;
  while (readUnsigned(slotNumber)) {
    skipWhiteSpace();
    if (slotNumber == 0 || slotNumber > slots) return false;
    const size_t slot = slotNumber - 1;
    if (slot == 0) {
      // The point before got nothing but its sweep value, so it is removed and its number used
      // again. With slot numbers 1 2 1 1 2 the third 1 replaces the second, and two points remain.
      if (loneSweep) {
        removeLastTimeStep();
      } else {
        ++point;
        checkIfValuesInFillOrderHaveBeenCompressed(static_cast<unsigned>(point));
        loneSweep = true;
      }
    }
    const uint32_t count = mSlotValueCount[slot];
    // The point counts as filled once another slot follows, or if the first slot itself carries
    // more than one value.
    if (slot != 0 || count > 1) loneSweep = false;
    for (uint32_t j = 0; j < count; ++j) {
      // A slot covers consecutive curves in the fill order; a group's curves are reached by
      // counting up from its first position.
      const size_t position = size_t{mSlotFillPosition[slot]} + j;
      if (position >= mFillOrder.size()) return false;
      cCurvePlotVariable& curve = *mFillOrder[position];
      if (!readValue(curve, curve.type, point)) return false;
      skipWhiteSpace();
    }
  }
  if (loneSweep) {
    removeLastTimeStep();
  } else {
    // The argument is the number of points read; without any record the sum wraps round to 0.
    checkIfValuesInFillOrderHaveBeenCompressed(static_cast<unsigned>(point + 1));
  }
  return true;
}

// The pairs are read only to check their form and reach the end keyword; nothing is stored.
bool cCurvePlotParserWsfAscii::parseTrailer() {
  if (!readKeyword("trailer")) return false;
  skipWhiteSpace();
  std::string name, text;
  while (readName(name)) {
    skipWhiteSpace();
    if (!readName(text)) return false;
    skipWhiteSpace();
  }
  return true;
}

// Text after the end keyword is not looked at.
bool cCurvePlotParserWsfAscii::parseEnd() { return readKeyword("end"); }

}  // namespace ox3
