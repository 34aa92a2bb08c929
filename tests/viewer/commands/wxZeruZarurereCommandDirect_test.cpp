// The keywords the parser reads itself: fields, defaults, numbers and the
// messages for bad words, worked out by hand from the command language.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/cOxLogger.h"
#include "tests/support/oxTestLoggerSink.h"
#include "viewer/commands/wxZeruZarurereCommand.h"

namespace {

using DirectCommand = wxZeruZarurereCommand;

// The expected reasons for a missing word give its position after the keyword and the kind of word
// wanted. They are shared by many rows, so a new wording is changed here once.
const std::string kDirectText1 = "word 1 (a text) is missing";
const std::string kDirectText2 = "word 2 (a text) is missing";
const std::string kDirectText3 = "word 3 (a text) is missing";
const std::string kDirectInteger1 = "word 1 (an integer) is missing";

// One command line with its outcome. Unlike the argument lists of the table commands, the values
// read here go to named fields, so a row states what it expects of them in its check function.
struct DirectCase {
  const char* text;
  bool ok;
  // Compared only when the line is accepted. In a refused row it tells the reader which command is
  // meant but proves nothing.
  unsigned number;
  // The reason of a refused line; the parser itself logs nothing.
  std::string reason;
  // Runs for refused rows as well, which lets "get_curve_name S x" show that the index stays at
  // -1. A null entry means the row has nothing more to check.
  std::function<void(const DirectCommand&)> check;
};

// Gives each row a fresh command, sink and logger, so that fields keep their defaults unless this
// very line sets them. Rows that expect -1 or an empty text rely on that.
void directRun(const std::vector<DirectCase>& cases) {
  for (const DirectCase& c : cases) {
    ox3::test::oxTestLoggerSink sink;
    ox3::cOxLogger logger;
    logger.setLoggerCallBack(&sink);
    DirectCommand command;
    const bool ok = command.parseCommandString(c.text, logger);
    EXPECT_EQ(ok, c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(command.type, c.number) << c.text;
    }
    // Checked on accepted lines too, where the reason must be empty. A parse that succeeds but
    // leaves a reason behind fails the row.
    EXPECT_EQ(command.failureReason, c.reason) << c.text;
    EXPECT_TRUE(sink.messages.empty()) << c.text << "\n" << sink.all();
    // The check comes last and is not guarded by the outcome, so it must not assume that the line
    // was accepted.
    if (c.check) c.check(command);
    logger.setLoggerCallBack(nullptr);
  }
}

// NaN marks a limit that was not given. It compares unequal even to itself, so EXPECT_EQ cannot be
// used to test for it.
bool directNan(double value) { return std::isnan(value); }

TEST(wxZeruZarurereCommandDirectTest, CommandsWithoutWordsAndWithFiles) {
  directRun({
      {"shut_down_interactive_socket extra", true, 323, "", nullptr},
      {"debug_mode_on", true, 320, "", nullptr},
      {"debug_mode_off", true, 321, "", nullptr},
      {"hide", true, 366, "", nullptr},
      {"show", true, 365, "", nullptr},
      {"close_all", true, 351, "", nullptr},
      {"get_number_of_sections", true, 354, "", nullptr},
      {"get_number_of_post_process_sections", true, 355, "", nullptr},
      {"get_number_of_plots", true, 385, "", nullptr},
      {"get_current_plot_name", true, 388, "", nullptr},
      {"get_status", true, 315, "", nullptr},
      {"get_configuration_file_name", true, 463, "", nullptr},
      {"open_file", false, 350, kDirectText1, nullptr},
      {"open_file /no/such/wave.raw", true, 350, "", [](const auto& c) { EXPECT_EQ(c.fileName, "/no/such/wave.raw"); }},
      {"execute_command_file a.cmd", true, 316, "", [](const auto& c) { EXPECT_EQ(c.fileName, "a.cmd"); }},
      {"register_command_file \"rec 1.cmd\"", true, 317, "", [](const auto& c) { EXPECT_EQ(c.fileName, "rec 1.cmd"); }},
      {"unregister_command_file r.cmd", true, 318, "", nullptr},
      {"close_file w.raw", true, 353, "", nullptr},
      {"reload_file a.raw", true, 381, "",
       [](const auto& c) {
         // With one name, both fields get it, so code that reloads can use the pair without asking
         // whether a second name was given.
         EXPECT_EQ(c.fileName, "a.raw");
         EXPECT_EQ(c.secondFileName, "a.raw");
       }},
      {"reload_file a.raw b.raw", true, 381, "",
       [](const auto& c) {
         // With two names, the first word goes to the first field and the second word replaces the
         // default copy.
         EXPECT_EQ(c.fileName, "a.raw");
         EXPECT_EQ(c.secondFileName, "b.raw");
       }},
      {"reload_file", false, 381, kDirectText1, nullptr},
      {"start_interactive_socket localhost 4242", true, 322, "",
       [](const auto& c) {
         // Host and port are split over a text and an integer field. The port must be an integer,
         // so the word "port" is refused as word 2.
         EXPECT_EQ(c.textArgument, "localhost");
         EXPECT_EQ(c.integerArgument, 4242);
       }},
      {"start_interactive_socket localhost port", false, 322, "word 2 \"port\" is not an integer", nullptr},
      {"start_interactive_socket", false, 322, kDirectText1, nullptr},
      {"read_configuration_file", true, 461, "", [](const auto& c) { EXPECT_EQ(c.fileName, ""); }},
      {"save_configuration_file conf.db", true, 462, "", [](const auto& c) { EXPECT_EQ(c.fileName, "conf.db"); }},
      {"compare_files a.csv b.csv", true, 452, "",
       [](const auto& c) {
         // The second file lands in the text field and not in the second file name, which is where
         // reload_file puts its own.
         EXPECT_EQ(c.fileName, "a.csv");
         EXPECT_EQ(c.textArgument, "b.csv");
       }},
      {"compare_files", false, 452, kDirectText1, nullptr},
      {"export_page_as_png P out.png", true, 444, "",
       [](const auto& c) {
         EXPECT_EQ(c.plotName, "P");
         EXPECT_EQ(c.fileName, "out.png");
       }},
      {"export_page_as_svg P", false, 447, kDirectText2, nullptr},
      {"export_as_data", false, 448, kDirectText1, nullptr},
  });
}

// Names of sections, curves and plots are kept as plain text, so these rows pass without any such
// section or plot being there. Whether one exists is not decided by the parse.
TEST(wxZeruZarurereCommandDirectTest, SectionCurveAndPlotQueries) {
  // Integers may be hexadecimal with a leading #, so #1f is 31, but a fraction such as 1.5 is
  // refused and not rounded. An index that cannot be read stays at -1, which keeps it apart from
  // the valid index 0.
  directRun({
      {"close_section S1", true, 352, "", [](const auto& c) { EXPECT_EQ(c.sectionName, "S1"); }},
      {"add_section", false, 382, kDirectText1, nullptr},
      {"get_section_number_of_curves S", true, 356, "", nullptr},
      {"get_section_file_name S", true, 360, "", nullptr},
      {"get_section_x_unit S", true, 361, "", nullptr},
      {"get_section_name #1f", true, 359, "", [](const auto& c) { EXPECT_EQ(c.sectionIndex, 31); }},
      {"get_section_name 1.5", false, 359, "word 1 \"1.5\" is not an integer", nullptr},
      {"get_curve_name S x", false, 362, "word 2 \"x\" is not an integer", [](const auto& c) { EXPECT_EQ(c.itemIndex, -1); }},
      {"get_curve_name S 4", true, 362, "",
       [](const auto& c) {
         EXPECT_EQ(c.sectionName, "S");
         EXPECT_EQ(c.itemIndex, 4);
       }},
      {"get_curve_y_unit S", false, 363, kDirectText2, nullptr},
      {"get_curve_x_unit S v(out)", true, 364, "", [](const auto& c) { EXPECT_EQ(c.curveName, "v(out)"); }},
      {"get_plot_name 2", true, 386, "", [](const auto& c) { EXPECT_EQ(c.itemIndex, 2); }},
      {"get_plot_name", false, 386, kDirectInteger1, nullptr},
      {"make_tab_visible Tab", true, 392, "", [](const auto& c) { EXPECT_EQ(c.plotName, "Tab"); }},
      {"delete_tab T", true, 396, "", nullptr},
      {"make_plot_visible T", true, 397, "", nullptr},
      {"close_plot T", true, 399, "", nullptr},
      {"clear_plot T", true, 398, "", nullptr},
      {"maximize_plot T", true, 441, "", nullptr},
      {"minimize_plot T", true, 442, "", nullptr},
      {"clear_filters T", true, 455, "", nullptr},
      {"spreadsheet_get_nb_sweep_variable_columns", false, 458, kDirectText1, nullptr},
  });
}

// Flag words are matched in lower case only: "TRUE" is refused although "true" is fine. For the
// three commands tried here without a word, a missing flag means true.
TEST(wxZeruZarurereCommandDirectTest, FlagsOrdersAndBrowserFilters) {
  // A filter or style command with too few words is accepted with no reason, but its action
  // becomes 310 in place of its own number: "temp" alone gives 310, "temp 27" gives 374. Code
  // acting on the result must look at the action and not just at success.
  directRun({
      {"activate_statistics", true, 371, "", [](const auto& c) { EXPECT_TRUE(c.flagValue); }},
      {"activate_statistics TRUE", false, 371, "word 1 \"TRUE\" is not a flag (1, true, yes, 0, false or no)", nullptr},
      {"activate_statistics no", true, 371, "", [](const auto& c) { EXPECT_FALSE(c.flagValue); }},
      {"activate_measurements 0", true, 370, "", [](const auto& c) { EXPECT_FALSE(c.flagValue); }},
      {"use_as_drop_proxy", true, 369, "", [](const auto& c) { EXPECT_TRUE(c.flagValue); }},
      {"set_browser_item_order", true, 372, "", [](const auto& c) { EXPECT_TRUE(c.returnValues.empty()); }},
      {"set_browser_run_parameter_order b A c", true, 377, "",
       [](const auto& c) { EXPECT_EQ(c.returnValues, (std::vector<std::string>{"b", "A", "c"})); }},
      {"set_browser_sweep_variable_order x", true, 380, "", nullptr},
      {"set_browser_run_parameter_style", true, 310, "", nullptr},
      {"set_browser_run_parameter_style Tree", true, 376, "", [](const auto& c) { EXPECT_EQ(c.textArgument, "Tree"); }},
      {"set_browser_run_parameter_filter temp", true, 310, "", nullptr},
      {"set_browser_run_parameter_filter temp 27", true, 374, "",
       [](const auto& c) {
         // The parameter name shares the curve name field, and the filter value stays text, so 27
         // is compared as "27". The optional flag after them is false when left out.
         EXPECT_EQ(c.curveName, "temp");
         EXPECT_EQ(c.textArgument, "27");
         EXPECT_FALSE(c.flagValue);
       }},
      {"set_browser_sweep_variable_filter v 1 yes", true, 378, "", [](const auto& c) { EXPECT_TRUE(c.flagValue); }},
      {"set_browser_run_parameter_number_filter", true, 310, "", [](const auto& c) { EXPECT_TRUE(c.values.empty()); }},
      {"set_browser_sweep_variable_number_filter v 1", true, 379, "",
       [](const auto& c) {
         // Stops this check when the size is wrong, because the lines below index into the vector.
         ASSERT_EQ(c.values.size(), 4u);
         EXPECT_EQ(c.values[0], 1);
         // One number was given, so the other three places are filled with NaN. A reader can count
         // on four entries and tell a missing one from a real 0.
         EXPECT_TRUE(directNan(c.values[1]) && directNan(c.values[2]) && directNan(c.values[3]));
       }},
      {"set_browser_sweep_variable_number_filter v 1 x", false, 379, "word 3 \"x\" is not a real number", nullptr},
      {"set_browser_run_parameter_number_filter p -1 2 -3e-3 4", true, 375, "",
       [](const auto& c) { EXPECT_EQ(c.values, (std::vector<double>{-1, 2, -3e-3, 4})); }},
  });
}

// Several of these commands differ only in what a missing flag means: highlight_curve takes it as
// true, add_curve_to_plot as false.
TEST(wxZeruZarurereCommandDirectTest, CurvesAndPoints) {
  // The bad word is number 9 here: section, curve, flag and two type names are words 1 to 5, the
  // numbers 1 2 3 are words 6 to 8, and x follows. One bad number refuses the whole line instead
  // of ending the list there.
  directRun({
      {"add_curve S c true real complex 1 2 3 x 4", false, 383, "word 9 \"x\" is not a real number", nullptr},
      {"add_curve S c true real complex 1 2 3", true, 383, "",
       [](const auto& c) {
         // The flag is word 3, the two type names follow it, and whatever comes after them is read
         // as numbers.
         EXPECT_TRUE(c.complexValues);
         EXPECT_EQ(c.xTypeName, "real");
         EXPECT_EQ(c.yTypeName, "complex");
         EXPECT_EQ(c.values, (std::vector<double>{1, 2, 3}));
       }},
      {"add_curve S c 0 real", true, 383, "",
       [](const auto& c) {
         // The second type name and the numbers may be left out, and the line still passes with an
         // empty value list.
         EXPECT_FALSE(c.complexValues);
         EXPECT_EQ(c.xTypeName, "real");
         EXPECT_TRUE(c.values.empty());
       }},
      {"add_curve S c maybe", false, 383, "word 3 \"maybe\" is not a flag (1, true, yes, 0, false or no)", nullptr},
      {"add_points S c 1 2.5 end 3", false, 384, "word 5 \"end\" is not a real number", nullptr},
      {"add_points S c 1 2.5", true, 384, "",
       [](const auto& c) { EXPECT_EQ(c.values, (std::vector<double>{1, 2.5})); }},
      {"add_points S", false, 384, kDirectText2, nullptr},
      {"add_curve_to_plot", false, 400, kDirectText1, nullptr},
      {"add_curve_to_plot S c P", true, 400, "",
       [](const auto& c) {
         // This command takes the plot as its third word, after section and curve.
         EXPECT_EQ(c.plotName, "P");
         EXPECT_FALSE(c.flagValue);
         EXPECT_EQ(c.fileName, "");
       }},
      {"add_curve_to_plot S c P true f.png", true, 400, "",
       [](const auto& c) {
         EXPECT_TRUE(c.flagValue);
         EXPECT_EQ(c.fileName, "f.png");
       }},
      {"add_curve_to_plot_by_index P S 3 1", true, 406, "",
       [](const auto& c) {
         // In the variant by index the plot comes first, then the section and the index, so the
         // words of the two commands cannot be swapped for one another.
         EXPECT_EQ(c.plotName, "P");
         EXPECT_EQ(c.sectionName, "S");
         EXPECT_EQ(c.itemIndex, 3);
         EXPECT_TRUE(c.flagValue);
       }},
      {"add_curve_to_plot_by_index P S three", false, 406, "word 3 \"three\" is not an integer", nullptr},
      {"highlight_curve S c", true, 408, "", [](const auto& c) { EXPECT_TRUE(c.flagValue); }},
      {"highlight_curve S c false", true, 408, "", [](const auto& c) { EXPECT_FALSE(c.flagValue); }},
      {"highlight_curve", false, 408, kDirectText1, nullptr},
      {"set_curve_style S *", true, 421, "",
       [](const auto& c) {
         // With only section and curve given, each number checked here is -1 and the symbol is
         // empty, the marks for leaving a property as it is. The * is kept as an ordinary curve
         // name.
         EXPECT_EQ(c.curveName, "*");
         EXPECT_EQ(c.realLineWidth, -1);
         EXPECT_EQ(c.imagBlue, -1);
         EXPECT_EQ(c.realSymbol, "");
       }},
      {"set_curve_style S c \"solid line\" circles 2 255 #80 0 \"dashed line\" \"\" 1 -1 5 6", true, 421, "",
       [](const auto& c) {
         // The words run in two groups of six, real part then imaginary part: line style, symbol,
         // width, red, green, blue. #80 reads as 128.
         EXPECT_EQ(c.realLineStyle, "solid line");
         EXPECT_EQ(c.realSymbol, "circles");
         EXPECT_EQ(c.realLineWidth, 2);
         EXPECT_EQ(c.realRed, 255);
         EXPECT_EQ(c.realGreen, 128);
         EXPECT_EQ(c.realBlue, 0);
         EXPECT_EQ(c.imagLineStyle, "dashed line");
         // A quoted empty word still takes its place. Without it, the width and the colours after
         // it would each move one field forward.
         EXPECT_EQ(c.imagSymbol, "");
         EXPECT_EQ(c.imagLineWidth, 1);
         // An explicit -1 is accepted and passed on, so a colour can be kept while the ones after
         // it are changed.
         EXPECT_EQ(c.imagRed, -1);
         EXPECT_EQ(c.imagGreen, 5);
         EXPECT_EQ(c.imagBlue, 6);
       }},
      {"set_curve_style * * x automatic -1 -1 -1 -1 x automatic -1 -1 -1", true, 421, "",
       [](const auto& c) {
         // The style word "x" is accepted and stored as an empty style, while "automatic" is kept
         // as the symbol's name. This line also stops before its last colour, which is allowed.
         EXPECT_EQ(c.realLineStyle, "");
         EXPECT_EQ(c.realSymbol, "automatic");
         EXPECT_EQ(c.imagLineStyle, "");
         EXPECT_EQ(c.realLineWidth, -1);
       }},
      {"set_curve_style S c dashed", false, 421,
       "word 3 \"dashed\" is none of solid line, no line, data points, dotted line, dashed line, short dashed line, "
       "histogram, automatic",
       nullptr},
      {"set_curve_style S c \"\" \"\" 1 0.5 0 0", false, 421,
       "word 6 \"0.5\" is not an integer from 0 to 255 (or -1 to keep it)", nullptr},
      {"set_curve_style S c \"\" \"\" 9", false, 421, "word 5 \"9\" is not an integer from 1 to 5 (or -1 to keep it)",
       nullptr},
      {"set_curve_style S", false, 421, kDirectText2, nullptr},
  });
}

// The two flags of add_plot choose the action: false and true give 389, true and true give 391,
// and true and false give 390, as does leaving both out.
TEST(wxZeruZarurereCommandDirectTest, PlotsZoomAndCursor) {
  // Plot type words are mapped to fixed names without regard to case: "TABLE" becomes
  // "spreadsheet" and "analog_bus" becomes "analog_connected". Later code sees only the mapped
  // name, so a new synonym needs a row here.
  directRun({
      {"add_plot P TABLE", true, 390, "", [](const auto& c) { EXPECT_EQ(c.plotType, "spreadsheet"); }},
      {"add_plot P analog_bus false true", true, 389, "",
       [](const auto& c) { EXPECT_EQ(c.plotType, "analog_connected"); }},
      {"add_plot P Analog yes yes", true, 391, "", [](const auto& c) { EXPECT_EQ(c.plotType, "analog"); }},
      {"add_plot P fft true no", true, 390, "", nullptr},
      {"add_plot P", false, 390, kDirectText2, nullptr},
      {"zoom P", true, 419, "", [](const auto& c) { EXPECT_TRUE(c.zoomLimits.empty()); }},
      {"zoom P 0 50%", true, 419, "",
       [](const auto& c) {
         // Once a limit is given the vector has all six places, and with none, as in "zoom P", it
         // is empty. The size must be right before the entries are read.
         ASSERT_EQ(c.zoomLimits.size(), 6u);
         EXPECT_EQ(c.zoomLimits[0], 0);
         EXPECT_EQ(c.zoomLimits[1], 50);
         // A single percent sign is enough to set the flag, which covers the whole set of limits:
         // the 0 was typed without one.
         EXPECT_TRUE(c.zoomInPercent);
         for (int i = 2; i < 6; ++i) EXPECT_TRUE(directNan(c.zoomLimits[i]));
       }},
      {"zoom P x 1", false, 419, "word 2 \"x\" is not a real number or a percentage", nullptr},
      {"zoom P 0 1 20% 30 40%", true, 419, "",
       [](const auto& c) {
         // Plain and percent words may be mixed; each is stored as its bare number in the order
         // typed, and the sixth, not given, is NaN.
         EXPECT_EQ(c.zoomLimits[0], 0);
         EXPECT_EQ(c.zoomLimits[1], 1);
         EXPECT_EQ(c.zoomLimits[2], 20);
         EXPECT_EQ(c.zoomLimits[3], 30);
         EXPECT_EQ(c.zoomLimits[4], 40);
         EXPECT_TRUE(directNan(c.zoomLimits[5]));
       }},
      {"zoom P 1 2", true, 419, "", [](const auto& c) { EXPECT_FALSE(c.zoomInPercent); }},
      {"zoom", false, 419, kDirectText1, nullptr},
      {"set_cursor P 25%", true, 420, "",
       [](const auto& c) {
         // The percent sign is taken off and the number is not divided by 100; the flag alone
         // tells 25 percent from the position 25.
         EXPECT_EQ(c.cursorPosition, 25);
         EXPECT_TRUE(c.cursorInPercent);
       }},
      {"set_cursor P -1.5e-9", true, 420, "",
       [](const auto& c) {
         EXPECT_EQ(c.cursorPosition, -1.5e-9);
         EXPECT_FALSE(c.cursorInPercent);
       }},
      {"set_cursor P abc", false, 420, "word 2 \"abc\" is not a real number or a percentage", nullptr},
      // Only the first bad word is reported.
      {"set_cursor", false, 420, kDirectText1, nullptr},
      {"set_x_axis_type P LOG", true, 422, "", [](const auto& c) { EXPECT_EQ(c.textArgument, "log"); }},
      {"set_x_axis_type col logg", false, 422, "word 2 \"logg\" is none of lin, linear, log, logarithmic", nullptr},
      {"set_x_axis_type P", false, 422, "word 2 (one of lin, linear, log, logarithmic) is missing", nullptr},
  });
}

// The reasons name the first word that is wrong, and a missing one counts by position: "set_filter
// P c" lacks its third word, the condition.
TEST(wxZeruZarurereCommandDirectTest, FiltersSpreadsheetsStatusBarAndCallBacks) {
  // Here the numbers of a filter are stored just as given, so "1 2" leaves two entries. The
  // browser's number filters differ in this: they fill up to four with NaN.
  directRun({
      {"set_filter P c", false, 456, kDirectText3, nullptr},
      {"set_filter P c >3", true, 456, "", [](const auto& c) { EXPECT_EQ(c.textArgument, ">3"); }},
      {"set_number_filter P c 1 2 no 4", false, 457, "word 5 \"no\" is not a real number", nullptr},
      {"set_number_filter P c 1 2", true, 457, "",
       [](const auto& c) { EXPECT_EQ(c.values, (std::vector<double>{1, 2})); }},
      {"set_number_filter P", false, 457, kDirectText2, nullptr},
      {"spreadsheet_sort_column P 2 Up", true, 459, "",
       [](const auto& c) {
         // The column is an integer, and the sort word is lowered, so "Up" and "up" mean the same
         // to the code that sorts.
         EXPECT_EQ(c.itemIndex, 2);
         EXPECT_EQ(c.textArgument, "up");
       }},
      {"spreadsheet_sort_column P x", false, 459, "word 2 \"x\" is not an integer", nullptr},
      {"spreadsheet_move_column P 1 #a", true, 460, "",
       [](const auto& c) {
         // The column to move and its target go to two different fields; #a is hexadecimal for 10.
         EXPECT_EQ(c.itemIndex, 1);
         EXPECT_EQ(c.integerArgument, 10);
       }},
      {"spreadsheet_move_column P 1 first", false, 460, "word 3 \"first\" is not an integer", nullptr},
      {"show_status_bar_message 2 \"a message\" f.txt", true, 464, "",
       [](const auto& c) {
         // The level comes first and must be an integer, so "warning" in its place is refused. The
         // quoted message stays one word with its space, and the file name after it is word 3.
         EXPECT_EQ(c.integerArgument, 2);
         EXPECT_EQ(c.textArgument, "a message");
         EXPECT_EQ(c.fileName, "f.txt");
       }},
      {"show_status_bar_message warning text", false, 464, "word 1 \"warning\" is not an integer", nullptr},
      {"show_status_bar_progress 42.5%", true, 465, "", [](const auto& c) { EXPECT_EQ(c.numberArgument, 42.5); }},
      {"show_status_bar_progress 0.25", true, 465, "", [](const auto& c) { EXPECT_EQ(c.numberArgument, 0.25); }},
      {"show_status_bar_progress", false, 465, "word 1 (a real number or a percentage) is missing", nullptr},
      {"register_callback_function_close_button onClose", true, 472, "",
       [](const auto& c) { EXPECT_EQ(c.textArgument, "onClose"); }},
      {"register_callback_function_highlight_curve f", true, 473, "", nullptr},
      {"register_callback_function_activate_curve f", true, 474, "", nullptr},
      {"register_callback_function_unhighlight_curve", false, 475, kDirectText1, nullptr},
  });
}

// A wait time that has no timer count (infinite, NaN, beyond the reals) is
// refused like a negative one.
TEST(wxZeruZarurereCommandDirectTest, WaitRefusesTimesThatAreNotFiniteAndNotNegative) {
  // Shared ending of the reasons for words that do read as a number but cannot be waited for. The
  // start, with the word's position and text, is added in the rows below.
  const std::string noTime = "is no time to wait: it must be a finite number of seconds, 0 or more";
  struct Case {
    const char* text;
    bool ok;
    std::string reason;
  };
  // Two kinds of refusal are kept apart. "inf" and "nan" are not accepted as numbers at all, but
  // 1e400 has the form of a number and only exceeds the range of a double, so it gets the message
  // about time, like -1. 1e300 is huge but finite and passes, and 0 is allowed.
  const Case cases[] = {
      {"wait 0", true, ""},
      {"wait 2.5", true, ""},
      {"wait 1e300", true, ""},
      {"wait -1", false, "word 1 \"-1\" " + noTime},
      {"wait inf", false, "word 1 \"inf\" is not a real number"},
      {"wait -inf", false, "word 1 \"-inf\" is not a real number"},
      {"wait nan", false, "word 1 \"nan\" is not a real number"},
      {"wait 1e400", false, "word 1 \"1e400\" " + noTime},
      {"wait", false, "word 1 (a real number) is missing"},
      {"wait soon", false, "word 1 \"soon\" is not a real number"},
      {"wait 5%", false, "word 1 \"5%\" is not a real number"},
  };
  for (const Case& c : cases) {
    ox3::test::oxTestLoggerSink sink;
    ox3::cOxLogger logger;
    logger.setLoggerCallBack(&sink);
    DirectCommand command;
    // A second line follows the wait, and it must not be read as more words of it or as the
    // command itself.
    EXPECT_EQ(command.parseCommandString(std::string(c.text) + "\nzoom_fit", logger), c.ok) << c.text;
    // The action is 319 for refused times too. If the second line had been taken instead, this
    // would be 345, the number of zoom_fit.
    EXPECT_EQ(command.type, 319u);
    EXPECT_EQ(command.failureReason, c.reason) << c.text;
    EXPECT_TRUE(sink.messages.empty()) << sink.all();
    if (c.ok) {
      // Looks at the stored number itself, since an accepted line could still hold an infinite or
      // negative value.
      EXPECT_TRUE(std::isfinite(command.numberArgument) && command.numberArgument >= 0);
    }
    logger.setLoggerCallBack(nullptr);
  }
}

}  // namespace
