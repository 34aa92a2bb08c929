#ifndef OX_TESTS_EDITOR_STYLELIBRARYTESTSUPPORT_H
#define OX_TESTS_EDITOR_STYLELIBRARYTESTSUPPORT_H

#include <filesystem>
#include <string>
#include <vector>

#include "base/settings/cDataBaseContents.h"
#include "base/settings/cDataBaseInterface.h"
#include "tests/base/byteTextTestSupport.h"
#include "tests/support/oxTestSqliteCli.h"

// Records of "editor_styles.db" as hexadecimal text, written from the
// record layout (each value behind a 32-bit little-endian tag), never from
// the classes under test; and a settings-store file to put them in through
// the sqlite3 command-line tool.
namespace ox3::test::styleRecord {

using ox3test::hex;
using ox3test::hexCount;
using ox3test::hexU32;
using ox3test::hexU64;

inline std::string u64(unsigned long long v) { return hexU32(19) + hexU64(v); }
inline std::string u32(unsigned int v) { return hexU32(18) + hexU32(v); }
inline std::string flag(bool v) { return hexU32(v ? 34 : 35); }
inline std::string text(const std::string& s) { return hexU32(11) + hexCount(s.size()) + hex(s); }
inline std::string texts(const std::vector<std::string>& list) {
  std::string out = hexU32(12) + hexCount(list.size()) + hexU32(11);
  for (const std::string& s : list) out += hexCount(s.size()) + hex(s);
  return out;
}

struct style {
  unsigned int number;
  unsigned int foreground;
  unsigned int background;
  bool hasBackground, bold, normalWeight, italic, eolFilled;
};

inline std::string lexer(const std::string& name, const std::vector<style>& styles, bool folding,
                         unsigned int elementTag = 43) {
  std::string out = text(name) + hexU32(12) + hexCount(styles.size()) + hexU32(elementTag);
  for (const style& s : styles)
    out += u32(s.number) + u32(s.foreground) + u32(s.background) + flag(s.hasBackground) + flag(s.bold) +
           flag(s.normalWeight) + flag(s.italic) + flag(s.eolFilled);
  return out + flag(folding);
}

struct language {
  unsigned long long lexerId;
  std::vector<std::string> patterns;
  std::string name;
  unsigned long long keywordId;
};

inline std::string library(const std::vector<language>& languages, unsigned int elementTag = 46) {
  std::string out = hexU32(12) + hexCount(languages.size()) + hexU32(elementTag);
  for (const language& l : languages) out += u64(l.lexerId) + texts(l.patterns) + text(l.name) + u64(l.keywordId);
  return out;
}

// A settings-store file whose table of contents lists `libraryKey` as the
// library record (none when 0); rows go in with putRow.
class styleFile {
 public:
  styleFile(const std::filesystem::path& directory, unsigned long long libraryKey)
      : directory_(directory), file_((directory / "editor_styles.db").string()) {
    ox3::cDataBaseInterface store(file_, ox3::sqliteDataBaseInterface::flagReadWriteMakePath);
    store.getDataBaseInterfaceContents()->contentsChanged = true;
    if (libraryKey != 0)
      store.getDataBaseInterfaceContents()->addEntry(
          libraryKey, static_cast<ox3::dataBaseContentsTypes::dbEntryType>(42));
  }

  const std::string& file() const { return file_; }
  std::string cli(const std::string& sql) const { return runSqliteCli(file_, directory_, sql); }
  void putRow(unsigned long long id, const std::string& hexBytes) const {
    cli("INSERT OR REPLACE INTO perm_data(id, data) VALUES(" + std::to_string(id) + ", X'" + hexBytes + "');");
  }
  // The row as upper-case hexadecimal, "" when there is none.
  std::string row(unsigned long long id) const {
    std::string out = cli("SELECT hex(data) FROM perm_data WHERE id = " + std::to_string(id) + ";");
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
  }

 private:
  std::filesystem::path directory_;
  std::string file_;
};

}  // namespace ox3::test::styleRecord

#endif  // OX_TESTS_EDITOR_STYLELIBRARYTESTSUPPORT_H
