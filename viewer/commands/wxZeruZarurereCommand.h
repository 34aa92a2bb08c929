#ifndef OX_VIEWER_COMMANDS_WXZERUZARURERECOMMAND_H
#define OX_VIEWER_COMMANDS_WXZERUZARURERECOMMAND_H

#include <string>

// The parsed record of one viewer command: the section and curve it names
// and the style arguments of "set_curve_style" (arguments 1 and 2 the
// section and curve name, "*" for all curves; 3, 4, 9, 10 the line style
// and symbol names; 5 to 8 and 11 to 14 the line width and the red, green
// and blue components of the real and the imaginary part). A value record,
// copied member by member.
class wxZeruZarurereCommand {
 public:
  std::string sectionName;
  std::string curveName;
  int realLineWidth = -1;
  int realRed = -1;
  int realGreen = -1;
  int realBlue = -1;
  int imagLineWidth = -1;
  int imagRed = -1;
  int imagGreen = -1;
  int imagBlue = -1;
  std::string realLineStyle;
  std::string realSymbol;
  std::string imagLineStyle;
  std::string imagSymbol;

  wxZeruZarurereCommand() { clear(); }

  // Every int that a command did not set reads -1 and every text is empty.
  void clear();
};

#endif  // OX_VIEWER_COMMANDS_WXZERUZARURERECOMMAND_H
