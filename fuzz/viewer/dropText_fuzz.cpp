// What the viewer does with a dropped or pasted text, short of its widget
// (which only adds plotting and the browser): an XML curve list gives the
// files to open and, for each curve, the section of its file; otherwise a
// list of existing file names (one a line, with or without "file://") is
// opened; otherwise the text is read as waveform data into sections named
// after the drop, the same data file taking one drop after another as the
// viewer's does. The first input byte says drop or paste; the rest is the
// text, cut at 0x1E into two drops. The corpus names files of a folder
// below the temp folder that the harness fills with a few.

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

// The files the corpus names, under one name for every process (the
// seeds hold it): made when missing, always with the same bytes, never
// removed, so processes running side by side do not disturb each other.
struct dropFolder {
  dropFolder() : folder(std::filesystem::temp_directory_path() / "ox_drop_fuzz") {
    std::error_code error;
    std::filesystem::create_directories(folder / "runs", error);
    if (!std::filesystem::exists(folder / "a.raw", error))
      std::ofstream(folder / "a.raw") << "Title: t\nPlotname: p\nFlags: real\nNo. Variables: 1\nNo. Points: 1\n";
    if (!std::filesystem::exists(folder / "runs" / "b.csv", error))
      std::ofstream(folder / "runs" / "b.csv") << "x,y\n0,1\n";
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
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  ox3::cCurvePlotDataFile file;
  unsigned importCounter = 0;
  const size_t cut = text.find('\x1e');
  drop(file, importCounter, text.substr(0, cut), kind);
  if (cut != std::string::npos) drop(file, importCounter, text.substr(cut + 1), kind);
  return 0;
}
