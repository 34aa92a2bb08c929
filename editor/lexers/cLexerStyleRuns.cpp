/*
 * Turns style runs into accessor calls: a run stays open in currentStyle until a different style
 * starts, and lastColoured keeps a position from being coloured twice.
 */
#include "editor/lexers/cLexerStyleRuns.h"

#include <cassert>
#include <cctype>
#include <string>

#include <ILexer.h>
#include <LexAccessor.h>

namespace ox3 {

void cLexerStyleRuns::startRange(Sci_Position start, Sci_Position end) {
  rangeStart = start;
  rangeEnd = end;
  lastColoured = start - 1;
  accessor->StartAt(static_cast<Sci_PositionU>(start));
  accessor->StartSegment(static_cast<Sci_PositionU>(start));
}

void cLexerStyleRuns::saveColourTo(Sci_Position position, int style) {
  if (position < rangeStart || position <= lastColoured) return;
  if (position >= rangeEnd) position = rangeEnd - 1;
  // Lowering can land on coloured text: with rangeEnd 10 and lastColoured 9, position 12 becomes
  // 9.
  if (position <= lastColoured) return;
  accessor->ColourTo(static_cast<Sci_PositionU>(position), style);
  lastColoured = position;
}

void cLexerStyleRuns::saveSetNewStyle(Sci_Position position, int style) {
  if (style == currentStyle) return;
  // ColourTo includes its end position, so the old run stops one before the new.
  saveColourTo(position - 1, currentStyle);
  currentStyle = style;
  currentStyleStart = position;
}

void cLexerStyleRuns::to_lower(std::string& text) const {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

void cLexerStyleRuns::to_upper(std::string& text) const {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

}  // namespace ox3
