// The command path of the embedded viewer: the command lock, the split of
// a text into commands, the commands the wrapper answers itself, and the
// mapping of the viewer dispatcher's codes to the embedding's codes.
#include <algorithm>
#include <cctype>
#include <exception>

#include "base/files/cOxFilePath.h"
#include "base/text/cOxString.h"
#include "embed/viewer/wxDidIvovCommandLogger.h"
#include "embed/viewer/wxDidIvovWidgetWrapper.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"
#include "waveform/pluginInterface/oxWaveformPluginInterface.h"

using namespace zeruZarurereActionNumber;
using namespace zeruZarurereCommandNumber;

namespace {

constexpr const char* commandsBlanks = " \t\r\n";

std::string commandsTrimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(commandsBlanks);
  if (first == std::string::npos) return std::string();
  const size_t last = text.find_last_not_of(commandsBlanks);
  return text.substr(first, last - first + 1);
}

// The framework's codes as the embedding's.
int commandsMapCode(int code) {
  switch (code) {
    case ox3::rc_ok: return ox_wp_ok;
    case ox3::rc_file_not_found: return ox_wp_file_not_found;
    case ox3::rc_queued: return ox_wp_queued;
    case ox3::rc_timeout: return ox_wp_timeout;
    default: return ox_wp_error;
  }
}

// The embedding's codes as the framework's, for the viewer's status.
ox3::returnCode commandsStatusOf(int code) {
  switch (code) {
    case ox_wp_ok: return ox3::rc_ok;
    case ox_wp_file_not_found: return ox3::rc_file_not_found;
    default: return ox3::rc_failed;
  }
}

bool commandsIsStatusQuery(const std::string& text) {
  std::string lowered = commandsTrimmed(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return lowered == "get_status";
}

}  // namespace

int wxDidIvovWidgetWrapper::lockAndExecuteCommand(const std::string& text) {
  const cGuiThreadInside inside(*this);
  ox3::cOxScopedTryLock lock(commandLock_);
  if (!lock.acquired()) {
    wxZeruZarurereCommand busy;
    busy.parseCommandString(text, logger());
    switch (busy.actionNumber()) {
      case cmd_show_control_panel:
      case cmd_show_command_logger:
        if (explorer_ == nullptr || !root_.compareThreadId()) return ox_wp_error;
        busy.type = busy.actionNumber() == cmd_show_control_panel ? act_show_control_panel
                                                                  : act_show_command_logger;
        zeruZarurereVirtualCallBackAction(busy);
        return ox_wp_ok;
      case cmd_get_status: return ox_wp_queued;
      default:
        if (!busy.commandText.empty()) {
          busy.failureReason = "a command file or a command dialogue holds the viewer's commands; try again once it "
                               "has ended";
          logger().errorMsg(busy.failureLine(ox_wp_error));
        }
        return ox_wp_error;
    }
  }
  // A command refused here leaves no result lines: the host must not read
  // the previous command's as its own.
  commandResults_.clear();
  if (flagExiting_) return refuseAfterClose(text);
  if (flagThreadBusy_) return refuseWhileWorkerRuns(text);
  if (const int status = dialogueStatusAnswer(text); status != dialogueStatusNone) return status;
  // The result of a file or dialogue that has ended is the status until
  // another command runs.
  if (!commandsIsStatusQuery(text)) {
    flagFileResultPending_ = false;
    if (dialogueStatus_ != ox_wp_queued) dialogueStatus_ = dialogueStatusNone;
  } else if (flagFileResultPending_) {
    return lastFileResult_;
  }
  command_.baseDirectory.clear();
  command_.road = wxZeruZarurereCommand::road_host;
  command_.commandSource.clear();
  try {
    const int code = executeCommand(text, true);
    saveStoredConfigurationLater();
    return code;
  } catch (const std::exception&) {
    return ox_wp_error;
  }
}

int wxDidIvovWidgetWrapper::refuseWhileWorkerRuns(const std::string& text) {
  // The file or dialogue still runs: that is what its status says.
  if (commandsIsStatusQuery(text)) return ox_wp_queued;
  wxZeruZarurereCommand refused;
  ox3::cOxLogger dropped;
  refused.parseCommandString(text, dropped);
  if (refused.commandText.empty()) refused.commandText = commandsTrimmed(text);
  refused.failureReason = "a command file or a command dialogue holds the viewer's commands; it did not run, send "
                          "it again once that has ended";
  logger().errorMsg(refused.failureLine(ox_wp_thread_error));
  return ox_wp_thread_error;
}

int wxDidIvovWidgetWrapper::refuseAfterClose(const std::string& text) {
  wxZeruZarurereCommand refused;
  ox3::cOxLogger dropped;
  refused.parseCommandString(text, dropped);
  if (refused.commandText.empty()) return ox_wp_error;
  refused.failureReason = "the viewer was closed (\"close 1\") and takes no more commands";
  logger().errorMsg(refused.failureLine(ox_wp_error));
  return ox_wp_error;
}

int wxDidIvovWidgetWrapper::endHostSession() {
  if (explorer_ == nullptr || flagExiting_) return ox_wp_error;
  if (const std::string stopped = hostEndStopsJobLine(); !stopped.empty()) logger().infoMsg(stopped);
  // The job sees the end at its next line or step; one that blocks in a
  // read goes with the worker when the viewer is destroyed.
  shutDownSocket();
  explorer_->takeEndedParses();
  // A viewer that saves by itself writes what its timer has not written yet.
  // Nothing retries the end's save: its failure is said whatever the
  // retries said before.
  configuration_.saveFailureWarning.endBegins();
  const int saved = configuration_.saveAutomatically ? saveStoredConfigurationNow() : saveSettingsAtHostEnd();
  flagExiting_ = true;
  flagHostEnded_ = true;
  {
    ox3::cOxScopedLock queueLock(notificationLock_);
    notifications_.clear();
  }
  return saved;
}

int wxDidIvovWidgetWrapper::saveSettingsAtHostEnd() {
  // The end saves what this session changed, laid over the file as the
  // save finds it: a session that changed nothing leaves the file as it
  // is, byte for byte, settings of the program that shares it included.
  if (!configuration_.checkChangedSinceNoted() && ox3::cOxFilePath(configuration_.confFileLocation).exists())
    return ox_wp_ok;
  // Commands held while the viewer is busy never run after the end: the
  // save goes past them.
  configuration_.setFlagConfigChanged(true);
  return configuration_.saveToConfig(logger()) ? ox_wp_ok : ox_wp_error;
}

bool wxDidIvovWidgetWrapper::checkCommandsRunNow() {
  if (flagExiting_ || flagThreadBusy_) return false;
  ox3::cOxScopedTryLock probe(commandLock_);
  return probe.acquired();
}

int wxDidIvovWidgetWrapper::executeCommand(const std::string& text, bool background) {
  commandResults_.clear();
  if (explorer_ == nullptr || flagExiting_) return ox_wp_error;
  const size_t first = text.find_first_not_of(commandsBlanks);
  if (first == std::string::npos) return ox_wp_ok;
  // A text with nothing to trim, the usual case, is parsed without a copy;
  // the parser owns no part of it.
  std::string rest;
  if (first != 0 || text.find_last_not_of(commandsBlanks) + 1 != text.size()) rest = commandsTrimmed(text);
  const std::string* next = rest.empty() ? &text : &rest;
  int result = ox_wp_error;
  while (!next->empty()) {
    const bool understood = command_.parseCommandString(*next, logger());
    rest = commandsTrimmed(command_.remainingText);
    next = &rest;
    if (!understood) {
      if (!command_.commandText.empty() && !flagCommentBlock_) {
        reportParseFailure(command_);
        recordStatus(ox_wp_error);
      }
      continue;
    }
    const bool logged = flagDebugMode_ && !flagCommentBlock_;
    if (logged) logger().infoMsg("Interactive Mode: processing the command \"" + command_.commandText + "\".");
    if (flagCommandLoggerShown_ && commandLogger_ != nullptr) commandLogger_->addCommand(command_.commandText);
    result = executeCommandImpl(rest.empty() ? background : false);
    if (flagCommandLoggerShown_ && commandLogger_ != nullptr) logCommandOutcome(result);
    // A failure has said why in its own error line already.
    if (!logged) continue;
    if (result == ox_wp_ok)
      logger().infoMsg("Interactive Mode: execution succeeded.");
    else if (result == ox_wp_queued)
      logger().infoMsg("Interactive Mode: command was queued.");
  }
  return result;
}

void wxDidIvovWidgetWrapper::logCommandOutcome(int result) {
  if (result == ox_wp_queued) {
    commandLogger_->addCommandResult("queued");
  } else if (result != ox_wp_ok) {
    commandLogger_->addCommandResult("error");
  } else if (commandResults_.empty()) {
    commandLogger_->addCommandResult("ok");
  } else {
    for (const std::string& line : commandResults_) commandLogger_->addCommandResult(line);
  }
}

int wxDidIvovWidgetWrapper::executeCommandImpl(bool background) {
  commandResults_.clear();
  if (flagExiting_) return ox_wp_error;
  const unsigned number = command_.actionNumber();
  if (flagCommentBlock_) {
    if (number == cmd_comment_end) flagCommentBlock_ = false;
    return ox_wp_ok;
  }
  bool handled = false;
  command_.failureReason.clear();
  int own = ox_wp_error;
  try {
    own = runWrapperCommand(background, handled);
  } catch (const std::exception& error) {
    handled = true;
    command_.failureReason = error.what();
  }
  if (handled) {
    // A command file's own failures are told by its lines and its file
    // errors; the record holds the file's last line by now.
    if (own != ox_wp_ok && own != ox_wp_queued && number != cmd_execute_command_file)
      logger().errorMsg(command_.failureLine(own));
    // A comment is no command: the status stays the last command's.
    const bool comment = number == zeruZarurereAction::act_comment || number == cmd_comment_start ||
                         number == cmd_comment_end;
    if (own != ox_wp_queued && !comment) recordStatus(own);
    return own;
  }
  if (explorer_ == nullptr) return ox_wp_error;
  // A file is read before the call returns, on every road: a host that
  // waited until the viewer answered other than 11 never meets 11, and the
  // command it sends next finds the file read (commands run in the order
  // sent). 11 stays the answer of a command that waits behind the viewer's
  // start or behind a running command file.
  const int code = commandsMapCode(explorer_->executeCommandFromThread(command_, false));
  // The record's lines are parsed anew before they are read again, so they
  // are handed over, not copied. A line keeps the bytes of the names it
  // holds: a host opens the paths it is given, and draws them as it draws
  // its own file names.
  if (code == ox_wp_ok) commandResults_.swap(command_.returnValues);
  return code;
}

int wxDidIvovWidgetWrapper::runWrapperCommand(bool background, bool& handled) {
  handled = true;
  const unsigned number = command_.actionNumber();
  switch (number) {
    case zeruZarurereAction::act_comment: return ox_wp_ok;
    case cmd_help:
      if (wxZeruZarurereCommand::generateHelpStrings(commandResults_, command_.getStringArgument(0))) return ox_wp_ok;
      return commandFailure("no keyword is named \"" + command_.getStringArgument(0) + "\"");
    case cmd_comment_start: flagCommentBlock_ = true; return ox_wp_ok;
    case cmd_comment_end: flagCommentBlock_ = false; return ox_wp_ok;
    case cmd_register_command_file:
      if (std::none_of(commandFileStack_.begin(), commandFileStack_.end(),
                       [this](const cRunningCommandFile& open) { return open.resolved == command_.fileName; }))
        break;
      return commandFailure("The command file \"" + command_.fileName + "\" can't be registered as it is currently read.");
    case cmd_debug_mode_on: flagDebugMode_ = true; return ox_wp_ok;
    case cmd_debug_mode_off: flagDebugMode_ = false; return ox_wp_ok;
    case cmd_execute_command_file: return executeCommandFileStartThread(command_.fileName, background);
    case cmd_close:
      // The host's own close ends the viewer's session (its program ends);
      // a file's or a dialogue's leaves the viewer to its host.
      if (command_.road == wxZeruZarurereCommand::road_host) break;
      return closeForScript(background);
    case cmd_show: awaitViewerOnScreen(); break;
    case cmd_zoom:
    case cmd_set_cursor:
    case cmd_export_page_as_jpg:
    case cmd_export_page_as_png:
    case cmd_export_page_as_bmp:
    case cmd_export_page_as_tif:
    case cmd_export_page_as_svg: awaitPageLaidOut(); break;
    case cmd_wait:
      if (!flagReadingFileLine_) break;
      return pauseCommandFile(command_.numberArgument);
    case cmd_start_interactive_socket: return startSocketCommand(background);
    case cmd_shut_down_interactive_socket: flagSocketStop_ = true; return ox_wp_ok;
    case cmd_use_as_drop_proxy: return commandFailure("the embedded viewer is no drop proxy");
    case opt_use_gtk_file_dialog: return commandFailure("the embedded viewer keeps its own file dialogs");
    case cmd_compare_csv_files: return compareCsvFilesCommand();
    case cmd_check_instance_identifier: {
      // An id wider than 32 bits names no viewer, whatever its low bits.
      const long long id = command_.getIntArgument(0);
      if (id >= 0 && id <= 0xFFFFFFFFLL && uint32_t(id) == getInstanceIdentity()) return ox_wp_ok;
      return commandFailure("the identifier " + std::to_string(id) + " is not this viewer's");
    }
    default:
      if (number >= cmd_register_callback_function_close_button && number <= cmd_register_callback_function_unhighlight_curve) {
        static constexpr unsigned actions[] = {act_register_close_button_callback, act_register_highlight_callback,
                                               act_register_activate_callback, act_register_unhighlight_callback};
        wxZeruZarurereAction action(false, actions[number - cmd_register_callback_function_close_button], command_.textArgument);
        zeruZarurereVirtualCallBackAction(action);
        if (action.handled) return ox_wp_ok;
        return commandFailure("the host takes no call-back named \"" + command_.textArgument + "\"");
      }
      break;
  }
  handled = false;
  return ox_wp_error;
}

void wxDidIvovWidgetWrapper::recordStatus(int code) {
  if (explorer_ == nullptr) return;
  const ox3::returnCode status = commandsStatusOf(code);
  explorer_->executeJobFromThread([this, status] {
    explorer_->lastStatus = status;
    return int(ox3::rc_ok);
  });
}

int wxDidIvovWidgetWrapper::commandFailure(const std::string& reason) {
  command_.failureReason = reason;
  return ox_wp_error;
}

int wxDidIvovWidgetWrapper::compareCsvFilesCommand() {
  const std::string& first = command_.getStringArgument(0);
  const std::string& second = command_.getStringArgument(1);
  const int code = compareCsvFiles(first, second);
  if (code == ox_wp_error) command_.failureReason = "the files \"" + first + "\" and \"" + second + "\" differ";
  if (code == ox_wp_file_not_found)
    command_.failureReason = "the file \"" + first + "\" or \"" + second + "\" cannot be opened";
  return code;
}

int wxDidIvovWidgetWrapper::closeForScript(bool background) {
  const bool force = command_.getDoubleArg(0, 0.0) != 0.0;
  bool mayClose = true;
  if (!force)
    explorer_->executeJobFromThread([this, &mayClose] {
      mayClose = checkIfApplicationCanExit();
      return int(ox3::rc_ok);
    });
  if (!mayClose) return commandFailure("the viewer's text editor keeps unsaved text the user did not let go");
  // The command's own text goes with it, so that a file waits for it when
  // the viewer queues it.
  wxZeruZarurereCommand closeAll = command_;
  closeAll.type = cmd_close_all;
  const int code = commandsMapCode(explorer_->executeCommandFromThread(closeAll, background));
  if (code != ox_wp_ok && code != ox_wp_queued) return commandFailure("its files could not be closed");
  pushNotification({ox_didivov_notify_close_button_activated, std::string(), 0});
  logger().infoMsg("Interactive Mode: the viewer closes its files and asks its host to close it; it takes commands "
                   "until its host ends it.");
  return code;
}

int wxDidIvovWidgetWrapper::startSocketCommand(bool background) {
  // One worker runs either a command file or a dialogue, so neither a
  // file's line nor a dialogue's can start one; the refusal names the one
  // that runs.
  if (const std::string running = runningJobName(); !running.empty())
    return commandFailure("a command dialogue cannot start while " + running + " runs");
  if (!background) return commandFailure("a command dialogue starts only as the last command of the host's text");
  const int code = executeSocketStartThread(command_.textArgument, command_.integerArgument, background);
  if (code == ox_wp_error) command_.failureReason = "the viewer could not start the dialogue's thread";
  return code;
}

const char** wxDidIvovWidgetWrapper::getCommandResults() {
  const size_t needed = commandResults_.size() + 1;
  if (needed > resultPointers_.capacity())
    resultPointers_.reserve(needed - resultPointers_.capacity() <= 15 ? resultPointers_.capacity() + 16 : needed);
  resultPointers_.clear();
  for (const std::string& line : commandResults_) resultPointers_.push_back(line.c_str());
  resultPointers_.push_back(nullptr);
  return resultPointers_.data();
}

int wxDidIvovWidgetWrapper::executePluginCommand(const std::string&, const std::string& text) {
  return lockAndExecuteCommand(text);
}
