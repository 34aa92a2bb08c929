#ifndef OX_VIEWER_COMMANDS_WXZERUZARUREREACTION_H
#define OX_VIEWER_COMMANDS_WXZERUZARUREREACTION_H

#include <string>
#include <vector>

#include "base/cOxAction.h"
#include "viewer/curves/wxCurveDescription.h"

namespace zeruZarurereAction {

// An action number. The bands are fixed; what a number inside a band means
// is told by whoever sends and handles it. A plain unsigned, so switches
// over numbers need no cast.
using act_type = unsigned;

constexpr act_type act_empty = 0;
// 1 to 309: actions between the viewer's widgets and with its host.
constexpr act_type act_last_widget_action = 309;
constexpr act_type act_no_command = 310;
constexpr act_type act_comment = 311;
constexpr act_type act_first_command = 312;
// What the parser leaves when a line's first word is no keyword.
constexpr act_type act_unknown_command = 324;
constexpr act_type act_last_command = 492;
constexpr act_type act_without_keyword = 493;
constexpr act_type act_first_option = 494;
constexpr act_type act_last = 591;

}  // namespace zeruZarurereAction

// The one request-and-answer record that every part of the viewer hands to
// every other: by reference to be handled, by value to be queued. The base
// carries the number, the handled flag (the result flag receivers set once
// they carried the action out), the string and integer arguments and the
// return values; its real list stays unused, reals travel in
// doubleArguments.
//
// Addressing: "*" in plotName or flagAllPlots means every page; an empty
// plotName the current plot (or the one under the mouse with
// flagUseWidgetUnderMouse); any other name only the page of exactly that
// name, which sets flagFound so that distributors stop there.
//
// objectPointer is the section, source or page the action concerns; it is
// never owned, and copies carry the same address. A value: copies copy
// every member, the curve description included.
class wxZeruZarurereAction : public ox3::cOxAction {
 public:
  using act_type = zeruZarurereAction::act_type;

  bool flagAllPlots = false;
  std::string plotName;
  bool flagArgument = false;
  std::vector<double> doubleArguments;
  void* objectPointer = nullptr;
  bool flagFound = false;
  // Handed unchanged to the plug-in page's handler of newly added curves.
  bool flagNewCurves = false;
  bool flagUseWidgetUnderMouse = false;
  // The top widget queues the action as a command instead of running it.
  bool flagQueueAsCommand = false;
  wxCurveDescriptionBase curveDescription;
  // Why a receiver did not carry the action out, in the system's words
  // ("No plot named "P"."): set beside a failure, so that the command's
  // one error line can say it. Empty when no receiver gave a reason.
  std::string failureReason;

  // Number 0, everything empty.
  wxZeruZarurereAction() = default;
  wxZeruZarurereAction(const std::string& plotName, act_type number, bool flagArgument);
  wxZeruZarurereAction(const std::string& plotName, act_type number);
  wxZeruZarurereAction(bool flagAllPlots, act_type number);
  // stringArgument becomes string argument 0.
  wxZeruZarurereAction(bool flagAllPlots, act_type number, const std::string& stringArgument);
  wxZeruZarurereAction(bool flagAllPlots, act_type number, bool flagArgument);
  // stringArgument becomes string argument 0.
  wxZeruZarurereAction(const std::string& plotName, act_type number, const std::string& stringArgument);
  // Texts as literals: without these a literal would pick a bool
  // parameter, the better conversion for the compiler.
  wxZeruZarurereAction(const char* plotName, act_type number, bool flagArgument)
      : wxZeruZarurereAction(std::string(plotName), number, flagArgument) {}
  wxZeruZarurereAction(const char* plotName, act_type number) : wxZeruZarurereAction(std::string(plotName), number) {}
  wxZeruZarurereAction(const char* plotName, act_type number, const std::string& stringArgument)
      : wxZeruZarurereAction(std::string(plotName), number, stringArgument) {}
  wxZeruZarurereAction(const char* plotName, act_type number, const char* stringArgument)
      : wxZeruZarurereAction(std::string(plotName), number, std::string(stringArgument)) {}
  wxZeruZarurereAction(const std::string& plotName, act_type number, const char* stringArgument)
      : wxZeruZarurereAction(plotName, number, std::string(stringArgument)) {}
  wxZeruZarurereAction(bool flagAllPlots, act_type number, const char* stringArgument)
      : wxZeruZarurereAction(flagAllPlots, number, std::string(stringArgument)) {}
  // Integer arguments 0, 1, ... in order; give them as long long where
  // the number is an unsigned variable, else (bool, act_type) competes.
  wxZeruZarurereAction(act_type number, long long i1);
  wxZeruZarurereAction(act_type number, long long i1, long long i2);
  wxZeruZarurereAction(act_type number, long long i1, long long i2, long long i3);
  wxZeruZarurereAction(act_type number, long long i1, long long i2, long long i3, long long i4);
  wxZeruZarurereAction(act_type number, long long i1, long long i2, long long i3, long long i4, long long i5);
  wxZeruZarurereAction(act_type number, long long i1, long long i2, long long i3, long long i4, long long i5,
                       long long i6);

  act_type actionNumber() const { return type; }

  // The base's clear (number 0, not handled, arguments and string results
  // emptied), every flag false, objectPointer null, plotName,
  // doubleArguments and failureReason empty. The curve description keeps its value.
  void clear();
  // The six flags false and objectPointer null; nothing else changes.
  void clearFlags();

  // The real argument at index, or defaultValue past the end.
  double getDoubleArg(unsigned index, double defaultValue) const;
  // True when the real argument at index is not 0.0 (NaN counts as true,
  // -0.0 as false), defaultValue past the end.
  bool getDoubleArgAsBool(unsigned index, bool defaultValue) const;
};

#endif  // OX_VIEWER_COMMANDS_WXZERUZARUREREACTION_H
