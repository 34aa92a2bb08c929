// Bytes as a pasted curve definition: every waveform( call is split into
// its first argument and the rest, each a piece of the text itself; an
// attribute value escaped for the curve list never holds a bare quote or
// angle bracket.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <list>
#include <string>

#include "waveform/exporter/cCurveFileExporterCommonOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using ox3::cCurveFileExporterCommonOptions;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::list<std::string> names, arguments;
  cCurveFileExporterCommonOptions::splitCurveDefinitionString(text, names, arguments);
  if (arguments.size() > names.size()) std::abort();
  for (const std::list<std::string>* pieces : {&names, &arguments}) {
    for (const std::string& piece : *pieces) {
      if (text.find(piece) == std::string::npos) std::abort();
    }
  }
  const std::string escaped = cCurveFileExporterCommonOptions::escapeXmlAttribute(text);
  if (escaped.find_first_of("\"<>'") != std::string::npos) std::abort();
  return 0;
}
