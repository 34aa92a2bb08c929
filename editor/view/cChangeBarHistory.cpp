#include "editor/view/cChangeBarHistory.h"

#include <utility>

namespace oxScintilla {

void cChangeBarHistory::userAction(int index) {
  removals_.erase(removals_.upper_bound(index), removals_.end());
  // The slot of an undone action taken by the new one.
  if (auto found = removals_.find(index); found != removals_.end() && found->second.step == eStep::undoing)
    removals_.erase(found);
  lineKeeping_.erase(lineKeeping_.upper_bound(index), lineKeeping_.end());
}

void cChangeBarHistory::removed(int index, eStep step, int at, std::vector<cLineReference> lines) {
  cRemovals& kept = removals_[index];
  if (kept.step != step) {
    kept.removals.clear();
    kept.step = step;
  }
  kept.removals.push_back({at, std::move(lines)});
}

bool cChangeBarHistory::restore(int index, eStep step, int count, cChangeBarLines& lines) {
  const auto found = removals_.find(index);
  if (found == removals_.end()) return false;
  const cRemovals kept = std::move(found->second);
  removals_.erase(found);
  if (kept.step == step) return false;
  std::size_t total = 0;
  for (const cRemoval& removal : kept.removals) total += removal.lines.size();
  if (total != static_cast<std::size_t>(count)) return false;
  // Back in the opposite order, each where it was taken from.
  for (auto removal = kept.removals.rbegin(); removal != kept.removals.rend(); ++removal)
    lines.insert(removal->at, removal->lines);
  return true;
}

void cChangeBarHistory::clear() {
  removals_.clear();
  lineKeeping_.clear();
}

}  // namespace oxScintilla
