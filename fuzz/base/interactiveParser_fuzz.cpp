// The interactive command language: a line split into words (plain and with
// a length-prefixed word), every word read as each typed value.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/parsers/cInteractiveParser.h"

namespace {

void readEveryWord(const ox3::cInteractiveParser& parser) {
  const uint32_t count = static_cast<uint32_t>(parser.getWords().size());
  if (parser.unclosedQuoteWord() >= static_cast<int>(count)) std::abort();
  // One index past the words: reads there must fail, not run off the end.
  for (uint32_t i = 0; i <= count; ++i) {
    bool flag = false;
    std::string text;
    std::string key;
    std::string value;
    std::string third;
    std::string fourth;
    int integer = 0;
    unsigned long long wide = 0;
    unsigned long sized = 0;
    double real = 0;
    std::vector<unsigned long long> values;
    parser.getAsBool(i, flag);
    parser.getAsString(i, text, (i & 1) != 0);
    if (parser.getAsString(i, text, key, third, fourth, true) > count - i + 1) std::abort();
    parser.getAsInt(i, integer);
    parser.getAsInt(i, wide);
    parser.getAsInt(i, sized);
    parser.getAsIntNoSharp(i, integer);
    parser.getAsHexInt(i, wide);
    if (!parser.getAsIntArray(i, values) && !values.empty()) std::abort();
    parser.getAsDouble(i, real);
    parser.getAsPercentage(i, real);
    parser.getAsDoubleOrPercentage(i, real);
    parser.getAsStringEqualsString(i, key, value, (i & 1) == 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  {
    ox3::cInteractiveParser parser;
    std::string line = input;
    std::string rest;
    parser.parse(line, rest);
    readEveryWord(parser);
  }
  {
    ox3::cInteractiveParser parser;
    std::string line = input;
    std::string rest;
    parser.parseCmdAndLengthAndString(line, rest);
    readEveryWord(parser);
  }
  {
    ox3::cInteractiveParser parser;
    parser.parse(input);
    readEveryWord(parser);
  }
  return 0;
}
