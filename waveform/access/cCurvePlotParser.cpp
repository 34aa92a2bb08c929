/*
 * Picks the reader for a file or a text and reduces the attempts to one return code. A file goes
 * to the plug-ins, then through checks on disk and against the files already open, then to a
 * preferred reader and the fixed fall-back readers; a summary is logged when none of them settles
 * it. Text in memory takes a shorter path, HTML first and tabulated text second. Each built-in
 * attempt constructs its own reader on the caller's data file and this object, so no reader object
 * is carried from one attempt to the next.
 */
#include "waveform/access/cCurvePlotParser.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "waveform/access/unreadableFileReasons.h"
#include "waveform/readers/cCurvePlotParserHtmlData.h"
#include "waveform/readers/cCurvePlotParserPWF.h"
#include "waveform/readers/cCurvePlotParserTabulatedData.h"
#include "waveform/readers/cCurvePlotParserTecPlotAscii.h"
#include "waveform/readers/curvePlotParserNutmeg.h"
#include "waveform/tables/cCsvParser.h"

namespace ox3 {

using namespace curvePlotParser;

// The match is case-sensitive, so parse lower-cases the extension first. An unlisted extension
// gives by_extension, which parseByReaders takes as having no preferred reader. TecPlot is not
// among the fall-back readers, so it is reached through ".dat" or an explicit type.
parser_type cCurvePlotParser::readerOfExtension(const std::string& extension) {
  if (extension == ".dat") return tecplot_ascii;
  if (extension == ".pwf") return pwf;
  if (extension == ".spi3" || extension == ".raw" || extension == ".spi3asc") return nutmeg;
  if (extension == ".tab" || extension == ".prn" || extension == ".res" || extension == ".csv") return tabulated;
  if (extension == ".html") return html;
  return by_extension;
}

returnCode cCurvePlotParser::attempt(parser_type type, cCurvePlotDataFile& file, const std::string& fileName,
                                     std::string& tag) {
  switch (type) {
    case nutmeg: {
      tag = "nutmeg";
      cCurvePlotParserNutmeg reader(file, *this);
      return parseFromFile(reader, file, fileName);
    }
    case html: {
      tag = "html";
      cCurvePlotParserHtmlData reader(file, *this);
      return parseFromFile(reader, file, fileName);
    }
    case tabulated: {
      tag = "csv";
      cCurvePlotParserTabulatedData reader(file, *this);
      return parseFromFile(reader, file, fileName);
    }
    case tecplot_ascii: {
      tag = "dat";
      cCurvePlotParserTecPlotAscii reader(file, *this);
      return parseFromFile(reader, file, fileName);
    }
    case pwf: {
      tag = "pwf";
      cCurvePlotParserPWF reader(file, *this);
      return parseFromFile(reader, file, fileName);
    }
    // psf_listed ends here: no reader, an empty tag and a failure, unless the job was interrupted.
    default: tag.clear(); break;
  }
  return checkActionIsInterrupted() ? rc_action_interrupted : rc_failed;
}

bool cCurvePlotParser::parseByPlugins(cCurvePlotDataFile& file, const std::string& fileName, returnCode& result) {
  for (cCurvePlotParserPlugin& host : file.plugins) {
    // The cast copies just the options part of this object, so the plug-in works with the settings
    // of this job.
    host.mOptions = static_cast<const cCurvePlotParserOptions&>(*this);
    result = parseFromFile(host, file, fileName);
    if (result == rc_ok || result == rc_partly_parsed) return true;
  }
  return false;
}

returnCode cCurvePlotParser::checkFileIsReadable(const std::string& fileName) {
  const std::filesystem::path path(fileName);
  std::error_code error;
  // The error_code overload reports a failure in error where the plain one would throw.
  const bool exists = std::filesystem::exists(path, error);
  // A file in a folder that may not be searched is not missing.
  if (error) {
    errorMsg("The file \"" + fileName + "\" cannot be read: " + error.message() + ".");
    return rc_failed;
  }
  if (!exists) {
    errorMsg("The file \"" + fileName + "\" does not exist.");
    return rc_file_not_found;
  }
  if (std::filesystem::is_directory(path, error)) {
    errorMsg("The file \"" + fileName + "\" is not a file.");
    return rc_failed;
  }
  // On an error file_size returns the largest value and not 0, so the error needs its own test; it
  // is read after the call has set it.
  if (std::filesystem::file_size(path, error) == 0 || error) {
    errorMsg("The file \"" + fileName + "\" is empty.");
    return rc_failed;
  }
  // An empty answer means that no obstacle was found; otherwise the text becomes the reason in the
  // message.
  if (const std::string denied = unreadableFileReasons::openFailure(fileName); !denied.empty()) {
    errorMsg("The file \"" + fileName + "\" cannot be read: " + denied + ".");
    return rc_failed;
  }
  return rc_ok;
}

bool cCurvePlotParser::parseByReaders(cCurvePlotDataFile& file, const std::string& fileName, parser_type first,
                                      returnCode& result) {
  std::string tag;
  result = rc_failed;
  if (first != by_extension) result = attempt(first, file, fileName, tag);
  // With by_extension nothing has been tried yet, and this call sees an empty tag with rc_failed.
  // It has to answer false then, or the fall-back readers would not run.
  if (printErrorMessageAndQuit(tag, fileName, result)) return true;
  for (const parser_type next : {nutmeg, pwf, html, tabulated}) {
    // With nutmeg first, PWF, HTML and tabulated remain; with TecPlot first, all four follow.
    if (next == first) continue;
    result = attempt(next, file, fileName, tag);
    if (printErrorMessageAndQuit(tag, fileName, result)) return true;
  }
  return false;
}

void cCurvePlotParser::reportNoReaderTakes(const std::string& fileName, parser_type first) {
  // Just these two types need a prefix, because the other readers already stand in the fixed part
  // of the message.
  const std::string before = first == tecplot_ascii ? "TecPlot, " : first == psf_listed ? "simulator log, " : "";
  // A separator chosen beforehand is named: a table of another separator
  // is refused for that choice, not for its text.
  const std::string table = csvColumnSeparator == csvParser::sep_automatic
                                ? "table"
                                : "table with the column separator \"" +
                                      cCsvParser::getSeparatorTypeAsString(csvColumnSeparator) + "\"";
  errorMsg("Failed to parse the file \"" + fileName + "\": tried as " + before + "raw, PWF, HTML and " + table +
           "; found " + unreadableFileReasons::whatWasFound(fileName) + ".");
}

returnCode cCurvePlotParser::parse(cCurvePlotDataFile& file, std::string fileName, parser_type type) {
  returnCode result = rc_failed;
  // Plug-ins come first: they may take names that are no files at all.
  if (type == by_extension && parseByPlugins(file, fileName, result)) return result;
  if (const returnCode readable = checkFileIsReadable(fileName); readable != rc_ok) return readable;
  const std::filesystem::path path(fileName);
  // Normalising makes "a/./b.raw" and "a/b.raw" one name for the check below. It works on the text
  // alone and does not resolve symbolic links.
  fileName = path.lexically_normal().string();
  std::string extension = path.extension().string();
  // The lambda takes unsigned char because tolower is undefined for negative values other than
  // EOF, which a signed char could hold.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  // This comes after the disk checks, so a file that is open but has since been deleted answers
  // rc_file_not_found and not rc_ok.
  if (file.checkIfFileHasAlreadyBeenOpened(fileName)) {
    infoMsg("The file \"" + fileName + "\" has already been opened.");
    return rc_ok;
  }
  flagGenerateSweepVariable = false;
  // A file that starts as a raw file is one, whatever its name: the raw
  // reader alone says why it cannot be read (a run whose header ngspice is
  // still writing reads as a table of its words otherwise).
  parser_type first = type == by_extension ? readerOfExtension(extension) : type;
  // An explicit type is not overridden by the content.
  if (type == by_extension && cCurvePlotParserNutmeg::checkStartsAsRawFile(fileName)) first = nutmeg;
  if (parseByReaders(file, fileName, first, result)) return result;
  reportNoReaderTakes(fileName, first);
  return rc_failed;
}

returnCode cCurvePlotParser::parseString(cCurvePlotDataFile& file, const std::string& text) {
  if (text.empty()) return rc_failed;
  returnCode result;
  {
    // The inner scope destroys the HTML reader before the tabulated reader is built on the same
    // data file.
    cCurvePlotParserHtmlData reader(file, *this);
    result = parseFromString(reader, file, text);
  }
  if (result == rc_ok || result == rc_partly_parsed) return result;
  // The text was HTML but could not be read; going on would parse its markup as table text.
  if (result == rc_file_format_recognized) {
    errorMsg("Failed to read imported data.");
    return rc_failed;
  }
  cCurvePlotParserTabulatedData reader(file, *this);
  return parseFromString(reader, file, text);
}

}  // namespace ox3
