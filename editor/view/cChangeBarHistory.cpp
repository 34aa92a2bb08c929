#include "editor/view/cChangeBarHistory.h"

#include <utility>

namespace oxScintilla {

void cChangeBarHistory::userAction(int index) {
  // Every user action has an index of its own, which may be the slot of an
  // undone action it takes over.
  removals_.erase(removals_.lower_bound(index), removals_.end());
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
}

}  // namespace oxScintilla
