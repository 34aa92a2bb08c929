/*
 * Turns a file name into a newly created output file with the extension of the writer's format,
 * and gives failed openings and failed writes one exception type.
 */
#include "waveform/exporter/cCurveFileExporterCommon.h"

#include "base/files/cOxFilePath.h"

namespace ox3 {

std::string cCurveFileExporterCommon::createFile(std::ofstream& out, const std::string& fileName,
                                                 const std::string& extension,
                                                 std::list<std::string>& usedFileNames) {
  cOxFilePath path(fileName);
  path.changeExtension(extension);
  std::string name = path.name();
  usedFileNames.push_back(name);
  out.clear();
  // An existing file of that name is emptied, and binary mode keeps line ends as the writer wrote
  // them on Windows too.
  out.open(name, std::ios::out | std::ios::binary | std::ios::trunc);
  if (!out.is_open()) throw cCurveFileExporterException("Could not open file " + name);
  return name;
}

void cCurveFileExporterCommon::throwWriteFailure(const std::string& path) {
  throw cCurveFileExporterException("Failed to write the file \"" + path + "\".");
}

}  // namespace ox3
