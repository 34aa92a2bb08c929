#ifndef OX_BASE_CDATABASECONTENTSENTRY_H
#define OX_BASE_CDATABASECONTENTSENTRY_H

#include <string>
#include <vector>

namespace ox3 {

class cDataBaseSerializer;

namespace dataBaseContentsTypes {
// Record types: what getDbType() of a persistent class returns, and the
// type under which a record is listed in a settings store's contents.
enum dbEntryType : unsigned int {
  dbUndefined = 0,
  dbViewerConfiguration = 3,
  dbContentsEntry = 30,
  dbPostProcessingConfiguration = 36,
  dbBrowserConfiguration = 37,
  dbEditorSettings = 41,
  dbLexerStyleLibrary = 42,
  dbLexerStyle = 43,
  dbLexer = 45,
  dbLanguage = 46,
  dbKeywordList = 47,
  dbContentsEntryWithVersion = 49,
  dbApplicationConfiguration = 100,
  dbDeviceConfiguration = 101,
  dbSavedProfile = 102,
  dbModuleProfile = 103,
  dbChannelProfile = 104,
};
}  // namespace dataBaseContentsTypes

// One record of a settings store's table of contents.
class cDataBaseContentsEntry {
 public:
  unsigned long long entryKey = 0;
  dataBaseContentsTypes::dbEntryType entryType = dataBaseContentsTypes::dbUndefined;
  std::vector<std::string> entryTexts;

  cDataBaseContentsEntry() = default;
  cDataBaseContentsEntry(unsigned long long key, dataBaseContentsTypes::dbEntryType type);
  cDataBaseContentsEntry(unsigned long long key, dataBaseContentsTypes::dbEntryType type,
                         const std::string& text);
  cDataBaseContentsEntry(unsigned long long key, dataBaseContentsTypes::dbEntryType type,
                         const std::vector<std::string>& texts);

  // Key (tag 19), type (tag 18), texts.
  void serializedeserialize(cDataBaseSerializer& s);
  void serialize(cDataBaseSerializer& s);
  void deserialize(cDataBaseSerializer& s);
  unsigned int getDbType() const { return dataBaseContentsTypes::dbContentsEntry; }
};

}  // namespace ox3

#endif
