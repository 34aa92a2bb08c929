// Colour texts from configuration and XPM images: the input is split into
// lines; the first line is read as a colour text, all lines as an XPM
// image's values line and colour map.

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "gui/framework/cOxGuiBase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= input.size()) {
    const size_t end = input.find('\n', start);
    lines.push_back(input.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  std::vector<const char*> xpm;
  for (const auto& line : lines) xpm.push_back(line.c_str());
  xpm.push_back(nullptr);

  unsigned colour = 0;
  if (ox3::cOxGuiBase::parseColourString(colour, lines.front()) && (colour >> 24) != 0xFF) std::abort();

  const ox3::cOxGuiBase base;
  std::map<std::string, unsigned> colours;
  long long width = 0, height = 0, count = 0, charsPerPixel = 0;
  const bool ok = base.parseXpmColorMap(xpm.data(), (size & 1) != 0, 0x808080, colours, width, height, count,
                                        charsPerPixel, (size & 2) != 0);
  // Every key read has exactly charsPerPixel characters; a good map has a
  // line for every colour it names.
  for (const auto& [key, value] : colours)
    if (static_cast<long long>(key.size()) != charsPerPixel) std::abort();
  if (ok && static_cast<long long>(colours.size()) > count) std::abort();
  return 0;
}
