#ifndef OX_WAVEFORM_ACCESS_CCURVEPLOTPARSER_H
#define OX_WAVEFORM_ACCESS_CCURVEPLOTPARSER_H

#include <string>
#include <vector>

#include "waveform/access/cCurvePlotFileReference.h"
#include "waveform/access/cCurvePlotParserCommon.h"

namespace ox3 {

namespace curvePlotParser {

// The reader a caller asks for; 0 chooses by the file-name extension. A
// "psf" entry of a simulator's file list asks for psf_listed, which has no
// reader: the fall-back readers try the file.
enum parser_type : int {
  by_extension = 0,
  psf_listed = 1,
  nutmeg = 3,
  tabulated = 4,
  html = 5,
  pwf = 13,
  tecplot_ascii = 18
};

}  // namespace curvePlotParser

// The parse driver: one job per object. It checks the file, hands it to the
// reader its type or extension names, then to the fall-back readers in
// their fixed order (Nutmeg, PWF, HTML, tabulated text), skipping the one
// already tried. A failed attempt leaves the data model as it was; every
// reader shares these options and their logger.
class cCurvePlotParser : public cCurvePlotParserCommon {
 public:
  // 0 ok (also for a file already open), 15 partly read, 3 failed (also an
  // empty file), 4 file not found, 26 interrupted.
  returnCode parse(cCurvePlotDataFile& file, std::string fileName, curvePlotParser::parser_type type);
  // Dropped or pasted text, read as HTML tables and otherwise as tabulated
  // text into sections named after the import parameters. 3 for empty
  // text (nothing logged), and when the text holds HTML tables that cannot
  // be read; else the tabulated reader's code.
  returnCode parseString(cCurvePlotDataFile& file, const std::string& text);
  returnCode parseExpression(cCurvePlotDataFile&, const std::string&) { return rc_failed; }

  // ---- reloading files already open; 0 ok, 15 partly updated, 3 failed,
  // 26 interrupted
  // The reader of the record's storage kind reads the file again into its
  // sections; a file gone or empty fails with a message. A read whole or in
  // part sets the record's flagReadInPart by how it went.
  returnCode reload(cCurvePlotDataFile& file, cFileDbSupport& record, const std::string& name);
  // The record of that name, renamed first to a different new name; a file
  // not open is parsed. `affected` receives the record reloaded.
  returnCode reloadFile(cCurvePlotDataFile& file, const std::string& fileName, const std::string& newFileName,
                        std::vector<cFileDbSupport*>& affected);
  returnCode reloadFile(cCurvePlotDataFile& file, const std::string& fileName, const std::string& newFileName);
  // Every marked record; 3 when any failed, else 15 when any was partly
  // updated. A reader's 2 (incompatible) unmarks the record.
  returnCode reloadMarkedFiles(cCurvePlotDataFile& file, std::vector<cFileDbSupport*>& reloaded);

  // ---- files that list other files: a WSF index names WSF data files, a
  // simulator log (PSF ASCII) names data files with run parameters and
  // parent links. The named files are read only under
  // flagParseReferencedFiles; one that fails makes the answer 15 and does
  // not stop the others.
  // The index's own code when it is unreadable (16 from the text reader,
  // else the binary reader's); the record gets kind 23, or 24 when binary.
  returnCode parseWsfIndexFile(cCurvePlotDataFile& file, const std::string& fileName);
  // 3 when the index itself does not reload.
  returnCode reloadWsfIndexFile(cCurvePlotDataFile& file, cFileDbSupport& record, bool binary);
  // The non-empty texts of each section's "File" curve, joined to the
  // section file's directory; only sections swept by an integer.
  void getListOfFilesDefinedInWsfIndexFile(const std::vector<cCurvePlotDataSection*>& sections,
                                           std::vector<std::string>& names) const;
  // 16 or 3 when the log itself is unreadable; its record gets kind 27.
  // Each named file gets the log's properties once all were read.
  returnCode parseCadenceLogFile(cCurvePlotDataFile& file, const std::string& fileName);
  // 3 when the log itself does not reload.
  returnCode reloadCadenceLogFile(cCurvePlotDataFile& file, cFileDbSupport& record);
  // One reference per "analysisInst" value with a "dataFile" entry.
  void getListOfFilesDefinedInCadenceLogFile(const std::vector<cCurvePlotDataSection*>& sections,
                                             std::vector<cCurvePlotFileReference>& references) const;
  // Parents first (once each, so cycles end): the parent's section id and
  // the properties the reference lacks; then, for a "leafNode" or
  // "sweepNode", each free-named real property as a run parameter.
  void addSectionPropertiesFromLogFile(std::vector<cCurvePlotFileReference>& references,
                                       cCurvePlotFileReference& reference);

  // ".tr", ".sw" or ".ac" with an optional decimal number (0 without).
  bool checkIsTr0Extension(const std::string& extension, unsigned& number) const;
  // ".ic" alone leaves the number alone; ".ic<n>" sets it.
  bool checkIsIc0Extension(const std::string& extension, unsigned& number) const;
  // True only when the whole text is a base-10 number.
  bool convertStringToUnsigned(const std::string& text, unsigned& number) const;

  // The reader of an extension (".raw" and the like, lower-cased), or 0.
  static curvePlotParser::parser_type readerOfExtension(const std::string& extension);

 private:
  // One attempt with the reader of that type; `tag` names it in messages.
  returnCode attempt(curvePlotParser::parser_type type, cCurvePlotDataFile& file, const std::string& fileName,
                     std::string& tag);
  // The steps of a parse. True when a plug-in took the file, with its code.
  bool parseByPlugins(cCurvePlotDataFile& file, const std::string& fileName, returnCode& result);
  // 0, or the code of a file that is missing, empty, a folder or unreadable,
  // with the line that says which.
  returnCode checkFileIsReadable(const std::string& fileName);
  // The reader named first, then the fall-back readers; true, with the
  // code, once one of them settles the parse.
  bool parseByReaders(cCurvePlotDataFile& file, const std::string& fileName, curvePlotParser::parser_type first,
                      returnCode& result);
  // The line of a file no reader takes: what was tried and what was found.
  void reportNoReaderTakes(const std::string& fileName, curvePlotParser::parser_type first);
};

}  // namespace ox3

#endif  // OX_WAVEFORM_ACCESS_CCURVEPLOTPARSER_H
