#ifndef OX_FUZZ_BASE_LEXERFUZZSOURCES_H
#define OX_FUZZ_BASE_LEXERFUZZSOURCES_H

// The lexer harnesses run one text through every input kind: a copied
// string, a memory-mapped file and a block-read file. The file kinds share
// one scratch file per process, written for each input and removed after it.

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/parsers/cParserBase.h"
#include "base/parsers/cParserBaseFileIteratorHandler.h"
#include "base/parsers/cParserBaseMappedIteratorHandler.h"
#include "base/parsers/cParserBaseStringIteratorHandler.h"

namespace ox3::fuzz {

class cScratchFile {
 public:
  // In memory where the system offers it: rewriting a disk file for every
  // input costs more than the lexing.
  cScratchFile()
      : m_path(((std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                             : std::filesystem::temp_directory_path()) /
                ("ox_lexer_fuzz." + std::to_string(::getpid())))
                   .string()) {}
  cScratchFile(const cScratchFile&) = delete;
  cScratchFile& operator=(const cScratchFile&) = delete;
  ~cScratchFile() { remove(); }

  const std::string& write(const std::string& bytes) const {
    std::ofstream(m_path, std::ios::binary | std::ios::trunc) << bytes;
    return m_path;
  }
  // libFuzzer may end without running destructors: each input removes it.
  void remove() const {
    std::error_code ignored;
    std::filesystem::remove(m_path, ignored);
  }

 private:
  std::string m_path;
};

inline const cScratchFile& scratchFile() {
  static const cScratchFile file;
  return file;
}

// Calls run(lexer, begin, end) once per input kind; the handlers live until
// run returns. Returns what run gave for the string and the block-read file,
// whose guard bytes are alike, so a harness can compare the two.
// Trailing NULs are dropped first: a copied string ends at them by design.
template <class Run>
auto runOverEveryKind(std::string text, Run run) {
  while (!text.empty() && text.back() == '\0') text.pop_back();
  struct results {
    decltype(run(std::declval<cParserBase<cParserBaseStringIterator>&>(),
                 std::declval<cParserBaseStringIterator>(),
                 std::declval<cParserBaseStringIterator>())) string, file;
  } out;
  {
    cParserBaseStringIteratorHandler handler;
    handler.copyStringData(text);
    cParserBase<cParserBaseStringIterator> lexer;
    out.string = run(lexer, handler.beginIterator, handler.endIterator);
  }
  const std::string& path = scratchFile().write(text);
  {
    // An empty file cannot be mapped.
    cParserBaseMappedIteratorHandler handler;
    if (handler.openFile(path) == rc_ok) {
      cParserBase<cParserBaseMappedIterator> lexer;
      run(lexer, handler.beginIterator, handler.endIterator);
    }
  }
  {
    cParserBaseFileIteratorHandler handler;
    if (handler.openTextFile(path, 0) != rc_ok) std::abort();
    cParserBase<cParserBaseFileIterator> lexer;
    out.file = run(lexer, handler.beginIterator, handler.endIterator);
  }
  scratchFile().remove();
  return out;
}

// Running digest of what the lexer answered: results, values, positions and
// line numbers. Two input kinds that agree give the same digest.
class cLexerTrace {
 public:
  template <class Iterator>
  void note(bool ok, const Iterator& cur) {
    add(ok ? 1u : 0u);
    add(cur.getPosition());
    if constexpr (requires { cur.getLineNumber(); }) add(cur.getLineNumber());
  }
  template <class Value>
  void add(const Value& value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (size_t i = 0; i < sizeof value; ++i) mix(bytes[i]);
  }
  void add(const std::string& text) {
    add(text.size());
    for (const char c : text) mix(static_cast<unsigned char>(c));
  }
  void add(const std::wstring& text) {
    add(text.size());
    for (const wchar_t c : text) add(c);
  }
  uint64_t digest() const { return m_digest; }

 private:
  void mix(unsigned char byte) { m_digest = (m_digest ^ byte) * 0x100000001b3ull; }
  uint64_t m_digest = 0xcbf29ce484222325ull;
};

// The lexer harnesses' input: a knob byte for the flags, a count byte and
// that many step choices (the program), then the text.
struct cLexerInput {
  unsigned knob = 0;
  std::vector<uint8_t> program;
  std::string text;
};

inline cLexerInput splitLexerInput(const uint8_t* data, size_t size) {
  cLexerInput input;
  if (size == 0) return input;
  input.knob = data[0];
  const size_t count = size > 1 ? std::min<size_t>(data[1] % 16, size - 2) : 0;
  input.program.assign(data + std::min<size_t>(size, 2), data + std::min<size_t>(size, 2 + count));
  const size_t textStart = std::min<size_t>(size, 2 + count);
  input.text.assign(reinterpret_cast<const char*>(data) + textStart, size - textStart);
  return input;
}

// Runs the program over the text: step n applies choice program[n] (or n
// itself without a program) at the current position; after a step that does
// not move forward one byte is skipped. The position may never pass the
// guard byte behind the end.
template <class Iterator, class Step>
void walk(Iterator begin, const Iterator& end, const std::vector<uint8_t>& program, Step step) {
  Iterator cur = begin;
  for (size_t n = 0; cur < end; ++n) {
    const Iterator before = cur;
    step(cur, end, program.empty() ? static_cast<unsigned>(n) : program[n % program.size()]);
    if (cur.getPosition() > end.getPosition() + 1) std::abort();
    if (!(before < cur)) {
      cur = before;
      ++cur;
    }
  }
}

}  // namespace ox3::fuzz

#endif  // OX_FUZZ_BASE_LEXERFUZZSOURCES_H
