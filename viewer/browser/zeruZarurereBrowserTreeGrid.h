#ifndef OX_VIEWER_BROWSER_ZERUZARUREREBROWSERTREEGRID_H
#define OX_VIEWER_BROWSER_ZERUZARUREREBROWSERTREEGRID_H

#include <cstdint>
#include <string>
#include <vector>

#include "gui/treegrid/wxTreeGridExpanderHandler.h"

namespace ox3 {
class cCurvePlotDataFile;
class cCurvePlotDataSection;
class cFileDbSupport;
class cOxLogger;
}  // namespace ox3

namespace zeruZarurereBrowserTreeGrid {

constexpr uint32_t noExpander = 0xFFFFFFFFu;

// The ids of the browser's pop-up menus. The style sub-menus count from
// their first id: line style, symbol and line width index = id - first.
constexpr long menu_expand = 1200;
constexpr long menu_collapse = 1201;
constexpr long menu_plot_curve = 1202;
constexpr long menu_plot_all_curves = 1203;
constexpr long menu_close_file = 1205;
constexpr long menu_reload_file = 1207;
constexpr long menu_line_colour = 1209;
constexpr long menu_line_colour_imaginary = 1210;
constexpr long menu_reload_all_files = 1214;
constexpr long menu_close_all_files = 1215;
constexpr long menu_use_for_link_to_schematic = 1216;
constexpr long menu_stop_using_for_link_to_schematic = 1217;
constexpr long menu_open_file = 1218;
constexpr long menu_define_mapping_to_schematic = 1219;
constexpr long menu_first_line_style = 5200;
constexpr long menu_last_line_style = 5213;
constexpr long menu_first_symbol = 5300;
constexpr long menu_last_symbol = 5319;
constexpr long menu_first_line_width = 5400;
constexpr long menu_last_line_width = 5419;

// What one row of the waveform browser stands for. 8 and 9 are not made.
enum browser_row_type : uint32_t {
  row_undefined = 0,
  row_dots = 1,
  row_file_name = 2,
  row_file_name_with_section = 3,
  row_section_name = 4,
  row_analysis_type = 5,
  row_alter_index = 6,
  row_step_index = 7,
  row_additional_index = 10,
  row_sweep_value = 11,
  row_instance = 12,
  row_curve_name = 13,
};

// One row of the browser tree, held by value in display order. mObject is
// the file record for row_file_name and a data section for every other
// kind, never owned; null when the row stands for no object.
class wxBrowserRow {
 public:
  std::vector<unsigned> mSweepIndices;
  browser_row_type mType = row_undefined;
  void* mObject = nullptr;
  uint32_t mExpanderIndex = noExpander;
  std::string mValue;
  int32_t mCurveIndex = -1;

  wxBrowserRow() = default;
  wxBrowserRow(browser_row_type type, void* object, uint32_t expander, const std::string& value, int32_t curve)
      : mType(type), mObject(object), mExpanderIndex(expander), mValue(value), mCurveIndex(curve) {}

  std::string getValue() const { return mValue; }
  bool checkIsFileType() const { return mType == row_file_name || mType == row_file_name_with_section; }
  // The row's file: the object of a file row, the file of the section of a
  // file row carrying a section. Null, false otherwise.
  bool checkDefinesFile(ox3::cFileDbSupport*& file) const;
  bool checkDefinesSection(ox3::cCurvePlotDataSection*& section) const;
  // A curve within the section's range; curve -1 and false otherwise.
  bool checkDefinesCurve(ox3::cCurvePlotDataSection*& section, int& curve) const;
  // Recognises an existing item: same kind and label, or for a file
  // looked for, a file row of that label or of that file record.
  bool matches(const std::string& name, browser_row_type kind, const void* object) const;
  // The full path of the row's file when it exists on disk; empty for a
  // row that stands for a curve or for no object.
  std::string getExistingFileName() const;
  std::string getToolTip(ox3::cCurvePlotDataFile& dataRoot) const;

 private:
  // The section part of a tool tip; pending tells whether a line break
  // comes before the next line.
  static void dumpSection(std::ostream& out, const ox3::cCurvePlotDataSection& section, bool& pending);
};

// One depth of the path an insertion descends along: the existing
// expander there (or the last existing sibling), the new one, whether
// rows below them are visible and whether they end in a "..." row.
class wxInsertOperationExpander {
 public:
  int32_t mExistingIndex = -1;
  int32_t mNewIndex = -1;
  bool mExistingExpanded = false;
  bool mNewExpanded = false;
  bool mExistingHasDots = false;
  bool mNewHasDots = false;

  void clear() { *this = wxInsertOperationExpander(); }
  bool isNew() const { return mNewIndex >= 0; }
  bool hasDots() const { return isNew() ? mNewHasDots : mExistingHasDots; }
  void convertToExisting();
};

// The rows and expanders one batch of building collects, the place where
// they go and the path of parents down to the current depth. The browser
// applies it in one step (executeInsertOperator) and then calls
// clearInserted, after which the same record goes on from where it ended.
//
// Indices into mNewExpanders are the expander index less
// mInsertExpanderIndex; every access checks its index, so a wrong one
// skips a step instead of touching memory outside the vectors. One call of
// the browser, GUI thread only.
class wxInsertOperation {
 public:
  bool mRootHasDots = false;
  ox3::cOxLogger& mLogger;
  uint32_t mInsertExpanderIndex = 0;
  uint32_t mInsertExpanderLevel = 0;
  uint32_t mCurrentExpanderIndex = 0;
  uint32_t mCurrentExpanderLevel = 0;
  std::vector<wxInsertOperationExpander> mExpandersByLevel;
  uint32_t mInsertRowIndex = 0;
  uint32_t mCurrentRowIndex = 0;
  std::vector<wxBrowserRow> mNewRows;
  std::vector<wxTreeGridExpander> mNewExpanders;
  ox3::cCurvePlotDataSection* mCurrentSection = nullptr;
  int32_t mCurrentCurveIndex = 0;
  std::vector<unsigned> mCurrentSweepIndices;

  explicit wxInsertOperation(ox3::cOxLogger& logger) : mLogger(logger) {}

  void clear();
  // After the rows were applied: the new expanders become existing ones
  // and the next insertion starts where this one ended.
  void clearInserted();
  void clearCurrentlyInsertedCurve();
  void setInsertRowAndExpander(uint32_t row, uint32_t expander, uint32_t level);
  void setInsertRow(uint32_t row) { mInsertRowIndex = mCurrentRowIndex = row; }
  void setInsertExpanderLevel(uint32_t level) { mInsertExpanderLevel = mCurrentExpanderLevel = level; }

  // --- pushing: a header row with its expander descends one level ---
  void pushExpander(const std::string& label, browser_row_type kind);
  // Only the expander; its header is the next pushed row.
  void pushExpander();
  void pushFileNameExpander(const std::string& label) { pushExpander(label, row_file_name); }
  void pushSectionNameExpander(const ox3::cCurvePlotDataSection& section);
  void pushAnalysisTypeExpander(const ox3::cCurvePlotDataSection& section);
  void pushAlterIndexExpander(const ox3::cCurvePlotDataSection& section);
  void pushStepIndexExpander(const std::string& label) { pushExpander(label, row_step_index); }
  void pushAdditionalIndexExpander(const ox3::cCurvePlotDataSection& section);
  void pushAdditionalSweepVarIndexExpander(const ox3::cCurvePlotDataSection&) {}
  void pushInstanceWithExpander(const std::string& label) { pushExpander(label, row_instance); }
  void pushCurveNameWithExpander(const std::string& label) { pushExpander(label, row_curve_name); }
  // A leaf standing for the curve with the current sweep indices.
  void pushCurve(const std::string& label, ox3::cCurvePlotDataSection* section, int32_t curve);
  // False, nothing pushed, when the current parent has its "..." row.
  bool pushDots();
  // Closes the current parent's expander and goes up one level; an
  // expander with its header alone is dropped and the header stays a leaf.
  void completeAndPopExpander();
  void setCurveInformationOnLastRow();

  // --- level bookkeeping ---
  void setNewExpanderByLevel(wxTreeGridExpander& expander);
  void setExistingExpandersByLevel(int32_t existing, uint32_t level, bool expanded);
  void pushNewParentExpander(int32_t newIndex, bool expanded);
  void defineNewSibling(int32_t newIndex);
  void defineExistingSibling(int32_t existing, int32_t other);
  void resizeExpanderArray(size_t n) { mExpandersByLevel.resize(n); }

  // --- the current parent: the entry at mCurrentExpanderLevel - 1 ---
  bool checkIfParentExpanderIsNew() const;
  int32_t getExistingParentExpanderIndex() const;
  bool checkParentExpanderIsExpanded() const;
  bool getFlagHasDots() const;
  bool getFlagHasDots(uint32_t depth) const;
  void setFlagHasDots(bool flag);
  // The pushed expander of that index, or null.
  wxTreeGridExpander* newExpander(int32_t index);

  // Debug prints: through the logger, then standard output.
  void p() const;
  void pex() const;
};

// The saved state of one open expander, matched after a rebuild by label
// and level, or for a file row by its file record (only compared).
struct wxExpanderStatus {
  std::string mName;
  uint32_t mLevel = 0;
  const ox3::cFileDbSupport* mFile = nullptr;
};

}  // namespace zeruZarurereBrowserTreeGrid

#endif  // OX_VIEWER_BROWSER_ZERUZARUREREBROWSERTREEGRID_H
