// Bytes lexed as waveform text: SPICE and block-comment skipping, sizes,
// then values of the kind the first byte picks appended to a curve until
// one fails.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/parsers/cParserBaseMappedIteratorHandler.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/readers/cAsciiParserBase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ox3;
  using Iterator = cParserBaseMappedIterator;
  if (size == 0) return 0;
  static const curvePlotProperties::data_type kinds[] = {
      curvePlotProperties::data_string, curvePlotProperties::int_8,       curvePlotProperties::uint_16,
      curvePlotProperties::int_64,      curvePlotProperties::data_float,  curvePlotProperties::data_double,
      curvePlotProperties::data_double_complex, curvePlotProperties::sparse_double,
      curvePlotProperties::string_vector};
  const auto kind = kinds[data[0] % (sizeof kinds / sizeof kinds[0])];
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  cParserBaseMappedIteratorHandler handler;
  handler.copyStringData(text);
  // The copy leaves out trailing NULs and ends in a line feed: its own end
  // is the one a reader walks to.
  const Iterator begin = handler.beginIterator;
  const Iterator end = handler.endIterator;
  cAsciiParserBase<Iterator> lexer;
  Iterator it = begin;
  lexer.skipSpiceCommentLines(it, end);
  lexer.skipSpiceWhiteSpaceAndComments(it, end);
  std::vector<int32_t> sizes;
  lexer.parseArraySize(it, end, sizes);
  lexer.skipCommentAndNewLine(it, end);
  cCurvePlotDataFile file;
  cCurvePlotVariable curve(nullptr, file.addType("", kind, curvePlotDataType::volt), "c");
  curve.mayGrow = true;
  for (uint64_t x = 0; it < end && x < 4096; ++x)
    if (!lexer.parseOneOrSeveralValues(it, end, curve, x)) break;
  it = begin;
  lexer.skipCurrentSpiceLine(it, end);
  return 0;
}
