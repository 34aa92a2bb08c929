/*
 * Maps a PSF ASCII file into memory and runs one cParser over its bytes, then copies the
 * interruption flag back so that the caller can tell a cancelled read from a malformed one. The
 * polling for that interruption, shared by the value loops, is here too.
 */
#include "waveform/readers/cCurvePlotParserPsfAscii.h"

#include "base/files/cOxMemoryFile.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace ox3 {

returnCode cCurvePlotParserPsfAscii::parseFileImpl(bool reload, const std::string& fileName,
                                                   const std::vector<cCurvePlotDataSection*>& sections) {
  cOxMemoryFile file;
  if (!file.openFile(fileName)) return rc_failed;
  curvePlotParserPsfAscii::cParser parser(mDataFile, mOptions);
  const returnCode result = parser.parseFileImpl(file.data, file.data + file.size, reload, fileName, sections);
  mFlagInterrupted = parser.mFlagInterrupted;
  return result;
}

namespace curvePlotParserPsfAscii {

namespace {

// Values are read between checks of the user's interruption request.
constexpr unsigned long long kValuesPerCheck = 999999;

}  // namespace

cParser::cParser(cCurvePlotDataFile& dataFile, cCurvePlotParserOptions& options)
    : cCurvePlotParserWsfCommon(dataFile, options) {
  mFlagUseTypeMap = true;
}

bool cParser::checkInterrupted(unsigned long long& count) {
  // The options are asked only once the count reaches 1000000; if no interruption is wanted, the
  // count starts again from 0.
  if (count <= kValuesPerCheck) return false;
  if (mOptions.checkActionIsInterrupted()) {
    debugMsg("Parsing interrupted.");
    mFlagInterrupted = true;
    return true;
  }
  count = 0;
  return false;
}

}  // namespace curvePlotParserPsfAscii

}  // namespace ox3
