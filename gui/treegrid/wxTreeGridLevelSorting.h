#ifndef OX_GUI_TREEGRID_WXTREEGRIDLEVELSORTING_H
#define OX_GUI_TREEGRID_WXTREEGRIDLEVELSORTING_H

#include "base/cOxLogger.h"
#include "gui/treegrid/wxTreeGridGeometry.h"
#include "gui/treegrid/wxTreeGridVirtual.h"

// Sorting of client-built trees on two levels without breaking groups: the
// low level orders the rows inside each innermost group (its own row stays
// first), the high level reorders the top-level groups as whole blocks by
// the first shown column's high-level marks. Both do nothing for grids that
// group automatically.
class wxTreeGridLevelSorting {
 public:
  // The logger receives the failure message of the high-level sort.
  wxTreeGridLevelSorting(wxTreeGridGeometry& geometry, wxTreeGridVirtual& client, const ox3::cOxLogger& logger)
      : geometry(geometry), client(client), logger(logger) {}

  void sortLow();
  // Needs the top-level groups to cover the rows in play from row 0 without
  // a gap; otherwise logs "tree grid sort high : failed." at level 7 and
  // changes nothing. False in that case.
  bool sortHigh();

 private:
  wxTreeGridGeometry& geometry;
  wxTreeGridVirtual& client;
  const ox3::cOxLogger& logger;
};

#endif  // OX_GUI_TREEGRID_WXTREEGRIDLEVELSORTING_H
