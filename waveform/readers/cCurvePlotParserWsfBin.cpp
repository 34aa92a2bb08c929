/*
 * Reads a WSF binary file from a stream into one data section. After a zero byte come the parts,
 * each opened by an identifier byte, with big-endian numbers and strings that carry their length
 * in front. They are taken in file order, since sweeps and variables refer to types by number and
 * the values to slots built from all the declarations. The stream is the shared cursor and is
 * never moved back, so each reader must consume exactly its own bytes. A file that ends among its
 * values keeps the points before the cut and is reported as partly parsed.
 */
#include "waveform/readers/cCurvePlotParserWsfBin.h"

#include <cctype>
#include <cstring>
#include <exception>
#include <fstream>
#include <map>

#include "waveform/access/cFileDbSupport.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/values/cCurvePlotDataTemplates.h"

namespace ox3 {

namespace {

// These codes stand in a type entry. The array code is followed by a count, the dimensions and
// then the code of the element type.
constexpr uint16_t kArrayCode = 16;
constexpr uint16_t kCharacterCode = 10;
constexpr uint16_t kIntegerCode = 13;
constexpr uint16_t kFloatCode = 15;
// Follows type number 0 in a variable entry and announces a group count; with another byte there
// the variable has neither type nor group.
constexpr unsigned char kGroupMarker = 30;

std::string lowerName(std::string text) {
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes above 127 can be.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

cCurvePlotParserWsfBin::cCurvePlotParserWsfBin(cCurvePlotDataFile& dataFile, cCurvePlotParserOptions& options)
    : cCurvePlotParserWsfCommon(dataFile, options) {}

returnCode cCurvePlotParserWsfBin::reloadFile(const std::string& fileName,
                                              const std::vector<cCurvePlotDataSection*>& sections) {
  // parseHeader reads this flag, so it is set before the parse begins.
  mFlagReload = true;
  mSectionsToReload = sections;
  return parseFile(fileName);
}

bool cCurvePlotParserWsfBin::initializeVariables() {
  dbSupport().initDbSupport(fileDbSupport::db_wsf_binary);
  return cCurvePlotParserWsfCommon::initializeVariables(true, 0);
}

// ---- encodings ----------------------------------------------------------------

bool cCurvePlotParserWsfBin::readBytes(std::istream& in, char* bytes, unsigned n) {
  readInput(in, bytes, n);
  // A short read counts as failure. The stream then stays in its end-of-file state, which
  // parseValue tests to tell a cut file from bad data.
  return static_cast<unsigned>(in.gcount()) == n && !in.fail();
}

bool cCurvePlotParserWsfBin::readShort(std::istream& in, uint16_t& value) {
  unsigned char bytes[2];
  if (!readBytes(in, reinterpret_cast<char*>(bytes), 2)) return false;
  // The high byte comes first: 01 02 gives 258.
  value = static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
  return true;
}

// The length byte includes one closing byte: length 5 followed by "time" and a NUL gives "time". A
// length of 0 is reported through the empty flag with a true result, because it marks the end of a
// list; false is left for a string that is cut short.
bool cCurvePlotParserWsfBin::readString(std::istream& in, std::string& text, bool& empty, bool& terminated) {
  empty = false;
  char length = 0;
  if (!readBytes(in, &length, 1)) {
    in.clear();  // the end of the file where an entry would begin ends the list
    empty = true;
    return true;
  }
  // Taken as unsigned, since a length above 127 would be negative where char is signed.
  const auto n = static_cast<unsigned char>(length);
  if (n == 0) {
    empty = true;
    return true;
  }
  char* bytes = getTmpBuffer(n);
  if (!readBytes(in, bytes, n)) return false;
  text.assign(bytes, n - 1);
  // The last byte is left out of the text whether or not it is a NUL; this flag tells the caller
  // which it was.
  terminated = bytes[n - 1] == 0;
  return true;
}

bool cCurvePlotParserWsfBin::parseStringPsf(std::istream& in, std::string& text) {
  std::string read;
  bool empty = false, terminated = false;
  // Here an empty string is a failure, unlike in the lists, where it ends them. The caller's text
  // is then left unchanged.
  if (!readString(in, read, empty, terminated) || empty) return false;
  text = std::move(read);
  return true;
}

bool cCurvePlotParserWsfBin::parseStringVectorPsf(std::istream& in, std::vector<std::string>& texts) {
  texts.clear();
  std::string read;
  bool empty = false, terminated = false;
  if (!readString(in, read, empty, terminated) || empty) return false;
  texts.push_back(std::move(read));
  // Yields exactly one text, and succeeds only if that text was closed by a NUL.
  return terminated;
}

bool cCurvePlotParserWsfBin::parseUnsigned(std::istream& in, uint32_t& value) {
  unsigned char first = 0;
  if (!readBytes(in, reinterpret_cast<char*>(&first), 1)) return false;
  // Bit 0x40 selects the two-byte form, in which the low four bits of the first byte are the high
  // part: 05 is 5, while 41 05 is 256 + 5 = 261. That form reaches 4095 at most.
  if ((first & 0x40) == 0) {
    value = first;
    return true;
  }
  unsigned char second = 0;
  if (!readBytes(in, reinterpret_cast<char*>(&second), 1)) return false;
  value = (first & 0x0Fu) * 256u + second;
  return true;
}

int cCurvePlotParserWsfBin::parseSectionIdentifier(std::istream& in) {
  char byte = 0;
  // The end of the file and an unknown byte give the same answer, so callers need to compare only
  // with the part they expect.
  if (!readBytes(in, &byte, 1)) return section_none;
  return byte >= section_header && byte <= section_end ? int(byte) : int(section_none);
}

// ---- parts ---------------------------------------------------------------------

bool cCurvePlotParserWsfBin::parseHeader(std::istream& in) {
  std::string name, version;
  bool empty = false, terminated = false;
  if (!readString(in, name, empty, terminated) || empty || lowerName(name) != "wsfversion") return false;
  if (!readString(in, version, empty, terminated) || empty) return false;
  // As the version string was checked above, a file of another kind creates no section.
  if (mFlagReload) {
    findExistingDataSectionOrCreateNewOne("", mFileName);
  } else {
    createNewDataSection("", mFileName);
  }
  if (mDataSection == nullptr) return false;
  addSectionProperty(name, version);
  for (;;) {
    if (!readString(in, name, empty, terminated)) return false;
    // A zero length or the end of the file closes the list. The value below has no such meaning,
    // so an empty one there is an error.
    if (empty) return true;
    std::string value;
    if (!readString(in, value, empty, terminated) || empty) return false;
    addSectionProperty(name, value);
  }
}

bool cCurvePlotParserWsfBin::parseType(std::istream& in) {
  using p = curvePlotProperties::data_type;
  for (;;) {
    std::string name;
    bool empty = false, terminated = false;
    if (!readString(in, name, empty, terminated)) return false;
    // At least one type is required, as later parts refer to types by their place in this list,
    // counted from 1.
    if (empty) return !mDeclaredTypes.empty();
    uint16_t code = 0;
    if (!readShort(in, code)) return false;
    std::vector<int> dimensions, sizes;
    if (code == kArrayCode) {
      uint16_t count = 0;
      if (!readShort(in, count)) return false;
      for (uint16_t i = 0; i < count; ++i) {
        uint16_t dimension = 0;
        if (!readShort(in, dimension)) return false;
        // A dimension stored as 0 is kept as -1, which sets it apart from real sizes.
        dimensions.push_back(dimension == 0 ? -1 : dimension);
      }
      // The code now names the element type for the branches below; an array of arrays is refused.
      if (!readShort(in, code) || code == kArrayCode) return false;
    }
    p kind = p::unclear;
    if (code == kCharacterCode) {
      if (dimensions.size() > 1) return false;
      kind = dimensions.empty() ? p::data_string : p::string_vector;
    } else if (code == kIntegerCode) {
      uint16_t width = 0;
      if (!readShort(in, width)) return false;
      sizes = {width};
      dimensions.clear();
      // The kind is the same for each declared width; the width itself is passed on in the sizes.
      kind = p::int_64;
    } else if (code == kFloatCode) {
      uint16_t mantissa = 0, low = 0, high = 0;
      if (!readShort(in, mantissa) || !readShort(in, low) || !readShort(in, high)) return false;
      // The second number is signed: the stored FC02 becomes -1022.
      sizes = {mantissa, static_cast<int16_t>(low), high};
      if (dimensions.empty()) {
        kind = p::data_double;
      } else if (dimensions.size() == 1 && dimensions[0] == 2) {
        kind = p::data_double_complex;
        dimensions.clear();
      } else {
        return false;
      }
    } else {
      return false;
    }
    pushBackType(name, kind, dimensions, sizes);
  }
}

bool cCurvePlotParserWsfBin::parseSweep(std::istream& in) {
  for (;;) {
    std::string name;
    bool empty = false, terminated = false;
    if (!readString(in, name, empty, terminated)) return false;
    if (empty) return !mDeclaredSweeps.empty();
    unsigned char type = 0;
    uint16_t direction = 0;
    if (!readBytes(in, reinterpret_cast<char*>(&type), 1) || !readShort(in, direction)) return false;
    // Without a declared type the width of its two values is unknown.
    if (type == 0 || type > mDeclaredTypes.size()) return false;
    double values[2];
    for (double& value : values) {
      char bytes[8];
      // The two values have the width of the sweep's own type, 4 or 8 bytes. A kind that is not
      // listed must fail, because a wrong width would shift everything read after it.
      switch (mDeclaredTypes[type - 1u].mTypeKind) {
        case curvePlotProperties::data_float:
          if (!readBytes(in, bytes, 4)) return false;
          value = convertEndianType(*reinterpret_cast<const float*>(bytes));
          break;
        case curvePlotProperties::data_double:
          if (!readBytes(in, bytes, 8)) return false;
          value = convertEndianType(*reinterpret_cast<const double*>(bytes));
          break;
        case curvePlotProperties::int_32:
          if (!readBytes(in, bytes, 4)) return false;
          value = static_cast<int32_t>(__builtin_bswap32(*reinterpret_cast<const uint32_t*>(bytes)));
          break;
        default: return false;
      }
    }
    const auto monotony = direction == 20   ? derivedCurveFunction::monotony_increasing
                          : direction == 21 ? derivedCurveFunction::monotony_decreasing
                                            : derivedCurveFunction::monotony_none;
    // File numbers start at 1 and list entries at 0; the check above makes sure that the
    // difference is a valid index.
    if (!pushBackSweep(name, type - 1, monotony, values[0], values[1])) return false;
  }
}

bool cCurvePlotParserWsfBin::parseVariable(std::istream& in) {
  for (;;) {
    std::string name;
    bool empty = false, terminated = false;
    if (!readString(in, name, empty, terminated)) return false;
    if (empty) return !mDeclaredVariables.empty();
    uint32_t type = 0;
    if (!parseUnsigned(in, type)) return false;
    // A number above 0 completes the entry. After 0 one more byte follows, which has to be read
    // even when it announces no group.
    if (type > 0) {
      if (type > mDeclaredTypes.size()) return false;
      pushBackVariable(name, static_cast<int32_t>(type) - 1, 0);
      continue;
    }
    unsigned char marker = 0;
    if (!readBytes(in, reinterpret_cast<char*>(&marker), 1)) return false;
    uint32_t group = 0;
    if (marker == kGroupMarker && !parseUnsigned(in, group)) return false;
    pushBackVariable(name, -1, group);
  }
}

bool cCurvePlotParserWsfBin::readValue(std::istream& in, cCurvePlotVariable& curve, int elements) {
  // Size and fill level are noted before reading so that a value which arrives only in part can be
  // taken back.
  const unsigned before = curve.size();
  const size_t usedBefore = curve.usedBytes;
  bool read = false;
  if (curve.getDataType() == curvePlotProperties::int_64) {
    // Wider than 32 bits: 8 bytes, big-endian, signed.
    char bytes[8];
    read = readBytes(in, bytes, 8) &&
           curve.pushBackValue(static_cast<int64_t>(__builtin_bswap64(*reinterpret_cast<const uint64_t*>(bytes))));
  } else {
    read = parseOneValueForOneVariablePsf(in, curve, elements) && !in.fail();
  }
  if (!read && curve.size() > before) {
    // A value cut by the end of the file is not kept.
    curve.usedBytes = usedBefore;
    // A record count of 0 is left alone; only one that is in use is set back.
    if (curve.recordCount != 0) curve.recordCount = before;
  }
  return read;
}

// False means that the data breaks the format. If the file merely ends too early the answer is
// true with cut set, and the points before the cut are kept.
bool cCurvePlotParserWsfBin::parseValue(std::istream& in, bool& cut) {
  cut = false;
  const size_t slots = mSlotFillPosition.size();
  // The element count of each curve's own declaration, by fill position.
  std::map<uint32_t, int> lengths;
  for (size_t s = 0; s < slots; ++s) {
    // Slot 0 is the sweep and slot s belongs to variable s - 1, hence the offset. Group slots are
    // left out, so their positions are not found later and the element count is passed as 0.
    if (s == 0 || mDeclaredVariables[s - 1].mGroupSize == 0) lengths[mSlotFillPosition[s]] = mSlotVectorLength[s];
  }
  unsigned long long point = ~0ull;
  bool loneSweep = false;
  for (;;) {
    uint32_t slotNumber = 0;
    const bool gotSlot = parseUnsigned(in, slotNumber);
    // Slot number 0 is the regular end of the values; a failed read means that the file stopped
    // here.
    if (!gotSlot || slotNumber == 0) {
      cut = !gotSlot;
      if (cut && !loneSweep) {
        // The point the file ended in may be incomplete: drop it.
        removeLastTimeStep();
        makeSureVariablesHaveSameNbOfValues();
      } else if (loneSweep) {
        removeLastTimeStep();
      } else {
        checkIfValuesInFillOrderHaveBeenCompressed(static_cast<unsigned>(point + 1));
      }
      return true;
    }
    if (slotNumber > slots) return false;
    const size_t slot = slotNumber - 1;
    if (slot == 0) {
      // The point before held only a sweep value: it is replaced, and the point number stays as it
      // is.
      if (loneSweep) {
        removeLastTimeStep();
      } else {
        ++point;
        checkIfValuesInFillOrderHaveBeenCompressed(static_cast<unsigned>(point));
        loneSweep = true;
      }
    }
    const uint32_t count = mSlotValueCount[slot];
    if (slot != 0 || count > 1) loneSweep = false;
    const uint32_t first = mSlotFillPosition[slot];
    // This slot has no curve behind it, so no value bytes are read for it.
    if (first >= mFillOrder.size()) continue;
    for (uint32_t j = 0; j < count; ++j) {
      const size_t position = size_t{first} + j;
      if (position >= mFillOrder.size()) return false;
      cCurvePlotVariable& curve = *mFillOrder[position];
      const auto length = lengths.find(static_cast<uint32_t>(position));
      if (readValue(in, curve, length == lengths.end() ? 0 : length->second)) continue;
      // Without the end-of-file state the bytes were there but could not be used, which is an
      // error and not a cut.
      if (!in.eof()) return false;
      cut = true;
      // The cut may fall between the curves of one point, so the point is dropped and the curves
      // are brought back to equal length.
      removeLastTimeStep();
      makeSureVariablesHaveSameNbOfValues();
      return true;
    }
  }
}

// The pairs are read only to reach the byte after them; nothing is stored. The end of the file in
// place of a name also closes the list.
bool cCurvePlotParserWsfBin::parseTrailer(std::istream& in) {
  for (;;) {
    std::string name, value;
    bool empty = false, terminated = false;
    if (!readString(in, name, empty, terminated)) return false;
    if (empty) return true;
    if (!readString(in, value, empty, terminated) || empty) return false;
  }
}

returnCode cCurvePlotParserWsfBin::parseFile(const std::string& fileName) {
  mFileName = fileName;
  std::ifstream in(fileName, std::ios::binary);
  if (!in) return rc_failed;
  // Before the header a failure means that the file is not in this format; from then on it means
  // that the format was recognised but the content is broken.
  returnCode failure = rc_failed;
  try {
    clear();
    char lead = 1;
    if (!readBytes(in, &lead, 1) || lead != 0) return failure;
    if (parseSectionIdentifier(in) != section_header || !parseHeader(in)) return failure;
    failure = rc_file_format_recognized;
    if (parseSectionIdentifier(in) != section_type || !parseType(in)) return failure;
    if (parseSectionIdentifier(in) != section_sweep || !parseSweep(in)) return failure;
    if (parseSectionIdentifier(in) != section_trace || !parseVariable(in)) return failure;
    const int next = parseSectionIdentifier(in);
    // The identifier is judged only after the curves have been set up, so a file that stops behind
    // its variables already has its section prepared when the failure is returned.
    if (!initializeVariables() || next != section_value) return failure;
    bool cut = false;
    if (!parseValue(in, cut)) return failure;
    if (mOptions.flagConvertSparseToParameterized) {
      mDataSection->convertSparseVariablesToParameterizedVariables(mDataFile);
    }
    mDataSection->balanceParameterizedCurves();
    // Returned after the conversion and balancing above, so a cut file gets the same finishing
    // steps as a whole one. There is nothing left to read for a trailer.
    if (cut) return rc_partly_parsed;
    char byte = 0;
    // Trailer and end mark are optional. Only a trailer that has begun and is malformed turns the
    // result into a failure.
    if (readBytes(in, &byte, 1)) {
      if (byte == section_trailer) {
        if (!parseTrailer(in)) return failure;
        if (readBytes(in, &byte, 1) && byte == section_end) readBytes(in, &byte, 1);
      } else if (byte == section_end) {
        readBytes(in, &byte, 1);
      }
    }
    return rc_ok;
  } catch (const std::exception&) {
    mOptions.noclMsg("Wsf Ascii Parser : exception caught.");
    mOptions.noclMsg("Wsf Ascii failed.");
    return failure;
  }
}

}  // namespace ox3
