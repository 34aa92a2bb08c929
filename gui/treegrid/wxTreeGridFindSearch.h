#ifndef OX_GUI_TREEGRID_WXTREEGRIDFINDSEARCH_H
#define OX_GUI_TREEGRID_WXTREEGRIDFINDSEARCH_H

#include <set>
#include <string>

#include "gui/framework/cGenericFindReplaceDialogConfiguration.h"
#include "gui/treegrid/wxTreeGridGeometry.h"
#include "gui/treegrid/wxTreeGridVirtual.h"

// The search of the grid's find dialog, without the dialog: it walks the
// texts of one column through the grid's rows in their current order
// (rows inside collapsed groups included), continuing at the other end.
// position is always a position in that order; the geometry and the client
// belong to the grid and outlive the search.
class wxTreeGridFindSearch {
 public:
  // The first forward step examines startRow first.
  wxTreeGridFindSearch(wxTreeGridGeometry& geometry, wxTreeGridVirtual& client, unsigned startRow);

  // A column beyond the shown ones chooses the first.
  void defineEffectiveColumn(unsigned column);
  // The next forward step begins at the first row.
  void findFromTop() { startAt_ = 0; }

  // One step with the configuration's text and flags; on a match position
  // moves there and dataRow is the matching row. Nothing changes without a
  // match or with an empty text.
  bool onNext(const cGenericFindReplaceDialogConfiguration& settings, unsigned& dataRow);
  bool onPrevious(const cGenericFindReplaceDialogConfiguration& settings, unsigned& dataRow);

  // text is already lowered unless the search is case sensitive; cell is
  // lowered in place when it is not.
  static bool stringMatches(std::string& cell, const std::string& text,
                            const cGenericFindReplaceDialogConfiguration& settings);
  // Up to 10 different matching cell texts, from position on and around.
  void computeMatches(const std::string& text, const cGenericFindReplaceDialogConfiguration& settings,
                      std::set<std::string>& matches);

  unsigned effectiveColumn = 0;
  unsigned totalColumn = 0;
  unsigned position = 0;

 private:
  unsigned rowCount() const;
  bool matchesAt(unsigned p, const std::string& text, const cGenericFindReplaceDialogConfiguration& settings);
  static std::string searchText(const cGenericFindReplaceDialogConfiguration& settings);

  wxTreeGridGeometry& geometry_;
  wxTreeGridVirtual& client_;
  // Where the next forward step starts instead of after position; none when
  // it is the row count.
  unsigned startAt_;
};

#endif  // OX_GUI_TREEGRID_WXTREEGRIDFINDSEARCH_H
