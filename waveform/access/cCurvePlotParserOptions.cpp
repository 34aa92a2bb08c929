/*
 * Fills the text-import fields in one call and maps one numbered option to its flag, where a value
 * such as 0.5 counts as off.
 */
#include "waveform/access/cCurvePlotParserOptions.h"

namespace ox3 {

void cCurvePlotParserOptions::setImportParameters(const std::string& fileName, const std::string& sectionName,
                                                  unsigned counter) {
  importFileName = fileName;
  importSectionName = sectionName;
  importCounter = counter;
}

void cCurvePlotParserOptions::setOption(unsigned option, double value) {
  if (option == optionReloadViaPartnerFile) flagReloadViaPartnerFile = value == 1.0;
}

}  // namespace ox3
