#ifndef OX_GUI_TREEGRID_WXTREEGRIDGROUPING_H
#define OX_GUI_TREEGRID_WXTREEGRIDGROUPING_H

#include <functional>
#include <vector>

#include "gui/treegrid/wxTreeGridGeometry.h"
#include "gui/treegrid/wxTreeGridVirtual.h"

// The automatic grouping of a grid: every run of two or more consecutive
// rows with the same text in a shown column becomes an expander group,
// nested by column (all at level 0). Array-shaped grids are grouped by
// arithmetic. Each build sets effectiveNbOfRows to the rows in play less
// what collapsed groups hide. Built on the stack; refers to both parts.
class wxTreeGridGrouping {
 public:
  wxTreeGridGrouping(wxTreeGridGeometry& geometry, wxTreeGridVirtual& client) : geometry(geometry), client(client) {}

  // Groups every column with the client's default state.
  void createExpanders();
  // Keeps the groups of the columns left of fromColumn (an effective column)
  // with their states and regroups the rest. defaults is indexed by total
  // column; beyond it the client's default holds.
  void createExpandersPartial(unsigned fromColumn, const std::vector<bool>& defaults);
  void createExpandersImpl(const std::vector<bool>& defaults);
  // Groups [first, end) in effective column `column`; hidden gets the rows
  // its collapsed groups hide. True when it made a group.
  bool createExpandersRecursive(unsigned column, unsigned first, unsigned end, unsigned& hidden,
                                bool parentValueEmpty, const std::vector<bool>& defaults);
  // False unless the array layout is available.
  bool createExpandersSimplified(unsigned fromColumn, const std::vector<bool>& defaults);
  void createExpandersSimplifiedRecursive(unsigned d, const std::vector<unsigned>& sizes,
                                          const std::vector<unsigned>& keyColumns, unsigned first, unsigned end,
                                          unsigned& hidden, const std::vector<bool>& defaults);

 private:
  using regroupFunction = std::function<unsigned(const wxTreeGridExpander&)>;
  // Appends the old expanders left of skipFrom with fresh sibling links and
  // regroups inside each of column triggerColumn; returns the hidden rows.
  unsigned rebuildKeeping(const std::vector<wxTreeGridExpander>& old, unsigned skipFrom, unsigned triggerColumn,
                          const regroupFunction& regroup);
  bool expandedDefault(unsigned effectiveColumn, const std::vector<bool>& defaults) const;
  void startList();
  void linkAndAdd(wxTreeGridExpander e, int& previous);

  wxTreeGridGeometry& geometry;
  wxTreeGridVirtual& client;
};

#endif  // OX_GUI_TREEGRID_WXTREEGRIDGROUPING_H
