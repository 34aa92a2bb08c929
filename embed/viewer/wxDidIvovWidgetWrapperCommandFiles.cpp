// Command files (one command a line, run nested, in the worker thread or
// on the GUI thread) and the XML command buffers dropped on the viewer.
#include <climits>
#include <cstdlib>
#include <exception>
#include <fstream>

#include "base/files/cOxFilePath.h"
#include "embed/viewer/wxDidIvovWidgetWrapper.h"
#include "gui/framework/oxDialogBoxes.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"
#include "waveform/pluginInterface/oxWaveformPluginInterface.h"
#include "waveform/tables/cDidIvovXmlParser.h"

namespace {

constexpr unsigned commandFilesHighWarning = 4;

std::string commandFilesQuoted(const std::string& text) { return "\"" + text + "\""; }

bool commandFilesExists(const std::string& name) { return ox3::cOxFilePath(name).exists(); }

// The canonical path, so that one file reached through links or "..." is
// recognised on the stack; the name itself when it cannot be resolved.
std::string commandFilesCanonical(const std::string& name) {
  char resolved[PATH_MAX];
  if (::realpath(name.c_str(), resolved) == nullptr) return name;
  return resolved;
}

std::string commandFilesTrimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

void wxDidIvovWidgetWrapper::commandFileError(const std::string& text) {
  logger().errorMsg(text);
  configuration_.printCommand("# " + text);
}

int wxDidIvovWidgetWrapper::executeCommandFileStartThread(const std::string& fileName, bool background) {
  if (explorer_ == nullptr) return ox_wp_error;
  if (!background) return executeCommandFileImpl(fileName);
  if (checkWorkerRunning()) return ox_wp_error;
  worker_.joinThread();
  flagThreadBusy_ = true;
  workerFileName_ = fileName;
  commandFileStack_.clear();
  worker_.owner = this;
  worker_.job = 0;
  if (!worker_.createThread()) {
    flagThreadBusy_ = false;
    return ox_wp_error;
  }
  return ox_wp_queued;
}

int wxDidIvovWidgetWrapper::lockAndExecuteCommandFile(const std::string& fileName) {
  ox3::cOxScopedLock lock(commandLock_);
  return runLockedCommandFile(fileName);
}

int wxDidIvovWidgetWrapper::tryLockAndExecuteCommandFile(const std::string& fileName) {
  ox3::cOxScopedTryLock lock(commandLock_);
  if (!lock.acquired()) {
    if (explorer_ != nullptr)
      explorer_->statusBarMessageFromThread(
          commandFilesHighWarning, "Command file execution is disabled as another command is currently executed.",
          std::string());
    return ox_wp_error;
  }
  return runLockedCommandFile(fileName);
}

int wxDidIvovWidgetWrapper::runLockedCommandFile(const std::string& fileName) {
  commandFileStack_.clear();
  if (explorer_ != nullptr) explorer_->forgetPageCreatedLast();
  flagThreadBusy_ = true;
  int result = ox_wp_error;
  try {
    result = executeCommandFileImpl(fileName);
  } catch (const std::exception&) {
    commandFileStack_.clear();
  }
  flagThreadBusy_ = false;
  lastFileResult_ = result;
  flagFileResultPending_ = true;
  return result;
}

int wxDidIvovWidgetWrapper::executeCommandFileImpl(const std::string& name) {
  if (explorer_ == nullptr) return ox_wp_error;
  // The name may live in the command member, which every line overwrites.
  const std::string fileName = name;
  if (fileName.empty()) {
    commandFileError("The command file name is empty.");
    return ox_wp_file_not_found;
  }
  if (!commandFilesExists(fileName)) {
    commandFileError("The file " + commandFilesQuoted(fileName) + " was not found.");
    return ox_wp_file_not_found;
  }
  const std::string resolved = commandFilesCanonical(fileName);
  if (!commandFilesExists(resolved)) {
    commandFileError("The file " + commandFilesQuoted(resolved) + " was not found.");
    return ox_wp_file_not_found;
  }
  for (const std::string& open : commandFileStack_)
    if (open == resolved) {
      commandFileError("Command File Execution: the file " + commandFilesQuoted(fileName) +
                       " has already been executed.");
      return ox_wp_error;
    }
  std::ifstream file(resolved);
  if (!file) {
    commandFileError("Command File Execution: could not open file " + commandFilesQuoted(fileName) + ".");
    return ox_wp_file_not_found;
  }

  const std::string savedBase = command_.baseDirectory;
  command_.clear();
  command_.type = zeruZarurereCommandNumber::cmd_show_command_file_in_text_editor;
  command_.stringArguments = {resolved};
  command_.commandText = "show_command_file_in_text_editor " + commandFilesQuoted(resolved);
  // The viewer's own step, not a command of the file: not recorded.
  command_.flagRecorded = true;
  explorer_->executeCommandFromThread(command_, false);
  const std::string reading = "Reading command file " + commandFilesQuoted(fileName) + ".";
  logger().infoMsg(reading);
  configuration_.printCommand("# " + reading);

  command_.baseDirectory = ox3::cOxFilePath(resolved).getParentPath().name();
  commandFileStack_.push_back(resolved);
  int result = ox_wp_ok;
  std::string line;
  for (unsigned number = 1; std::getline(file, line); ++number) {
    const std::string text = commandFilesTrimmed(line);
    if (text.empty()) continue;
    const int code = executeCommand(text, false);
    // Nothing reads a file's results: the help asked for shows in the log.
    if (code == ox_wp_ok && command_.actionNumber() == zeruZarurereCommandNumber::cmd_help)
      for (const std::string& help : commandResults_) logger().infoMsg(help);
    if (code == ox_wp_error) {
      result = ox_wp_error;
      logger().debugMsg("Line " + std::to_string(number) + " : the interactive command " + commandFilesQuoted(text) +
                        " failed.");
    } else if (code == ox_wp_queued && result != ox_wp_error) {
      result = ox_wp_queued;
    }
  }
  commandFileStack_.pop_back();
  configuration_.printCommand("# Read command file " + commandFilesQuoted(fileName) + ".");
  command_.baseDirectory = savedBase;
  return result;
}

void wxDidIvovWidgetWrapper::executeCommandFileDialog() {
  if (explorer_ == nullptr) return;
  oxDialogBoxes::cOpenMultipleFilesDialog dialog;
  dialog.title = "Open a command file";
  dialog.flagOpen = true;
  dialog.flagMultiple = false;
  const std::string& last = configuration_.lastCommandFileDirectory;
  if (!last.empty() && commandFilesExists(last)) {
    if (ox3::cOxFilePath(last).isDirectory())
      dialog.directory = last;
    else
      dialog.fileName = last;
  }
  explorer_->openMultipleExistingFilesDialog(dialog);
  if (dialog.fileNames.empty() || dialog.fileNames.front().empty()) return;
  const std::string chosen = dialog.fileNames.front();
  configuration_.setLastCommandFileDirectory(chosen);
  tryLockAndExecuteCommandFile(chosen);
}

int wxDidIvovWidgetWrapper::executeXmlCommand(const std::string& xml, const std::string& plot) {
  ox3::cDidIvovXmlParser parser;
  if (!parser.parseXmlString(xml)) return ox_wp_ok;
  std::string text;
  wxZeruZarurereCommand substitution;
  for (const std::string& raw : parser.mCommandLines) {
    std::string line = commandFilesTrimmed(raw);
    if (line.empty()) continue;
    substitution.substitutePlotName(line, plot);
    text += line + "\n";
  }
  text = commandFilesTrimmed(text);
  if (!text.empty()) lockAndExecuteCommand(text);
  return ox_wp_ok;
}
