// The vocabulary against the lists of the command language as written for
// users: keywords and option names by number, call tips by the numbers that
// carry them, the numbers without an entry, descriptions and the help
// listing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/cOxLogger.h"
#include "viewer/commands/wxZeruZarurereCommand.h"

namespace {

using act = zeruZarurereAction::act_type;

// "312 \"help\", 313 \"comment_start\", ..." as written in the list.
const char* const kKeywordsTestCommands =
    R"(312 "help", 313 "comment_start", 314 "comment_end", 315 "get_status", 316 "execute_command_file", )"
    R"(317 "register_command_file", 318 "unregister_command_file", 319 "wait", 320 "debug_mode_on", )"
    R"(321 "debug_mode_off", 322 "start_interactive_socket", 323 "shut_down_interactive_socket", )"
    R"(325 "didivov_components_were_reparented", 326 "copy_curve", 327 "paste_curve", 328 "cut_curve", )"
    R"(329 "remove_curve", 330 "select_all_curves", 331 "undo", 332 "redo", 333 "move_left", )"
    R"(334 "move_right", 335 "move_up", 336 "move_down", 337 "move_page_up", 338 "move_page_down", )"
    R"(339 "move_end", 340 "move_home", 341 "zoom_x", 342 "zoom_y", 343 "zoom_in", 344 "zoom_out", )"
    R"(345 "zoom_fit", 346 "unzoom", 347 "close_all_tabs", 348 "set_log_file_name", )"
    R"(349 "get_log_file_name", 350 "open_file", 351 "close_all", 352 "close_section", 353 "close_file", )"
    R"(354 "get_number_of_sections", 355 "get_number_of_post_process_sections", )"
    R"(356 "get_section_number_of_curves", 357 "get_section_number_of_cuts", )"
    R"(358 "get_section_number_of_sweep_variables", 359 "get_section_name", 360 "get_section_file_name", )"
    R"(361 "get_section_x_unit", 362 "get_curve_name", 363 "get_curve_y_unit", 364 "get_curve_x_unit", )"
    R"(365 "show", 366 "hide", 367 "close", 370 "activate_measurements", 371 "activate_statistics", )"
    R"(372 "set_browser_item_order", 373 "set_browser_default_item_order", )"
    R"(374 "set_browser_run_parameter_filter", 375 "set_browser_run_parameter_number_filter", )"
    R"(376 "set_browser_run_parameter_style", 377 "set_browser_run_parameter_order", )"
    R"(378 "set_browser_sweep_variable_filter", 379 "set_browser_sweep_variable_number_filter", )"
    R"(380 "set_browser_sweep_variable_order", 381 "reload_file", 382 "add_section", )"
    R"(385 "get_number_of_plots", 386 "get_plot_name", 387 "set_plot_axis_scale_factor", )"
    R"(388 "get_current_plot_name", 390 "add_plot", 392 "make_tab_visible", 393 "detach_tab", )"
    R"(394 "show_toolbar_in_tab", 395 "show_sidebar_in_tab", 396 "delete_tab", 397 "make_plot_visible", )"
    R"(398 "clear_plot", 399 "close_plot", 400 "add_curve_to_plot", 401 "add_curve_to_plot_by_name", )"
    R"(402 "add_voltage_on_spice_node_to_plot", 403 "add_current_through_spice_device_to_plot", )"
    R"(404 "add_voltages_in_spice_instance_to_plot", 405 "add_currents_in_spice_instance_to_plot", )"
    R"(406 "add_curve_to_plot_by_index", 407 "add_curve_to_plot_by_id_and_index", 408 "highlight_curve", )"
    R"(409 "unhighlight_all_curves", 410 "highlight_curve_in_plot_by_index", )"
    R"(411 "unhighlight_curve_in_plot_by_index", 412 "highlight_curve_in_plot_by_id_and_index", )"
    R"(413 "unhighlight_curve_in_plot_by_id_and_index", 414 "add_n_dimensional_curve_to_plot_by_index", )"
    R"(415 "remove_curve_from_plot_by_index", 416 "remove_n_dimensional_curve_from_plot_by_index", )"
    R"(417 "highlight_n_dimensional_curve_in_plot_by_index", )"
    R"(418 "unhighlight_n_dimensional_curve_in_plot_by_index", 419 "zoom", 420 "set_cursor", )"
    R"(421 "set_curve_style", 422 "set_x_axis_type", 423 "set_x_axis_label", 424 "set_y1_axis_label", )"
    R"(425 "set_y2_axis_label", 426 "define_sliding_plot_window", 427 "colorize_curve_by_index", )"
    R"(428 "colorize_curve_by_name", 429 "colorize_curve_to_plot_by_id_and_index", )"
    R"(430 "colorize_curve_for_specialization", 431 "decolorize_all_curves", )"
    R"(432 "highlight_curve_for_specialization", 433 "show_curve_for_specialization", )"
    R"(434 "add_text_annotation_to_plot", 435 "add_curve_annotation_to_plot", )"
    R"(436 "add_curve_annotation_to_plot_by_id_and_index", 437 "clear_curve_annotations_in_plot", )"
    R"(438 "add_highlighted_curve_annotation_to_plot", 439 "add_algebraic_curve_to_plot", )"
    R"(440 "clear_annotations_in_plot", 441 "maximize_plot", 442 "minimize_plot", 443 "export_page_as_jpg", )"
    R"(444 "export_page_as_png", 445 "export_page_as_bmp", 446 "export_page_as_tif", )"
    R"(447 "export_page_as_svg", 448 "export_as_data", 449 "show_export_as_data_dialog", )"
    R"(450 "show_export_as_image_dialog", 452 "compare_files", 453 "enable_plot_window_close_button", )"
    R"(454 "compare_csv_files", 455 "clear_filters", 456 "set_filter", 457 "set_number_filter", )"
    R"(458 "spreadsheet_get_nb_sweep_variable_columns", 459 "spreadsheet_sort_column", )"
    R"(460 "spreadsheet_move_column", 461 "read_configuration_file", 462 "save_configuration_file", )"
    R"(463 "get_configuration_file_name", 464 "show_status_bar_message", 465 "show_status_bar_progress", )"
    R"(466 "show_control_panel", 467 "show_command_logger", 468 "clear_command_logger", )"
    R"(469 "enable_command_logger", 470 "show_logger_message", 471 "bring_window_to_front", )"
    R"(472 "register_callback_function_close_button", 473 "register_callback_function_highlight_curve", )"
    R"(474 "register_callback_function_activate_curve", 475 "register_callback_function_unhighlight_curve", )"
    R"(476 "set_customer_specialization", 477 "add_algebraic_equation", )"
    R"(478 "dump_calculator_terminal_contents", 479 "show_command_file_in_text_editor", )"
    R"(480 "show_file_in_text_editor", 481 "show_string_in_text_editor", 482 "show_text_editor", )"
    R"(483 "split_vertically", 484 "split_horizontally", 485 "load_available_plugins", )"
    R"(486 "widget_parents_changed", 487 "load_plugin", 488 "unload_plugin", 489 "set_3d_bounding_box", )"
    R"(490 "set_3d_rotation", 491 "show_file_open_dialog", 492 "check_instance_identifier")";

// These entries carry the option name alone. The tests put "set_option " in front to get the
// keyword of the table, so 499 "legend_position" stands for "set_option legend_position". The gaps
// in the numbering, such as 500, 501 and 536 to 543, are meant: the table test expects such
// numbers to come back with an empty keyword and an empty call tip.
const char* const kKeywordsTestOptions =
    R"(494 "enable_status_bar", 495 "tool_bar_style", 496 "side_bar_style", 497 "use_notebook_with_tabs", )"
    R"(498 "use_curve_names_for_internal_dnd", 499 "legend_position", 502 "browser_colorize_curves", )"
    R"(503 "toolbar_button_style", 504 "text_highlight_background_color", 505 "show_menu_bar", )"
    R"(506 "default_background_color", 507 "tooltip_background_color", 508 "tooltip_text_color", )"
    R"(509 "zoom_box_color", 510 "use_white_background", 511 "default_curve_point_style", )"
    R"(512 "enable_text_editor", 513 "show_view_port_buttons", 514 "show_new_plot_page_button", )"
    R"(515 "show_change_shown_page_button", 516 "show_split_page_buttons", )"
    R"(517 "enable_browser_configuration", 518 "show_execute_command_file_button", 519 "show_exit_button", )"
    R"(520 "show_detach_button", 521 "show_attach_button", 522 "show_browser_header", )"
    R"(523 "make_curve_style_changes_global", 524 "cursor_snap_to_grid", 525 "fft_parameter_inverse", )"
    R"(526 "fft_parameter_normalize", 527 "fft_parameter_normalize_inverse", )"
    R"(528 "fft_parameter_nb_time_samples", 529 "fft_parameter_oversampling_factor", )"
    R"(530 "fft_parameter_interval", 531 "fft_parameter_sampling_frequency", )"
    R"(532 "fft_parameter_fundamental_frequency", 533 "fft_parameter_extract_frequency_from_data", )"
    R"(534 "fft_parameter_extract_interval_from_cursors", 535 "fft_parameter_generate_resampled_curves", )"
    R"(544 "complex_curve_representation", 551 "eye_diagram_bit_rate", 552 "eye_diagram_interval_start", )"
    R"(553 "eye_diagram_interval_end", 554 "eye_diagram_restrict_to_interval", )"
    R"(555 "eye_diagram_trigger_mode", 556 "eye_diagram_number_of_intervals", 557 "eye_diagram_low_level", )"
    R"(558 "eye_diagram_high_level", 559 "eye_diagram_rise_time_low_level", )"
    R"(560 "eye_diagram_rise_time_high_level", 561 "eye_diagram_show_curve_density", )"
    R"(562 "eye_diagram_show_unfolded", 563 "eye_diagram_show_vertical_cut", )"
    R"(564 "eye_diagram_show_horizontal_cut", 565 "eye_diagram_auto_zoom_unfolded", )"
    R"(566 "eye_diagram_rising_edge_trigger_level", 567 "eye_diagram_falling_edge_trigger_level", )"
    R"(568 "time_zone", 569 "utc_offset", 570 "draw_delta_labels", 571 "use_graph_instead_of_plot", )"
    R"(572 "data_reduction_tolerance", 584 "export_file_name", 585 "export_as_image_directory_name", )"
    R"(586 "auto_connect_plots", 587 "incremental_file_reload", 588 "file_can_be_closed_by_user", )"
    R"(589 "minimum_analog_plot_height", 590 "minimum_analog_plot_width", 591 "use_gtk_file_dialog")";

// Call tip -> the numbers that carry it, "316 to 318, 350" style.
const std::pair<const char*, const char*> kKeywordsTestCallTips[] = {
    {R"(<command>)", "312"},
    {R"(<file name>)", "316 to 318, 350, 353, 479, 480, 584"},
    {R"(<time_in_seconds>)", "319"},
    {R"(<ip> <port>)", "322"},
    {R"(<file name> <severity>)", "348"},
    {R"(<section name>)", "352, 356 to 358, 360, 361, 381, 382"},
    {R"(<section index>)", "359"},
    {R"(<section name> <curve index>)", "362"},
    {R"(<section name> <curve name>)", "363, 364"},
    {R"(<flag force>)", "367"},
    {R"(<flag activate>)", "370, 371"},
    {R"(<item 1 name> ...)", "372"},
    {R"(<parameter name> <parameter value> <flag filter>)", "374"},
    {R"(<min real> <max real> < min imag> <max imag>)", "375, 379"},
    {R"(<style>)", "376, 495, 496"},
    {R"(<run parameter 1> ...)", "377"},
    {R"(<sweep variable name> <sweep variable value> <flag filter>)", "378"},
    {R"(<variable 1 name> ...)", "380"},
    {R"(<plot index>)", "386"},
    {R"(<plot name> <unit> <scale>)", "387"},
    {R"(<plot name> <plot type> <flag same page> <flag make visible>)", "390"},
    {R"(<plot name>)", "392, 396 to 399, 440 to 442, 449, 450, 455, 458, 483, 484"},
    {R"(<plot name> <flag detach>)", "393"},
    {R"(<plot name> <flag show>)", "394, 395"},
    {R"(<section name> <curve name> <plot name> <flag clear>)", "400"},
    {R"(<plot name> <section name> <curve name> <flag clear>)", "401"},
    {R"(<plot name> <section name> <hierarchical spice node name> <flag clear>)", "402"},
    {R"(<plot name> <section name> <hierarchical spice device name> <flag clear>)", "403"},
    {R"(<plot name> <section name> <hierarchical spice instance name> <flag clear>)", "404, 405"},
    {R"(<plot name> <section name> <curve index> <flag clear>)", "406"},
    {R"(<plot name> <section id> <curve index> <flag clear>)", "407"},
    {R"(<section name> <curve name> <flag clear highlighting>)", "408"},
    {R"(<plot name> <section name> <curve index> <flag clear highlighting>)", "410, 411"},
    {R"(<plot name> <section id> <curve index> <flag clear highlighting>)", "412, 413"},
    {R"(<plot name> <section name> <curve index> <sweep var perm array> <sweep var index array> <flag clear>)", "414"},
    {R"(<plot name> <section name> <curve index>)", "415"},
    {R"(<plot name> <section name> <curve index> <sweep var perm array> <sweep var index array>)", "416"},
    {R"(<plot name> <section name> <curve index> <sweep var perm array> <sweep var index array> )"
     R"(<flag clear highlighting>)",
     "417, 418"},
    {R"(<plot name> <min x> <max x> <min y1> <max y1> <min y2> <max y2>)", "419"},
    {R"(<plot name> <x value>)", "420"},
    {R"(<section name> <curve name> <real line style> <real symbol> <real line width> <real red> )"
     R"(<real green> <real blue> <imag line style> <imag symbol> <imag line width> <imag red> <imag green> )"
     R"(<imag blue>)",
     "421"},
    {R"(<plot name> <log | lin>)", "422"},
    {R"(<plot name> <label>)", "423 to 425"},
    {R"(<plot name> <user_zoom_timeout> <x_interval>)", "426"},
    {R"(<section name> <curve index> [<color> <min_x> <max_x>])", "427"},
    {R"(<section name> <curve name> [<color> <min_x> <max_x>])", "428"},
    {R"(<section id> <curve index> [<color> <min_x> <max_x>])", "429"},
    {R"(<curve description> [<color> <min_x> <max_x>])", "430"},
    {R"(<curve description>)", "432"},
    {R"(<plot name> <curve description>)", "433"},
    {R"(<plot name> <text>)", "434"},
    {R"(<plot name> <section name> <curve name> <annotation type> <text> <coordinates> ...)", "435, 438"},
    {R"(<plot name> <section id> <curve index> <annotation type> <text> <coordinates> ...)", "436"},
    {R"(<plot name> <section name> <curve name>)", "437"},
    {R"(<plot name> <algebraic expression>)", "439"},
    {R"(<plot name> <file name>)", "443 to 448, 478"},
    {R"(<file name 1> <file name 2>)", "452"},
    {R"(<plot name> <1|0>)", "453"},
    {R"(<file name 1> <file_name_2>)", "454"},
    {R"(<plot name> <curve name> <value>)", "456"},
    {R"(<plot name> <curve name> <min real> <max real> <min imag> <max imag>)", "457"},
    {R"(<plot name> <column index> <up | down | none>)", "459"},
    {R"(<plot name> <column index> <new column position>)", "460"},
    {R"([<file name>])", "461, 462"},
    {R"(<severity> <message>)", "464, 470"},
    {R"(<progress>)", "465"},
    {R"(<flag show>)", "466, 467, 513 to 522"},
    {R"(<flag clear>)", "468"},
    {R"(<flag enable>)", "469, 494, 512"},
    {R"(<1|0>)", "471, 561 to 565, 591"},
    {R"(<function name>)", "472 to 475"},
    {R"(<customer name>)", "476"},
    {R"(<plot name> <equation>)", "477"},
    {R"(<string size> <string name> <highlighting extension>)", "481"},
    {R"(<flag_show>)", "482"},
    {R"(<library name>)", "487, 488"},
    {R"(<plot name> <x0> <x1> <y0> <y1> <z0> <z1>)", "489"},
    {R"(<plot name> <x angle> <y angle> <z angle>)", "490"},
    {R"(<integer id>)", "492"},
    {R"(<flag with tabs>)", "497"},
    {R"(<flag use curve names>)", "498"},
    {R"(<position>)", "499"},
    {R"(<none|text|background>)", "502"},
    {R"(<plain|classic>)", "503"},
    {R"(<integer>)", "504, 506, 589, 590"},
    {R"(<flag>)", "505, 524 to 527, 533 to 535, 554, 570, 571"},
    {R"(<color>)", "507 to 509"},
    {R"(<flag white>)", "510"},
    {R"(<point style>)", "511"},
    {R"(<plot name> <flag>)", "523"},
    {R"(<nb samples>)", "528"},
    {R"(<oversampling factor>)", "529"},
    {R"(<interval start> <interval end>)", "530"},
    {R"(<frequency>)", "531, 532"},
    {R"(<complex format>)", "544"},
    {R"(<bit rate>)", "551"},
    {R"(<offset>)", "552, 553"},
    {R"(<0..13>)", "555"},
    {R"(<number of intervals>)", "556"},
    {R"(<level in %>)", "557 to 560, 566, 567"},
    {R"(<string>)", "568"},
    {R"(<offset in seconds>)", "569"},
    {R"(<tolerance>)", "572"},
    {R"(<directory name>)", "585"},
    {R"(<flag connect>)", "586"},
    {R"(<file name> <flag>)", "587, 588"},
};

// Numbers that have a keyword but an empty call tip, listed apart so that a missing tip is stated
// and not merely implied. A number that is in neither this list nor kKeywordsTestCallTips makes
// the count of 244 fall short, and one that is in both fails on insertion. The highest number here
// is 491, below the first option 494, so each option has to have a call tip.
const char* const kKeywordsTestEmptyCallTips =
    R"(313 to 315, 320, 321, 323, 325 to 347, 349, 351, 354, 355, 365, 366, 373, 385, 388, 409, 431, 463, )"
    R"(485, 486, 491)";

// Turns a list of number and quoted name pairs into a map. The map is ordered by number, and the
// help listing test depends on that when it walks the map and the help lines side by side. On a
// repeated number emplace keeps the first name, so a duplicate shows up only as a size smaller
// than the one the caller asserts.
std::map<unsigned, std::string> keywordsTestNumbered(const std::string& list) {
  std::map<unsigned, std::string> out;
  // The raw string needs the delimiter "re" because the pattern itself contains a closing
  // parenthesis followed by a quote, which would end a plain raw string early.
  const std::regex item(R"re((\d+) "([^"]*)")re");
  // A default constructed iterator marks the end of the matches. The iterator refers to both the
  // list and the regex while it runs, so the regex has to be a named object that outlives the loop
  // and not a temporary.
  for (auto it = std::sregex_iterator(list.begin(), list.end(), item); it != std::sregex_iterator(); ++it)
    out.emplace(std::stoul((*it)[1]), (*it)[2]);
  return out;
}

// Expands the short notation into single numbers, in the order written: "316 to 318, 350" gives
// 316, 317, 318, 350. Duplicates are kept here on purpose of the callers, whose insertion into a
// map then reports them by number.
std::vector<unsigned> keywordsTestNumbers(const std::string& list) {
  std::vector<unsigned> out;
  // The second number sits in a group nested in the optional " to " part, so it is group 3, and it
  // takes part in the match only when a range is written.
  const std::regex item(R"re((\d+)( to (\d+))?)re");
  for (auto it = std::sregex_iterator(list.begin(), list.end(), item); it != std::sregex_iterator(); ++it) {
    const unsigned first = std::stoul((*it)[1]);
    // A lone number leaves group 3 unmatched. Converting it anyway would hand stoul an empty
    // string, which throws, so the range then ends where it starts: "319" gives first = last =
    // 319.
    const unsigned last = (*it)[3].matched ? std::stoul((*it)[3]) : first;
    // The upper end belongs to the range, so "404, 405" and "404 to 405" would give the same
    // numbers.
    for (unsigned n = first; n <= last; ++n) out.push_back(n);
  }
  return out;
}

// Looks up one number and returns keyword and call tip as a pair. Both strings start as "stale" so
// that a lookup which leaves its outputs alone is noticed: for a number without an entry the tests
// expect two empty strings, which means that getCmdAndCallTip has to overwrite them.
// getCmdDescription keeps the opposite rule, see its test below.
std::pair<std::string, std::string> keywordsTestEntry(unsigned number) {
  std::string keyword = "stale";
  std::string callTip = "stale";
  wxZeruZarurereCommand::getCmdAndCallTip(static_cast<act>(number), keyword, callTip);
  return {keyword, callTip};
}

// Builds the expected table from the lists and compares it with the lookup for each number from 0
// to 700. That catches wrong and missing entries as well as entries the lists don't know. Adding a
// command or option means extending a name list and one of the call tip lists, and raising the
// counts here and in the help tests.
TEST(wxZeruZarurereCommandKeywordsTest, TableHoldsEveryKeywordAndCallTipOfTheLists) {
  std::map<unsigned, std::string> keywords = keywordsTestNumbered(kKeywordsTestCommands);
  // The count guards the parsing of the list too: an entry with a broken quote or a repeated
  // number would otherwise drop out without a trace, and the loop below would then expect no
  // keyword for it.
  ASSERT_EQ(keywords.size(), 173u);
  const std::map<unsigned, std::string> options = keywordsTestNumbered(kKeywordsTestOptions);
  ASSERT_EQ(options.size(), 71u);
  // Commands end at 492 and options start at 494, so both fit into one map without collisions.
  // emplace would not replace an existing number; an overlap would show in the total of 244
  // entries further down.
  for (const auto& [number, name] : options) keywords.emplace(number, "set_option " + name);

  std::map<unsigned, std::string> tips;
  // A number may stand under one call tip only. The insertion fails for a second one, and the
  // message names the number.
  for (const auto& [tip, numbers] : kKeywordsTestCallTips)
    for (unsigned n : keywordsTestNumbers(numbers)) EXPECT_TRUE(tips.emplace(n, tip).second) << n;
  // The empty tips go into the same map as the written ones, so a number listed both with and
  // without a tip is reported here as well.
  for (unsigned n : keywordsTestNumbers(kKeywordsTestEmptyCallTips)) EXPECT_TRUE(tips.emplace(n, "").second) << n;
  // 173 commands and 71 options make 244, so with no duplicates each keyword has exactly one tip,
  // written or empty, provided that both maps hold the same numbers. The lookup with at() below
  // settles that.
  ASSERT_EQ(tips.size(), 244u);

  unsigned withEntry = 0;
  // The range starts well below the first keyword, 312, and runs well past the last one, 591, so
  // that entries beyond either end would be found too.
  for (unsigned n = 0; n <= 700; ++n) {
    const auto [keyword, callTip] = keywordsTestEntry(n);
    const auto known = keywords.find(n);
    // A number outside the lists must give two empty strings. The preset "stale" would fail here
    // if the lookup returned early without touching its outputs.
    if (known == keywords.end()) {
      EXPECT_EQ(keyword, "") << n;
      EXPECT_EQ(callTip, "") << n;
      continue;
    }
    ++withEntry;
    EXPECT_EQ(keyword, known->second) << n;
    // at() throws when the number has no tip, which fails the test. Equal map sizes alone would
    // not reveal a number that is missing in one map while a different one is surplus.
    EXPECT_EQ(callTip, tips.at(n)) << n;
  }
  // Shows that the loop met all listed numbers, and that commands and options share none: an
  // overlap would have made the merged map smaller than 173 + 71.
  EXPECT_EQ(withEntry, 244u);
  // Written out independently of the lists. 310, 311 and 324 do occur as the type of a parsed
  // record, for no command, a comment and an unknown keyword, but they have no keyword of their
  // own.
  for (unsigned n : {324u, 493u, 500u, 583u, 310u, 311u})
    EXPECT_EQ(keywordsTestEntry(n), std::make_pair(std::string(), std::string())) << n;
  // These two expectations don't pass through keywordsTestNumbered, so they hold the table to
  // fixed names even if the parsing of the lists goes wrong.
  EXPECT_EQ(keywordsTestEntry(460).first, "spreadsheet_move_column");
  EXPECT_EQ(keywordsTestEntry(465).first, "show_status_bar_progress");
}

// For a number without a description getCmdDescription must leave the caller's string as it was,
// unlike getCmdAndCallTip, which empties its outputs. A caller who reuses a string therefore has
// to clear it before the call. Of the fifteen numbers only 572 is an option.
TEST(wxZeruZarurereCommandKeywordsTest, FifteenNumbersHaveADescription) {
  const std::set<unsigned> described = {312, 315, 316, 319, 350, 351, 353, 367, 381, 449, 450, 461, 462, 463, 572};
  for (unsigned n = 0; n <= 600; ++n) {
    // Set anew for each number. Declared outside the loop, the string would keep the text of the
    // last described number and the comparisons after it would fail.
    std::string description = "unchanged";
    wxZeruZarurereCommand::getCmdDescription(static_cast<act>(n), description);
    // For a described number it is enough that the text was replaced; the wording is compared
    // below for 315 alone, and for "wait" and the data reduction tolerance in the test of single
    // keywords.
    if (described.count(n) == 0)
      EXPECT_EQ(description, "unchanged") << n;
    else
      EXPECT_NE(description, "unchanged") << n;
  }
  std::string description;
  wxZeruZarurereCommand::getCmdDescription(static_cast<act>(315), description);
  // The text is compared letter by letter, so a change to the wording in the command table has to
  // be repeated here.
  EXPECT_EQ(description,
            "The purpose of this command is to verify the current status of the commend execution queue. The "
            "returned value is \"ox_code_queued\", when Vantor Wave is currently executing a command, "
            "\"ox_code_error\" if the previous command execution failed and \"ox_code_ok\" otherwise.");
}

// With an empty keyword generateHelpStrings gives one line per keyword: the keyword, then a blank
// and the call tip if there is one. close_section and add_curve_to_plot keep their entries in the
// table, as the first test shows, but are left out of the listing. Descriptions are not part of it
// either, which the line count confirms.
TEST(wxZeruZarurereCommandKeywordsTest, FullHelpListsCommandsThenOptionsWithoutTwoCommands) {
  std::vector<std::string> lines;
  ASSERT_TRUE(wxZeruZarurereCommand::generateHelpStrings(lines, ""));
  // 173 commands less the two left out, then the 71 options: 242 lines. The check has to stop the
  // test on failure because the lines are indexed and their ends are read next.
  ASSERT_EQ(lines.size(), 171u + 71u);
  EXPECT_EQ(lines.front(), "help <command>");
  EXPECT_EQ(lines.back(), "set_option use_gtk_file_dialog <1|0>");
  // Commands fill the indexes 0 to 170 and options start at 171, so these two lines pin down the
  // border between the groups.
  EXPECT_EQ(lines[170], "check_instance_identifier <integer id>");
  EXPECT_EQ(lines[171], "set_option enable_status_bar <flag enable>");
  // "zoom_fit" has an empty call tip, so its line must end with the keyword and carry no trailing
  // blank.
  for (const char* line : {"open_file <file name>", "zoom_fit", "set_option legend_position <position>"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  for (const std::string& line : lines) {
    // Searching backwards from position 0 can match only at the start of the line, which makes
    // this a test for a prefix.
    EXPECT_NE(line.rfind("close_section", 0), 0u) << line;
    // Here the whole line is compared, not a prefix: "add_curve_to_plot" also begins
    // "add_curve_to_plot_by_name" and "add_curve_to_plot_by_index", which do belong in the
    // listing.
    EXPECT_NE(line, "add_curve_to_plot <section name> <curve name> <plot name> <flag clear>");
  }
  // The lines a help text derived from the lists would hold, in order.
  std::map<unsigned, std::string> keywords = keywordsTestNumbered(kKeywordsTestCommands);
  // Takes out close_section and, next, add_curve_to_plot, the two commands the listing omits. Left
  // in, they would shift each later line against the map by one.
  keywords.erase(352);
  keywords.erase(400);
  for (const auto& [number, name] : keywordsTestNumbered(kKeywordsTestOptions))
    keywords.emplace(number, "set_option " + name);
  size_t i = 0;
  for (const auto& [number, keyword] : keywords) {
    // Stops the test before lines[i] could be read past the end.
    ASSERT_LT(i, lines.size());
    // The search for a blank starts at the keyword's length, so the blank inside an option's
    // keyword is passed over. "set_option legend_position" has 26 characters; in its line the
    // blank at index 26 is found and the first 26 characters are compared. Without a call tip find
    // gives npos and the whole line is compared. A longer name that merely begins with the keyword
    // fails, since the cut then falls behind it.
    EXPECT_EQ(lines[i].substr(0, lines[i].find(' ', keyword.size())), keyword) << number;
    ++i;
  }
}

// Help for one keyword gives its listing line, followed by the description if it has one. The name
// must match in full and in case, although the parser itself accepts commands such as "ZOOM_FIT"
// in capitals.
TEST(wxZeruZarurereCommandKeywordsTest, HelpForOneKeywordMatchesExactly) {
  struct Case {
    const char* asked;
    // An empty vector stands for a name without help: the call must then return false and leave no
    // lines.
    std::vector<std::string> lines;
  };
  // The last five cases have no help: an option without its "set_option", the two commands missing
  // from the full listing, a keyword in capitals and one cut short.
  const Case cases[] = {
      {"wait",
       {"wait <time_in_seconds>",
        "This command instructs Vantor Wave to wait for <time_in_seconds> seconds before processing the next command. "
        "The time is given as fixed point real value."}},
      {"zoom_fit", {"zoom_fit"}},
      {"set_option legend_position", {"set_option legend_position <position>"}},
      {"set_option data_reduction_tolerance",
       {"set_option data_reduction_tolerance <tolerance>",
        "This command sets the relative error tolerance for the data reduction."}},
      {"legend_position", {}},
      {"close_section", {}},
      {"add_curve_to_plot", {}},
      {"WAIT", {}},
      {"wai", {}},
  };
  for (const Case& c : cases) {
    // The old content must go even when nothing is found, so the failing cases expect an empty
    // vector and not "stale".
    std::vector<std::string> lines = {"stale"};
    EXPECT_EQ(wxZeruZarurereCommand::generateHelpStrings(lines, c.asked), !c.lines.empty()) << c.asked;
    EXPECT_EQ(lines, c.lines) << c.asked;
  }
}

// "set_option" is the first word of every option's keyword: help asked for
// it lists the options of the keyword table as the full listing ends with
// them, then every other name the option readers take, each of which
// parses with the value words its line shows.
TEST(wxZeruZarurereCommandKeywordsTest, HelpForSetOptionListsEveryOptionTheParserTakes) {
  std::vector<std::string> all, options;
  ASSERT_TRUE(wxZeruZarurereCommand::generateHelpStrings(all, ""));
  ASSERT_TRUE(wxZeruZarurereCommand::generateHelpStrings(options, "set_option"));
  // More than 71 lines are needed for the iterators below to be valid and for at least one further
  // option to follow the table's own.
  ASSERT_GT(options.size(), 71u);
  // The first 71 lines have to equal the last 71 of the full listing, in the same order; what
  // comes after them is taken as the further options.
  EXPECT_EQ(std::vector<std::string>(options.begin(), options.begin() + 71),
            std::vector<std::string>(all.end() - 71, all.end()));
  const std::vector<std::string> others(options.begin() + 71, options.end());
  // The three samples differ in their value words: a flag, a number of digits, and a flag in
  // brackets.
  for (const char* line : {"set_option export_only_selected <1|0>", "set_option export_precision <digits>",
                           "set_option unzoom_when_curve_is_added [<1|0>]"})
    EXPECT_NE(std::find(others.begin(), others.end(), line), others.end()) << line;
  // An alias of a keyword's option is not listed again.
  for (const std::string& line : others) EXPECT_EQ(line.find("legend_position"), std::string::npos) << line;
  // Each line, its value words filled in, is a command the parser takes.
  for (std::string line : others) {
    // The bracketed form has to come before the plain one. With "<1|0>" first, "[<1|0>]" would
    // become "[1]"; in this order the line for unzoom_when_curve_is_added ends in "1". Value words
    // of a new kind in the help need a pair here, or the line is parsed with the placeholder still
    // in it.
    for (const auto& [words, value] : std::vector<std::pair<std::string, std::string>>{
             {"[<1|0>]", "1"}, {"<1|0>", "1"}, {"<number>", "2.5"}, {"<text>", "csv"}, {"<digits>", "6"},
             {"<relative error>", "1e-9"}})
      if (const size_t at = line.find(words); at != std::string::npos) line.replace(at, words.size(), value);
    // A fresh record and logger for each line keep one option's result from affecting the next.
    wxZeruZarurereCommand parsed;
    ox3::cOxLogger quiet;
    EXPECT_TRUE(parsed.parseCommandString(line, quiet)) << line;
  }
}

}  // namespace
