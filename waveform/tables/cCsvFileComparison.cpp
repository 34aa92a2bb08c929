/*
 * Walks two texts in step, one iterator each, and gives up at the first pair of cells that
 * differs. The path overload opens both files and hands them to the handler overload, whose loop
 * calls compareRow and then moves both iterators past the line ends. The iterators go by
 * reference, so each step resumes where the last one stopped.
 */
#include "waveform/tables/cCsvFileComparison.h"
#include "waveform/tables/tableTextChars.h"

#include <cmath>

namespace ox3 {

namespace {

constexpr double kCompareTolerance = 1e-10;

bool numbersMatch(double a, double b) {
  // Equal infinities (a number past the range of a double) leave no
  // finite difference to weigh.
  if (a == b) return true;
  const double difference = std::fabs(a - b);
  if (difference <= kCompareTolerance) return true;
  // A zero first value would divide by zero, so the second one scales instead. 1e6 against
  // 1000000.00005 differs by 5e-5, a ratio of 5e-11, and matches.
  const double scale = a == 0.0 ? std::fabs(b) : std::fabs(a);
  return difference / scale <= kCompareTolerance;
}

bool atEmptyCell(const cParserBaseFileIterator& pos, const cParserBaseFileIterator& end) {
  return !(pos < end) || *pos == ',' || tableText::isLineEnd(*pos);
}

}  // namespace

int cCsvFileComparison::compareFiles(const std::string& path1, const std::string& path2) {
  cParserBaseFileIteratorHandler first;
  if (first.openBinaryFile(path1, 0) != rc_ok) return rc_file_not_found;
  cParserBaseFileIteratorHandler second;
  if (second.openBinaryFile(path2, 0) != rc_ok) return rc_file_not_found;
  return compareFiles(first, second);
}

int cCsvFileComparison::compareFiles(cParserBaseFileIteratorHandler& first,
                                     cParserBaseFileIteratorHandler& second) {
  Iterator p1 = first.beginIterator, p2 = second.beginIterator;
  const Iterator &e1 = first.endIterator, &e2 = second.endIterator;
  auto skipLineEnds = [](Iterator& p, const Iterator& e) {
    while (p < e && tableText::isLineEnd(*p)) ++p;
  };
  while (p1 < e1 && p2 < e2) {
    if (!compareRow(p1, e1, p2, e2)) return rc_failed;
    // Skipping whole runs of line ends makes blank lines and CR LF against LF count for nothing.
    skipLineEnds(p1, e1);
    skipLineEnds(p2, e2);
    p1.advanceBuffer();
    p2.advanceBuffer();
  }
  // At least one text is used up here; the other may hold only line ends.
  for (; p1 < e1; ++p1)
    if (!tableText::isLineEnd(*p1)) return rc_failed;
  for (; p2 < e2; ++p2)
    if (!tableText::isLineEnd(*p2)) return rc_failed;
  return rc_ok;
}

bool cCsvFileComparison::compareRow(Iterator& p1, const Iterator& e1, Iterator& p2,
                                    const Iterator& e2) const {
  char last = *p1;
  while (p1 < e1 && p2 < e2 && !tableText::isLineEnd(last)) {
    const Iterator s1 = p1, s2 = p2;
    double a = 0.0, b = 0.0;
    const bool n1 = parseDoubleNoUnits(p1, e1, a, false);
    const bool n2 = parseDoubleNoUnits(p2, e2, b, false);
    if (n1 && n2) {
      if (!numbersMatch(a, b)) return false;
    } else {
      // Unless both cells parse as numbers, both are reread from their start as texts, as with 12
      // against abc.
      p1 = s1;
      p2 = s2;
      // Empty cells are settled here because parseDataString fails on them.
      const bool empty1 = atEmptyCell(p1, e1), empty2 = atEmptyCell(p2, e2);
      if (empty1 || empty2) {
        if (!(empty1 && empty2)) return false;
      } else {
        std::string t1, t2;
        if (!parseDataString(p1, e1, t1) || !parseDataString(p2, e2, t2) || t1 != t2)
          return false;
      }
    }
    if (p2 < e2 && *p2 == ',') ++p2;
    // Taken before the comma is skipped, so the empty cell after the comma in "1,\n" still gets
    // its round.
    last = p1 < e1 ? *p1 : '\n';
    if (p1 < e1 && *p1 == ',') ++p1;
  }
  return true;
}

bool cCsvFileComparison::parseDataString(Iterator& pos, const Iterator& end,
                                         std::string& text) const {
  text.clear();
  const Iterator saved = pos;
  bool ok = false;
  if (pos < end && *pos == '"') {
    ok = parseStringWithQuotes(pos, end, text);
  } else {
    // Every byte counts, so that units such as "µs" compare as they stand.
    for (; pos < end && *pos != ',' && !tableText::isLineEnd(*pos); ++pos) text += *pos;
    ok = !text.empty();
  }
  // A failed read leaves the position at the cell's start.
  if (!ok) pos = saved;
  return ok;
}

}  // namespace ox3
