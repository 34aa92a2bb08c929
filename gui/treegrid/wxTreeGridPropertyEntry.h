#ifndef OX_GUI_TREEGRID_WXTREEGRIDPROPERTYENTRY_H
#define OX_GUI_TREEGRID_WXTREEGRIDPROPERTYENTRY_H

#include <cstdint>
#include <string>
#include <vector>

#include "gui/framework/cOxGuiBase.h"
#include "gui/treegrid/wxTreeGridVirtual.h"

namespace treeGridPropertyEntry {

// The kind of an entry; 3 is not used.
enum data_type : uint32_t {
  entry_text = 0,
  entry_string = 1,
  entry_double = 2,
  entry_int64 = 4,
  entry_uint32 = 5,
  entry_uint64 = 6,
  entry_bool = 7,
  entry_colour = 8,
  entry_font = 9,
  entry_file_name = 10,
  entry_file_name_or_empty = 11,
  entry_write_file_name_or_empty = 12,
  entry_password = 13,
  entry_directory = 14,
  entry_enum = 15,
  entry_bool_vector_element = 16
};

}  // namespace treeGridPropertyEntry

// One row of a property grid: a name and a value. Apart from read-only text
// entries it holds no value: it is bound to an owner's variable, reads it
// for every text and writes an edit into it at once. Every bound variable
// (and bound vector) must outlive the entry and its copies, which edit the
// same variable. A text that does not convert leaves the variable as it is.
class wxTreeGridPropertyEntry : public ox3::cOxGuiBase {
 public:
  using data_type = treeGridPropertyEntry::data_type;

  wxTreeGridPropertyEntry() = default;
  wxTreeGridPropertyEntry(const std::string& name, const std::string& value, const std::string& key);
  wxTreeGridPropertyEntry(const std::string& name, int value, const std::string& key);
  // Six significant digits, the %g rule.
  wxTreeGridPropertyEntry(const std::string& name, const double& value, const std::string& key);
  wxTreeGridPropertyEntry(data_type kind, const std::string& name, std::string& variable, bool enabled);
  wxTreeGridPropertyEntry(data_type kind, const std::string& name, double& variable, bool enabled);
  wxTreeGridPropertyEntry(data_type kind, const std::string& name, long long& variable, bool enabled);
  wxTreeGridPropertyEntry(data_type kind, const std::string& name, unsigned int& variable, bool enabled);
  wxTreeGridPropertyEntry(data_type kind, const std::string& name, unsigned long long& variable, bool enabled);
  wxTreeGridPropertyEntry(data_type kind, const std::string& name, bool& variable, bool enabled);
  // An enumeration: index into a copy of texts.
  wxTreeGridPropertyEntry(data_type kind, const std::string& name, unsigned int& index,
                          const std::vector<std::string>& texts, bool enabled);
  // One element of a vector of booleans; index must stay inside the vector.
  wxTreeGridPropertyEntry(data_type kind, const std::string& name, unsigned int index, std::vector<bool>& vector,
                          bool enabled);

  std::string getStringValue() const;
  // Integers take the bound type's full range: a text beyond it, a
  // negative text for an unsigned kind or trailing characters are refused.
  void setStringValue(const std::string& text);
  // Colour and enumeration entries only; 0 otherwise.
  long long getIntegerValue() const;
  void setIntegerValue(long long value);
  bool getBooleanValue() const;
  void toggleBooleanValue();
  void getEnumValues(std::vector<std::string>& texts) const;
  treeGridVirtual::data_type getCellDataType() const;
  // A file-name entry with an empty path is disabled in its value column.
  bool checkIsEnabled(unsigned column) const;
  // Back to a read-only text entry; name, value text, key and tool tip stay.
  void clear();

  data_type kind = treeGridPropertyEntry::entry_text;
  std::string name;
  std::string valueText;
  std::string key;
  std::string toolTip;
  std::string* stringVariable = nullptr;
  double* doubleVariable = nullptr;
  long long* int64Variable = nullptr;
  unsigned int* uint32Variable = nullptr;
  unsigned long long* uint64Variable = nullptr;
  bool* boolVariable = nullptr;
  std::vector<std::string> enumTexts;
  std::vector<bool>* boolVector = nullptr;
  uint32_t elementIndex = 0;
  // The expander this entry heads; all bits set for none.
  uint32_t expanderIndex = 0xFFFFFFFFu;
  bool enabled = false;
  // Significant digits of a double's text.
  uint32_t precision = 5;

 private:
  void bindCommon(data_type kind, const std::string& name, bool enabled);
};

#endif  // OX_GUI_TREEGRID_WXTREEGRIDPROPERTYENTRY_H
