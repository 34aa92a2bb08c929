#ifndef OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERCOMMON_H
#define OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERCOMMON_H

#include <list>
#include <string>

#include "base/cExceptions.h"
#include "base/files/cOxFilePath.h"
#include "base/files/outputDoor.h"

namespace ox3 {

class cCurvePlotDataFile;
class cCurvePlotDataSection;
class cCurveFileExporterCommonOptions;

// The polymorphic base of the streaming file writers and of the PWF
// exporter. A streaming writer is opened on a file or directory, then fed a
// data section in batches (`exportSection`, any number of times) and told
// once that the section is complete (`finishSection`); it throws
// cCurveFileExporterException on failure. The defaults do nothing and
// refuse, so a writer overrides only what its format needs.
class cCurveFileExporterCommon {
 public:
  cCurveFileExporterCommon() = default;
  cCurveFileExporterCommon(const cCurveFileExporterCommon&) = delete;
  cCurveFileExporterCommon& operator=(const cCurveFileExporterCommon&) = delete;
  virtual ~cCurveFileExporterCommon() = default;

  // 0 when the writer is ready for sections; the default answers 3.
  virtual returnCode open(const std::string&) { return rc_failed; }
  virtual void finishSection(const cCurvePlotDataSection&) {}
  virtual void exportSection(const cCurvePlotDataSection&) {}
  // The default answers 3.
  virtual returnCode exportCurves(cCurvePlotDataFile&, const cCurveFileExporterCommonOptions&) { return rc_failed; }

 protected:
  // Creates `out` anew, binary, on fileName with its extension replaced by
  // `extension`, and answers that name. The name joins usedFileNames even
  // when the file will not open; then cCurveFileExporterException "Could
  // not open file <name>" is thrown.
  static std::string createFile(cOxFileStream& out, const std::string& fileName, const std::string& extension,
                                std::list<std::string>& usedFileNames) {
    cOxFilePath path(fileName);
    path.changeExtension(extension);
    std::string name = path.name();
    usedFileNames.push_back(name);
    openOrThrow(out, name, std::ios::out | std::ios::binary | std::ios::trunc);
    return name;
  }
  // Opens out on name through the door of every writer
  // (base/files/outputDoor.h), or throws cCurveFileExporterException
  // "Could not open file <name> (<reason>)".
  static void openOrThrow(cOxFileStream& out, const std::string& name, std::ios::openmode mode) {
    out.clear();
    std::string reason;
    if (!outputDoor::openStream(out, name, mode, reason))
      throw cCurveFileExporterException("Could not open file " + name + " (" + reason + ")");
  }
  // cCurveFileExporterException "Failed to write the file "<path>"."
  [[noreturn]] static void throwWriteFailure(const std::string& path) {
    throw cCurveFileExporterException("Failed to write the file \"" + path + "\".");
  }
};

}  // namespace ox3

#endif  // OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERCOMMON_H
