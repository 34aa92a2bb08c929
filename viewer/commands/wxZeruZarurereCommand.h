#ifndef OX_VIEWER_COMMANDS_WXZERUZARURERECOMMAND_H
#define OX_VIEWER_COMMANDS_WXZERUZARURERECOMMAND_H

#include <string>
#include <vector>

#include "viewer/commands/wxZeruZarurereAction.h"

namespace ox3 {
class cInteractiveParser;
class cOxLogger;
}  // namespace ox3
class wxZeruZarurereCommandWords;

// One command of the viewer's text command language, parsed: an action
// record (number, string, integer and real arguments, plotName) plus the
// command's text and typed fields. Every text command, whatever its road,
// becomes such a record before anything runs; the queue and the hand-over
// between threads copy it by value, member by member.
//
// Numbers: 310 no command, 311 a comment, 312 to 492 commands, 494 to 591
// options; 324 is left when the first word is no keyword. Keywords that the
// parser compares itself fill the typed fields below; keywords found
// through the keyword table and option values fill the action's argument
// lists (parseArguments).
//
// Parsing touches only the record, the given logger and constant tables:
// records may be parsed on any thread, one record by one thread at a time.
class wxZeruZarurereCommand : public wxZeruZarurereAction {
 public:
  // The input up to its first line break, trimmed.
  std::string commandText;
  // The input after that line break, leading line breaks and blanks
  // skipped, trimmed; kept by clear.
  std::string remainingText;
  int sectionIndex = -1;
  // A curve, plot or column index.
  int itemIndex = -1;
  // "set_curve_style": line width and red, green, blue of each part; -1
  // where not given.
  int realLineWidth = -1;
  int realRed = -1;
  int realGreen = -1;
  int realBlue = -1;
  int imagLineWidth = -1;
  int imagRed = -1;
  int imagGreen = -1;
  int imagBlue = -1;
  // Made absolute against baseDirectory by the parser.
  std::string fileName;
  std::string secondFileName;
  // "*" names every section or curve where the command allows it.
  std::string sectionName;
  // A curve, or the parameter or sweep variable of a browser filter.
  std::string curveName;
  std::string xTypeName;
  std::string yTypeName;
  std::string plotType;
  std::string realLineStyle;
  std::string realSymbol;
  std::string imagLineStyle;
  std::string imagSymbol;
  // Filter bounds or curve values.
  std::vector<double> values;
  bool zoomInPercent = false;
  // Minimum and maximum x, y1, y2; NaN for a limit not given. Six NaN after
  // clear, empty when "zoom" gave no limit at all.
  std::vector<double> zoomLimits;
  bool cursorInPercent = false;
  double cursorPosition = 0;
  bool complexValues = false;
  // The command's results, one text per value; on input the words of the
  // browser order commands.
  std::vector<std::string> returnValues;
  bool flagValue = false;
  // Seconds to wait, a progress value.
  double numberArgument = 0;
  // Host, filter value, style, axis kind, sort direction, second file,
  // message or call-back name.
  std::string textArgument;
  // Port, severity or column position.
  int integerArgument = 0;
  // Relative file names are made absolute against it; empty for none. Kept
  // by clear: the owner sets it while a command file runs.
  std::string baseDirectory;
  // The road the command came by. Each road remembers the page its own
  // "add_plot" made last, which its "add_plot <name> <kind> 0" joins, so
  // a page the host made (the embedding program's live plots) is never the
  // page a command file or a dialogue joins. Kept by clear, like
  // baseDirectory: the owner sets it.
  enum command_road : unsigned { road_host = 0, road_command_file = 1, road_dialogue = 2, road_count = 3 };
  command_road road = road_host;
  // Where a command file's line comes from, "<file>:<line number>" with
  // the file as it was named; empty for every other road. Kept by clear:
  // the file's reader sets it for each line, so that the line's failure,
  // now or after its wait in the queue, names the place.
  std::string commandSource;
  // Set once the record has been offered to the command-file recorder
  // (wxZeruZarurereCommandFileGeneration::printCommandOnce), so a command
  // that is queued and run later is written once, on arrival.
  bool flagRecorded = false;

  wxZeruZarurereCommand() { clear(); }

  // The action part cleared, number 310, every field above back to its
  // value after construction except remainingText, baseDirectory and road.
  void clear();

  // Parses the first command of text into the record; true when the record
  // may be executed (which can still be number 310: a browser command
  // without its words). After false, failureReason says why in the
  // system's words: "unknown command", or the first word that is missing
  // or does not read as its kind, with its place and its text ("word 2
  // "logg" is none of lin, linear, log, logarithmic"). A word that is
  // there must read as its kind, optional or not; a missing optional word
  // keeps its default. A double quote that opens and never closes fails
  // the line. Nothing is written to the logger: the caller's one line
  // carries the reason. Never throws. After false, only number 310
  // (nothing read) and 324 (no keyword) tell anything.
  bool parseCommandString(const std::string& text, ox3::cOxLogger& logger);

  // True for commands held back in the queue while the viewer is busy:
  // 316-318, 322, 323, 350-353, 367, 370, 371, 381-384, 396, 399-407,
  // 414-416, 419, 420, 422-425, 455-460, 479-482, 493, 497, 510, 523, 587,
  // 588 and every number below 310 or above 591.
  bool checkCommandIsCritical() const;
  // Appends the plain decimal text of value to returnValues.
  void pushReturnValue(long value);

  // --- failures: one line each, made here for every road ---
  // A handler that knows why it cannot do the command's work returns
  // fail(reason): the reason kept in failureReason, the framework's
  // failed code (3) returned.
  int fail(const std::string& reason);
  // The error line of a command that ended with code (any code but 0 and
  // 27): "Interactive Mode: the command "<commandText>" failed: <reason>.",
  // or "<commandSource>: <commandText>: <reason>" for a command file's
  // line; the reason failureReason or, without one, what the code says;
  // the keyword stands in for an empty commandText.
  std::string failureLine(int code) const;
  // The error line of a text that parseCommandString refused: "Interactive
  // Mode: parsing of the command "<shown>" failed: <reason>.", or
  // "<commandSource>: <shown>: <reason>"; shown and reason are
  // commandText and failureReason as the caller makes them fit for a log.
  std::string parseFailureLine(const std::string& shown, const std::string& reason) const;
  // A command of the language (its text or its keyword is known), not an
  // action the viewer's own widgets send through the command path.
  bool checkNamesACommand() const;
  // When command, parsed into this record with messages dropped, names the
  // plot "*", the first quoted "*" (or else the first "*") of command is
  // replaced by plot in double quotes. An empty plot changes nothing. The
  // record keeps the parse of the text before the change.
  void substitutePlotName(std::string& command, const std::string& plot);

  // Every file word of the language goes through one of these two, so a
  // leading "~/" (or a lone "~") is the home folder in all of them.
  // For files that must exist: an absolute name (variables expanded too)
  // comes back as written when it exists, as the match of its wildcards
  // when they resolve; a relative one joined to a non-empty directory when
  // the joined file exists. Otherwise name as written.
  static std::string computeAbsoluteFileName(const std::string& directory, const std::string& name);
  // For files to be written: directory + "/" + name unless name is empty or
  // absolute, or directory is empty.
  static std::string computeAbsoluteFileNameMightNotExist(const std::string& directory, const std::string& name);
  // name with a leading "~/" or a lone "~" made the home folder; any
  // other name as it is.
  static std::string expandHomeFolder(const std::string& name);

  // --- vocabulary: 173 command keywords and 71 options with call tips ---
  // Both texts emptied, then set for a number with an entry ("set_option "
  // and the name for an option).
  static void getCmdAndCallTip(act_type number, std::string& keyword, std::string& callTip);
  // Sets the long help of the 15 numbers that have one; leaves the text
  // alone for any other number.
  static void getCmdDescription(act_type number, std::string& description);
  // One line per keyword and call tip, commands then options in number
  // order (352 and 400 never listed); an empty command lists all 242, a
  // keyword (compared exactly) gives its line and its description, and
  // "set_option" every option the parser takes: the 71 of the keyword
  // table, then those that only the option readers below know. True when
  // any line was produced.
  static bool generateHelpStrings(std::vector<std::string>& lines, const std::string& command);
  // "set_option <name> <value words>" of each option of the readers below
  // that has no keyword of its own, in number order.
  static void appendReaderOptionsHelp(std::vector<std::string>& lines);

  // --- options: the name in word 1, the value from word 2 ---
  // Each is true when the name is its own and the value was read; a
  // missing name or a value that does not read leaves its reason in words.
  // The 71 names of the keyword table, values through parseArguments.
  bool handleSetAnyOption(wxZeruZarurereCommandWords& words);
  // Convolution, spreadsheet, parser, export and cursor-snap options.
  bool handleSetOption(wxZeruZarurereCommandWords& words);
  // Status bar, tool bar, side bar, notebook, legend, drag-and-drop and
  // browser-name options.
  bool handleSetGuiOption(wxZeruZarurereCommandWords& words);

  // --- arguments of table keywords and option values ---
  // Reads the words of number, from word 1 for a command and word 2 for an
  // option, into the action's string, integer and real arguments and
  // plotName; true when every word was read as its kind and every
  // required one was there, else false with failureReason set (empty
  // for a number this reader does not know).
  bool parseArguments(const ox3::cInteractiveParser& parser, act_type number);

 private:
  // The keyword's branch, option handler or table entry reads the words.
  bool parseKeyword(const std::string& keyword, wxZeruZarurereCommandWords& words);
  bool parseArguments(wxZeruZarurereCommandWords& words, act_type number);
  // The 79 keywords the parser reads itself. False when keyword is none of
  // them; otherwise the record holds the branch's words and words any
  // failure.
  bool parseDirectCommand(const std::string& keyword, wxZeruZarurereCommandWords& words);
  // The words of a direct keyword that names files and settings, curves of
  // a section, or a plot; nothing for a keyword of another kind. Kind and
  // Words are the direct keywords' own types, known only where they parse.
  template <class Kind, class Words>
  void readDirectFileWords(Kind kind, Words& words);
  template <class Kind, class Words>
  void readDirectCurveWords(Kind kind, Words& words);
  template <class Kind, class Words>
  void readDirectPlotWords(Kind kind, Words& words);
};

#endif  // OX_VIEWER_COMMANDS_WXZERUZARURERECOMMAND_H
