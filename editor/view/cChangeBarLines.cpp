/*
 * Hashes each line's text and compares it with the hashes kept for the saved and the opened text
 * to choose a mark. The vector grows on demand through reach, and line insertions and removals
 * shift the references along with the text.
 */
#include "editor/view/cChangeBarLines.h"

#include <algorithm>
#include <functional>

namespace oxScintilla {

lineText cChangeBarLines::textOf(std::string_view text) {
  const std::size_t full = std::hash<std::string_view>{}(text);
  // Folds the upper 32 bits into the lower; results 0 and 1 are reserved and become 2 and 3.
  const auto hash = static_cast<lineText>(full ^ (full >> 32));
  return hash == lineAsItIs || hash == lineAbsent ? hash + 2 : hash;
}

cChangeBarLines::eMark cChangeBarLines::mark(int line, lineText current) const {
  const cLineReference reference = at(line);
  auto differs = [current](lineText was) { return was != lineAsItIs && was != current; };
  // The save is tested first: an inserted line is absent in both references and shows unsaved;
  // after markAllSaved only opened differs, so it shows saved.
  if (differs(reference.saved)) return unsaved;
  if (differs(reference.opened)) return saved;
  return none;
}

void cChangeBarLines::reach(std::size_t count) {
  if (lines_.size() < count) lines_.resize(count);
}

void cChangeBarLines::fix(int line, lineText current) {
  if (line < 0) return;
  reach(static_cast<std::size_t>(line) + 1);
  cLineReference& reference = lines_[line];
  if (reference.saved == lineAsItIs) reference.saved = current;
  if (reference.opened == lineAsItIs) reference.opened = current;
}

void cChangeBarLines::set(int line, const cLineReference& reference) {
  if (line < 0) return;
  reach(static_cast<std::size_t>(line) + 1);
  lines_[line] = reference;
}

void cChangeBarLines::insertAbsent(int at, int count) {
  if (count <= 0 || at < 0) return;
  insert(at, std::vector<cLineReference>(static_cast<std::size_t>(count), cLineReference{lineAbsent, lineAbsent}));
}

void cChangeBarLines::insert(int at, const std::vector<cLineReference>& references) {
  if (at < 0 || references.empty()) return;
  // Pads with "as it is" entries so that the insertion point exists.
  reach(static_cast<std::size_t>(at));
  lines_.insert(lines_.begin() + at, references.begin(), references.end());
}

std::vector<cLineReference> cChangeBarLines::remove(int at, int count) {
  if (count <= 0 || at < 0) return {};
  // Grown first, so the result has count entries even for lines not held yet.
  reach(static_cast<std::size_t>(at) + static_cast<std::size_t>(count));
  const auto first = lines_.begin() + at;
  std::vector<cLineReference> removed(first, first + count);
  lines_.erase(first, first + count);
  return removed;
}

void cChangeBarLines::markAllSaved() {
  for (cLineReference& reference : lines_) reference.saved = lineAsItIs;
}

}  // namespace oxScintilla
