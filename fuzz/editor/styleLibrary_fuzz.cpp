// The records of the editor's language and style library file as the
// library reads them: the first input byte chooses the library record, a
// lexer record or a keyword record; the rest is the stored row. A record
// that reads must write back into bytes that read again and write back to
// the same bytes.

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include "base/settings/cDataBaseSerializer.h"
#include "editor/styles/cLexerStyleLibrary.h"
#include "editor/styles/lexerStyleLibrary.h"

namespace {

template <class Record>
bool readRecord(const std::string& bytes, Record& record) {
  ox3::cDataBaseSerializer s;
  s.setBufferString(bytes);
  try {
    record.deserialize(s);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

template <class Record>
std::string writeRecord(const Record& record) {
  ox3::cDataBaseSerializer s;
  record.serialize(s);
  return s.getBufferAsString();
}

template <class Record>
void roundTrip(const std::string& bytes, Record first, Record second) {
  if (!readRecord(bytes, first)) return;
  const std::string written = writeRecord(first);
  if (!readRecord(written, second)) std::abort();
  if (writeRecord(second) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0: {
      cLexerStyleLibrary library(""), again("");
      if (!readRecord(bytes, library)) return 0;
      const std::string written = writeRecord(library);
      if (!readRecord(written, again) || writeRecord(again) != written) std::abort();
      for (const lexerStyleLibrary::cLanguage& language : library.getLanguages())
        language.checkFileMatches("netlist.cir", ".cir");
      break;
    }
    case 1:
      roundTrip(bytes, lexerStyleLibrary::cLexer(), lexerStyleLibrary::cLexer());
      break;
    default:
      roundTrip(bytes, lexerStyleLibrary::cKeywordVector(), lexerStyleLibrary::cKeywordVector());
      break;
  }
  return 0;
}
