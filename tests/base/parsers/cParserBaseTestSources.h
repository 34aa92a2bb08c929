#ifndef OX_TESTS_BASE_CPARSERBASETESTSOURCES_H
#define OX_TESTS_BASE_CPARSERBASETESTSOURCES_H

// The three parser sources over one text, for typed lexer tests: a copied
// string, a memory-mapped file and a block-read file.

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>

#include "base/parsers/cParserBase.h"
#include "base/parsers/cParserBaseFileIteratorHandler.h"
#include "base/parsers/cParserBaseMappedIteratorHandler.h"
#include "base/parsers/cParserBaseStringIteratorHandler.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {

// A temporary directory removed with everything in it.
class TempDir {
 public:
  TempDir() : m_path(m_directory.string()) {}
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return m_path; }
  std::string write(const std::string& name, const std::string& bytes) const {
    const std::string file = m_path + "/" + name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

 private:
  oxTestTempDirectory m_directory{"oxlexer."};
  std::string m_path;
};

struct StringSource {
  using Iterator = cParserBaseStringIterator;
  static constexpr bool kLineFeedGuard = true;
  static constexpr const char* kName = "string";
  void load(const std::string& text, const TempDir&) {
    handler.copyStringData(text);
    cur = handler.beginIterator;
    end = handler.endIterator;
  }
  cParserBaseStringIteratorHandler handler;
  Iterator cur, end;
};

struct MappedSource {
  using Iterator = cParserBaseMappedIterator;
  static constexpr bool kLineFeedGuard = false;
  static constexpr const char* kName = "mapped";
  void load(const std::string& text, const TempDir& dir) {
    // An empty file cannot be mapped; the handler then serves an empty range.
    handler.openFile(dir.write("mapped.txt", text));
    cur = handler.beginIterator;
    end = handler.endIterator;
  }
  cParserBaseMappedIteratorHandler handler;
  Iterator cur, end;
};

struct FileSource {
  using Iterator = cParserBaseFileIterator;
  static constexpr bool kLineFeedGuard = true;
  static constexpr const char* kName = "file";
  void load(const std::string& text, const TempDir& dir) {
    EXPECT_EQ(handler.openTextFile(dir.write("file.txt", text), 0), rc_ok);
    cur = handler.beginIterator;
    end = handler.endIterator;
  }
  cParserBaseFileIteratorHandler handler;
  Iterator cur, end;
};

using AllSources = ::testing::Types<StringSource, MappedSource, FileSource>;

struct SourceNames {
  template <class T>
  static std::string GetName(int) {
    return T::kName;
  }
};

// Fixture: source(text) loads a fresh source and returns it; the lexer is
// at hand as lex.
template <class Source>
class LexerTest : public ::testing::Test {
 protected:
  using Iterator = typename Source::Iterator;

  Source& source(const std::string& text) {
    m_source = std::make_unique<Source>();
    m_source->load(text, m_dir);
    return *m_source;
  }
  // Position of cur counted from the start of the source.
  uint64_t pos(const Iterator& it) const { return it.getPosition(); }

  cParserBase<Iterator> lex;
  TempDir m_dir;
  std::unique_ptr<Source> m_source;
};

}  // namespace ox3::test

#endif  // OX_TESTS_BASE_CPARSERBASETESTSOURCES_H
