#ifndef OX_WAVEFORM_READERS_CCURVEPLOTPARSERWSFASCII_H
#define OX_WAVEFORM_READERS_CCURVEPLOTPARSERWSFASCII_H

#include <string>
#include <vector>

#include "base/cExceptions.h"
#include "waveform/readers/cCurvePlotParserWsfCommon.h"
#include "waveform/readers/cWaveformTextLexer.h"

namespace ox3 {

// Reader of WSF text files: HEADER, TYPE, SWEEP, VARIABLE, VALUE, TRAILER
// and END in this order, keywords in any case, block comments wherever
// white space may stand. Everything goes into one section (storage kind
// 25), values at once, each record routed by its slot number. One object
// serves one parse or one reload; the file is mapped for the call.
class cCurvePlotParserWsfAscii : public cCurvePlotParserWsfCommon, public cWaveformTextLexer {
 public:
  cCurvePlotParserWsfAscii(cCurvePlotDataFile& dataFile, cCurvePlotParserOptions& options);

  // 0 read; 3 not a WSF text file (or empty); 4 no such file; 16 a WSF
  // text file that breaks the grammar after its header.
  returnCode parseFile(const std::string& fileName);
  // Reads the whole file again into the first of the sections.
  returnCode reloadFile(const std::string& fileName, const std::vector<cCurvePlotDataSection*>& sections);
  // Storage kind 25, then the model's curves and slots.
  bool initializeVariables();

  bool parseHeader();
  bool parseType();
  // Exactly `count` integers; fewer leave the position and answer false.
  bool parseDataSize(unsigned count, std::vector<int>& sizes);
  bool parseSweep();
  bool parseVariable();
  bool parseValue();
  bool parseTrailer();
  bool parseEnd();

 private:
  bool readKeyword(const char* word);
  returnCode parseMapped(const char* begin, const char* end);
};

}  // namespace ox3

#endif  // OX_WAVEFORM_READERS_CCURVEPLOTPARSERWSFASCII_H
