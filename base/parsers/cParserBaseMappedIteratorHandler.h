#ifndef OX_BASE_PARSERS_CPARSERBASEMAPPEDITERATORHANDLER_H
#define OX_BASE_PARSERS_CPARSERBASEMAPPEDITERATORHANDLER_H

#include <string>

#include "base/cExceptions.h"
#include "base/files/cOxMemoryFile.h"
#include "base/parsers/cParserBaseMappedIterator.h"

namespace ox3 {

// Owner of a memory file whose bytes a pair of mapped iterators walk.
// A mapped file is followed by NUL bytes; a copied string by a line feed
// inside the range and a NUL; a borrowed string by its own NUL.
class cParserBaseMappedIteratorHandler {
 public:
  cParserBaseMappedIteratorHandler() = default;
  cParserBaseMappedIteratorHandler(const cParserBaseMappedIteratorHandler&) = delete;
  cParserBaseMappedIteratorHandler& operator=(const cParserBaseMappedIteratorHandler&) = delete;
  ~cParserBaseMappedIteratorHandler() { memoryFile.closeFile(); }

  // rc_failed for every failure, an empty file included.
  returnCode openFile(const std::string& path);
  // The string must stay alive and unchanged while it is parsed.
  void useStringData(const std::string& text);
  void copyStringData(const std::string& text);

  cOxMemoryFile memoryFile;
  cParserBaseMappedIterator beginIterator;
  cParserBaseMappedIterator endIterator;

 private:
  void initIterators();
};

}  // namespace ox3

#endif  // OX_BASE_PARSERS_CPARSERBASEMAPPEDITERATORHANDLER_H
