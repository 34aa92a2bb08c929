/*
 * Loads a file or string into the memory file, then derives both iterators from its bytes; they
 * hold plain addresses, so each load must be followed by initIterators.
 */
#include "base/parsers/cParserBaseMappedIteratorHandler.h"

namespace ox3 {

namespace {

// Served when nothing is held, so that guard reads stay valid.
const char kNothing[2] = {'\0', '\0'};

}  // namespace

returnCode cParserBaseMappedIteratorHandler::openFile(const std::string& path) {
  const bool opened = memoryFile.openFile(path);
  // Runs after a failed open too, so that the iterators match what memoryFile holds now, not what
  // it held before.
  initIterators();
  return opened ? rc_ok : rc_failed;
}

void cParserBaseMappedIteratorHandler::useStringData(const std::string& text) {
  memoryFile.useStringData(text);
  initIterators();
}

void cParserBaseMappedIteratorHandler::copyStringData(const std::string& text) {
  memoryFile.copyStringData(text);
  initIterators();
}

void cParserBaseMappedIteratorHandler::initIterators() {
  const char* data = memoryFile.data != nullptr ? memoryFile.data : kNothing;
  const uint64_t size = memoryFile.data != nullptr ? memoryFile.size : 0;
  beginIterator = cParserBaseMappedIterator(data, data);
  endIterator = cParserBaseMappedIterator(data, data + size);
}

}  // namespace ox3
