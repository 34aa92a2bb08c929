#include "viewer/shell/wxZeruZarurereClipBoard.h"

wxZeruZarurereClipBoard::~wxZeruZarurereClipBoard() {
  for (auto& entry : clipBoardEntries) entry.curve.invalidate();
  for (auto& entry : dragAndDropEntries) entry.curve.invalidate();
}

void wxZeruZarurereClipBoard::addDragAndDropEntry(const wxCurveDescription& description) {
  dragAndDropEntries.emplace_back(description);
}
