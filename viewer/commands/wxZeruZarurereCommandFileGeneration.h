#ifndef OX_VIEWER_COMMANDS_WXZERUZARURERECOMMANDFILEGENERATION_H
#define OX_VIEWER_COMMANDS_WXZERUZARURERECOMMANDFILEGENERATION_H

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <string>

#include "base/files/cOxFileStream.h"

namespace ox3 {
class cOxLogger;
}

class wxZeruZarurereCommand;

namespace zeruZarurereCommandFileGeneration {

// One command file being recorded: its name and, while open, its stream.
// Every line written ends with a line feed and is flushed at once, so a
// reader sees whole lines.
class cCommandFile {
 public:
  cCommandFile() = default;
  cCommandFile(const cCommandFile&) = delete;
  cCommandFile& operator=(const cCommandFile&) = delete;
  // Closes the file.
  ~cCommandFile() { close(); }

  // Closes a stream already open, then creates or truncates the file and
  // writes the header line "# vntwave command file, automatically generated
  // by vntwave". The file is opened through the door of every writer
  // (base/files/outputDoor.h). True when the file is open; on false no
  // stream is kept and failure() says why.
  bool open(const std::string& name);
  const std::string& failure() const { return m_failure; }
  // Nothing happens without a stream.
  void close();
  // Writes line and a line feed when a stream exists.
  void print(const std::string& line);
  bool checkFileIsOpen() const { return m_stream != nullptr && m_stream->is_open(); }
  const std::string& fileName() const { return m_fileName; }
  ox3::cOxFileStream* ofs() const { return m_stream.get(); }

 private:
  std::string m_fileName;
  std::string m_failure;
  std::unique_ptr<ox3::cOxFileStream> m_stream;
};

}  // namespace zeruZarurereCommandFileGeneration

// The recorder of executed commands into command files: up to 10 files,
// each receiving, in order, every command printed from its registration
// until it is unregistered. A recorded file is itself a command file.
//
// The executors print a command before running it and switch
// flagRecordingEnabled off while it runs, so that what it sets off is not
// recorded as well. The GUI thread and the host's command-file thread both
// print: one mutex covers registration, unregistration and every print, so
// lines are never interleaved and a file is not closed under a writer.
class wxZeruZarurereCommandFileGeneration {
 public:
  static constexpr size_t maxCommandFiles = 10;

  wxZeruZarurereCommandFileGeneration() = default;
  wxZeruZarurereCommandFileGeneration(const wxZeruZarurereCommandFileGeneration&) = delete;
  wxZeruZarurereCommandFileGeneration& operator=(const wxZeruZarurereCommandFileGeneration&) = delete;

  // Lines are written only while true; false after construction.
  std::atomic<bool> flagRecordingEnabled{false};

  // register_command_file. With 10 files registered: the error "Not more
  // than 10 command files can be generated at the same time." and false,
  // also for a registered name. A registered name: whether its file is
  // open, nothing rewritten. Otherwise a new file at the end; when it cannot
  // be opened the error "Failed to open file \"<name>\"." and false.
  bool openExportCommandFile(const std::string& name, ox3::cOxLogger& logger);
  // unregister_command_file: closes and removes the first file of exactly
  // this name; false when there is none.
  bool closeExportCommandFile(const std::string& name);
  // While recording is enabled, line to every file in registration order.
  void printCommand(const std::string& line);
  // The same with the command's commandText; a command without text
  // writes nothing.
  void printCommand(const wxZeruZarurereCommand& command);
  // Prints the command unless it is marked recorded, then marks it: a
  // command recorded on arrival and run later from the queue is written
  // once. The mark is set whether or not recording is enabled, so a
  // command that arrived while another one ran stays unrecorded. A command
  // without text writes nothing.
  void printCommandOnce(wxZeruZarurereCommand& command);

  size_t numberOfCommandFiles() const;

 private:
  void printLocked(const std::string& line);

  mutable std::mutex m_mutex;
  std::list<zeruZarurereCommandFileGeneration::cCommandFile> commandFiles;
};

#endif  // OX_VIEWER_COMMANDS_WXZERUZARURERECOMMANDFILEGENERATION_H
