// What the viewer does with a dropped or pasted text, short of its widget
// (which only adds plotting and the browser): an XML curve list gives the
// files to open and, for each curve, the section of its file; otherwise a
// list of existing file names (one a line, with or without "file://") is
// opened; otherwise the text is read as waveform data into sections named
// after the drop, the same data file taking one drop after another as the
// viewer's does. The first input byte says drop or paste; the rest is the
// text, cut at 0x1E into two drops. The corpus names files of a scratch
// folder that the harness fills with a few.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <list>
#include <string>

#include "base/files/cOxFilePath.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/tables/cDidIvovXmlParser.h"

namespace {

// The files the corpus names, in a scratch folder of this process below the
// temp folder it is given (TMPDIR), removed at the end. The corpus names the
// folder by the token kFolderToken, which every input has replaced by it, so
// processes side by side neither share nor remove each other's files.
constexpr const char* kFolderToken = "@FOLDER@";

struct dropFolder {
  dropFolder() {
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "ox_drop_fuzz.XXXXXX").string();
    if (error || ::mkdtemp(pattern.data()) == nullptr) std::abort();
    folder = pattern;
    std::filesystem::create_directories(folder / "runs", error);
    std::ofstream(folder / "a.raw") << "Title: t\nPlotname: p\nFlags: real\nNo. Variables: 1\nNo. Points: 1\n";
    std::ofstream(folder / "runs" / "b.csv") << "x,y\n0,1\n";
  }
  ~dropFolder() {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  }
  dropFolder(const dropFolder&) = delete;
  dropFolder& operator=(const dropFolder&) = delete;

  std::string placed(std::string text) const {
    const std::string token = kFolderToken, path = folder.string();
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + path.size()))
      text.replace(at, token.size(), path);
    return text;
  }
  std::filesystem::path folder;
};

void drop(ox3::cCurvePlotDataFile& file, unsigned& importCounter, const std::string& text, const std::string& kind) {
  ox3::cDidIvovXmlParser xml;
  if (xml.parseXmlString(text)) {
    for (unsigned n = 0; n < xml.mCurves.size(); ++n) {
      const int index = xml.findSectionIndexForCurve(n);
      if (index >= 0 && static_cast<size_t>(index) >= xml.mSections.size()) std::abort();
    }
    return;
  }
  std::list<std::string> names;
  if (ox3::cOxFilePath::parseStringDefiningFileNames(text, names)) {
    for (const std::string& name : names)
      if (!ox3::cOxFilePath(name).exists()) std::abort();
    return;
  }
  ox3::cCurvePlotParser parser;
  parser.setImportParameters("Import", kind, importCounter);
  const unsigned before = file.sectionCount;
  const ox3::returnCode result = parser.parseString(file, text);
  importCounter = parser.importCounter;
  if (result != ox3::rc_ok && result != ox3::rc_partly_parsed) {
    // A drop that is no table leaves the data model as it was.
    if (file.sectionCount != before) std::abort();
    return;
  }
  for (const ox3::cCurvePlotDataSection* section : parser.newDataSections) {
    if (section == nullptr) std::abort();
    (void)section->completeName(false);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static dropFolder folder;
  const std::string kind = (data[0] & 1) != 0 ? "paste" : "drop";
  const std::string text = folder.placed(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  ox3::cCurvePlotDataFile file;
  unsigned importCounter = 0;
  const size_t cut = text.find('\x1e');
  drop(file, importCounter, text.substr(0, cut), kind);
  if (cut != std::string::npos) drop(file, importCounter, text.substr(cut + 1), kind);
  return 0;
}
