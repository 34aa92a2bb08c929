// A file another program cuts while the viewer reads it through its
// mapping. The first byte picks the kind of file (a table or a raw file)
// and how it is read, the next two where the file is cut, as a share of
// it; the rest are the file's bytes. The file is mapped and cut, then the
// table's lexer (on one thread and in blocks) or the raw file's syntax
// reads the mapping; the file is parsed whole, its curves loaded once and
// the file cut under the mapping its record keeps, and every curve loaded
// again, the file reloaded as it stands and its curves loaded; last the
// parse driver reads the whole file again and it is cut at the first line
// a reader sends. No read ends the program, whatever the bytes and the cut.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/cOxLoggerCallBack.h"
#include "base/files/cOxMemoryFile.h"
#include "base/parsers/cParserBaseMappedIteratorHandler.h"
#include "fuzz/waveform/fuzzCurveFiles.h"
#include "waveform/access/cCurvePlotParserCommon.h"
#include "waveform/readers/curvePlotParserNutmeg.h"
#include "waveform/tables/cCsvParserTempData.h"
#include "waveform/tables/csvParserLexer.h"

namespace {

constexpr unsigned kBlockThreads = 3;

// Cuts the file to its place at the first line a reader sends.
class cCutAtFirstLine : public ox3::cOxLoggerCallBack {
 public:
  cCutAtFirstLine(std::string path, std::size_t cutTo) : path_(std::move(path)), cutTo_(cutTo) {}
  void loggerCallBackVirtualLogMessage(unsigned, const std::string&) override {
    if (path_.empty()) return;
    if (::truncate(path_.c_str(), static_cast<off_t>(cutTo_)) != 0) return;
    path_.clear();
  }

 private:
  std::string path_;
  std::size_t cutTo_;
};

void cutTo(const std::string& path, std::size_t size) {
  if (::truncate(path.c_str(), static_cast<off_t>(size)) != 0) return;
}

void lexCutTable(const std::string& path, const std::string& bytes, std::size_t cut, bool blocks) {
  fuzzCurveFiles::replace(path, bytes);
  auto mapped = std::make_shared<ox3::cParserBaseMappedIteratorHandler>();
  if (mapped->openFile(path) != ox3::rc_ok) return;
  cutTo(path, cut);
  ox3::cOxLogger logger;
  ox3::cCsvParserTempData table(logger);
  table.mEntries.setSource(mapped->memoryFile.data, mapped->memoryFile.size, mapped);
  ox3::csvParser::cParser<ox3::cParserBaseMappedIteratorHandler, ox3::cParserBaseMappedIterator> lexer(table);
  lexer.mBlockReadFrom = blocks ? 1 : std::numeric_limits<uint64_t>::max();
  lexer.mReadThreads = kBlockThreads;
  lexer.parseCsvFile(*mapped);
  for (unsigned r = 0; r < table.getNbOfRows(); ++r)
    for (unsigned c = 0; c < table.getNbOfCols(); ++c) table.getDataEntry(r, c);
}

void parseCutRawFile(const std::string& path, const std::string& bytes, std::size_t cut) {
  fuzzCurveFiles::replace(path, bytes);
  ox3::cOxMemoryFile mapped;
  if (!mapped.openFile(path)) return;
  cutTo(path, cut);
  ox3::cCurvePlotDataFile root;
  ox3::cCurvePlotParserCommon driver;
  ox3::curvePlotParserNutmeg::cParser parser(root, driver);
  parser.parseFileImpl(false, path, {}, mapped.data, mapped.data + mapped.size);
}

void loadWhileCut(const std::string& path, const std::string& bytes, std::size_t cut) {
  fuzzCurveFiles::replace(path, bytes);
  ox3::cCurvePlotDataFile file;
  ox3::cCurvePlotParser parser;
  const ox3::returnCode parsed = parser.parse(file, path, ox3::curvePlotParser::by_extension);
  if (parsed != ox3::rc_ok && parsed != ox3::rc_partly_parsed) return;
  fuzzCurveFiles::loadEveryCurve(file);
  cutTo(path, cut);
  fuzzCurveFiles::loadEveryCurve(file);
  parser.reloadFile(file, path, "");
  fuzzCurveFiles::loadEveryCurve(file);
}

void parseCutAtFirstLine(const std::string& path, const std::string& bytes, std::size_t cut) {
  fuzzCurveFiles::replace(path, bytes);
  ox3::cCurvePlotDataFile file;
  ox3::cCurvePlotParser parser;
  cCutAtFirstLine cutter(path, cut);
  parser.setLoggerCallBack(&cutter);
  const ox3::returnCode parsed = parser.parse(file, path, ox3::curvePlotParser::by_extension);
  if (parsed == ox3::rc_ok || parsed == ox3::rc_partly_parsed) fuzzCurveFiles::loadEveryCurve(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr std::size_t kLead = 3;
  if (size <= kLead) return 0;
  static fuzzCurveFiles files;
  const bool table = (data[0] & 1) == 0;
  const std::string path = files.path(table ? "cut.csv" : "cut.raw");
  const std::string bytes(reinterpret_cast<const char*>(data) + kLead, size - kLead);
  const unsigned share = static_cast<unsigned>(data[1]) << 8 | data[2];
  const std::size_t cut = bytes.size() * share / 0xffff;
  if (table) {
    lexCutTable(path, bytes, cut, (data[0] & 2) != 0);
  } else {
    parseCutRawFile(path, bytes, cut);
  }
  loadWhileCut(path, bytes, cut);
  parseCutAtFirstLine(path, bytes, cut);
  return 0;
}
