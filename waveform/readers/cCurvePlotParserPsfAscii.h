#ifndef OX_WAVEFORM_READERS_CCURVEPLOTPARSERPSFASCII_H
#define OX_WAVEFORM_READERS_CCURVEPLOTPARSERPSFASCII_H

#include <string>
#include <vector>

#include "base/cExceptions.h"
#include "waveform/readers/cCurvePlotParserWsfCommon.h"
#include "waveform/readers/cWaveformTextLexer.h"

namespace ox3 {

class cCurvePlotDataFile;
class cCurvePlotDataSection;
class cCurvePlotParserOptions;

namespace curvePlotParserPsfAscii {

// One pass of the PSF ASCII grammar over the mapped file: HEADER, TYPE,
// optional SWEEP and TRACE, VALUE and an optional END, into one section
// through the declaration model. Keywords in any case. Every read stays
// inside the mapped block.
class cParser : public cCurvePlotParserWsfCommon, public cWaveformTextLexer {
 public:
  cParser(cCurvePlotDataFile& dataFile, cCurvePlotParserOptions& options);

  // 3 before the header is accepted, 16 for anything after it that does
  // not follow the grammar, 0 once the values are read.
  returnCode parseFileImpl(const char* begin, const char* end, bool reload, const std::string& fileName,
                           const std::vector<cCurvePlotDataSection*>& sections);

  // 1 header, 2 type, 3 sweep, 4 trace, 5 value, 7 end, 0 anything else.
  int parseSectionIdentifier();
  bool parseHeader(const std::string& keyword);
  bool parseProperties(textProperties& texts, realProperties& reals);
  // An optional "PROP(" ... ")" block; nothing there is true with empty lists.
  bool parsePropertiesWithKeyword(textProperties& texts, realProperties& reals, integerProperties& integers);
  bool parseType();
  bool parseSweep();
  bool parseVariable();
  bool parseValue();
  bool parseScalarValueAndType();

 private:
  bool checkInterrupted(unsigned long long& count);

  textProperties mTexts;
  realProperties mReals;
  integerProperties mIntegers;
};

}  // namespace curvePlotParserPsfAscii

// Reader of PSF ASCII files: everything, values included, is read at once
// into one section (storage kind 28). One object serves one parse or one
// reload; the file is mapped for the call and released after it.
class cCurvePlotParserPsfAscii {
 public:
  cCurvePlotDataFile& mDataFile;
  cCurvePlotParserOptions& mOptions;
  bool mFlagInterrupted = false;

  cCurvePlotParserPsfAscii(cCurvePlotDataFile& dataFile, cCurvePlotParserOptions& options)
      : mDataFile(dataFile), mOptions(options) {}

  // 0 read; 3 not a PSF ASCII file or not readable; 16 a PSF ASCII file
  // that breaks the grammar after its header.
  returnCode parseFile(const std::string& fileName) { return parseFileImpl(false, fileName, {}); }
  // Reads the whole file again into the first of the sections.
  returnCode reloadFile(const std::string& fileName, const std::vector<cCurvePlotDataSection*>& sections) {
    return parseFileImpl(true, fileName, sections);
  }
  returnCode parseFileImpl(bool reload, const std::string& fileName,
                           const std::vector<cCurvePlotDataSection*>& sections);
};

}  // namespace ox3

#endif  // OX_WAVEFORM_READERS_CCURVEPLOTPARSERPSFASCII_H
