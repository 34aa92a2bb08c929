#ifndef OX_VIEWER_SHELL_WXZERUZARURERECLIPBOARD_H
#define OX_VIEWER_SHELL_WXZERUZARURERECLIPBOARD_H

#include <list>
#include <map>
#include <vector>

#include "viewer/curves/wxCurveDescription.h"
#include "viewer/curves/wxListOfCurveDescriptions.h"

namespace ox3 {
class cCurvePlotDataSection;
}

namespace zeruZarurereClipBoard {

// One curve on the clipboard or in a drag. It owns its copy of the
// description, which keeps the curve loaded while the entry exists.
class cClipBoardEntry {
 public:
  wxCurveDescription curve;
  // Set by the paste or drop that took the entry.
  bool flagAccepted = false;

  explicit cClipBoardEntry(const wxCurveDescription& description) : curve(description) {}
};

}  // namespace zeruZarurereClipBoard

// The viewer's curve clipboard: the curves copied or cut, the curves of
// the current drag, the sweep permutation to write per sweep-matrix
// section, and the curve selection the browser drags.
//
// The clipboard may outlive the data sections its entries name: its
// destructor empties their descriptions first, so that they give no
// references back to sections that may be gone.
class wxZeruZarurereClipBoard {
 public:
  std::list<zeruZarurereClipBoard::cClipBoardEntry> clipBoardEntries;
  std::list<zeruZarurereClipBoard::cClipBoardEntry> dragAndDropEntries;
  std::map<const ox3::cCurvePlotDataSection*, std::vector<unsigned>> sweepPermutations;
  wxListOfCurveDescriptions listOfCurveDescriptions;
  // A drop took some of the dragged curves.
  bool flagDropSomeAccepted = false;

  wxZeruZarurereClipBoard() = default;
  wxZeruZarurereClipBoard(const wxZeruZarurereClipBoard&) = delete;
  wxZeruZarurereClipBoard& operator=(const wxZeruZarurereClipBoard&) = delete;
  ~wxZeruZarurereClipBoard();

  // Appends an entry holding a copy of the description (its own load
  // references).
  void addDragAndDropEntry(const wxCurveDescription& description);
};

#endif  // OX_VIEWER_SHELL_WXZERUZARURERECLIPBOARD_H
