#ifndef OX_WAVEFORM_READERS_CCURVEPLOTPARSERTECPLOTASCII_H
#define OX_WAVEFORM_READERS_CCURVEPLOTPARSERTECPLOTASCII_H

#include <string>
#include <vector>

#include "base/cExceptions.h"

namespace ox3 {

class cCurvePlotDataFile;
class cCurvePlotDataSection;
class cCurvePlotParserOptions;

// Reader of TecPlot ASCII data files as circuit simulators write them: a
// header of title, quoted variable names, file type, auxiliary data and
// text records, then zones. Each zone in point packing becomes a table
// whose first row names the columns, which the tabulated-text reader turns
// into a section held in memory; zones in block packing or without a
// packing keyword are passed over. A line "End of Xyce(TM)" in any case
// ends the file and makes the runs of the file separate sections.
class cCurvePlotParserTecPlotAscii {
 public:
  cCurvePlotDataFile& mDataFile;
  cCurvePlotParserOptions& mOptions;
  bool mFlagInterrupted = false;

  cCurvePlotParserTecPlotAscii(cCurvePlotDataFile& dataFile, cCurvePlotParserOptions& options)
      : mDataFile(dataFile), mOptions(options) {}

  returnCode parseFile(const std::string& fileName) { return parseFileImpl(false, fileName, {}); }
  returnCode reloadFile(const std::string& fileName, const std::vector<cCurvePlotDataSection*>& sections) {
    return parseFileImpl(true, fileName, sections);
  }
  // 0 ok, 16 header read but no zone gave a section, 5 header not
  // recognised, 3 file not readable.
  returnCode parseFileImpl(bool reload, const std::string& fileName,
                           const std::vector<cCurvePlotDataSection*>& sections);
  // The same over text in memory (bytes followed by a NUL).
  returnCode parseText(bool reload, const std::string& fileName, const std::vector<cCurvePlotDataSection*>& sections,
                       const char* begin, const char* end);
};

}  // namespace ox3

#endif  // OX_WAVEFORM_READERS_CCURVEPLOTPARSERTECPLOTASCII_H
