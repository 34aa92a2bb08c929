// HTML text read by the HTML table reader, then typed and measured as the
// HTML-data reader does with the table it gets.

#include <cstddef>
#include <cstdint>
#include <string>

#include "waveform/tables/cHtmlParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ox3::cOxLogger logger;
  ox3::cHtmlParser parser(logger);
  const int result =
      parser.parseHtmlString(std::string(reinterpret_cast<const char*>(data), size));
  if (result == 0) parser.tempData().removeEmptyColumns(false, true);
  return 0;
}
