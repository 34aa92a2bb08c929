/*
 * Brings loaded curve data up to date with its source on disk. A reload starts from a file name or
 * from the marks on the records, and reload then picks the reader by the record's storage kind.
 * The record carries the state between calls: its mark, the status last seen and whether the last
 * read stopped part-way. A name that leads to no record is parsed as a new file.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "waveform/access/cCurvePlotParser.h"
#include "waveform/readers/cCurvePlotParserHtmlData.h"
#include "waveform/readers/cCurvePlotParserPWF.h"
#include "waveform/readers/cCurvePlotParserTabulatedData.h"
#include "waveform/readers/curvePlotParserNutmeg.h"

namespace ox3 {

returnCode cCurvePlotParser::reload(cCurvePlotDataFile& file, cFileDbSupport& record, const std::string&) {
  const std::string quoted = "\"" + record.fullFileName + "\"";
  if (record.dbType == fileDbSupport::db_plugin || record.dbType == fileDbSupport::db_plugin_database) {
    if (record.plugin == nullptr) return rc_failed;
    // The plug-in reads with its own copy of the settings, so the copy is renewed before each
    // reload; otherwise changes made here since would not reach it.
    record.plugin->mOptions = static_cast<const cCurvePlotParserOptions&>(*this);
    const returnCode result = reloadFromFile(*record.plugin, file, record);
    if (result == rc_ok) record.flagReadInPart = false;
    // An interruption goes back to the caller as it is, without an error line.
    if (result == rc_ok || result == rc_action_interrupted) return result;
    errorMsg("The plugin file " + quoted + " could not be updated.");
    return rc_failed;
  }
  std::error_code error;
  if (!std::filesystem::exists(record.fullFileName, error)) {
    // Unmarked, a vanished file is not tried again by the next reloadMarkedFiles.
    record.flagMarked = false;
    record.flagFileExists = false;
    errorMsg("The file " + quoted + " does no longer exist.");
    return rc_failed;
  }
  if (std::filesystem::is_directory(record.fullFileName, error)) {
    errorMsg("The file " + quoted + " is not a file.");
    return rc_failed;
  }
  // On failure file_size returns the largest value, not 0, so the error code must be tested too.
  if (std::filesystem::file_size(record.fullFileName, error) == 0 || error) {
    errorMsg("The file " + quoted + " is empty.");
    return rc_failed;
  }
  record.flagFileExists = true;
  // Stored before the read: a write that lands while the reader runs still differs from this
  // status, so the next checkFileChanged can report it.
  record.takeStatusAsSeen();
  std::string tag;
  returnCode result = rc_failed;
  if (record.dbType >= fileDbSupport::db_nutmeg_ascii &&
      record.dbType <= fileDbSupport::db_nutmeg_binary_float_swapped) {
    tag = "nutmeg";
    cCurvePlotParserNutmeg reader(file, *this);
    // A text file that only grew is read on from where its last read stopped.
    result = rc_incompatible;
    if (record.nutmegTextResume != nullptr) result = reloadAppendedFromFile(reader, file, record);
    // Holds both for a record without a resume point and for one whose appended read was refused;
    // either is read again from its start.
    if (result == rc_incompatible) {
      record.flagFullReload = true;
      result = reloadFromFile(reader, file, record);
    }
  } else if (record.dbType == fileDbSupport::db_tabulated) {
    tag = "csv";
    cCurvePlotParserTabulatedData reader(file, *this);
    result = reloadFromFile(reader, file, record);
  } else if (record.dbType == fileDbSupport::db_pwf) {
    tag = "pwf";
    cCurvePlotParserPWF reader(file, *this);
    result = reloadFromFile(reader, file, record);
  } else if (record.dbType == fileDbSupport::db_html) {
    tag = "html";
    cCurvePlotParserHtmlData reader(file, *this);
    result = reloadFromFile(reader, file, record);
  } else {
    return rc_failed;
  }
  // A failed read leaves the flag as the last successful or partial one set it.
  if (result == rc_ok || result == rc_partly_parsed) record.flagReadInPart = result == rc_partly_parsed;
  if (result == rc_ok) return rc_ok;
  if (result == rc_partly_parsed) {
    errorMsg("The " + tag + " file " + quoted + " was only partially updated.");
    return rc_partly_parsed;
  }
  errorMsg("The " + tag + " file " + quoted + " could not be updated.");
  return rc_failed;
}

returnCode cCurvePlotParser::reloadFile(cCurvePlotDataFile& file, const std::string& fileName,
                                        const std::string& newFileName, std::vector<cFileDbSupport*>& affected) {
  affected.clear();
  // Records are looked up by the normalised name: "a/./b.csv" finds the record of "a/b.csv".
  const std::string name = std::filesystem::path(fileName).lexically_normal().string();
  if (cFileDbSupport* record = file.findDbSupportPtr(name)) {
    const bool pwfOrPlugin = record->dbType == fileDbSupport::db_pwf ||
                             record->dbType == fileDbSupport::db_plugin ||
                             record->dbType == fileDbSupport::db_plugin_database;
    // A new name replaces the stored names and status and drops the nutmeg resume point, which
    // belongs to the old file.
    if (!newFileName.empty() && newFileName != name)
      record->defineFileNames(newFileName);
    else if (!pwfOrPlugin)
      record->closeFile();
    // Entered before the reload, so the caller gets the record even when reading fails.
    affected.push_back(record);
    return reload(file, *record, name);
  }
  std::string extension = std::filesystem::path(fileName).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  std::error_code error;
  // For "d/Run.DAT" the extension compares as ".dat" and the partner is "d/Run", its case kept.
  const std::string partner = std::filesystem::path(fileName).replace_extension().string();
  if (flagReloadViaPartnerFile && (extension == ".dat" || extension == ".sig") &&
      std::filesystem::exists(partner, error) && (newFileName.empty() || newFileName == fileName)) {
    for (cFileDbSupport& record : file.files) {
      const int kind = record.dbType;
      if ((kind == fileDbSupport::db_partner_source ||
           (kind >= fileDbSupport::db_blocks && kind <= fileDbSupport::db_blocks_other_2)) &&
          record.fullFileName == partner) {
        affected.push_back(&record);
        return reload(file, record, partner);
      }
    }
  }
  return parse(file, name, curvePlotParser::by_extension);
}

returnCode cCurvePlotParser::reloadFile(cCurvePlotDataFile& file, const std::string& fileName,
                                        const std::string& newFileName) {
  std::vector<cFileDbSupport*> affected;
  return reloadFile(file, fileName, newFileName, affected);
}

returnCode cCurvePlotParser::reloadMarkedFiles(cCurvePlotDataFile& file, std::vector<cFileDbSupport*>& reloaded) {
  reloaded.clear();
  returnCode result = rc_ok;
  for (cFileDbSupport& record : file.files) {
    if (!record.flagMarked) continue;
    const returnCode r = reload(file, record, "");
    if (r == rc_ok || r == rc_partly_parsed) {
      reloaded.push_back(&record);
      // A partial result replaces only rc_ok, so a later success cannot hide it, nor an earlier
      // failure: ok, partly parsed, ok gives partly parsed.
      if (result == rc_ok) result = r;
    } else if (r == rc_incompatible) {
      record.flagMarked = false;
    } else {
      // One failure decides the overall result, yet the remaining marked records are still tried.
      result = rc_failed;
    }
  }
  return result;
}

}  // namespace ox3
