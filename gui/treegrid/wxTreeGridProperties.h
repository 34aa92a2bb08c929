#ifndef OX_GUI_TREEGRID_WXTREEGRIDPROPERTIES_H
#define OX_GUI_TREEGRID_WXTREEGRIDPROPERTIES_H

#include <set>
#include <string>
#include <vector>

#include "gui/treegrid/wxTreeGridImpl.h"
#include "gui/treegrid/wxTreeGridPropertyEntry.h"
#include "gui/treegrid/wxTreeGridVirtual.h"

// What a property grid keeps of its owner's choices; the owner owns and
// saves it, the grid reads and writes it.
struct wxTreeGridPropertiesConfiguration {
  void setDefaults() { *this = wxTreeGridPropertiesConfiguration(); }

  // Groups nested less deeply than this start expanded.
  unsigned expandLevel = 1;
  std::vector<int> colWidths;
  std::vector<unsigned> colSortStates;
  std::string font;
  bool caseSensitiveSorting = false;
};

// The owner's call-backs; the key is the entry's key, or its name when the
// key is empty.
class wxTreeGridPropertiesVirtual {
 public:
  virtual void treeGridPropertiesVirtualElementActivated(const std::string& key) = 0;
  virtual void treeGridPropertiesVirtualContextMenu(std::string key) = 0;
  virtual void treeGridPropertiesVirtualValueHasChanged() {}
};

// The two-column property grid ("Property", "Value") of configuration pages
// and dialogs: each row an entry bound to an owner's variable and edited in
// place by its kind; groups of rows open and close like a tree and nest.
// It is its own client. Data row i is entry i. Until
// finishedAddingProperties it reports no columns; a group is expanded
// exactly when its level is below the expand level.
//
// The configuration, the call-back and every bound variable belong to the
// owner and must outlive the grid. GUI thread only.
class wxTreeGridProperties : public wxTreeGridImpl, public wxTreeGridVirtual {
 public:
  wxTreeGridProperties(gtkOxWidget* parent, wxTreeGridPropertiesConfiguration& configuration,
                       wxTreeGridPropertiesVirtual& callBack);

  void create();

  // --- read-only rows ---
  // The pointers stay valid until the next add or clear.
  wxTreeGridPropertyEntry* addProperty(const std::string& name, const std::string& value, const std::string& key = "");
  wxTreeGridPropertyEntry* addIntProperty(const std::string& name, int value, const std::string& key = "");
  wxTreeGridPropertyEntry* addDoubleProperty(const std::string& name, const double& value, const std::string& key = "");

  // --- rows bound to the owner's variables ---
  wxTreeGridPropertyEntry* addRefProperty(const std::string& name, std::string& variable, bool editable);
  wxTreeGridPropertyEntry* addRefProperty(const std::string& name, double& variable, bool editable);
  wxTreeGridPropertyEntry* addRefProperty(const std::string& name, long long& variable, bool editable);
  wxTreeGridPropertyEntry* addRefProperty(const std::string& name, unsigned int& variable, bool editable);
  wxTreeGridPropertyEntry* addRefProperty(const std::string& name, unsigned long long& variable, bool editable);
  wxTreeGridPropertyEntry* addRefProperty(const std::string& name, bool& variable, bool editable);
  wxTreeGridPropertyEntry* addPasswordProperty(const std::string& name, std::string& password, bool editable);
  wxTreeGridPropertyEntry* addDirectoryProperty(const std::string& name, std::string& path, bool editable);
  void addEnumProperty(const std::string& name, unsigned int& index, const std::vector<std::string>& texts,
                       bool editable);
  void addBoolVectorProperty(const std::string& name, std::vector<bool>& vector, unsigned int element, bool editable);
  void addColourProperty(const std::string& name, unsigned int& colour);
  void addFontProperty(const std::string& name, std::string& font);
  void addFileNameProperty(const std::string& name, std::string& path);
  void addFileNameOrEmptyProperty(const std::string& name, std::string& path);
  void addWriteFileNameOrEmptyProperty(const std::string& name, std::string& path);

  // --- groups ---
  // Opens a group headed by a read-only row; the new current level.
  unsigned addPropertyWithExpander(const std::string& name, const std::string& value, const std::string& key,
                                   bool sortable);
  unsigned addPropertyWithExpander(const std::string& name, const std::string& value, const std::string& key) {
    return addPropertyWithExpander(name, value, key, false);
  }
  unsigned addPropertyWithExpander(const std::string& name, const std::string& value) {
    return addPropertyWithExpander(name, value, std::string(), false);
  }
  // A key written as a literal is a key, not the sortable flag.
  unsigned addPropertyWithExpander(const std::string& name, const std::string& value, const char* key) {
    return addPropertyWithExpander(name, value, std::string(key), false);
  }
  unsigned addPropertyWithExpander(const std::string& name, const std::string& value, bool sortable) {
    return addPropertyWithExpander(name, value, std::string(), sortable);
  }
  // Closes the innermost open group; never below level 0.
  void finishedExpander();
  void finishedAddingProperties();

  // Nothing is redrawn; a row past the end is ignored.
  void enableEntry(unsigned row, bool enabled);
  // Entries and groups go; the finished and typed flags stay.
  void clear();
  void configurationChanged();
  void setExpandLevel(bool deeper);
  bool canBeExpanded() const;
  bool canBeCollapsed() const;
  void getColLabel(unsigned column, std::string& label) const;

  // --- client ---
  unsigned treeGridVirtualGetNumberOfColumns() const override { return finished ? 2u : 0u; }
  unsigned treeGridVirtualGetNumberOfRows() const override { return static_cast<unsigned>(entries.size()); }
  std::string treeGridVirtualGetColHeaderLabel(unsigned column) const override;
  std::string treeGridVirtualGetValue(unsigned column, unsigned row) override;
  std::string treeGridVirtualGetToolTip(unsigned column, unsigned row) override;
  bool treeGridVirtualGetGridUsesExpanders() const override { return true; }
  bool treeGridVirtualGetDefaultExpanded() const override { return true; }
  treeGridVirtual::data_type treeGridVirtualGetColType(unsigned column) const override;
  treeGridVirtual::data_type treeGridVirtualGetCellDataType(unsigned column, unsigned row) override;
  bool treeGridVirtualIsEditable(unsigned column, unsigned row) override;
  bool treeGridVirtualIsEnabled(unsigned column, unsigned row) override;
  bool treeGridVirtualGetBooleanValue(unsigned column, unsigned row) override;
  void treeGridVirtualToggleBooleanValue(unsigned column, unsigned row) override;
  void treeGridVirtualSetStringValue(unsigned column, unsigned row, const std::string& text) override;
  long long treeGridVirtualGetIntegerValue(unsigned column, unsigned row) override;
  void treeGridVirtualSetIntegerValue(unsigned column, unsigned row, long long value) override;
  void treeGridVirtualGetEnumValues(unsigned column, unsigned row, std::vector<std::string>& texts,
                                    std::vector<bool>& flags) override;
  double treeGridVirtualGetDoubleValue(unsigned, unsigned) override { return 0.0; }
  void treeGridVirtualTextEditorShown(bool shown) override;
  void treeGridVirtualElementActivated(unsigned column, unsigned row) override;
  void treeGridVirtualContextMenu(unsigned column, unsigned row, unsigned) override;
  bool treeGridVirtualCheckExpanderCanBeSorted(unsigned index) override { return sortableGroups.count(index) != 0; }
  void treeGridVirtualColumnsWereResized() override;
  void treeGridVirtualElementSelected(unsigned, unsigned, bool) override {}
  void treeGridVirtualElementDeselected(unsigned, unsigned, bool) override {}
  void treeGridVirtualRowSelected(unsigned, bool) override {}
  void treeGridVirtualRowDeselected(unsigned, bool) override {}

  std::vector<wxTreeGridPropertyEntry> entries;
  unsigned currentLevel = 0;
  unsigned maximumLevel = 0;
  unsigned visibleRows = 0;
  bool finished = false;
  bool typedEntries = false;
  std::vector<std::string> columnLabels;
  wxTreeGridPropertiesConfiguration& configuration;
  wxTreeGridPropertiesVirtual& propertiesCallBack;
  std::set<unsigned> sortableGroups;

 private:
  wxTreeGridPropertyEntry* add(const wxTreeGridPropertyEntry& entry, bool typed);
  bool valueCell(unsigned column, unsigned row) const { return column == 1 && row < entries.size(); }
  std::string keyOf(const wxTreeGridPropertyEntry& entry) const { return entry.key.empty() ? entry.name : entry.key; }
};

#endif  // OX_GUI_TREEGRID_WXTREEGRIDPROPERTIES_H
