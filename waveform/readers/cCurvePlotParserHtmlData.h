#ifndef OX_WAVEFORM_READERS_CCURVEPLOTPARSERHTMLDATA_H
#define OX_WAVEFORM_READERS_CCURVEPLOTPARSERHTMLDATA_H

#include <string>
#include <vector>

#include "waveform/readers/cCurvePlotParserTabulatedData.h"

namespace ox3 {

// Reader of the first table of an HTML file or text: the HTML table reader
// extracts the cells, and the tabulated-text reader names, lays out and
// copies them exactly as for delimited text (storage kind 46 for a file,
// 50 for text). One object serves one parse or one reload.
class cCurvePlotParserHtmlData {
 public:
  cCurvePlotParserTabulatedData mReader;
  cCurvePlotParserOptions& mOptions;
  bool mFlagInterrupted = false;

  cCurvePlotParserHtmlData(cCurvePlotDataFile& dataFile, cCurvePlotParserOptions& options)
      : mReader(dataFile, options), mOptions(options) {}

  // 0 table read and copied; the HTML reader's code when it read none; 16
  // for a table without columns or one the copy refuses (also when the copy
  // throws); 5 when the HTML reading throws.
  returnCode parseFile(const std::string& path) { return parseFileOrString(path, true); }
  returnCode parseString(const std::string& text) { return parseFileOrString(text, false); }
  returnCode reloadFile(const std::string& path, const std::vector<cCurvePlotDataSection*>& sections);
  returnCode parseFileOrString(const std::string& pathOrText, bool isFile);
};

}  // namespace ox3

#endif  // OX_WAVEFORM_READERS_CCURVEPLOTPARSERHTMLDATA_H
