// The options of a command line that concern an embedded viewer: panels,
// log file, no command line, files to open, the socket dialogue or else a
// command file.
#include "embed/viewer/wxDidIvovWidgetWrapper.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"

using namespace zeruZarurereActionNumber;
using namespace zeruZarurereCommandNumber;

void wxDidIvovWidgetWrapper::processCommandLineArguments(int argc, const char** argv) {
  processCommandLineArguments(argc, static_cast<const char* const*>(argv));
}

void wxDidIvovWidgetWrapper::processCommandLineArguments(int argc, const char* const* argv) {
  ox3::cCommandLineParser parser;
  // Whatever could be read is applied, an unknown flag letter or not.
  if (argv != nullptr && argc > 0) parser.parseCommandLine(argc, argv);
  processCommandLineArguments(parser);
}

void wxDidIvovWidgetWrapper::processCommandLineArguments(const char* line) {
  if (line == nullptr) return;
  ox3::cCommandLineParser parser;
  parser.parseCommandLine(std::string(line));
  processCommandLineArguments(parser);
}

void wxDidIvovWidgetWrapper::processCommandLineArguments(const ox3::cCommandLineParser& parser) {
  if (parser.checkOtherOption("show_command_logger")) {
    wxZeruZarurereAction show(false, act_show_command_logger);
    zeruZarurereVirtualCallBackAction(show);
  }
  if (parser.checkOtherOption("show_control_panel")) {
    wxZeruZarurereAction show(false, act_show_control_panel);
    zeruZarurereVirtualCallBackAction(show);
  }
  if (explorer_ != nullptr) {
    const std::string logFile = parser.stringOption(ox3::commandLineParser::log_file_name);
    if (!logFile.empty()) {
      wxZeruZarurereAction log(false, cmd_set_log_file_name, logFile);
      log.doubleArguments.push_back(double(parser.logLevel));
      explorer_->executeAction(log);
    }
    if (parser.nocliFlagPresent()) {
      explorer_->setNocliMode(true);
      configuration_.noCommandLineMode = true;
    }
    for (const std::string& name : parser.stringArguments) explorer_->addToFilesToOpen(name);
    explorer_->checkForToFilesToOpen(true);
  }
  if (!parser.socketHost.empty() && parser.socketPort != 0) {
    // A socket request that cannot start runs nothing else either; the
    // refusal says why.
    if (explorer_ != nullptr) executeSocketStartThread(parser.socketHost, int(parser.socketPort), true);
    return;
  }
  const std::string commandFile = parser.getCommandFileName();
  if (commandFile.empty()) return;
  // The program and its host are still bringing the viewer up: the file's
  // lines that need their page on screen wait for it.
  flagStartupFileRuns_ = true;
  if (lockAndExecuteCommand("execute_command_file \"" + commandFile + "\"") != ox_wp_queued)
    flagStartupFileRuns_ = false;
}
