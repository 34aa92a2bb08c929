// What the user does with the browser tree: context menu, plotting, styles,
// reloading and closing, dragging, and keeping the open groups across a
// rebuild.
#include "viewer/browser/wxZeruZarurereBrowserTreeGrid.h"
#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/curves/wxListOfCurveDescriptions.h"
#include "waveform/access/cFileDbSupport.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"

using namespace zeruZarurereActionNumber;

using namespace zeruZarurereBrowserTreeGrid;
using ox3::cCurvePlotDataSection;
using ox3::cFileDbSupport;

// --- expander state and rebuilds ---

void wxZeruZarurereBrowserTreeGrid::rebuildKeepingExpanders() {
  // The order matters: the open groups are read from the current rows and expanders, so they must
  // be saved before clearBrowser, and they can be reopened once appendNewSectionsImpl has built
  // the new rows.
  copyExpanderStatus();
  clearBrowser();
  appendNewSectionsImpl();
  recoverExpanderStatus();
}

void wxZeruZarurereBrowserTreeGrid::cleanUpdate() { rebuildKeepingExpanders(); }

// Same sequence as rebuildKeepingExpanders, but the caller's close step runs while the tree is
// empty, so no row still points at an object that close may destroy. The file pointers kept in
// mExpanderStatus outlive that step, which is acceptable because findExpanderStatus compares them
// and does not dereference them.
void wxZeruZarurereBrowserTreeGrid::rebuildAcrossClose(const std::function<void()>& close) {
  copyExpanderStatus();
  clearBrowser();
  close();
  appendNewSectionsImpl();
  recoverExpanderStatus();
}

// Null means that the row is out of range or that checkDefinesFile set no file. Callers rely on
// this and pass mContextRow without checking it first.
cFileDbSupport* wxZeruZarurereBrowserTreeGrid::fileOfRow(unsigned row) const {
  if (row >= mRows.size()) return nullptr;
  cFileDbSupport* file = nullptr;
  mRows[row].checkDefinesFile(file);
  return file;
}

// Records the open groups from top to bottom together with the scroll position.
// recoverExpanderStatus depends on this order, because it searches the saved list forwards.
void wxZeruZarurereBrowserTreeGrid::copyExpanderStatus() {
  getDataWindowViewStart(mSavedViewStartX, mSavedViewStartY);
  mExpanderStatus.clear();
  const auto n = static_cast<unsigned>(expanders.size());
  for (unsigned i = 0; i < n;) {
    const wxTreeGridExpander& x = expanders[i];
    if (!x.expanded) {
      // A collapsed group is not recorded, and neither is anything that getNextEquivalentExpander
      // jumps over. The max with i + 1 guarantees progress even if that call returns i or less.
      i = std::max(i + 1, getNextEquivalentExpander(i));
      continue;
    }
    if (x.totalPermutedRow < mRows.size())
      mExpanderStatus.push_back({mRows[x.totalPermutedRow].mValue, x.level, fileOfRow(x.totalPermutedRow)});
    ++i;
  }
}

// Searches from position onwards for an entry of the same level whose name or file matches. The
// file match lets a file row be recognised although its displayed text has changed. On success
// position becomes the index of the match; on failure it is left as it was.
bool wxZeruZarurereBrowserTreeGrid::findExpanderStatus(unsigned& position, const std::string& name, unsigned level,
                                                       const cFileDbSupport* file) const {
  for (size_t k = position; k < mExpanderStatus.size(); ++k) {
    const wxExpanderStatus& saved = mExpanderStatus[k];
    if (saved.mLevel != level) continue;
    if (saved.mName == name || (file != nullptr && saved.mFile == file)) {
      position = static_cast<unsigned>(k);
      return true;
    }
  }
  return false;
}

// Walks the new expanders and the saved entries in parallel, both forwards. With A, B, C saved and
// B gone from the new tree, A matches entry 0 and k becomes 1, then C matches entry 2 and k
// becomes 3, which ends the loop. Saved entries without a counterpart are passed over this way.
void wxZeruZarurereBrowserTreeGrid::recoverExpanderStatus() {
  unsigned k = 0;
  const auto n = static_cast<unsigned>(expanders.size());
  for (unsigned i = 0; i < n && k < mExpanderStatus.size();) {
    const wxTreeGridExpander& x = expanders[i];
    unsigned found = k;
    if (x.totalPermutedRow < mRows.size() &&
        findExpanderStatus(found, mRows[x.totalPermutedRow].mValue, x.level, fileOfRow(x.totalPermutedRow))) {
      expandNoRefresh(i, true);
      ++i;
      // Each saved entry is used at most once, so two groups with equal name and level need two
      // saved entries to be opened both.
      k = found + 1;
    } else {
      i = std::max(i + 1, getNextEquivalentExpander(i));
    }
  }
  updateScrollbars();
  redraw(true, true);
  // The scroll position comes last, since the scrollable range depends on the groups reopened
  // above.
  setDataWindowViewStart(mSavedViewStartX, mSavedViewStartY);
}

// Does not close anything itself: it rebuilds the tree if the file is marked, and the result tells
// the caller whether that happened.
bool wxZeruZarurereBrowserTreeGrid::closeDbSupport(cFileDbSupport& file) {
  if (!file.flagMarked) return false;
  rebuildKeepingExpanders();
  return true;
}

void wxZeruZarurereBrowserTreeGrid::onCloseFileImpl() {
  raiseAction(act_request_clear_garbage);
  // The file is looked up after the action above, so no pointer to it is held while that action
  // runs.
  cFileDbSupport* file = fileOfRow(mContextRow);
  if (file == nullptr) return;
  file->flagMarked = true;
  file->flagReloaded = true;
  std::vector<cCurvePlotDataSection*> sections;
  unsigned marked = 0;
  dataRoot.getListOfAssociatedSections(file, sections, true, marked);
  // The file and its sections must carry their marks before act_close_marked_files is raised, as
  // the action is given no other hint about what to close.
  for (cCurvePlotDataSection* section : sections) section->setFlagMustClose(true);
  raiseAction(act_close_marked_files);
  rebuildKeepingExpanders();
}

bool wxZeruZarurereBrowserTreeGrid::updateBrowserConfiguration() {
  if (!mBrowserConfigurationOutdated) return false;
  // Clears the flag so that further calls return false without repeating the work until it is set
  // again.
  mBrowserConfigurationOutdated = false;
  configuration.browserConfiguration.insertSweepVariables(dataRoot);
  return true;
}

void wxZeruZarurereBrowserTreeGrid::onReloadFileImpl() {
  cFileDbSupport* file = fileOfRow(mContextRow);
  if (file == nullptr) return;
  file->flagMarked = true;
  // Reloading is left to the action; the mark on the file tells it which one is meant.
  raiseAction(act_reload_marked_files);
}

// --- menus ---

void wxZeruZarurereBrowserTreeGrid::treeGridVirtualAppendMenuItemsToColMenu(unsigned column, ox3::cOxMenuEntry& menu,
                                                                            unsigned offset) {
  if (column != 0) return;
  menu.pushItem(offset + menu_open_file, "Open File");
  menu.pushItem(offset + menu_reload_all_files, "Reload All Files");
  menu.pushItem(offset + menu_close_all_files, "Close All Files");
}

void wxZeruZarurereBrowserTreeGrid::treeGridVirtualExecuteColMenuAction(unsigned column, unsigned id) {
  if (column == 0) on_commandEvent(static_cast<long>(id));
}

// Reloading is enabled again after any id, including those that onMenuImpl ignores.
void wxZeruZarurereBrowserTreeGrid::on_commandEvent(long id) {
  onMenuImpl(id);
  raiseAction(act_reenable_file_reloading);
}

void wxZeruZarurereBrowserTreeGrid::buildContextMenu(unsigned column, unsigned row, unsigned expander,
                                                     ox3::cOxMenuEntry& menu) {
  // Reset first, so that a menu opened outside the rows cannot act on the row of an earlier menu.
  mContextRow = none;
  mContextExpander = none;
  menu = ox3::cOxMenuEntry();
  // Adds no separator to an empty menu, so the menu cannot start with one.
  auto separator = [&menu] {
    if (!menu.items.empty()) menu.pushSeparator();
  };
  if (column == 0 && row < mRows.size()) {
    mContextExpander = expander;
    mContextRow = row;
    if (expander < expanders.size()) {
      const bool open = expanders[expander].expanded;
      // One checkable entry serves both directions: its id is picked from the current state, so
      // choosing it on an open group sends menu_collapse.
      menu.pushCheckItem(open ? menu_collapse : menu_expand, "Expand", open);
      menu.pushItem(menu_plot_all_curves, "Plot All Curves");
    }
    cCurvePlotDataSection* section = nullptr;
    int curve = -1;
    std::vector<unsigned> indices;
    getSectionAndCurveId(row, section, curve, indices);
    // A section alone is not enough: curve stays -1 or negative on rows that stand for no single
    // curve, and it is used as an index below.
    const bool curveRow = section != nullptr && curve >= 0;
    if (curveRow) {
      menu.pushItem(menu_plot_curve, "Plot Curve");
      const ox3::cCurvePlotVariable& variable = section->mVariables[static_cast<size_t>(curve)];
      const wxCurveStyle style = callBack.zeruZarurereVirtualGetCurveStyle(section, static_cast<unsigned>(curve),
                                                                           mSweepVariablePermutation, indices);
      style.appendLineStyleMenu(menu_first_line_style, menu, variable);
      style.appendSymbolMenu(menu_first_symbol, menu, variable);
      style.appendLineWidthMenu(menu_first_line_width, menu, variable);
      menu.pushItem(menu_line_colour, "Line Color");
      if (variable.flagComplex()) menu.pushItem(menu_line_colour_imaginary, "Line Color (imag)");
    }
    // The link entries further down belong to whole sections. Clearing the pointer hides them on
    // curve rows, while curveRow still blocks the lookup through the file.
    if (curveRow) section = nullptr;
    if (cFileDbSupport* file = fileOfRow(row)) {
      separator();
      menu.pushItem(menu_reload_file, "Reload File", file->checkCanBeReloaded());
      menu.pushItem(menu_close_file, "Close File", file->flagFileCanBeClosedByUser);
      if (section == nullptr && !curveRow) {
        std::vector<cCurvePlotDataSection*> sections;
        unsigned marked = 0;
        dataRoot.getListOfAssociatedSections(file, sections, false, marked);
        // A file with exactly one associated section is treated like that section. With none or
        // several, the choice would be ambiguous and the link entries are left out.
        if (sections.size() == 1) section = sections.front();
      }
    }
    if (section != nullptr && configuration.customerSpecialization == 1) {
      // An unset integer is not 0, so such a mark counts as linked.
      const auto* mark = section->findProperty(ox3::curvePlotProperties::property_used_by_link_to_schematic);
      const bool linked = mark != nullptr && mark->integerValue != 0;
      separator();
      // The last linked section cannot be unlinked.
      menu.pushCheckItem(
          linked ? menu_stop_using_for_link_to_schematic : menu_use_for_link_to_schematic,
          "Use For Link To Schematic", linked,
          !linked || configuration.customerSpecializationSections.size() >= 2);
      menu.pushItem(menu_define_mapping_to_schematic, "Define Mapping To Schematic", linked);
    }
    separator();
  }
  menu.pushItem(menu_open_file, "Open File");
  menu.pushItem(menu_reload_all_files, "Reload All Files");
  menu.pushItem(menu_close_all_files, "Close All Files");
}

void wxZeruZarurereBrowserTreeGrid::treeGridVirtualContextMenu(unsigned column, unsigned row, unsigned expander) {
  ox3::cOxMenuEntry menu;
  buildContextMenu(column, row, expander, menu);
  if (menu.items.empty()) return;
  // mContextRow and mContextExpander are plain indices, so the tree should not be rebuilt by a
  // reload while the user is still choosing.
  raiseAction(act_disable_file_reloading);
  int chosen = 0;
  showPopupMenuDialog(menu, chosen);
  if (chosen != 0) {
    onMenuImpl(chosen);
    raiseAction(act_reenable_file_reloading);
  }
}

// Returns whether an entry was chosen; 0 stands for no choice and therefore cannot serve as a menu
// id.
bool wxZeruZarurereBrowserTreeGrid::showPopupMenu(ox3::cOxMenuEntry& menu) {
  raiseAction(act_disable_file_reloading);
  int chosen = 0;
  showPopupMenuDialog(menu, chosen);
  if (chosen == 0) return false;
  onMenuImpl(chosen);
  raiseAction(act_reenable_file_reloading);
  return true;
}

// The style, symbol and width ids are ranges that carry a value as their distance from the first
// id, so they are decoded before the switch. For example, menu_first_symbol + 13 calls
// onSymbolImpl(13). Unknown ids are ignored.
void wxZeruZarurereBrowserTreeGrid::onMenuImpl(long id) {
  if (id >= menu_first_line_style && id <= menu_last_line_style)
    return onLineStyleImpl(static_cast<unsigned>(id - menu_first_line_style));
  if (id >= menu_first_symbol && id <= menu_last_symbol)
    return onSymbolImpl(static_cast<unsigned>(id - menu_first_symbol));
  if (id >= menu_first_line_width && id <= menu_last_line_width)
    return onLineWidthImpl(static_cast<unsigned>(id - menu_first_line_width));
  switch (id) {
    case menu_expand:
      if (mContextExpander < expanders.size()) expandRecursive(mContextExpander, true);
      break;
    case menu_collapse:
      if (mContextExpander < expanders.size()) expandRecursive(mContextExpander, false);
      break;
    // Both entries share one handler, because what gets plotted depends on the row and the
    // selection, not on the id.
    case menu_plot_curve:
    case menu_plot_all_curves: plotContextRowOrSelection(); break;
    case menu_close_file: onCloseFileImpl(); break;
    case menu_reload_file: onReloadFileImpl(); break;
    case menu_line_colour: onLineColourImpl(false); break;
    case menu_line_colour_imaginary: onLineColourImpl(true); break;
    case menu_reload_all_files: raiseAction(act_request_reload_all); break;
    case menu_close_all_files: raiseAction(act_request_close_all); break;
    case menu_open_file: raiseAction(act_open_file_button); break;
    case menu_use_for_link_to_schematic:
    case menu_stop_using_for_link_to_schematic:
      onUseForCustomerSpecialization(id == menu_use_for_link_to_schematic);
      break;
    case menu_define_mapping_to_schematic: raiseAction(act_define_mapping_to_schematic); break;
    default:
      break;
  }
}

void wxZeruZarurereBrowserTreeGrid::onUseForCustomerSpecialization(bool enable) {
  if (mContextRow >= mRows.size() || mRows[mContextRow].mObject == nullptr) return;
  const wxBrowserRow& row = mRows[mContextRow];
  bool changed = false;
  if (row.checkIsFileType()) {
    cFileDbSupport* file = fileOfRow(mContextRow);
    if (file == nullptr) return;
    std::vector<cCurvePlotDataSection*> sections;
    unsigned marked = 0;
    dataRoot.getListOfAssociatedSections(file, sections, false, marked);
    for (cCurvePlotDataSection* section : sections)
      if (configuration.enableForCustomerSpecializationSection(section, enable)) changed = true;
  } else {
    // The cast is unchecked: it relies on a row that has an object and is not a file row holding a
    // section.
    changed = configuration.enableForCustomerSpecializationSection(static_cast<cCurvePlotDataSection*>(row.mObject),
                                                                   enable);
  }
  // Raised once, after all sections are handled, and not at all if nothing changed.
  if (changed) raiseAction(act_browser_link_changed);
}

// --- plotting and collecting ---

void wxZeruZarurereBrowserTreeGrid::plotAllImpl(unsigned row) {
  if (row >= mRows.size()) return;
  selectRow(row, true);
  // A fresh drag state: no drop of an earlier drag decides where these go.
  configuration.initDragAndDropCopyOperation();
  configuration.flagPlotWithAction9 = true;
  configuration.flagPlotWithAction7 = false;
  wxListOfCurveDescriptions& list = configuration.listOfCurveDescriptions;
  // Advances this function's own copy of row; the list has to be filled before the action below
  // plots it.
  addToListOfSelectedItems(row, list);
  raiseAction(act_plot_clipboard_curves_in_active_window);
}

void wxZeruZarurereBrowserTreeGrid::plotContextRowOrSelection() {
  if (mContextRow >= mRows.size()) return;
  // A row of a selection stands for all of it, as a drag of it does.
  if (!getDataRowIsSelected(mContextRow)) {
    plotAllImpl(mContextRow);
    return;
  }
  configuration.initDragAndDropCopyOperation();
  configuration.flagPlotWithAction9 = true;
  configuration.flagPlotWithAction7 = false;
  createListOfSelectedItems(configuration.listOfCurveDescriptions);
  raiseAction(act_plot_clipboard_curves_in_active_window);
}

// Adds what the row stands for: a heading row covers its whole group, any other row just itself.
// On return row is the first row not yet handled, so a caller can continue from there.
void wxZeruZarurereBrowserTreeGrid::addToListOfSelectedItems(unsigned& row, wxListOfCurveDescriptions& list) {
  if (row >= mRows.size()) return;
  const unsigned start = row;
  size_t end = static_cast<size_t>(row) + 1;
  const uint32_t e = mRows[row].mExpanderIndex;
  // nbRows counts the heading too: a heading at row 5 with nbRows 4 covers rows 5 to 8, and end
  // becomes 9.
  if (e < expanders.size() && expanders[e].totalPermutedRow == row)
    end = std::min(mRows.size(), static_cast<size_t>(expanders[e].totalPermutedRow) + expanders[e].nbRows);
  // The step is taken from row, not r, because the body may move row forward to skip rows already
  // covered.
  for (size_t r = row; r < end; r = static_cast<size_t>(row) + 1) {
    row = static_cast<unsigned>(r);
    const wxBrowserRow& current = mRows[r];
    cCurvePlotDataSection* section = nullptr;
    int curve = -1;
    if (current.checkDefinesCurve(section, curve)) {
      if (!current.mSweepIndices.empty())
        list.addCurve(section, static_cast<unsigned>(curve), current.mSweepIndices, mLogger);
      else
        list.addCurve(section, static_cast<unsigned>(curve), mLogger);
      continue;
    }
    if (current.mObject == nullptr || current.checkIsFileType()) {
      std::string name;
      if (current.mType == row_instance && createHierarchicalInstanceName(row, name) && !name.empty())
        list.instanceNames.insert(name);
      continue;
    }
    section = static_cast<cCurvePlotDataSection*>(current.mObject);
    // A section with a sweep matrix is not added as a whole; the loop goes on to the rows below it
    // and adds their curves one by one.
    if (section->checkDefinesSweepMatrix()) continue;
    list.addSection(section);
    const uint32_t own = current.mExpanderIndex;
    // The section already includes its curves, so its rows are skipped to avoid adding them twice.
    // With the section at row 5 and nbRows 4, row becomes 8 and the loop resumes at 9.
    if (own < expanders.size() && expanders[own].totalPermutedRow == r && expanders[own].nbRows > 0)
      row = static_cast<unsigned>(std::min(mRows.size() - 1, r + expanders[own].nbRows - 1));
  }
  // At least one row beyond the start, so the loop in createListOfSelectedItems terminates.
  row = std::max(row + 1, start + 1);
}

void wxZeruZarurereBrowserTreeGrid::createListOfSelectedItems(wxListOfCurveDescriptions& list) {
  list.clear();
  const size_t end = std::min(rowIsSelected.size(), mRows.size());
  for (unsigned row = 0; row < end;) {
    if (!getDataRowIsSelected(row)) {
      ++row;
      continue;
    }
    // Moves row past the whole group, so selected rows beneath a selected heading are not
    // collected a second time.
    addToListOfSelectedItems(row, list);
  }
}

// --- styles ---

template <class Change>
void wxZeruZarurereBrowserTreeGrid::changeContextCurveStyle(Change&& change) {
  cCurvePlotDataSection* section = nullptr;
  int curve = -1;
  std::vector<unsigned> indices;
  getSectionAndCurveId(mContextRow, section, curve, indices);
  if (section == nullptr || curve < 0) return;
  // The permutation must match this section before the style is read, since the same array is
  // passed to both the get and the set call.
  computeSweepVariablesPermutationArray(*section, false);
  wxCurveStyle style = callBack.zeruZarurereVirtualGetCurveStyle(section, static_cast<unsigned>(curve),
                                                                 mSweepVariablePermutation, indices);
  // The callable edits the copy and returns false when nothing changed or the user cancelled; the
  // style is then not written back.
  if (!change(style)) return;
  callBack.zeruZarurereVirtualSetCurveStyle(section, static_cast<unsigned>(curve), mSweepVariablePermutation, indices,
                                            style);
}

// Values 0 to 6 select the real line style, values from 7 on the imaginary one: 9 sets
// imagLineStyle to style 2.
void wxZeruZarurereBrowserTreeGrid::onLineStyleImpl(unsigned value) {
  changeContextCurveStyle([value](wxCurveStyle& style) {
    auto& field = value < 7 ? style.realLineStyle : style.imagLineStyle;
    const auto wanted = static_cast<curveStyle::line_style_type>(value < 7 ? value : value - 7);
    if (field == wanted) return false;
    field = wanted;
    return true;
  });
}

// Ten symbols per part: 3 sets the real symbol 3, and 13 sets the imaginary symbol 3.
void wxZeruZarurereBrowserTreeGrid::onSymbolImpl(unsigned value) {
  changeContextCurveStyle([value](wxCurveStyle& style) {
    auto& field = value < 10 ? style.realSymbol : style.imagSymbol;
    const auto wanted = static_cast<curveStyle::symbol_type>(value < 10 ? value : value - 10);
    if (field == wanted) return false;
    field = wanted;
    return true;
  });
}

void wxZeruZarurereBrowserTreeGrid::onLineWidthImpl(unsigned value) {
  changeContextCurveStyle([value](wxCurveStyle& style) {
    const bool real = value < 10;
    // Widths start at 1, not 0: value 0 gives real width 1, value 9 real width 10, and value 12
    // imaginary width 3.
    const int wanted = real ? static_cast<int>(value) + 1 : static_cast<int>(value) - 9;
    if ((real ? style.realLineWidth : style.imagLineWidth) == wanted) return false;
    if (real)
      style.setRealLineWidth(wanted);
    else
      style.setImagLineWidth(wanted);
    return true;
  });
}

void wxZeruZarurereBrowserTreeGrid::onLineColourImpl(bool imaginary) {
  // The section pointer is held while the colour dialog is open, so reloading is suspended around
  // the whole change. Cancelling returns from the lambda only, so the enabling action below is
  // still raised.
  raiseAction(act_disable_file_reloading);
  changeContextCurveStyle([this, imaginary](wxCurveStyle& style) {
    unsigned& field = imaginary ? style.imagColour : style.realColour;
    unsigned chosen = field;
    if (!openColourDialog(field, chosen) || chosen == field) return false;
    field = chosen;
    return true;
  });
  raiseAction(act_reenable_file_reloading);
}

// --- dragging ---

bool wxZeruZarurereBrowserTreeGrid::treeGridVirtualCellIsDragged(unsigned column, unsigned row, bool) {
  if (column != 0 || row >= mRows.size()) return false;
  // The button is noted before the drag begins; apart from this flag both drag handlers behave the
  // same.
  mRightButtonDrag = false;
  beginDragImpl(row);
  return true;
}

bool wxZeruZarurereBrowserTreeGrid::treeGridVirtualCellIsDraggedRightButton(unsigned column, unsigned row, bool) {
  if (column != 0 || row >= mRows.size()) return false;
  mRightButtonDrag = true;
  beginDragImpl(row);
  return true;
}

