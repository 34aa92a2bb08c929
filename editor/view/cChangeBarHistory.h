#ifndef OX_EDITOR_VIEW_CCHANGEBARHISTORY_H
#define OX_EDITOR_VIEW_CCHANGEBARHISTORY_H

#include <map>
#include <vector>

#include "editor/view/cChangeBarLines.h"

namespace oxScintilla {

// What the change bar must remember of Scintilla's undo history: the
// lines each undo action removed, doing or undoing it, so that the
// opposite step brings them back with their references. Keyed by the
// action's index in the undo history. A plain value.
class cChangeBarHistory {
 public:
  enum class eStep { doing, undoing };

  // A user action took the index: the undone actions from there on, the
  // one whose slot it takes included, are gone from the undo history.
  void userAction(int index);
  // The step of the action at index removed lines at..at + n - 1.
  void removed(int index, eStep step, int at, std::vector<cLineReference> lines);
  // The step of the action at index inserts count lines: when the opposite
  // step removed exactly that many, they go back into lines where they
  // were and the answer is true.
  bool restore(int index, eStep step, int count, cChangeBarLines& lines);
  void clear();
  bool empty() const { return removals_.empty(); }

 private:
  struct cRemoval {
    int at = 0;
    std::vector<cLineReference> lines;
  };
  struct cRemovals {
    eStep step = eStep::doing;
    std::vector<cRemoval> removals;
  };

  std::map<int, cRemovals> removals_;
};

}  // namespace oxScintilla

#endif  // OX_EDITOR_VIEW_CCHANGEBARHISTORY_H
