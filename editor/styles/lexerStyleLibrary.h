#ifndef OX_EDITOR_STYLES_LEXERSTYLELIBRARY_H
#define OX_EDITOR_STYLES_LEXERSTYLELIBRARY_H

#include <string>
#include <vector>

namespace ox3 {
class cDataBaseInterface;
class cDataBaseSerializer;
}  // namespace ox3

// The records of the language and style library "editor_styles.db": plain
// values, copied freely. Each reads and writes its own record form with the
// settings store's typed serializer; readers throw the serializer's
// exceptions on a wrong tag or a short record, and callers catch them.
namespace lexerStyleLibrary {

// Record types; 42 is also the table-of-contents type of the library record,
// 46 and 43 the element tags inside records.
constexpr unsigned int dbTypeLibrary = 42;
constexpr unsigned int dbTypeStyle = 43;
constexpr unsigned int dbTypeLexer = 45;
constexpr unsigned int dbTypeLanguage = 46;
constexpr unsigned int dbTypeKeywordVector = 47;

// One style of a lexer. Colours are Scintilla's 0x00BBGGRR values. The view
// applies only styles numbered 0 to 255, so a cleared style is never applied.
class cStyle {
 public:
  static constexpr unsigned int clearedNumber = 0xFFFFFFFFu;

  unsigned int styleNumber = clearedNumber;
  unsigned int foreground = 0;
  unsigned int background = 0;
  // The background colour applies only when set.
  bool hasBackground = false;
  bool bold = false;
  // Forces the style back to non-bold.
  bool normalWeight = false;
  bool italic = false;
  bool eolFilled = false;

  unsigned int getDbType() const { return dbTypeStyle; }
  void clear() { *this = cStyle(); }
  // Number, foreground, background, then the five flags in field order.
  void serialize(ox3::cDataBaseSerializer& s) const;
  void deserialize(ox3::cDataBaseSerializer& s);
};

// One lexer record: the Scintilla lexer the view selects by name, the
// styles it sets and whether it switches Scintilla's "fold" property on.
class cLexer {
 public:
  std::string name;
  std::vector<cStyle> styles;
  bool folding = false;
  // Row of the record in perm_data; 0 while it has none.
  unsigned long long recordId = 0;

  unsigned int getDbType() const { return dbTypeLexer; }
  void clear() { *this = cLexer(); }
  // Name, tag 12, style count, tag 43, the styles, folding.
  void serialize(ox3::cDataBaseSerializer& s) const;
  // A count larger than the record can hold throws before any style is made.
  void deserialize(ox3::cDataBaseSerializer& s);

  // Stores the record under its id, taking a new id from the store when it
  // has none; the store's exceptions pass through.
  bool saveToConfig(ox3::cDataBaseInterface& store);
  // Opens the file for writing (creating it); false on any failure.
  bool saveToConfig(const std::string& fileName);
  // Reads the record of that row. Id 0 only sets the id to 0; a failure
  // leaves the id unchanged and the other fields as far as they were read.
  void loadFromConfig(const std::string& fileName, unsigned long long id);
};

// The keyword lists of a language: one blank-separated word list per
// Scintilla keyword set, in set order.
class cKeywordVector {
 public:
  unsigned long long recordId = 0;
  std::vector<std::string> keywordLists;

  unsigned int getDbType() const { return dbTypeKeywordVector; }
  // Empties the lists; the record id stays.
  void clear() { keywordLists.clear(); }
  // The lists as one list of strings; the id is the row, not part of it.
  void serialize(ox3::cDataBaseSerializer& s) const;
  void deserialize(ox3::cDataBaseSerializer& s);

  bool saveToConfig(ox3::cDataBaseInterface& store);
  bool saveToConfig(const std::string& fileName);
  // Reads the lists of the record's row; any failure leaves them empty.
  void loadFromConfig(const std::string& fileName);
};

// One language: the files it applies to, its lexer and its keyword lists.
class cLanguage {
 public:
  cKeywordVector keywords;
  // Each "*" followed by an extension with its dot, or a whole file name.
  std::vector<std::string> filePatterns;
  unsigned long long lexerRecordId = 0;
  std::string name;

  unsigned int getDbType() const { return dbTypeLanguage; }
  void clear() { *this = cLanguage(); }
  // The lists the view sends to Scintilla's keyword sets.
  const std::vector<std::string>& keywordLists() const { return keywords.keywordLists; }

  // True when a pattern equals "*" + extension or the file name, byte for
  // byte; there is no other wildcard.
  bool checkFileMatches(const std::string& fileName, const std::string& extension) const;
  // As it lies in the library record: lexer id, patterns, name, keyword id.
  void serialize(ox3::cDataBaseSerializer& s) const;
  void deserialize(ox3::cDataBaseSerializer& s);
};

}  // namespace lexerStyleLibrary

#endif  // OX_EDITOR_STYLES_LEXERSTYLELIBRARY_H
