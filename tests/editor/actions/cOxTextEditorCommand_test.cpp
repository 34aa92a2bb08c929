#include "editor/actions/cOxTextEditorCommand.h"

#include <gtest/gtest.h>

namespace ox3::test {
namespace {

struct cParsedCommand {
  bool ok;
  unsigned number;
  std::vector<std::string> strings;
  std::vector<int64_t> integers;
};

cParsedCommand parseEditorLine(cOxTextEditorCommand& command, const std::string& line) {
  const bool ok = command.parseCommand(line);
  return {ok, command.type, command.stringArguments, command.intArguments};
}

TEST(cOxTextEditorCommand, LinesParseIntoActionsAndArguments) {
  struct cCase {
    std::string line;
    cParsedCommand expected;
  };
  const std::vector<cCase> cases = {
      {"OPEN_FILE \"/tmp/a file.sp\" yes", {true, 182, {"/tmp/a file.sp"}, {1, 0}}},
      {"open_file x.sp maybe true", {true, 182, {"x.sp"}, {0, 1}}},
      {"open_file", {false, 0, {}, {}}},
      {"Set_Option tool_bar_style permanent_left", {true, 191, {"permanent_left"}, {}}},
      {"set_option TOOL_BAR_STYLE none", {false, 0, {}, {}}},
      {"set_option", {false, 0, {}, {}}},
      {"set_option no_such_option 1", {false, 0, {}, {}}},
      {"set_option sizer_padding", {true, 192, {}, {}}},
      {"set_option sizer_padding x", {true, 192, {}, {}}},
      {"set_option enable_status_bar 1", {true, 193, {}, {1}}},
      {"set_option show_exit_button 0", {true, 194, {}, {0}}},
      {"set_option color_minimum_button_black 255", {true, 195, {}, {255}}},
      {"set_option bg_style_active 1", {true, 196, {}, {1}}},
      {"# a comment", {true, 179, {}, {}}},
      {"#", {true, 179, {}, {}}},
      {"#open_file", {true, 179, {}, {}}},
      {"", {false, 0, {}, {}}},
      {"   ", {false, 0, {}, {}}},
      {"no_such_verb", {false, 0, {}, {}}},
      {"close 1", {true, 189, {}, {}}},
      {"bring_window_to_front 1", {true, 190, {}, {}}},
      {"clear_editor", {true, 184, {}, {}}},
      {"vnttext_widget_is_hidden", {true, 197, {}, {}}},
      {"read_configuration_file", {true, 180, {}, {}}},
      {"save_configuration_file c.db", {true, 181, {"c.db"}, {}}},
      {"open_text_string 10 two \"words EXT", {true, 186, {"two \"words", "ext"}, {}}},
      {"open_text_string 0 SP", {true, 186, {"", "sp"}, {}}},
      {"open_text_string 40 short sp", {true, 186, {"", "short"}, {}}},
      {"open_text_string plain", {true, 186, {"plain"}, {}}},
      {" open_text_string 5 hello", {true, 186, {"5", "hello"}, {}}},
      {"open_file a.sp\nclose", {true, 182, {"a.sp"}, {0, 0}}},
  };
  cOxTextEditorCommand command;  // one object for every line, as the editor keeps it
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.line);
    const cParsedCommand got = parseEditorLine(command, c.line);
    EXPECT_EQ(got.ok, c.expected.ok);
    EXPECT_EQ(got.number, c.expected.number);
    EXPECT_EQ(got.strings, c.expected.strings);
    EXPECT_EQ(got.integers, c.expected.integers);
    EXPECT_FALSE(command.handled);
  }
}

TEST(cOxTextEditorCommand, ALineBreakEndsTheCommandAndTheRestIsKept) {
  cOxTextEditorCommand command;
  ASSERT_TRUE(command.parseCommand("open_file a.sp\nclose"));
  EXPECT_EQ(command.remainder, "close");
  command.clear();
  EXPECT_EQ(command.type, 0u);
  EXPECT_TRUE(command.commandText.empty());
  EXPECT_TRUE(command.remainder.empty());
}

TEST(cOxTextEditorCommand, VerbTexts) {
  cOxTextEditorCommand command;
  EXPECT_EQ(command.cmdToString(textEditorAction::act_open_file), "open_file");
  EXPECT_EQ(command.cmdToString(textEditorAction::act_option_bg_style_active), "set_option bg_style_active");
  EXPECT_EQ(command.cmdToString(textEditorAction::act_comment), "");
  EXPECT_EQ(command.cmdToString(textEditorAction::act_show_file_page), "");
  EXPECT_EQ(command.cmdToString(static_cast<textEditorAction::act_type>(5)), "");
}

}  // namespace
}  // namespace ox3::test
