#include "viewer/commands/wxZeruZarurereCommand.h"

void wxZeruZarurereCommand::clear() {
  sectionName.clear();
  curveName.clear();
  realLineWidth = realRed = realGreen = realBlue = -1;
  imagLineWidth = imagRed = imagGreen = imagBlue = -1;
  realLineStyle.clear();
  realSymbol.clear();
  imagLineStyle.clear();
  imagSymbol.clear();
}
