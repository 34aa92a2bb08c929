#ifndef OX_WAVEFORM_ACCESS_CCURVEPLOTFILEREFERENCE_H
#define OX_WAVEFORM_ACCESS_CCURVEPLOTFILEREFERENCE_H

#include <cstdint>
#include <string>

#include "waveform/model/cCurvePlotProperties.h"

namespace ox3 {

class cCurvePlotDataSection;

// One data file a simulator log file names, with what the log says about
// it. Copied by value; the section is the model's and only referred to.
struct cCurvePlotFileReference {
  std::string name;          // the analysis instance's name in the log
  std::string dataFileName;  // the log's directory joined with its "dataFile" entry, normalised
  std::string parentName;    // the log's "parent" entry: another instance's name
  int32_t parserType = 0;    // a curvePlotParser::parser_type: psf_listed or by_extension
  cCurvePlotProperties properties;  // of the log curve that describes the instance
  uint32_t sectionIdentifier = 0;   // of the section read for the file; 0 until read
  cCurvePlotDataSection* section = nullptr;  // not owned; null until read
  bool flagPropertiesAdded = false;  // the log's properties went to the section
};

}  // namespace ox3

#endif  // OX_WAVEFORM_ACCESS_CCURVEPLOTFILEREFERENCE_H
