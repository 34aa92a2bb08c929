#ifndef OX_WAVEFORM_READERS_CCURVEPLOTPARSERWSFBIN_H
#define OX_WAVEFORM_READERS_CCURVEPLOTPARSERWSFBIN_H

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "base/cExceptions.h"
#include "waveform/access/cCurvePlotParserBin.h"
#include "waveform/readers/cCurvePlotParserWsfCommon.h"

namespace ox3 {

// Reader of WSF binary files: a lead byte 0, then the HEADER, TYPE, SWEEP,
// VARIABLE and VALUE parts, an optional TRAILER and END, each opened by
// its identifier byte. Numbers are big-endian; strings are a length byte
// and that many bytes ending in a terminator; lists end with an empty
// entry or the end of the file. Values are read at once into one section
// (storage kind 26) by slot number. Integer types wider than 32 bits hold
// 8-byte signed values. A file cut inside its values keeps its whole
// points and answers 15. One object serves one parse or one reload.
class cCurvePlotParserWsfBin : public cCurvePlotParserBin, public cCurvePlotParserWsfCommon {
 public:
  cCurvePlotParserWsfBin(cCurvePlotDataFile& dataFile, cCurvePlotParserOptions& options);

  // 0 read; 15 values cut by the end of the file; 3 not a WSF binary file;
  // 16 a WSF binary file that breaks the layout after its header.
  returnCode parseFile(const std::string& fileName);
  returnCode reloadFile(const std::string& fileName, const std::vector<cCurvePlotDataSection*>& sections);

  // False for the empty entry, the text left alone.
  bool parseStringPsf(std::istream& in, std::string& text) override;
  // One text as the only element; true when its terminator is 0.
  bool parseStringVectorPsf(std::istream& in, std::vector<std::string>& texts) override;
  // One or two bytes: 0 to 63 and 128 to 191 as they are, else 12 bits.
  bool parseUnsigned(std::istream& in, uint32_t& value);
  int parseSectionIdentifier(std::istream& in);
  bool parseHeader(std::istream& in);
  bool parseType(std::istream& in);
  bool parseSweep(std::istream& in);
  bool parseVariable(std::istream& in);
  // False on a broken record; `cut` is set when the file ended before the
  // closing slot number, the incomplete point being dropped.
  bool parseValue(std::istream& in, bool& cut);
  bool parseTrailer(std::istream& in);
  bool parseEnd(std::istream&) { return true; }
  bool initializeVariables();

 private:
  // A string entry; `empty` tells the list-ending empty entry (or the end
  // of the file where an entry would begin).
  bool readString(std::istream& in, std::string& text, bool& empty, bool& terminated);
  bool readBytes(std::istream& in, char* bytes, unsigned n);
  bool readShort(std::istream& in, uint16_t& value);
  bool readValue(std::istream& in, cCurvePlotVariable& curve, int elements);
};

}  // namespace ox3

#endif  // OX_WAVEFORM_READERS_CCURVEPLOTPARSERWSFBIN_H
