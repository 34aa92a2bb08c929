// Keywords found through the keyword table and option values: what lands
// in the action's string, integer and real arguments, worked out by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "base/cOxLogger.h"
#include "base/parsers/cInteractiveParser.h"
#include "tests/support/oxTestLocale.h"
#include "tests/support/oxTestLoggerSink.h"
#include "viewer/commands/wxZeruZarurereCommand.h"

namespace {

using ArgumentsStrings = std::vector<std::string>;
using ArgumentsInts = std::vector<int64_t>;
using ArgumentsReals = std::vector<double>;

// One command line and the state expected of a fresh command after parsing it. Rows are filled by
// position, so a row that needs only the last member must still write "" for the plot name before
// it, while rows without either simply stop after the reals.
struct ArgumentsCase {
  const char* text;
  bool ok;
  // Compared for refused lines too: "set_log_file_name" alone fails but must still leave 348, so
  // the action is set before its arguments are read. An option name that is not known leaves 310.
  unsigned number;
  // Words in the order they were read. A refused line keeps what was read before the bad or
  // missing word: "set_plot_axis_scale_factor P V" fails for want of the factor and still leaves
  // "V".
  ArgumentsStrings strings;
  // Besides plain integers this holds index lists, each written as its length followed by its
  // entries: "7 [0,1] [3,4,5]" becomes 7, 2, 0, 1, 3, 3, 4, 5. An empty list adds a single 0, so a
  // reader can still find where the next list starts.
  ArgumentsInts ints;
  // Takes flags as well as numbers, as 1 or 0, and the colours of the colorize commands. The
  // comparison is exact, so an expected value must be the same double that the word reads as.
  ArgumentsReals reals;
  // The plot word goes to a field of its own and is not repeated among the strings, which is why
  // "detach_tab P" expects three empty lists.
  const char* plotName = "";
  // For fields that the lists do not cover. Left empty it is skipped; otherwise it runs after the
  // common comparisons, and also when one of them has failed.
  std::function<void(const wxZeruZarurereCommand&)> check = nullptr;
};

// Parses each row with its own command, so no argument can leak from one row into the next. The
// checks are EXPECT and print the command text, so a failing row is named and the rows after it
// still run.
void argumentsRun(const std::vector<ArgumentsCase>& cases) {
  for (const ArgumentsCase& c : cases) {
    ox3::test::oxTestLoggerSink sink;
    ox3::cOxLogger logger;
    // The sink is declared before the logger and so outlives it. It is detached again at the end
    // of the round, before either one goes away.
    logger.setLoggerCallBack(&sink);
    wxZeruZarurereCommand command;
    EXPECT_EQ(command.parseCommandString(c.text, logger), c.ok) << c.text;
    EXPECT_EQ(command.type, c.number) << c.text;
    // Vector equality covers order and length, so an ignored extra word is proved too: "help
    // open_file extra" must leave just "open_file".
    EXPECT_EQ(command.stringArguments, c.strings) << c.text;
    EXPECT_EQ(command.intArguments, c.ints) << c.text;
    EXPECT_EQ(command.doubleArguments, c.reals) << c.text;
    EXPECT_EQ(command.plotName, c.plotName) << c.text;
    if (c.check) c.check(command);
    logger.setLoggerCallBack(nullptr);
  }
}

// Rows come in pairs where a rule has two sides: an optional word given and left out, or a needed
// word present and missing. "close" passes with no flag, while "set_plot_axis_scale_factor P V" is
// refused without its number.
TEST(wxZeruZarurereCommandArgumentsTest, CommandsFoundThroughTheTable) {
  // A colour number is written with red in the high byte and stored with red in the low byte:
  // 16711680 is 0xFF0000 and gives 255, #123456 gives 0x563412, which is 5649426. Bits above the
  // low 24 are dropped, so #1000000 gives 0. Elsewhere # marks a plain hexadecimal integer, as in
  // #10 for 16, and a negative index is refused.
  argumentsRun({
      {"help", true, 312, {}, {}, {}},
      {"help open_file extra", true, 312, {"open_file"}, {}, {}},
      {"comment_start", true, 313, {}, {}, {}},
      {"show_file_open_dialog", true, 491, {}, {}, {}},
      {"zoom_fit", true, 345, {}, {}, {}, "",
       [](const wxZeruZarurereCommand& c) { EXPECT_TRUE(c.flagUseWidgetUnderMouse); }},
      {"copy_curve", true, 326, {}, {}, {}, "",
       [](const wxZeruZarurereCommand& c) { EXPECT_TRUE(c.flagUseWidgetUnderMouse); }},
      {"set_log_file_name log.txt 5", true, 348, {"log.txt"}, {}, {5}},
      {"set_log_file_name log.txt", true, 348, {"log.txt"}, {}, {}},
      {"set_log_file_name", false, 348, {}, {}, {}},
      {"close", true, 367, {}, {}, {}},
      {"close yes", true, 367, {}, {}, {1}},
      {"bring_window_to_front 0", true, 471, {}, {}, {0}},
      {"set_plot_axis_scale_factor P V 1e-3", true, 387, {"V"}, {}, {1e-3}, "P"},
      {"set_plot_axis_scale_factor P V", false, 387, {"V"}, {}, {}, "P"},
      {"detach_tab P", true, 393, {}, {}, {}, "P"},
      {"detach_tab P maybe", false, 393, {}, {}, {}, "P"},
      {"show_toolbar_in_tab P true", true, 394, {}, {}, {1}, "P"},
      {"enable_plot_window_close_button", false, 453, {}, {}, {}},
      {"add_curve_to_plot_by_name P S v(1) 1", true, 401, {"S", "v(1)"}, {}, {1}, "P"},
      {"add_voltage_on_spice_node_to_plot P S", false, 402, {"S"}, {}, {}, "P"},
      {"add_currents_in_spice_instance_to_plot P S x1.m2", true, 405, {"S", "x1.m2"}, {}, {}, "P"},
      {"highlight_curve_in_plot_by_id_and_index P 2", false, 412, {}, {2}, {}, "P"},
      {"add_curve_to_plot_by_id_and_index P 2 #10 no", true, 407, {}, {2, 16}, {0}, "P"},
      {"unhighlight_curve_in_plot_by_id_and_index P 2 -1", false, 413, {}, {2}, {}, "P"},
      {"unhighlight_all_curves", true, 409, {}, {}, {}, "",
       [](const wxZeruZarurereCommand& c) { EXPECT_TRUE(c.flagAllPlots); }},
      {"highlight_curve_in_plot_by_index P S 3 yes", true, 410, {"S"}, {3}, {1}, "P"},
      {"remove_curve_from_plot_by_index P S", false, 415, {"S"}, {}, {}, "P"},
      {"add_n_dimensional_curve_to_plot_by_index P S 7 [0,1] [3,4,5]", true, 414, {"S"}, {7, 2, 0, 1, 3, 3, 4, 5}, {},
       "P"},
      {"remove_n_dimensional_curve_from_plot_by_index P S 7 [] \"[1, 2]\" 1", true, 416, {"S"}, {7, 0, 2, 1, 2}, {1},
       "P"},
      {"highlight_n_dimensional_curve_in_plot_by_index P S 7 [0,1] [x]", false, 417, {"S"}, {7, 2, 0, 1}, {}, "P"},
      {"set_y1_axis_label P \"U / V\"", true, 424, {"U / V"}, {}, {}, "P"},
      {"add_algebraic_equation P", false, 477, {}, {}, {}, "P"},
      {"get_section_number_of_cuts S", true, 357, {"S"}, {}, {}},
      {"load_plugin", false, 487, {}, {}, {}},
      {"define_sliding_plot_window P 5", false, 426, {}, {}, {5}, "P"},
      {"define_sliding_plot_window P 5 1e-6", true, 426, {}, {}, {5, 1e-6}, "P"},
      {"colorize_curve_by_name S c 16711680 0 0.5", true, 428, {"S", "c"}, {}, {255, 0, 0.5}},
      {"colorize_curve_by_name S c #00FF00 1 2 #FF 3", true, 428, {"S", "c"}, {}, {65280, 1, 2, 16711680, 3}},
      {"colorize_curve_by_index S 2", true, 427, {"S"}, {2}, {}},
      {"colorize_curve_by_index S 2 0xFF", false, 427, {"S"}, {2}, {}},
      {"colorize_curve_by_index S 2 #123456 0 x", false, 427, {"S"}, {2}, {5649426, 0}},
      {"colorize_curve_to_plot_by_id_and_index 1 2 #1000000", true, 429, {}, {1, 2}, {0}},
      {"colorize_curve_for_specialization d", true, 430, {"d"}, {}, {}},
      {"highlight_curve_for_specialization", false, 432, {}, {}, {}},
      {"add_curve_annotation_to_plot P S c arrow \"t 1\" 1 2 3", true, 435, {"S", "c", "arrow", "t 1"}, {},
       {1, 2, 3}, "P"},
      {"add_curve_annotation_to_plot P S c arrow \"t 1\" 1 2 x 3", false, 435, {"S", "c", "arrow", "t 1"}, {},
       {1, 2}, "P"},
      {"add_highlighted_curve_annotation_to_plot P S c arrow", false, 438, {"S", "c", "arrow"}, {}, {}, "P"},
      {"add_curve_annotation_to_plot_by_id_and_index P 1 2 text hi 0.5", true, 436, {"text", "hi"}, {1, 2}, {0.5}, "P"},
      {"clear_curve_annotations_in_plot P S c", true, 437, {"S", "c"}, {}, {}, "P"},
      {"split_vertically P", true, 483, {}, {}, {}, "P"},
      {"show_export_as_data_dialog", false, 449, {}, {}, {}},
      {"compare_csv_files a.csv b.csv", true, 454, {"a.csv", "b.csv"}, {}, {}},
      {"show_control_panel", false, 466, {}, {}, {}},
      {"show_command_logger true", true, 467, {}, {}, {1}},
      {"show_logger_message 0x10 \"hello there\"", true, 470, {"hello there"}, {16}, {}},
      {"show_logger_message 3", false, 470, {}, {3}, {}},
      {"set_customer_specialization", true, 476, {}, {}, {}},
      {"dump_calculator_terminal_contents P out.txt", true, 478, {"out.txt"}, {}, {}, "P"},
      {"show_file_in_text_editor f.txt", true, 480, {"f.txt"}, {}, {}},
      {"show_string_in_text_editor 3 abc", true, 481, {"abc"}, {}, {}},
      {"show_string_in_text_editor", false, 481, {}, {}, {}},
      {"set_3d_rotation P 1 2 x 4", false, 490, {}, {}, {1, 2}, "P"},
      {"set_3d_bounding_box P 1 2 3 4 5 6 7", true, 489, {}, {}, {1, 2, 3, 4, 5, 6}, "P"},
      {"check_instance_identifier #ff", true, 492, {}, {255}, {}},
      {"check_instance_identifier -1", false, 492, {}, {}, {}},
      {"show_text_editor 1", true, 482, {}, {}, {1}},
  });
}

TEST(wxZeruZarurereCommandArgumentsTest, FileWordsAreMadeAbsoluteAgainstTheBaseDirectory) {
  ox3::cOxLogger logger;
  wxZeruZarurereCommand command;
  // The base directory must be set before parsing, because the file words are already absolute
  // when the parse returns.
  command.baseDirectory = "/home/u";
  ASSERT_TRUE(command.parseCommandString("show_command_file_in_text_editor cmd/run.txt", logger));
  // With one element there is no comma inside the braces, so the macro takes the list without
  // extra parentheses.
  EXPECT_EQ(command.stringArguments, ArgumentsStrings{"/home/u/cmd/run.txt"});
  // Every file word follows the one rule, the files to compare too.
  ASSERT_TRUE(command.parseCommandString("compare_csv_files a.csv ~/b.csv", logger));
  // The same command is parsed a second time, and the first path must be gone: a parse replaces
  // the arguments instead of adding to them. A leading ~ stands for the HOME of the test run and
  // not for the base directory. The outer parentheses keep the macro from splitting the list at
  // its comma.
  EXPECT_EQ(command.stringArguments,
            (ArgumentsStrings{"/home/u/a.csv", std::string(std::getenv("HOME")) + "/b.csv"}));
}

// The option name picks the action number and is not kept among the strings. Keyword and name
// match in either case, as the row with SET_OPTION shows. Whether the value keeps its case depends
// on the option: "TEXT" becomes "text", but "Circles" stays as typed.
TEST(wxZeruZarurereCommandArgumentsTest, OptionValues) {
  // Option colours land in the integers, where the colorize commands use the reals, and they also
  // accept the 0x form: 0xFF gives 16711680, and 0x1FF0000 loses its top bit and gives 255. For
  // the trigger mode the word itself decides the list: "rising" is a string, while 3 and 0xA are
  // the integers 3 and 10.
  argumentsRun({
      {"set_option browser_colorize_curves TEXT", true, 502, {"text"}, {}, {}},
      {"set_option toolbar_button_style Plain", true, 503, {"plain"}, {}, {}},
      {"set_option time_zone Europe/Paris", true, 568, {"europe/paris"}, {}, {}},
      {"set_option zoom_box_color 0xFF", true, 509, {}, {16711680}, {}},
      {"set_option zoom_box_color 16711680", true, 509, {}, {255}, {}},
      {"set_option default_background_color #123456", true, 506, {}, {0x563412}, {}},
      {"set_option tooltip_text_color 0x1FF0000", true, 508, {}, {255}, {}},
      {"set_option text_highlight_background_color red", false, 504, {}, {}, {}},
      {"set_option show_menu_bar no", true, 505, {}, {}, {0}},
      {"set_option use_gtk_file_dialog 1", true, 591, {}, {}, {1}},
      {"set_option eye_diagram_show_unfolded", false, 562, {}, {}, {}},
      {"set_option default_curve_point_style Circles", true, 511, {"Circles"}, {}, {}},
      {"set_option export_as_image_directory_name \"/tmp/a b\"", true, 585, {"/tmp/a b"}, {}, {}},
      {"set_option make_curve_style_changes_global P yes", true, 523, {}, {}, {1}, "P"},
      {"set_option fft_parameter_nb_time_samples 1024", true, 528, {}, {}, {1024}},
      {"set_option utc_offset -5.5", true, 569, {}, {}, {-5.5}},
      {"set_option fft_parameter_interval 0 1e-3", true, 530, {}, {}, {0, 1e-3}},
      {"set_option fft_parameter_interval 0", false, 530, {}, {}, {0}},
      {"set_option eye_diagram_trigger_mode rising", true, 555, {"rising"}, {}, {}},
      {"set_option eye_diagram_trigger_mode 3", true, 555, {}, {3}, {}},
      {"set_option eye_diagram_trigger_mode 0xA", true, 555, {}, {10}, {}},
      {"set_option eye_diagram_trigger_mode", false, 555, {}, {}, {}},
      {"set_option eye_diagram_number_of_intervals 0", true, 556, {}, {0}, {}},
      {"set_option minimum_analog_plot_height 120", true, 589, {}, {120}, {}},
      {"set_option incremental_file_reload W.raw true", true, 587, {"W.raw"}, {}, {1}},
      {"set_option file_can_be_closed_by_user W.raw", false, 588, {"W.raw"}, {}, {}},
      {"SET_OPTION Data_Reduction_Tolerance 1e-4", true, 572, {}, {}, {1e-4}},
  });
}

// These options leave the three lists empty and put their value in a single field, so the check
// functions do the real work here. A row that forgot its check would prove little more than the
// action number.
TEST(wxZeruZarurereCommandArgumentsTest, OptionsReadByTheOtherHandlers) {
  using C = const wxZeruZarurereCommand&;
  // A missing value is treated per option: enable_status_bar without a word means true and
  // export_precision means 0, while check_x_axis_unit is refused. The set_option, set_gui_option
  // and set_string_option keywords lead to the same kind of action, so export_precision gives 578
  // through two of them.
  argumentsRun({
      {"set_option enable_status_bar", true, 494, {}, {}, {}, "", [](C c) { EXPECT_TRUE(c.flagValue); }},
      {"set_option enable_status_bar no", true, 494, {}, {}, {}, "", [](C c) { EXPECT_FALSE(c.flagValue); }},
      {"set_option check_x_axis_unit", false, 545, {}, {}, {}},
      {"set_option check_x_axis_unit yes", true, 545, {}, {}, {}, "", [](C c) { EXPECT_TRUE(c.flagValue); }},
      {"set_option cursor_snap_to_grid 1", true, 524, {}, {}, {}, "", [](C c) { EXPECT_TRUE(c.flagValue); }},
      {"set_gui_option export_precision 5", true, 578, {}, {}, {}, "", [](C c) { EXPECT_EQ(c.integerArgument, 5); }},
      {"set_option export_precision", true, 578, {}, {}, {}, "", [](C c) { EXPECT_EQ(c.integerArgument, 0); }},
      {"set_option export_precision 17", true, 578, {}, {}, {}, "", [](C c) { EXPECT_EQ(c.integerArgument, 17); }},
      {"set_option export_error 1e-9", true, 579, {}, {}, {}, "", [](C c) { EXPECT_EQ(c.numberArgument, 1e-9); }},
      {"set_option export_file_format CSV", true, 577, {}, {}, {}, "", [](C c) { EXPECT_EQ(c.textArgument, "csv"); }},
      {"set_option export_separator ;", true, 580, {}, {}, {}, "", [](C c) { EXPECT_EQ(c.textArgument, ";"); }},
      {"set_option export_text_delimiter", false, 581, {}, {}, {}},
      {"set_option convolution_parameter_sampling_frequency 1e9", true, 536, {}, {}, {}, "",
       [](C c) { EXPECT_EQ(c.numberArgument, 1e9); }},
      {"set_option complex_curve_representation", false, 544, {}, {}, {}},
      {"set_option set_legend_position Top", true, 499, {}, {}, {}, "", [](C c) { EXPECT_EQ(c.textArgument, "Top"); }},
      {"set_string_option legend_position left", true, 499, {}, {}, {}, "",
       [](C c) { EXPECT_EQ(c.textArgument, "left"); }},
      {"set_option tool_bar_style NONE", true, 495, {}, {}, {}, "",
       [](C c) {
         // One word fills two fields: the text keeps its upper case and the flag is set along with
         // it, even for NONE.
         EXPECT_EQ(c.textArgument, "NONE");
         EXPECT_TRUE(c.flagValue);
       }},
      {"set_option side_bar_style", false, 496, {}, {}, {}},
      {"set_gui_option unzoom_when_curve_is_added 0", true, 500, {}, {}, {}, "",
       [](C c) { EXPECT_FALSE(c.flagValue); }},
      {"set_gui_option browser_use_full_hierarchical_names", true, 501, {}, {}, {}, "",
       [](C c) { EXPECT_TRUE(c.flagValue); }},
      {"set_option no_such_option 1", false, 310, {}, {}, {}},
  });
}

// Words are counted from the one after the keyword, so the option name is word 1 and its value
// word 2. That is why "maybe" after enable_status_bar is reported as word 2.
TEST(wxZeruZarurereCommandArgumentsTest, OptionsWithoutNameOrOfNoKnownNameFailWithTheirReason) {
  struct Case {
    const char* text;
    const char* reason;
  };
  // The precision rows separate a word that is no integer ("five") from an integer out of range.
  // -3 and 18 lie outside 0 to 17, and the test before this one accepts 17, which pins the upper
  // bound from both sides.
  const Case cases[] = {
      {"set_option", "word 1 (a text) is missing"},
      {"set_string_option", "word 1 (a text) is missing"},
      {"set_gui_option", "word 1 (a text) is missing"},
      {"set_option no_such_option 1", "no option is named \"no_such_option\""},
      {"set_gui_option enable_status_bar maybe", "word 2 \"maybe\" is not a flag (1, true, yes, 0, false or no)"},
      {"set_option export_precision five", "word 2 \"five\" is not an integer"},
      {"set_option export_precision -3", "word 2 \"-3\" is no precision (0 to 17 digits)"},
      {"set_option export_precision 18", "word 2 \"18\" is no precision (0 to 17 digits)"},
  };
  for (const Case& c : cases) {
    ox3::test::oxTestLoggerSink sink;
    ox3::cOxLogger logger;
    logger.setLoggerCallBack(&sink);
    wxZeruZarurereCommand command;
    EXPECT_FALSE(command.parseCommandString(c.text, logger)) << c.text;
    // The message is compared in full, so a change to its wording or to the word count must be
    // made here as well.
    EXPECT_EQ(command.failureReason, c.reason) << c.text;
    // The parser only stores the reason. Logging it too would make this fail, as nothing may reach
    // the sink even for a refused line.
    EXPECT_TRUE(sink.messages.empty()) << c.text << sink.all();
    logger.setLoggerCallBack(nullptr);
  }
}

// Calls the argument reader directly, without the keyword lookup, to show that it declines action
// numbers that are not its own. Among them are 419, which "zoom" produces, and 494, which
// enable_status_bar produces.
TEST(wxZeruZarurereCommandArgumentsTest, UnlistedNumbersReadNothing) {
  ox3::cInteractiveParser parser;
  // Three words are ready to be read, so empty lists below come from the number being declined and
  // not from a lack of input.
  parser.parse("cmd a b c");
  for (unsigned n : {310u, 311u, 319u, 350u, 419u, 493u, 494u, 499u, 524u, 536u, 544u, 550u, 573u, 583u}) {
    wxZeruZarurereCommand command;
    // The numbers are plain unsigned values, and C++ does not convert those to an enumeration by
    // itself, hence the cast.
    EXPECT_FALSE(command.parseArguments(parser, static_cast<zeruZarurereAction::act_type>(n))) << n;
    EXPECT_TRUE(command.stringArguments.empty() && command.doubleArguments.empty()) << n;
  }
}

// A command file's number words are in the C form whatever the locale GTK's
// start gives the C library: under a decimal comma a point still reads, and a
// comma reads no differently than in the C locale.
TEST(wxZeruZarurereCommandArgumentsTest, NumberWordsReadTheSameUnderADecimalCommaLocale) {
  // The texts mix decimal points, an exponent and one decimal comma. What "0,25" gives is not
  // spelled out; the test only asks that it be the same in both runs.
  const char* const texts[] = {"define_sliding_plot_window P 5 1.5e-6", "set_plot_axis_scale_factor P V 0.25",
                               "colorize_curve_by_name S c 16711680 0 0.5", "set_plot_axis_scale_factor P V 0,25",
                               "set_3d_bounding_box P 1.5 2 3 4 5 6.75"};
  // Parses the whole set and returns each outcome with its reals, so the same work can be run once
  // before and once under the comma locale.
  auto parsed = [&texts]() {
    std::vector<std::pair<bool, ArgumentsReals>> results;
    for (const char* text : texts) {
      ox3::test::oxTestLoggerSink sink;
      ox3::cOxLogger logger;
      logger.setLoggerCallBack(&sink);
      wxZeruZarurereCommand command;
      const bool ok = command.parseCommandString(text, logger);
      // The reals are recorded for refused lines too, so a difference in what was read before a
      // failure also shows.
      results.emplace_back(ok, command.doubleArguments);
      logger.setLoggerCallBack(nullptr);
    }
    return results;
  };
  // This reference has to be taken before the comma object below exists, or both runs would read
  // under the same locale.
  const std::vector<std::pair<bool, ArgumentsReals>> inC = parsed();
  // Anchors the reference to a value worked out by hand. Without it, two runs that were wrong in
  // the same way would compare equal.
  ASSERT_EQ(inC.front(), std::make_pair(true, ArgumentsReals{5, 1.5e-6}));
  // A named object, so that it lives until the end of the test and still covers the second run.
  const ox3::test::oxTestDecimalComma comma;
  OX_TEST_UNDER_DECIMAL_COMMA(comma);
  EXPECT_EQ(parsed(), inC);
}

}  // namespace
