#include "editor/view/cChangeBarLines.h"

#include <algorithm>

namespace oxScintilla {

void cChangeBarLines::add(int line, std::uint8_t mark) {
  if (line < 0) return;
  if (static_cast<std::size_t>(line) >= lines_.size()) lines_.resize(static_cast<std::size_t>(line) + 1, 0);
  lines_[line] |= mark;
}

void cChangeBarLines::remove(int line, std::uint8_t mark) {
  if (line < 0 || static_cast<std::size_t>(line) >= lines_.size()) return;
  lines_[line] &= static_cast<std::uint8_t>(~mark);
}

void cChangeBarLines::addRange(int from, int to, std::uint8_t mark) {
  from = std::max(from, 0);
  if (to < from) return;
  if (static_cast<std::size_t>(to) >= lines_.size()) lines_.resize(static_cast<std::size_t>(to) + 1, 0);
  for (int line = from; line <= to; ++line) lines_[line] |= mark;
}

void cChangeBarLines::markAllSaved() {
  for (std::uint8_t& marks : lines_)
    if ((marks & unsaved) != 0) marks = saved;
}

void cChangeBarLines::removeAll(std::uint8_t mark) {
  for (std::uint8_t& marks : lines_) marks &= static_cast<std::uint8_t>(~mark);
}

void cChangeBarLines::insertLines(int at, int count) {
  if (count <= 0 || at < 0 || static_cast<std::size_t>(at) >= lines_.size()) return;
  lines_.insert(lines_.begin() + at, static_cast<std::size_t>(count), 0);
}

void cChangeBarLines::removeLines(int line, int count) {
  if (count <= 0 || line < 0 || static_cast<std::size_t>(line) + 1 >= lines_.size()) return;
  const std::size_t first = static_cast<std::size_t>(line) + 1;
  const std::size_t last = std::min(lines_.size(), first + static_cast<std::size_t>(count));
  std::uint8_t joined = lines_[line];
  for (std::size_t i = first; i < last; ++i) joined |= lines_[i];
  lines_[line] = joined;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(first), lines_.begin() + static_cast<std::ptrdiff_t>(last));
}

}  // namespace oxScintilla
