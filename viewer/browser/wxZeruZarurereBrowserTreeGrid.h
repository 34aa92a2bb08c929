#ifndef OX_VIEWER_BROWSER_WXZERUZARUREREBROWSERTREEGRID_H
#define OX_VIEWER_BROWSER_WXZERUZARUREREBROWSERTREEGRID_H

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/cOxLogger.h"
#include "gui/treegrid/wxTreeGridImpl.h"
#include "gui/treegrid/wxTreeGridVirtual.h"
#include "viewer/browser/wxZeruZarurereBrowserVirtual.h"
#include "viewer/browser/zeruZarurereBrowserTreeGrid.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"

class wxCurveDescription;
class wxListOfCurveDescriptions;
class wxZeruZarurereAction;

namespace ox3 {
class cCurvePlotDataCurveHierarchy;
class cCurvePlotDataFile;
}  // namespace ox3

// The waveform browser's tree: every loaded file, section and curve as the
// rows of a one-column tree grid that answers the grid's questions itself.
// Sections are routed through the configuration's level order (file name,
// section name, analysis type, alter index, run index or parameters,
// additional index, sweep values, curve name, in the configured order);
// sections that share a label share the item, and what the filter rules
// reject stands behind one "..." row per parent.
//
// Rows are held in display order in mRows; nesting is the grid's expander
// list, each expander covering its header row and the rows below it.
// Every addition is collected in a wxInsertOperation and applied in one
// step; every other change rebuilds the whole tree, keeping the open
// groups and the scroll position.
//
// The configuration, the call-back and the data root must outlive the
// browser; the data root must not change while the tree is built. GUI
// thread only.
class wxZeruZarurereBrowserTreeGrid : public wxTreeGridImpl, public wxTreeGridVirtual {
 public:
  using wxBrowserRow = zeruZarurereBrowserTreeGrid::wxBrowserRow;
  using wxInsertOperation = zeruZarurereBrowserTreeGrid::wxInsertOperation;
  using browser_row_type = zeruZarurereBrowserTreeGrid::browser_row_type;
  static constexpr unsigned none = 0xFFFFFFFFu;

  wxZeruZarurereBrowserTreeGrid(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                                wxZeruZarurereBrowserVirtual& callBack, ox3::cCurvePlotDataFile& dataRoot);
  ~wxZeruZarurereBrowserTreeGrid() override;

  // --- the insertion (one step per record) ---
  void executeInsertOperator(wxInsertOperation& operation);
  void insertRowsAndExpanders(wxInsertOperation& operation);
  void appendRowsAndExpanders(wxInsertOperation& operation);
  void insertNewRows(wxInsertOperation& operation);
  void insertNewExpanders(wxInsertOperation& operation);
  void updateEffectiveNbOfRows(wxInsertOperation& operation);
  bool verifyRows() const { return true; }
  bool verifyIns(const wxInsertOperation&) const { return true; }
  // Empties the tree and the configuration's cache of sweep orders.
  void clearBrowser();
  void clear() { clearBrowser(); }

  // --- building sections into the tree ---
  void appendNewSections() { appendNewSectionsImpl(); }
  void appendNewSectionsImpl();
  // Rebuilds every live section keeping the open groups.
  void cleanUpdate();
  // Rebuilds around `close`, which frees sections: the rows let go of them
  // before, and the groups of what remains open again after.
  void rebuildAcrossClose(const std::function<void()>& close);
  void skipExistingSections() {}
  void replaceSectionInRootItem(wxInsertOperation& operation, ox3::cCurvePlotDataSection& section);
  void replaceSectionInRootItemImpl(unsigned position, wxInsertOperation& operation,
                                    ox3::cCurvePlotDataSection& section);
  void createTreeToInsertReplaceOrAppend(unsigned position, wxInsertOperation& operation,
                                         ox3::cCurvePlotDataSection& section);
  void createTreeToInsertReplaceOrAppendAllCurves(unsigned position, wxInsertOperation& operation,
                                                  ox3::cCurvePlotDataSection& section);
  void createTreeToInsertReplaceOrAppendAllCurvesImpl(unsigned position, wxInsertOperation& operation,
                                                      ox3::cCurvePlotDataSection& section, unsigned curve,
                                                      const std::string& prefix, unsigned prefixLength);
  void createTreeToInsertReplaceOrAppendAllCurvesInHierarchicalDataSection(
      unsigned position, wxInsertOperation& operation, ox3::cCurvePlotDataSection& section,
      const ox3::cCurvePlotDataCurveHierarchy& node);
  void addDataSectionCurvesAtLowestLevel(wxInsertOperation& operation, ox3::cCurvePlotDataSection& section);
  void addHierarchicalDataSection(wxInsertOperation& operation, ox3::cCurvePlotDataSection& section,
                                  const ox3::cCurvePlotDataCurveHierarchy& node);
  void replaceAllCurvesInRootItem(unsigned position, wxInsertOperation& operation, ox3::cCurvePlotDataSection& section);
  bool replaceAllCurvesInRootItemImpl(unsigned position, wxInsertOperation& operation,
                                      ox3::cCurvePlotDataSection& section, unsigned curve, const std::string& prefix,
                                      unsigned prefixLength);
  void replaceAllCurvesInHierarchicalDataSection(unsigned position, wxInsertOperation& operation,
                                                 ox3::cCurvePlotDataSection& section,
                                                 const ox3::cCurvePlotDataCurveHierarchy& node);
  // True when the item exists under the current parent; the insert
  // position is defined either way.
  bool findExistingItem(wxInsertOperation& operation, const std::string& label, browser_row_type kind,
                        const void* object = nullptr);
  bool findExistingOrCreateItem(wxInsertOperation& operation, const std::string& label, browser_row_type kind,
                                const void* object = nullptr);
  bool findItemForFile(wxInsertOperation& operation, ox3::cFileDbSupport& file, const std::string& label);
  bool findItemForFile(wxInsertOperation& operation, ox3::cFileDbSupport& file);
  bool findItemForSectionName(wxInsertOperation& operation, ox3::cCurvePlotDataSection& section);
  bool findItemForAnalysisType(wxInsertOperation& operation, ox3::cCurvePlotDataSection& section);
  bool findItemForAlterIndex(wxInsertOperation& operation, ox3::cCurvePlotDataSection& section);
  bool findItemForAdditionalIndex(wxInsertOperation& operation, ox3::cCurvePlotDataSection& section);
  bool findItemForCurveName(wxInsertOperation& operation, const std::string& label);
  bool findItemForInstanceName(wxInsertOperation& operation, const std::string& label);
  bool findExpanderInSiblings(unsigned& position, unsigned level, const std::string& label, browser_row_type kind,
                              const void* object) const;
  bool findExpanderInSiblingsAndDefineInsertPosition(wxInsertOperation& operation, unsigned position, unsigned level,
                                                     const std::string& label, browser_row_type kind,
                                                     const void* object);
  // The last expander of that level from position on, or -1.
  int findLastChildExpander(unsigned& position, unsigned level) const;
  void fixInsertRow(wxInsertOperation& operation);
  void fixInsertRowForExistingExpanders(wxInsertOperation& operation);
  int getExistingParentExpanderFirstRowIndex(const wxInsertOperation& operation) const;
  bool checkIfCurveNameIsLowestUsedPriority(unsigned position, const ox3::cCurvePlotDataSection& section) const;
  bool checkIfSweepVariableIsLowestUsedPriority(unsigned position, const ox3::cCurvePlotDataSection& section) const;
  bool checkIfFileNameIsHighestUsedPriority(const ox3::cCurvePlotDataSection& section) const;
  bool checkIfFileNameIsHighestUsedPriority(const ox3::cFileDbSupport& file, unsigned& count);
  // The first row of the curve from position on; the sweep indices take
  // no part.
  bool findCurveItem(unsigned& position, const ox3::cCurvePlotDataSection* section, unsigned curve,
                     const std::vector<unsigned>& sweepIndices) const;

  // --- levels of run parameters, sweep values, indices and instances ---
  void computeRunParameterPermutationArray(const ox3::cCurvePlotDataSection& section);
  void computeSweepVariablesPermutationArray(const ox3::cCurvePlotDataSection& section, bool recompute);
  bool findItemForStepIndex(wxInsertOperation& operation, ox3::cCurvePlotDataSection& section, bool& hidden);
  unsigned createStepIndexExpanders(wxInsertOperation& operation, ox3::cCurvePlotDataSection& section, bool& hidden);
  // Outside the run-parameter hierarchy: true, with hidden set and dots
  // pushed, when the filter rules hide the section.
  bool hideSectionByFilter(wxInsertOperation& operation, ox3::cCurvePlotDataSection& section, bool& hidden);
  // Hands `level` the label of each run-parameter level of the section in
  // the browser's order while it returns true. A level the filter rules
  // hide sets hidden, pushes dots and ends the walk; false when the walk
  // ended early.
  template <class Level>
  bool forEachStepIndexLevel(wxInsertOperation& operation, ox3::cCurvePlotDataSection& section, bool& hidden,
                             Level&& level);
  // Loads the section's sweep variables for a walk over their levels.
  void prepareSweepVariables(wxInsertOperation& operation, ox3::cCurvePlotDataSection& section);
  void createSweepVariables(unsigned position, wxInsertOperation& operation, ox3::cCurvePlotDataSection& section);
  void replaceSweepVariables(unsigned position, wxInsertOperation& operation, ox3::cCurvePlotDataSection& section);
  void createSweepVariablesRecursion(bool create, unsigned depth, unsigned position, wxInsertOperation& operation,
                                     ox3::cCurvePlotDataSection& section);
  bool createHierarchicalInstanceName(unsigned row, std::string& name) const;
  bool createHierarchicalInstanceName(unsigned row, std::string& name, const std::string& sectionName) const;
  // The name without the enclosing instance's prefix (lower case).
  std::string simplifyCurveName(const std::string& name, const std::string& prefix, unsigned length) const;

  // --- reload, close and the expander state ---
  void copyExpanderStatus();
  void recoverExpanderStatus();
  bool findExpanderStatus(unsigned& position, const std::string& name, unsigned level,
                          const ox3::cFileDbSupport* file) const;
  void updateAfterReload() { rebuildKeepingExpanders(); }
  bool closeDbSupport(ox3::cFileDbSupport& file);
  void onCloseFileImpl();
  bool updateBrowserConfiguration();

  // --- the viewer's entry points ---
  void executeAction(wxZeruZarurereAction& action);
  void curveHighlighted(const wxCurveDescription& description, bool clearOthers) {
    curveHighlightedImpl(description, clearOthers, true);
  }
  void curveUnHighlighted(const wxCurveDescription& description, bool clearOthers) {
    curveHighlightedImpl(description, clearOthers, false);
  }
  void curveHighlightedImpl(const wxCurveDescription& description, bool clearOthers, bool highlighted);
  void maximizeDataWindowColSize();
  void configurationChanged();
  // Outputs null and -1 first; the indices are not written.
  void getSectionAndCurveId(unsigned row, ox3::cCurvePlotDataSection*& section, int& curve,
                            std::vector<unsigned>& indices) const;
  void rowSelectedImpl(unsigned row, bool selected, bool flag);

  // --- context menu, plotting, styles and dragging ---
  bool showPopupMenu(ox3::cOxMenuEntry& menu);
  void onMenuImpl(long id);
  void plotAllImpl(unsigned row);
  // "Plot Curve" and "Plot All Curves": the context row alone, or every
  // selected curve when the row is one of the selection, which stays.
  void plotContextRowOrSelection();
  void addToListOfSelectedItems(unsigned& row, wxListOfCurveDescriptions& list);
  void createListOfSelectedItems(wxListOfCurveDescriptions& list);
  // Reads the style of the context row's curve, lets `change` edit it and
  // stores it back when `change` returns true; nothing without a curve.
  template <class Change>
  void changeContextCurveStyle(Change&& change);
  void onLineStyleImpl(unsigned value);
  void onSymbolImpl(unsigned value);
  void onLineWidthImpl(unsigned value);
  void onLineColourImpl(bool imaginary);
  void onReloadFileImpl();
  // Links or unlinks the context row's section, or every section of its
  // file, with the schematic tool; action 291 when one changed.
  void onUseForCustomerSpecialization(bool enable);
  // Drags the selection's curves as the clipboard's curve list; starts
  // no drag when the selection stands for no curve.
  void beginDragImpl(unsigned row);
  // Refused unless a drop inside the viewer took the curves or a text
  // was made for a target outside it.
  void on_checkDragSuccess(bool started, bool& refused) override;
  // Action 226 when a drop inside the viewer took the curves (the viewer
  // loads and plots them), else 183.
  void refusedDragAndDropEffectVirtualSignalEffectIsComplete();
  void on_dragComplete() override;
  void on_commandEvent(long id) override;
  void on_size(int width, int height) override;
  // The menu a context menu would show for the row, without showing it
  // (the last context row and expander are set as by the menu).
  void buildContextMenu(unsigned column, unsigned row, unsigned expander, ox3::cOxMenuEntry& menu);

  // --- wxTreeGridVirtual ---
  unsigned treeGridVirtualGetNumberOfColumns() const override { return 1; }
  unsigned treeGridVirtualGetNumberOfRows() const override { return static_cast<unsigned>(mRows.size()); }
  std::string treeGridVirtualGetColHeaderLabel(unsigned column) const override {
    return column == 0 ? "Waveforms" : std::string();
  }
  std::string treeGridVirtualGetValue(unsigned column, unsigned row) override;
  bool treeGridVirtualGetDefaultExpanded() const override { return false; }
  bool treeGridVirtualGetGridUsesExpanders() const override { return true; }
  void treeGridVirtualElementSelected(unsigned, unsigned row, bool flag) override {
    selectionFollowUp(row, true, flag);
  }
  void treeGridVirtualElementDeselected(unsigned, unsigned row, bool flag) override {
    selectionFollowUp(row, false, flag);
  }
  void treeGridVirtualRowSelected(unsigned row, bool flag) override { selectionFollowUp(row, true, flag); }
  void treeGridVirtualRowDeselected(unsigned row, bool flag) override { selectionFollowUp(row, false, flag); }
  std::string treeGridVirtualGetToolTip(unsigned column, unsigned row) override;
  void treeGridVirtualContextMenu(unsigned column, unsigned row, unsigned expander) override;
  void treeGridVirtualPopupMenuShown(bool shown) override;
  void treeGridVirtualElementActivated(unsigned column, unsigned row) override;
  void treeGridVirtualColumnsWereResizedByUser() override { mColumnsResizedByUser = true; }
  void treeGridVirtualAppendMenuItemsToColMenu(unsigned column, ox3::cOxMenuEntry& menu, unsigned offset) override;
  void treeGridVirtualExecuteColMenuAction(unsigned column, unsigned id) override;
  bool treeGridVirtualCellIsDragged(unsigned column, unsigned row, bool) override;
  bool treeGridVirtualCellIsDraggedRightButton(unsigned column, unsigned row, bool) override;
  bool treeGridVirtualGetCellColours(unsigned column, unsigned row, bool selected, unsigned& text,
                                     unsigned& background) override;

  // --- members (Parts of the tree, in order) ---
  wxZeruZarurereConfiguration& configuration;
  wxZeruZarurereBrowserVirtual& callBack;
  ox3::cCurvePlotDataFile& dataRoot;
  std::set<const ox3::cCurvePlotDataSection*> mShownSections;
  std::set<const ox3::cFileDbSupport*> mFilesWithoutSections;
  std::vector<unsigned> mRunParameterPermutation;
  std::vector<unsigned> mSweepVariablePermutation;
  std::vector<unsigned> mRunParameterRules;
  std::vector<unsigned> mSweepVariableRules;
  std::vector<wxBrowserRow> mRows;
  bool mUseFullHierarchicalNames = false;
  zeruZarurereConfiguration::browser_parameter_type mRunParameterStyle = zeruZarurereConfiguration::browser_run_indices;
  bool mBrowserConfigurationOutdated = true;
  unsigned mContextRow = none;
  unsigned mContextExpander = none;
  bool mColumnsResizedByUser = false;
  std::vector<zeruZarurereBrowserTreeGrid::wxExpanderStatus> mExpanderStatus;
  int mSavedViewStartX = 0;
  int mSavedViewStartY = 0;
  bool mDragWithSinglePicture = false;
  int mDragStartX = 0;
  int mDragStartY = 0;
  bool mSelectionCallbacksEnabled = true;
  bool mRightButtonDrag = false;
  ox3::cOxLogger mLogger;

 private:
  void selectionFollowUp(unsigned row, bool selected, bool flag);
  void rebuildKeepingExpanders();
  // Whether the level kind applies to the section.
  bool levelApplies(unsigned kind, const ox3::cCurvePlotDataSection& section) const;
  std::string curveLabel(const ox3::cCurvePlotDataSection& section, unsigned curve, const std::string& prefix,
                         unsigned prefixLength) const;
  std::string instanceLabel(const ox3::cCurvePlotDataCurveHierarchy& node, const std::string& prefix,
                            unsigned prefixLength, bool topLevel) const;
  std::string stepIndexLabel(const ox3::cCurvePlotDataSection& section) const;
  // The file of a file row (object, or its section's file), else null.
  ox3::cFileDbSupport* fileOfRow(unsigned row) const;
  // Resolves a path entry to the expander it names (new or existing).
  const wxTreeGridExpander* entryExpander(const wxInsertOperation& operation, unsigned depth) const;
  void raiseAction(unsigned number);
};

#endif  // OX_VIEWER_BROWSER_WXZERUZARUREREBROWSERTREEGRID_H
