#include "gui/treegrid/wxTreeGridTextTruncation.h"

#include <cmath>
#include <vector>

bool wxTreeGridTextTruncation::truncateLabel(const std::string& label, int available, const measureFunction& measure,
                                             std::string& shown, bool& shortened) {
  shortened = false;
  shown.clear();
  if (label == " " || available <= 0) return false;
  const int width = measure(label);
  if (width <= 0) return false;
  if (available >= width) {
    shown = label;
    return true;
  }
  std::vector<size_t> starts;
  for (size_t i = 0; i < label.size(); ++i)
    if ((static_cast<unsigned char>(label[i]) & 0xC0) != 0x80) starts.push_back(i);
  const double guess = std::trunc(static_cast<double>(starts.size()) * available / width - 3.0);
  long n = guess > 0 ? static_cast<long>(guess) : 0;
  shortened = true;
  for (;;) {
    shown = (n > 0 ? label.substr(0, starts[static_cast<size_t>(n)]) : std::string()) + "...";
    if (n <= 0 || measure(shown) <= available) return true;
    --n;
  }
}
