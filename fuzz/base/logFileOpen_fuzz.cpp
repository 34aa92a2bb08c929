// The message log's file sink moving from a log that is open to an output
// path into a tree of folders, shared folders, links, FIFOs and files,
// some of them another user's (see outputTreeFuzz.h). Whatever the tree: a
// regular file another user owns in a shared folder of which that user is
// not the owner keeps its bytes; a file that does not open leaves the log
// that was open, with its name, taking the next line, and says why; one
// that opens takes the next line under the name asked for.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "base/cOxLoggerCallBack.h"
#include "fuzz/base/outputTreeFuzz.h"

namespace {

namespace tree = oxFuzzOutputTree;

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tree::cTree planted("ox_log_file_open_fuzz");
  const std::string path = planted.plant(data, size);
  const std::string first = (planted.root().parent_path() / "first.log").string();
  ox3::cOxFileLogger sink;
  if (!sink.enableFileLogger(6, first)) std::abort();
  const tree::tContents before = planted.contents();

  const bool opened = sink.enableFileLogger(6, path);
  sink.loggerCallBackVirtualLogMessage(3, "next line");
  if (tree::anotherUsersFileChanged(before, planted.contents())) std::abort();
  if (opened) {
    if (!sink.getFileLoggerFailure().empty() || sink.getFileLoggerName().empty()) std::abort();
    if (bytesOf(first).find("next line") != std::string::npos) std::abort();
  } else {
    if (sink.getFileLoggerFailure().empty() || sink.getFileLoggerName() != first) std::abort();
    if (bytesOf(first).find("next line") == std::string::npos) std::abort();
  }
  return 0;
}
