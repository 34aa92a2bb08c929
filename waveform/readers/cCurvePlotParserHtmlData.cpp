/*
 * Has an HTML reader extract a table's cells, then has mReader copy them into the data model.
 * First reads and reloads share one routine; a reload only hands mReader the old sections and the
 * reload flag beforehand, so they are in place when the copy looks for sections to reuse.
 */
#include "waveform/readers/cCurvePlotParserHtmlData.h"

#include <exception>

#include "waveform/tables/cHtmlParser.h"

namespace ox3 {

returnCode cCurvePlotParserHtmlData::reloadFile(const std::string& path,
                                                const std::vector<cCurvePlotDataSection*>& sections) {
  mReader.mFlagReload = true;
  mReader.mSectionsToReload = sections;
  return parseFileOrString(path, true);
}

returnCode cCurvePlotParserHtmlData::parseFileOrString(const std::string& pathOrText, bool isFile) {
  mReader.fileName = isFile ? pathOrText : std::string();
  mReader.mFileName = mReader.fileName;
  mReader.clearReloadFillOrder();
  cHtmlParser html(mOptions);
  static_cast<cOxLogger&>(html) = mOptions;  // its own messages reach the same call-back
  int code;
  try {
    if (isFile) {
      mReader.fileDbType = fileDbSupport::db_html;
      code = html.parseHtmlFile(pathOrText);
    } else {
      mReader.fileDbType = fileDbSupport::db_tool_box;
      code = html.parseHtmlString(pathOrText);
    }
  } catch (const std::exception&) {
    return rc_parser_error;
  }
  // Codes other than rc_ok pass through unchanged and end the parse before the copy, so mReader is
  // never given a table that was not read.
  if (code != rc_ok) return static_cast<returnCode>(code);
  try {
    cCsvParserTempData& table = html.tempData();
    if (table.getNbOfCols() == 0 || !mReader.copyTempCsvData(table)) return rc_file_format_recognized;
  } catch (const std::exception&) {
    return rc_file_format_recognized;
  }
  mFlagInterrupted = mReader.mFlagInterrupted;
  return rc_ok;
}

}  // namespace ox3
