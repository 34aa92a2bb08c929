#ifndef OX_GUI_TREEGRID_WXTREEGRIDTEXTTRUNCATION_H
#define OX_GUI_TREEGRID_WXTREEGRIDTEXTTRUNCATION_H

#include <functional>
#include <string>

// How a header label is shortened with "..." to fit a width, without the
// drawing: the grid elements measure with their context's font and draw
// what this gives. Labels are cut between UTF-8 characters only.
class wxTreeGridTextTruncation {
 public:
  using measureFunction = std::function<int(const std::string&)>;

  // What to draw for label in `available` pixels: the label itself when it
  // fits, else the longest head that fits followed by "...", starting from
  // a guess by the width ratio; "..." alone when nothing fits. False when
  // nothing is to be drawn (a single blank, no room, zero width); shortened
  // tells whether "..." was added.
  static bool truncateLabel(const std::string& label, int available, const measureFunction& measure,
                            std::string& shown, bool& shortened);
};

#endif  // OX_GUI_TREEGRID_WXTREEGRIDTEXTTRUNCATION_H
