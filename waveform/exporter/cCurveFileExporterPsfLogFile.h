#ifndef OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERPSFLOGFILE_H
#define OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERPSFLOGFILE_H

#include <list>
#include <string>

#include "base/files/cOxFileStream.h"

namespace ox3 {

class cCurvePlotDataSection;

// The PSF log ("logFile") that lists every PSF file the streaming writers
// of one converter produce, and the maker of those files' names:
// "timeSweep", "frequencySweep" or "simulationData" by the section's first
// sweep variable, followed by the first running number from 1 that no name
// of the converter's list holds. Every line is flushed as it is written;
// the log has no end line. Write errors on the log are not checked.
class cCurveFileExporterPsfLogFile {
 public:
  // Opens and writes the log header unless the log is open already;
  // throws cCurveFileExporterException "Could not open file <path>" and
  // stays closed when the file cannot be created.
  void openLogFile(const std::string& path);
  // Creates directory through the door (outputDoor::makeFolders), where a
  // writer puts its PSF files, and opens the log "logFile" there. A folder
  // that cannot be made throws "Could not open file <directory>/logFile
  // (<reason>)". A writer that still has a file open (busy) is refused
  // with cCurveFileExporterException "a file has already been opened", once
  // the directory is made.
  void openInDirectory(const std::string& directory, bool busy);
  // The path in directory of the section's next PSF file, named by
  // createUniqueFileName; the name joins usedNames and the log.
  std::string addSectionFile(const cCurvePlotDataSection& section, const std::string& directory,
                             std::list<std::string>& usedNames);
  // The value entry of one PSF file of the section.
  void addSectionToLog(const cCurvePlotDataSection& section, const std::string& fileName);
  void closeLogFile();
  // Does not record the name; throws "Number of allowed files exceeded!"
  // when the first 1,000,000 numbers are all taken.
  std::string createUniqueFileName(const cCurvePlotDataSection& section,
                                   const std::list<std::string>& usedNames) const;

 private:
  void line(const std::string& text);

  cOxFileStream mOut;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERPSFLOGFILE_H
