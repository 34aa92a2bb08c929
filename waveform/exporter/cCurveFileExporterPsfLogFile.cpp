/*
 * Writes a text log with HEADER, TYPE and VALUE parts that gains an entry for each PSF data file,
 * and picks the names of those files. openInDirectory makes the folder and has openLogFile write
 * everything up to the VALUE line; entries belong after that line, so the log must be open before
 * addSectionFile runs. addSectionFile then chains naming, recording and logging and hands back the
 * full path. The unit of the first sweep variable drives both the name prefix and the analysis
 * type of the entry.
 */
#include "waveform/exporter/cCurveFileExporterPsfLogFile.h"

#include <unordered_set>

#include "base/cBaseInfoCommon.h"
#include "base/cExceptions.h"
#include "base/dateAndTime.h"
#include "base/files/cOxFilePath.h"
#include "base/files/outputDoor.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace ox3 {

namespace {

curvePlotDataType::dataUnit psfLogSweepUnit(const cCurvePlotDataSection& section) {
  return section.mSweepVariables.empty() ? curvePlotDataType::undefined_unit
                                         : section.mSweepVariables.front().getUnitIdentifier();
}

}  // namespace

void cCurveFileExporterPsfLogFile::line(const std::string& text) { mOut << text << "\n" << std::flush; }

void cCurveFileExporterPsfLogFile::openLogFile(const std::string& path) {
  // Writers sharing this log may each call this; opening again would truncate the entries already
  // listed.
  if (mOut.is_open()) return;
  std::string reason;
  if (!outputDoor::openStream(mOut, path, std::ios::out | std::ios::trunc, reason))
    throw cCurveFileExporterException("Could not open file " + path + " (" + reason + ")");
  line("HEADER");
  line("\"PSFversion\" \"1.00\"");
  line("\"Log Generator\" \"" + simulatorName() + "\"");
  line("\"Log Time Stamp\" \"" + getCurrentCFormTimeAndDate() + "\"");
  line("\"simulator\" \"" + simulatorName() + "\"");
  line("\"date\" \"" + getCurrentCFormTimeAndDate() + "\"");
  line("TYPE");
  // addSectionToLog writes bare values without member names, so its order must match the members
  // declared here.
  line("\"analysisInst\" STRUCT(");
  line("\"analysisType\" STRING *");
  line("\"dataFile\" STRING *");
  line("\"format\" STRING *");
  line("\"parent\" STRING *");
  line("\"sweepVariable\" ARRAY ( * ) STRING *");
  line("\"description\" STRING *");
  line(")");
  line("VALUE");
}

void cCurveFileExporterPsfLogFile::openInDirectory(const std::string& directory, bool busy) {
  cOxFilePath path(directory);
  // path still names the folder here; after the next step it names the log, which is what the
  // error text shows.
  const outputDoor::cOpened folder = outputDoor::makeFolders(path.name());
  path /= "logFile";
  if (!folder.isOpen()) throw cCurveFileExporterException("Could not open file " + path.name() + " (" + folder.reason() + ")");
  if (busy) throw cCurveFileExporterException("a file has already been opened");
  openLogFile(path.name());
}

std::string cCurveFileExporterPsfLogFile::addSectionFile(const cCurvePlotDataSection& section,
                                                         const std::string& directory,
                                                         std::list<std::string>& usedNames) {
  const std::string name = createUniqueFileName(section, usedNames);
  // createUniqueFileName leaves the list alone, so without this step the next section of the same
  // kind would get the same name.
  usedNames.push_back(name);
  addSectionToLog(section, name);
  cOxFilePath path(directory);
  path /= name;
  return path.name();
}

void cCurveFileExporterPsfLogFile::addSectionToLog(const cCurvePlotDataSection& section,
                                                    const std::string& fileName) {
  line("\"" + fileName + "\" \"analysisInst\" (");
  const curvePlotDataType::dataUnit unit = psfLogSweepUnit(section);
  if (unit == curvePlotDataType::herz) line("\"ac\"");
  if (unit == curvePlotDataType::second) line("\"tran\"");
  line("\"" + fileName + "\"");
  line("\"PSF\"");
  line("\"\"");
  line("()");
  line("\"" + fileName + "\"");
  line(")");
}

// A later openLogFile on the same path starts the log from scratch, because it truncates.
void cCurveFileExporterPsfLogFile::closeLogFile() {
  if (mOut.is_open()) mOut.close();
}

std::string cCurveFileExporterPsfLogFile::createUniqueFileName(const cCurvePlotDataSection& section,
                                                               const std::list<std::string>& usedNames) const {
  const curvePlotDataType::dataUnit unit = psfLogSweepUnit(section);
  const std::string prefix = unit == curvePlotDataType::herz     ? "frequencySweep"
                             : unit == curvePlotDataType::second ? "timeSweep"
                                                                 : "simulationData";
  // Gaps are filled: with timeSweep1 and timeSweep3 taken, a time sweep gets timeSweep2.
  const std::unordered_set<std::string> taken(usedNames.begin(), usedNames.end());
  for (unsigned i = 1; i <= 1000000; ++i) {
    std::string candidate = prefix + std::to_string(i);
    if (taken.count(candidate) == 0) return candidate;
  }
  throw cCurveFileExporterException("Number of allowed files exceeded!");
}

}  // namespace ox3
