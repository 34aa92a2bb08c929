// The file, section and curve-data commands of the dispatcher.
#include <string>
#include <vector>

#include "base/files/cOxFilePath.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/curves/wxCurveOfIndex.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"
#include "waveform/model/cCurvePlotDataSection.h"

using namespace zeruZarurereActionNumber;
using namespace zeruZarurereCommandNumber;

namespace {

// The section a command's section word names, by the rule every command
// follows (complete name, file name, unique short file name, plain name;
// the first exact match). Null with message 1 when none matches.
ox3::cCurvePlotDataSection* fileCommandsSection(ox3::cCurvePlotDataFile& data, ox3::cOxLogger& logger,
                                                const std::string& name) {
  // The name in the message is the one the command gave, so the user sees the word that failed.
  // Callers only have to return rc_failed on null; the warning is already logged.
  ox3::cCurvePlotDataSection* section = data.getDataSectionPtrFromName(name);
  if (section == nullptr) logger.highWarnMsg("The section \"" + name + "\" was not found.");
  return section;
}

// Whether any section, closing or not, is of the record.
bool fileCommandsRecordHoldsSections(ox3::cCurvePlotDataFile& data, const ox3::cFileDbSupport& file) {
  // Only whether the list is empty matters. The count of closing sections has to be received but
  // is not used.
  std::vector<ox3::cCurvePlotDataSection*> sections;
  unsigned closing = 0;
  data.getListOfAssociatedSections(&file, sections, true, closing);
  return !sections.empty();
}

// The record a failed reload left without sections, named by its full
// name or by the name its sections showed; null when there is none.
const ox3::cFileDbSupport* fileCommandsRecordWithoutSections(ox3::cCurvePlotDataFile& data, const std::string& name) {
  // The first matching record wins. The pointer returned leads into data.files, so it must not be
  // kept once records are removed.
  for (const ox3::cFileDbSupport& file : data.files) {
    const bool named = file.fullFileName == name || file.displayName == name || file.fileName == name;
    // Records without a full name are passed over, since the reload reads the file by that name.
    // The section test comes last, so it runs only for records whose name matches.
    if (named && !file.fullFileName.empty() && !fileCommandsRecordHoldsSections(data, file)) return &file;
  }
  return nullptr;
}

// The curve of that name, or null with message 4.
ox3::cCurvePlotVariable* fileCommandsCurve(ox3::cCurvePlotDataSection& section, ox3::cOxLogger& logger,
                                           const std::string& sectionName, const std::string& curve) {
  // An index at or past the end of mVariables is the sign for a curve not found. The pointer
  // returned leads into that container, so use it before curves are added to the section.
  const unsigned index = section.findVariableIndex(curve);
  if (index < section.mVariables.size()) return &section.mVariables[index];
  logger.highWarnMsg("The curve \"" + curve + "\" was not found in section \"" + sectionName + "\".");
  return nullptr;
}

}  // namespace

// Each case either answers at once or hands over to one method. The result is rc_ok, a failure
// code, or rc_queued when a file is still to be read by a job; -1 means that the number belongs to
// none of the commands handled here.
int wxZeruZarurereWidgetImpl::executeFileCommand(wxZeruZarurereCommand& command, bool asyncFileRead) {
  switch (command.actionNumber()) {
    case cmd_get_number_of_sections:
      command.pushReturnValue(long(dataFile.sectionCount));
      return ox3::rc_ok;
    case cmd_get_number_of_post_process_sections:
      command.pushReturnValue(long(dataFile.getNumberOfToolBoxSections()));
      return ox3::rc_ok;
    case cmd_get_section_number_of_curves: return sectionCurveCountCommand(command);
    case cmd_get_section_name: return sectionNameCommand(command);
    case cmd_get_section_file_name: return sectionFileNameCommand(command);
    case cmd_get_section_x_unit: return sectionXUnitCommand(command);
    case cmd_get_curve_y_unit: return curveYUnitCommand(command);
    case cmd_get_curve_x_unit: return curveXUnitCommand(command);
    case cmd_add_section: return addSectionCommand(command);
    case cmd_get_log_file_name:
      command.returnValues.push_back(getFileLoggerName());
      return ox3::rc_ok;
    case cmd_open_file: return openFileCommand(command, asyncFileRead);
    // Closing everything always answers rc_ok, since closeAllImpl gives no result that is looked
    // at.
    case cmd_close_all: closeAllImpl(); return ox3::rc_ok;
    case cmd_close_section: return closeSectionCommand(command);
    case cmd_close_file: return closeFileCommand(command);
    case cmd_get_curve_name: return curveNameCommand(command);
    case cmd_reload_file: return reloadFileCommand(command, asyncFileRead);
    case cmd_add_curve: return addCurveCommand(command);
    case cmd_add_points: return addPointsCommand(command);
    case cmd_compare_files: return compareFilesCommand(command);
    default: return -1;
  }
}

int wxZeruZarurereWidgetImpl::sectionCurveCountCommand(wxZeruZarurereCommand& command) {
  ox3::cCurvePlotDataSection* section = fileCommandsSection(dataFile, logger(), command.sectionName);
  if (section == nullptr) return ox3::rc_failed;
  // Sweep variables count as curves, while entries marked for closing do not. With 2 sweep
  // variables and 5 curves, one of them marked, the answer is 6.
  long count = 0;
  for (const auto& sweep : section->mSweepVariables) count += sweep.checkMustClose() ? 0 : 1;
  for (const auto& curve : section->mVariables) count += curve.checkMustClose() ? 0 : 1;
  command.pushReturnValue(count);
  return ox3::rc_ok;
}

int wxZeruZarurereWidgetImpl::sectionNameCommand(wxZeruZarurereCommand& command) {
  // A value of -1 turns into the largest unsigned number here, so the single test against
  // sectionCount below also refuses it. The message prints the index as the command gave it, not
  // the converted one.
  const auto index = unsigned(command.sectionIndex);
  const ox3::cCurvePlotDataSection* section =
      index < dataFile.sectionCount ? dataFile.getDataSectionFromIndex(index) : nullptr;
  if (section == nullptr)
    return command.fail("There is no section number " + std::to_string(command.sectionIndex) + ": " +
                        std::to_string(dataFile.sectionCount) + " sections are open.");
  // This complete name can be handed back to the commands that look a section up by complete name.
  command.returnValues.push_back(section->completeName(false));
  return ox3::rc_ok;
}

int wxZeruZarurereWidgetImpl::sectionFileNameCommand(wxZeruZarurereCommand& command) {
  ox3::cCurvePlotDataSection* section = fileCommandsSection(dataFile, logger(), command.sectionName);
  if (section == nullptr) return ox3::rc_failed;
  command.returnValues.push_back(section->fileName());
  return ox3::rc_ok;
}

int wxZeruZarurereWidgetImpl::sectionXUnitCommand(wxZeruZarurereCommand& command) {
  ox3::cCurvePlotDataSection* section = fileCommandsSection(dataFile, logger(), command.sectionName);
  // Only an unknown section is logged. A section without sweep variables fails with no message of
  // its own.
  if (section == nullptr || section->mSweepVariables.empty()) return ox3::rc_failed;
  // The first sweep variable gives the section's unit, while curveXUnitCommand takes the last. The
  // two answers can differ as soon as a section has more than one sweep variable.
  const auto& sweep = section->mSweepVariables.front();
  if (sweep.checkMustClose() || sweep.type == nullptr) return ox3::rc_failed;
  command.returnValues.push_back(sweep.type->getUnitTypeOrName());
  return ox3::rc_ok;
}

int wxZeruZarurereWidgetImpl::curveYUnitCommand(wxZeruZarurereCommand& command) {
  const std::string& name = command.sectionName;
  ox3::cCurvePlotDataSection* section = fileCommandsSection(dataFile, logger(), name);
  if (section == nullptr) return ox3::rc_failed;
  const ox3::cCurvePlotVariable* curve = fileCommandsCurve(*section, logger(), name, command.curveName);
  // A missing curve has been logged by the lookup; a curve without a type fails silently, as there
  // is no unit to return.
  if (curve == nullptr || curve->type == nullptr) return ox3::rc_failed;
  command.returnValues.push_back(curve->type->getUnitTypeOrName());
  return ox3::rc_ok;
}

int wxZeruZarurereWidgetImpl::curveXUnitCommand(wxZeruZarurereCommand& command) {
  const std::string& name = command.sectionName;
  ox3::cCurvePlotDataSection* section = fileCommandsSection(dataFile, logger(), name);
  if (section == nullptr) return ox3::rc_failed;
  // The curve is looked up first: a sweep unit is no answer for a curve
  // that does not exist.
  const ox3::cCurvePlotVariable* curve = fileCommandsCurve(*section, logger(), name, command.curveName);
  if (curve == nullptr) return ox3::rc_failed;
  // Null stands for a section without sweep variables, which is not an error here.
  const ox3::cCurvePlotSweepVariable* sweep =
      section->mSweepVariables.empty() ? nullptr : &section->mSweepVariables.back();
  // If there is no sweep variable, or it has no type, the unit comes from the curve's own x axis
  // identifier. Once the curve is found the command therefore always answers.
  command.returnValues.push_back(sweep != nullptr && sweep->type != nullptr
                                     ? sweep->type->getUnitTypeOrName()
                                     : ox3::curvePlotDataType::unitToString(curve->getXAxisUnitIdentifier()));
  return ox3::rc_ok;
}

int wxZeruZarurereWidgetImpl::addSectionCommand(wxZeruZarurereCommand& command) {
  const std::string& name = command.sectionName;
  unsigned index = 0;
  // The lookup is used for its result only, and the index is not needed. Refusing a name already
  // in use keeps later commands that address a section by name from becoming ambiguous.
  if (dataFile.getDataSectionIndexFromName(name, index)) {
    logger().errorMsg("The section \"" + name + "\" already exists.");
    return ox3::rc_failed;
  }
  try {
    // The db_viewer kind given here is what addCurveCommand and addPointsCommand test for later,
    // so sections made by this command can be filled by those two.
    dataFile.addDataSection(name, "", ox3::fileDbSupport::db_viewer);
  } catch (const ox3::cLoggedException&) {
    // Nothing is logged here, since the exception type says that this was already done. Other
    // exceptions are not caught and reach the caller.
    return ox3::rc_failed;
  }
  // Reached only when the section was added, so the browser is not updated for a failed command.
  appendNewSectionsToBrowser();
  return ox3::rc_ok;
}

int wxZeruZarurereWidgetImpl::closeSectionCommand(wxZeruZarurereCommand& command) {
  ox3::cCurvePlotDataSection* section = fileCommandsSection(dataFile, logger(), command.sectionName);
  if (section == nullptr) return ox3::rc_failed;
  // The mark has to come first: closeMarkedFiles takes no argument, and nothing else passed on
  // here tells it which section is meant. The browser is told in between, while the section can
  // still be referred to.
  section->setFlagMustClose(true);
  closeSectionInBrowser(*section);
  closeMarkedFiles();
  return ox3::rc_ok;
}

int wxZeruZarurereWidgetImpl::closeFileCommand(wxZeruZarurereCommand& command) {
  unsigned index = 0;
  // The name is looked up among the file records, not the sections, so a section name is not meant
  // here.
  if (!dataFile.getDbSupportIndexFromName(command.fileName, index)) {
    logger().highWarnMsg("The file \"" + command.fileName + "\" was not found in the list of open files.");
    return ox3::rc_failed;
  }
  ox3::cFileDbSupport& file = dataFile.dbFile(index);
  // Both flags are set on the record before closeMarkedFiles runs, as that call gets no argument
  // naming the file.
  file.flagFileCanBeClosedByUser = true;
  file.flagMarked = true;
  // The browser needs the record itself, so it comes before the closing. The reference must not be
  // used after closeMarkedFiles.
  closeFileInBrowser(file);
  closeMarkedFiles();
  return ox3::rc_ok;
}

int wxZeruZarurereWidgetImpl::reloadFileCommand(wxZeruZarurereCommand& command, bool asyncFileRead) {
  // The word names a section, as the keyword's call tip says; the file read
  // again is the section's, under its new name when a second word gives one.
  // A file whose last reload failed has no section left: its record, named
  // as its sections were, is read into new ones.
  unsigned index = 0;
  const ox3::cCurvePlotDataSection* section = dataFile.getDataSectionIndexFromCompleteName(command.sectionName, index)
                                                  ? dataFile.getDataSectionFromIndex(index)
                                                  : nullptr;
  // The search for an emptied record runs only if no section matched, so an open section takes
  // precedence over a record of the same name. The section word is tried first and the file word
  // after it.
  const ox3::cFileDbSupport* emptied =
      section == nullptr ? fileCommandsRecordWithoutSections(dataFile, command.sectionName) : nullptr;
  if (section == nullptr && emptied == nullptr)
    emptied = fileCommandsRecordWithoutSections(dataFile, command.fileName);
  if (section == nullptr && emptied == nullptr)
    return command.fail("No section named \"" + command.sectionName + "\" (reload_file takes a section name).");
  // The name is copied, not referenced, so it stays valid when the reload replaces the section or
  // record it came from.
  const std::string file = section != nullptr ? section->fileName() : emptied->fullFileName;
  // A second word equal to the first counts as no new name. With "a" and "a" the file is read
  // again under its own name; with "a" and "b" it is read as "b".
  const std::string second = command.secondFileName == command.fileName ? file : command.secondFileName;
  // Both switches are thrown only after the target is known, so a command that fails above leaves
  // them as they were.
  setFlagEnableReload(false);
  setApplicationBusy(true);
  return readFileAgain(command, file, second, asyncFileRead);
}

// Turns a word that may name a file or a section into the name of an open file. A file name comes
// back unchanged and has precedence; a section name leads to its file. The result is empty when
// neither is found or when the section's file has no record.
std::string wxZeruZarurereWidgetImpl::openFileNamed(const std::string& name) const {
  if (dataFile.findDbSupportPtr(name) != nullptr) return name;
  unsigned index = 0;
  if (!dataFile.getDataSectionIndexFromCompleteName(name, index)) return std::string();
  const ox3::cCurvePlotDataSection* section = dataFile.getDataSectionFromIndex(index);
  if (section == nullptr || dataFile.findDbSupportPtr(section->fileName()) == nullptr) return std::string();
  return section->fileName();
}

// Shared by the reload and open commands. Both disable reloading and set the busy state before
// they call it, which this method does not do itself.
int wxZeruZarurereWidgetImpl::readFileAgain(wxZeruZarurereCommand& command, const std::string& file,
                                            const std::string& second, bool asyncFileRead) {
  if (asyncFileRead) {
    // In this mode the answer is only rc_queued. The command is kept together with the file name,
    // because its outcome is not known until the job ends.
    startJob(jobReloadFile, file, second);
    reloadCommandsPending.push_back({command, file});
    return ox3::rc_queued;
  }
  // Read on this thread, the file is taken in before the command answers,
  // as an open is.
  reloadFileInThread(file, second, false);
  // The code is taken before handleReloadResult runs, so whatever that does to jobResult, the
  // command answers with the outcome of its own read.
  const int result = jobResult;
  handleReloadResult();
  // The reader's own lines follow as the rest of the reason.
  if (result != ox3::rc_ok) command.failureReason = reloadFailure(file, result);
  return result;
}

// Gives the end of a sentence, not a whole one, hence the small first letter. A file read in part
// is worded apart from one not read at all, though readFileAgain treats both as failures.
std::string wxZeruZarurereWidgetImpl::reloadFailure(const std::string& file, int code) {
  return "the file \"" + file + "\" " +
         (code == ox3::rc_partly_parsed ? "was read again only in part." : "could not be read again.");
}

int wxZeruZarurereWidgetImpl::compareFilesCommand(wxZeruZarurereCommand& command) {
  // The file to compare against comes in textArgument, not in secondFileName. Success goes to the
  // log only, while a failure is also shown in the status bar.
  if (ox3::cCurvePlotDataFile::compareTwoFilesExact(command.fileName, command.textArgument)) {
    logger().noclMsg("File comparison for \"" + command.fileName + "\" succeeded.");
    return ox3::rc_ok;
  }
  logger().errorMsg("File comparison for \"" + command.fileName + "\" failed.");
  statusBarMessage(2, "File comparison for \"%%\" failed.", command.fileName);
  return ox3::rc_failed;
}

int wxZeruZarurereWidgetImpl::openFileCommand(wxZeruZarurereCommand& command, bool asyncFileRead) {
  // The name the reader keeps for the file: an open file is found under it
  // however the command wrote it, and so is the command when its read ends.
  if (ox3::cOxFilePath path(command.fileName); path.exists()) command.fileName = path.name();
  // This is a reference, bound after the name was brought into the reader's form. A path that does
  // not exist keeps the spelling of the command, and the read then reports on it.
  const std::string& name = command.fileName;
  setFlagEnableReload(false);
  setApplicationBusy(true);
  bool reload = false;
  if (dataFile.checkIfFileHasAlreadyBeenOpened(name)) {
    // A second name that differs from the first asks for the file under a new name, so this alone
    // forces a reload. Otherwise the loop below decides from the state of the record.
    reload = !command.secondFileName.empty() && command.secondFileName != name;
    // A record whose failed reload closed its sections is read again
    // whether or not the file changed since: it shows nothing.
    for (ox3::cFileDbSupport& file : dataFile.files)
      if (!reload && file.fullFileName == name)
        reload = file.checkCanBeReloaded() && (file.checkFileChanged() || file.flagReadInPart ||
                                               !fileCommandsRecordHoldsSections(dataFile, file));
    // An unchanged open file read whole is not read twice.
    if (!reload) {
      setFlagEnableReload(true);
      return ox3::rc_ok;
    }
  }
  // A parse would find the open file and leave it unread.
  if (reload) return readFileAgain(command, name, command.secondFileName, asyncFileRead);
  if (asyncFileRead) {
    // A single command opens a single file, so the batch counts one.
    filesInBatch = 1;
    openFileCommandsPending.push_back(command);
    startJob(jobParseFile, name);
    return ox3::rc_queued;
  }
  {
    // The inner block limits the lock to the parse. It is released before handleParseResult is
    // called, so that method does not run with waitMutex held.
    ox3::cOxScopedLock wait(waitMutex);
    parseFileInThreadImpl(name);
  }
  // Read on this thread, the file is taken in before the command answers:
  // the command sent next finds its sections and the status this
  // command's.
  const int result = jobResult;
  // The result was copied just before this call, so the code returned is that of the parse even if
  // jobResult changes here.
  handleParseResult();
  return result;
}

int wxZeruZarurereWidgetImpl::curveNameCommand(wxZeruZarurereCommand& command) {
  const std::string& name = command.sectionName;
  ox3::cCurvePlotDataSection* section = fileCommandsSection(dataFile, logger(), name);
  if (section == nullptr) return ox3::rc_failed;
  const long wanted = command.itemIndex;
  // Counts the sweep variables that are not closing, starting at 0. They are tried before the
  // curves, so the low numbers name sweeps.
  long number = 0;
  for (const auto& sweep : section->mSweepVariables) {
    if (sweep.checkMustClose()) continue;
    // The comparison uses the number before it is raised. With sweep variables A (closing), B and
    // C, B has number 0 and C number 1, so a wanted 1 returns C.
    if (number++ == wanted) {
      command.returnValues.push_back(sweep.name);
      return ox3::rc_ok;
    }
  }
  if (wanted >= 0 && wanted < long(wxCurveOfIndex::notANumber)) {
    // The wanted number is handed over whole, with the sweep variables not subtracted.
    const wxCurveOfIndex named(*section, unsigned(wanted), {}, {});
    if (named.found()) {
      const ox3::cCurvePlotVariable& curve = section->mVariables[named.curve];
      // An empty permutation means the number names the curve itself, and its plain name is the
      // answer. Otherwise it names one cut, and the name is built from the permutation and the
      // cut.
      command.returnValues.push_back(named.permutation.empty()
                                         ? curve.name
                                         : curve.getCompleteName(*section, named.permutation, named.cut));
      return ox3::rc_ok;
    }
  }
  logger().highWarnMsg("The curve number " + std::to_string(wanted) + " was not found in section \"" + name + "\".");
  return ox3::rc_failed;
}

int wxZeruZarurereWidgetImpl::addCurveCommand(wxZeruZarurereCommand& command) {
  const std::string& name = command.sectionName;
  unsigned index = 0;
  if (!dataFile.getDataSectionIndexFromCompleteName(name, index)) {
    logger().errorMsg("Could not find section \"" + name + "\".");
    return ox3::rc_failed;
  }
  // The curve name and both type names are required. The values are not tested, so a curve may
  // start empty and get its points later from addPointsCommand.
  if (command.curveName.empty() || command.xTypeName.empty() || command.yTypeName.empty()) {
    logger().errorMsg("Bad arguments for interactive command.");
    return ox3::rc_failed;
  }
  ox3::cCurvePlotDataSection* section = dataFile.getDataSectionFromIndex(index);
  if (section == nullptr) {
    logger().errorMsg("It is not possible to add curves to section \"" + name + "\".");
    return ox3::rc_failed;
  }
  // Curves can be added only to sections of the viewer's own kind, as addSectionCommand makes
  // them. A section of another kind is refused without a message.
  if (section->getDbType() != ox3::fileDbSupport::db_viewer) return ox3::rc_failed;
  // Here an index inside the range is the failure, as it means that the name is taken. The test
  // comes before the types are added, so a refused command leaves none behind.
  if (section->findVariableIndex(command.curveName) < section->mVariables.size()) {
    logger().errorMsg("The curve \"" + command.curveName + "\" already exists in  section \"" + name + "\".");
    return ox3::rc_failed;
  }
  const bool complex = command.complexValues;
  // The x type is always plain double; only the y type depends on whether the command carries
  // complex values.
  const auto* xType = dataFile.addType(command.xTypeName, ox3::curvePlotProperties::data_double, command.xTypeName);
  const auto yKind = complex ? ox3::curvePlotProperties::parameterized_double_complex
                             : ox3::curvePlotProperties::parameterized_double;
  const auto* yType = dataFile.addType(command.yTypeName, yKind, command.yTypeName);
  // The variable is added first and then reached by the index returned, so the reference below is
  // taken after the container has grown.
  const unsigned added = section->addVariable(yType, command.curveName);
  ox3::cCurvePlotVariable& curve = section->mVariables[added];
  curve.xType = xType;
  // Without this mark addPointsCommand would refuse to extend the curve.
  curve.mayGrow = true;
  if (complex)
    curve.pushBackParameterizedComplexValues(command.values);
  else
    curve.pushBackParameterizedValues(command.values);
  // Comes last, so the browser sees the curve with its type and values already in place.
  updateBrowserSection(*section);
  return ox3::rc_ok;
}

int wxZeruZarurereWidgetImpl::addPointsCommand(wxZeruZarurereCommand& command) {
  const std::string& name = command.sectionName;
  unsigned index = 0;
  if (!dataFile.getDataSectionIndexFromCompleteName(name, index)) {
    logger().errorMsg("The section \"" + name + "\" was not found.");
    return ox3::rc_failed;
  }
  ox3::cCurvePlotDataSection* section = dataFile.getDataSectionFromIndex(index);
  if (section == nullptr) {
    logger().errorMsg("The section \"" + name + "\" was not defined by the user.");
    return ox3::rc_failed;
  }
  if (section->getDbType() != ox3::fileDbSupport::db_viewer) return ox3::rc_failed;
  ox3::cCurvePlotVariable* curve = fileCommandsCurve(*section, logger(), name, command.curveName);
  // Only curves marked as growing accept points, which addCurveCommand arranges for those it
  // makes. A curve without the mark fails with no message.
  if (curve == nullptr || !curve->mayGrow) return ox3::rc_failed;
  // The curve's own type decides how the values are read, not the complexValues word of the
  // command, so points stay in the form the curve was created with.
  if (curve->flagComplex())
    curve->pushBackParameterizedComplexValues(command.values);
  else
    curve->pushBackParameterizedValues(command.values);
  // The stored range is declared stale before it is computed again, so that it takes in the points
  // just added.
  curve->resetMinMaxInitialized();
  curve->computeMinMaxValues();
  // The flag is raised only around the redraw, so that the notebook finds this section marked as
  // changed. It is lowered right afterwards, and later redraws do not take the section for a
  // reloaded one.
  section->setFlagReloaded(true);
  wxZeruZarurereAction changed(true, act_redraw_after_reload);
  executeActionInNotebook(changed);
  section->setFlagReloaded(false);
  return ox3::rc_ok;
}
