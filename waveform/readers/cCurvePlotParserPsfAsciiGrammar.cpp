/*
 * Walks the sections in file order, with mPosition as the one cursor that the parse methods
 * advance. Types, sweeps and traces are collected as declarations first; the types and the fill
 * order made from them must exist before the value section, because parseValue stores through
 * mFillOrder and the slot tables. A file that declares neither sweeps nor traces takes another
 * path, where each value line names its type and creates its own variable. The lists mTexts,
 * mReals and mIntegers are scratch space that the next property block overwrites.
 */
#include <exception>

#include "waveform/access/cFileDbSupport.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotDataType.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/readers/cCurvePlotParserPsfAscii.h"

namespace ox3::curvePlotParserPsfAscii {

namespace {

using kind_t = curvePlotProperties::data_type;

}  // namespace

returnCode cParser::parseFileImpl(const char* begin, const char* end, bool reload, const std::string& fileName,
                                  const std::vector<cCurvePlotDataSection*>& sections) {
  mPosition = begin;
  mEnd = end;
  mFileName = fileName;
  mFlagReload = reload;
  mSectionsToReload = sections;
  clear();
  returnCode result = rc_failed;
  try {
    if (parseSectionIdentifier() != section_header || !parseHeader("psfversion")) return rc_failed;
    // From here on every failure, an exception included, reports a recognized file with broken
    // content instead of a file of another format.
    result = rc_file_format_recognized;
    if (parseSectionIdentifier() != section_type || !parseType()) return result;
    int section = parseSectionIdentifier();
    if (section == section_sweep) {
      if (!parseSweep()) return result;
      section = parseSectionIdentifier();
    }
    const bool traces = section == section_trace;
    if (traces) {
      if (!parseVariable()) return result;
      // parseType registers each struct as scalar because the sweep section comes after it. With a
      // sweep present they become vectors here, before createAllStructTypes builds the types.
      if (!mDeclaredSweeps.empty()) adjustAllStructTypes(curvePlotProperties::struct_vector);
      if (!createAllStructTypes()) return result;
      dbSupport().initDbSupport(fileDbSupport::db_psf_ascii);
      if (!initializeVariables(true, 0)) return result;
      section = parseSectionIdentifier();
    } else {
      dbSupport().initDbSupport(fileDbSupport::db_psf_ascii);
      if (!createTypesAll()) return result;
    }
    if (section != section_value) return result;
    // A file of just HEADER, TYPE and VALUE has declared nothing to look a value name up in, so
    // its lines must bring their own types.
    const bool swept = !mDeclaredSweeps.empty() || !mDeclaredVariables.empty();
    const bool read = swept ? parseValue() : parseScalarValueAndType();
    if (!read) return result;
    if (mOptions.flagConvertSparseToParameterized) {
      mDataSection->convertSparseVariablesToParameterizedVariables(mDataFile);
    }
    mDataSection->balanceParameterizedCurves();
    // The values are complete at this point, so a missing or different closing word does not
    // change the result.
    if (parseSectionIdentifier() == section_end) parseSectionIdentifier();
    return rc_ok;
  } catch (const std::exception&) {
    mOptions.noclMsg("Psf Ascii Parser : exception caught.");
    mOptions.noclMsg("Psf Ascii failed.");
    return result;
  }
}

// The word is consumed whether or not it is a section keyword, so the caller must act on the
// returned code and cannot read the same word again.
int cParser::parseSectionIdentifier() {
  skipWhiteSpace();
  std::string token;
  if (!readToken(token)) return section_none;
  const std::string word = lowerToken(token);
  if (word == "header") return section_header;
  if (word == "type") return section_type;
  if (word == "sweep") return section_sweep;
  if (word == "trace") return section_trace;
  if (word == "value") return section_value;
  if (word == "end") return section_end;
  return section_none;
}

bool cParser::parseHeader(const std::string& keyword) {
  // The first text property must carry the keyword as its name. Numeric properties in front of it
  // do not count, because they land in mReals.
  if (!parseProperties(mTexts, mReals) || mTexts.empty() || lowerToken(mTexts.front().first) != keyword) return false;
  if (mFlagReload) {
    findExistingDataSectionOrCreateNewOne("", mFileName);
  } else {
    createNewDataSection("", mFileName);
  }
  if (mDataSection == nullptr) return false;
  addSectionProperties(mTexts);
  addSectionProperties(mReals);
  return true;
}

// Reads pairs of name and value until no further name follows. That is the normal end, and the
// cursor stays on whatever stopped it, such as a closing bracket or the next section word. A name
// with neither a text nor a number after it fails.
bool cParser::parseProperties(textProperties& texts, realProperties& reals) {
  texts.clear();
  reals.clear();
  skipWhiteSpace();
  for (;;) {
    std::string name;
    if (!readName(name)) return true;
    skipWhiteSpace();
    std::string text;
    double value = 0;
    if (readText(text)) {
      texts.emplace_back(name, text);
    } else if (readReal(value)) {
      reals.emplace_back(name, value);
    } else {
      return false;
    }
    skipWhiteSpace();
  }
}

// False puts the cursor back to where it was, so the caller can read the word there in another
// way; the lists may then hold part of a broken block. True alone does not prove that a block was
// read, since it is also the answer when there is no token to read.
bool cParser::parsePropertiesWithKeyword(textProperties& texts, realProperties& reals, integerProperties& integers) {
  texts.clear();
  reals.clear();
  integers.clear();
  const char* start = mPosition;
  std::string token;
  if (!readToken(token)) return true;
  if (lowerToken(token) != "prop(") {
    mPosition = start;
    return false;
  }
  if (!parseProperties(texts, reals)) {
    mPosition = start;
    return false;
  }
  if (!readToken(token)) return true;
  if (token != ")") {
    mPosition = start;
    return false;
  }
  return true;
}

// One loop handles plain types and struct members alike. A "struct(" entry sets inStruct, the
// names after it are pushed as members, and the closing bracket pushes the struct itself with the
// number of members counted. Structs do not nest, because "struct(" is accepted only outside one.
bool cParser::parseType() {
  skipWhiteSpace();
  std::string structName;
  unsigned members = 0;
  bool inStruct = false;
  for (;;) {
    std::string name;
    if (!readName(name)) {
      // Without a name, the section has ended when outside a struct; inside one, only the closing
      // bracket may follow.
      if (!inStruct) return true;
      std::string token;
      if (!readToken(token) || token != ")") return false;
      skipBlanks();
      if (!parsePropertiesWithKeyword(mTexts, mReals, mIntegers)) return false;
      pushBackStructType(structName, curvePlotProperties::struct_scalar, members, mTexts, mReals);
      structName.clear();
      inStruct = false;
      skipWhiteSpace();
      continue;
    }
    skipBlanks();
    std::string token;
    if (!readToken(token)) return false;
    skipBlanks();
    std::string word = lowerToken(token);
    std::vector<int> sizes;
    // An array prefix puts its sizes before the element type, so the type word is read a second
    // time. The number of sizes later decides between a single string and a string vector.
    if (word == "array") {
      if (!readArraySizes(sizes)) return false;
      skipBlanks();
      if (!readToken(token)) return false;
      skipBlanks();
      word = lowerToken(token);
    }
    kind_t kind = curvePlotProperties::unclear;
    std::string second;
    if (word == "float" || word == "complex") {
      if (!readToken(second)) return false;
      second = lowerToken(second);
      const bool complex = word == "complex";
      if (second == "double") {
        // The same words give different kinds by place: "float double" is scalar_double as a
        // struct member and data_double on its own.
        kind = complex ? (inStruct ? kind_t::scalar_double_complex : kind_t::data_double_complex)
                       : (inStruct ? kind_t::scalar_double : kind_t::data_double);
      } else if (second == "single") {
        kind = complex ? (inStruct ? kind_t::scalar_float_complex : kind_t::data_float_complex)
                       : (inStruct ? kind_t::scalar_float : kind_t::data_float);
      } else {
        return false;
      }
    } else if (word == "int") {
      if (!readToken(second)) return false;
      second = lowerToken(second);
      if (second == "long") {
        kind = inStruct ? static_cast<kind_t>(57) : curvePlotProperties::int_64;
      } else if (second == "byte") {
        kind = inStruct ? static_cast<kind_t>(59) : curvePlotProperties::int_8;
      } else {
        return false;
      }
    } else if (word == "string") {
      int size = 0;
      if (!readSize(size)) return false;
      if (sizes.size() > 1) return false;
      kind = sizes.size() == 1 ? curvePlotProperties::string_vector
                               : (inStruct ? curvePlotProperties::scalar_string : curvePlotProperties::data_string);
    } else if (word == "struct(" && !inStruct) {
      // A struct's own properties stand after its closing bracket, so this branch goes on to the
      // first member without looking for a property block.
      structName = name;
      members = 0;
      inStruct = true;
      skipWhiteSpace();
      continue;
    } else {
      return false;
    }
    if (inStruct) ++members;
    skipBlanks();
    if (!parsePropertiesWithKeyword(mTexts, mReals, mIntegers)) return false;
    if (inStruct) {
      pushBackStructMemberType(name, kind, 0, mTexts, mReals);
    } else {
      pushBackType(name, kind, mTexts, mReals);
    }
    skipWhiteSpace();
  }
}

// Each entry is a name, a type name and an optional property block that may supply the unit.
// Unlike a trace, a sweep followed by any other word fails the section.
bool cParser::parseSweep() {
  skipWhiteSpace();
  for (;;) {
    std::string name, typeName;
    if (!readName(name)) return true;
    skipBlanks();
    if (!readName(typeName)) return false;
    skipBlanks();
    if (!parsePropertiesWithKeyword(mTexts, mReals, mIntegers)) return false;
    skipWhiteSpace();
    if (!pushBackSweep(name, typeName, getUnitName(mTexts))) return false;
  }
}

// An entry is either a name with a type name, or a name followed by the word "group" and a count.
// A name with nothing else on its line adds no variable.
bool cParser::parseVariable() {
  skipWhiteSpace();
  for (;;) {
    std::string name, typeName;
    if (!readName(name)) return true;
    skipBlanks();
    if (readName(typeName)) {
      skipBlanks();
      dataUnit unit = curvePlotDataType::no_unit;
      const char* start = mPosition;
      if (parsePropertiesWithKeyword(mTexts, mReals, mIntegers)) {
        unit = curvePlotDataType::stringToUnit(getUnitName(mTexts));
      } else {
        // Another word on the line: the trace is a time signal.
        mPosition = start;
        unit = curvePlotDataType::second;
      }
      if (!pushBackVariable(name, typeName, 0, unit)) return false;
    } else if (!atWhiteSpace()) {
      std::string token;
      unsigned long long count = 0;
      if (!readToken(token) || lowerToken(token) != "group") return false;
      skipBlanks();
      // The count is narrowed to 32 bits below, so a larger one is refused instead of cut:
      // 4294967296 would turn into 0.
      if (!readUnsigned(count) || count > 0xFFFFFFFFull) return false;
      pushBackVariable(name, -1, static_cast<uint32_t>(count));
    }
    skipWhiteSpace();
  }
}

// Each entry names a variable, and its values go to that variable's place in the fill order. The
// first declared name opens a new point. The point number starts with all bits set so that the
// first increment gives 0, the next 1. loneSweep stays true while the current point has nothing
// but its sweep value, which lets an unfinished point be dropped.
bool cParser::parseValue() {
  unsigned long long points = ~0ull, sinceCheck = 0;
  bool loneSweep = false;
  uint32_t index = 0;
  const size_t sweeps = mDeclaredSweeps.size();
  skipWhiteSpace();
  for (;;) {
    std::string name;
    if (!readName(name)) {
      // A last point with only a sweep value is removed. Otherwise the index becomes a count:
      // after points 0, 1 and 2 the final check receives 3, and an empty section wraps round to 0.
      if (loneSweep) {
        removeLastTimeStep();
      } else {
        ++points;
        checkIfValuesInFillOrderHaveBeenCompressed(static_cast<unsigned>(points));
      }
      return true;
    }
    // The test runs between entries, so an entry of many values is finished before an interruption
    // takes effect.
    if (checkInterrupted(sinceCheck)) return false;
    skipBlanks();
    if (!getVariableIndex(name, index)) return false;
    if (index == 0) {
      // Two sweep values in a row mean that the earlier point got no curve values. It is removed
      // and the number is not advanced, so the new point takes its place.
      if (loneSweep) {
        removeLastTimeStep();
      } else {
        ++points;
        checkIfValuesInFillOrderHaveBeenCompressed(static_cast<unsigned>(points));
        loneSweep = true;
      }
    }
    // Slot 0 is kept for the sweep and variables start at slot 1. With one sweep, index 1 is slot
    // 1 and index 3 is slot 3; without a sweep, index 0 is already slot 1.
    const size_t slot = index < sweeps ? 0 : index - sweeps + 1;
    if (slot >= mSlotFillPosition.size()) return false;
    const uint32_t first = index < sweeps ? 0 : mSlotFillPosition[slot];
    const uint32_t count = index < sweeps ? 1 : mSlotValueCount[slot];
    if (index != 0 || count > 1) loneSweep = false;
    // One name can cover several consecutive curves of the fill order; each takes the next value
    // of the file at the same point number.
    for (uint32_t k = 0; k < count; ++k) {
      if (size_t{first} + k >= mFillOrder.size()) return false;
      cCurvePlotVariable& curve = *mFillOrder[first + k];
      if (!readValue(curve, curve.type, points)) return false;
      skipWhiteSpace();
      ++sinceCheck;
    }
  }
}

// Each entry is a name, a type name, one value and optional properties. The variable must be
// created from the type name first, because its type decides how the value is read; the value is
// stored at point 0. Anything other than a name followed by white space ends the section
// successfully.
bool cParser::parseScalarValueAndType() {
  unsigned long long sinceCheck = 0;
  skipWhiteSpace();
  for (;;) {
    std::string name, typeName;
    if (!readName(name) || !atWhiteSpace()) return true;
    if (checkInterrupted(sinceCheck)) return false;
    ++sinceCheck;
    skipBlanks();
    unsigned curve = 0;
    if (!readName(typeName) || !createScalarVariable(name, typeName, curve)) return false;
    skipBlanks();
    cCurvePlotVariable& variable = mDataSection->mVariables[curve];
    if (!readValue(variable, variable.type, 0)) return false;
    skipWhiteSpace();
    const char* start = mPosition;
    // The moved cursor shows that a block was really read, since true also covers the case of
    // nothing to read.
    if (parsePropertiesWithKeyword(mTexts, mReals, mIntegers) && mPosition != start) {
      skipWhiteSpace();
      addVariableProperties(curve, mTexts, mReals, mIntegers);
    }
  }
}

}  // namespace ox3::curvePlotParserPsfAscii
