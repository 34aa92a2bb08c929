#ifndef OX_WAVEFORM_ACCESS_CCURVEPLOTPARSER_H
#define OX_WAVEFORM_ACCESS_CCURVEPLOTPARSER_H

#include <string>

#include "waveform/access/cCurvePlotParserCommon.h"

namespace ox3 {

namespace curvePlotParser {

// The reader a caller asks for; 0 chooses by the file-name extension.
enum parser_type : int { by_extension = 0, nutmeg = 3, tabulated = 4, html = 5, pwf = 13, tecplot_ascii = 18 };

}  // namespace curvePlotParser

// The parse driver: one job per object. It checks the file, hands it to the
// reader its type or extension names, then to the fall-back readers in
// their fixed order (Nutmeg, PWF, HTML, tabulated text), skipping the one
// already tried. A failed attempt leaves the data model as it was; every
// reader shares these options and their logger.
class cCurvePlotParser : public cCurvePlotParserCommon {
 public:
  // 0 ok (also for a file already open), 15 partly read, 3 failed (also an
  // empty file), 4 file not found, 26 interrupted.
  returnCode parse(cCurvePlotDataFile& file, std::string fileName, curvePlotParser::parser_type type);
  returnCode parseExpression(cCurvePlotDataFile&, const std::string&) { return rc_failed; }

  // The reader of an extension (".raw" and the like, lower-cased), or 0.
  static curvePlotParser::parser_type readerOfExtension(const std::string& extension);

 private:
  // One attempt with the reader of that type; `tag` names it in messages.
  returnCode attempt(curvePlotParser::parser_type type, cCurvePlotDataFile& file, const std::string& fileName,
                     std::string& tag);
};

}  // namespace ox3

#endif  // OX_WAVEFORM_ACCESS_CCURVEPLOTPARSER_H
