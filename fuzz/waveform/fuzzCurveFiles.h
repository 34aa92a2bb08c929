#ifndef OX_FUZZ_WAVEFORM_FUZZCURVEFILES_H
#define OX_FUZZ_WAVEFORM_FUZZCURVEFILES_H

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "waveform/access/cCurvePlotParser.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"

// Files the readers open by name: a folder of this process below the temp
// folder (the readers find their reader and their record by the name), and
// what a reader may do with the data model once it has answered.
class fuzzCurveFiles {
 public:
  fuzzCurveFiles()
      : folder_(std::filesystem::temp_directory_path() / ("ox_curvefiles_fuzz." + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
  }
  ~fuzzCurveFiles() {
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
  }
  fuzzCurveFiles(const fuzzCurveFiles&) = delete;
  fuzzCurveFiles& operator=(const fuzzCurveFiles&) = delete;

  std::string path(const std::string& name) const { return (folder_ / name).string(); }

  // The whole file in place of the old one under the same name: a new file
  // renamed over it, as a writer that replaces its output does, so a reader
  // holding the old file open keeps the old bytes.
  static void replace(const std::string& path, const std::string& bytes) {
    const std::string scratch = path + ".new";
    write(scratch, bytes, "wb");
    std::rename(scratch.c_str(), path.c_str());
  }
  // Bytes added at the end, as a simulator still writing its output does.
  static void append(const std::string& path, const std::string& bytes) { write(path, bytes, "ab"); }

  // Every curve of every section asked for its values, as the viewer does
  // when it draws them; a failed load is an answer, not a fault.
  static void loadEveryCurve(ox3::cCurvePlotDataFile& file) {
    for (unsigned s = 0; s < file.sectionCount; ++s) {
      ox3::cCurvePlotDataSection* section = file.getDataSectionFromIndex(s);
      if (section == nullptr) std::abort();
      for (unsigned i = 0; i < section->mSweepVariables.size(); ++i)
        section->mSweepVariables[i].loadDataFromDb(nullptr, *section, i, true);
      for (unsigned i = 0; i < section->mVariables.size(); ++i)
        section->mVariables[i].loadDataFromDb(nullptr, *section, i, false);
    }
  }

 private:
  static void write(const std::string& path, const std::string& bytes, const char* mode) {
    if (FILE* f = std::fopen(path.c_str(), mode)) {
      std::fwrite(bytes.data(), 1, bytes.size(), f);
      std::fclose(f);
    }
  }

  std::filesystem::path folder_;
};

#endif  // OX_FUZZ_WAVEFORM_FUZZCURVEFILES_H
