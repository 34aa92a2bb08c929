#include "embed/viewer/gtkDidIvovWidgetInterface.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <thread>

#include "tests/embed/embedTestSupport.h"

namespace ox3::test {
namespace {

std::string interfaceNotFoundMessage(GtkWidget* id) {
  char text[64];
  std::snprintf(text, sizeof text, "Could not find widget with interface id 0x%" PRIxPTR "\n",
                reinterpret_cast<uintptr_t>(id));
  return text;
}

TEST(gtkDidIvovWidgetInterfaceTest, NullIdFailsEveryFunctionSilently) {
  _ox_wp_access_functions_type table{};
  ox_didivov_gtk_widget_info_type info{};
  info.handle = reinterpret_cast<GtkWidget*>(&table);
  info.width = info.height = 7;
  testing::internal::CaptureStdout();
  EXPECT_EQ(gtk_didivov_destroy_widget(nullptr), 1);
  EXPECT_EQ(gtk_didivov_register_callback(nullptr, nullptr), 12);
  EXPECT_EQ(gtk_didivov_register_gtk_callback(nullptr, nullptr), 12);
  EXPECT_EQ(gtk_didivov_execute_command(nullptr, "get_number_of_sections"), 12);
  EXPECT_EQ(gtk_didivov_get_command_result(nullptr), nullptr);
  EXPECT_EQ(gtk_didivov_get_command_result_line(nullptr, 0), nullptr);
  EXPECT_EQ(gtk_didivov_process_command_line(nullptr, 0, nullptr), 12);
  EXPECT_EQ(gtk_didivov_register_plugin(nullptr, nullptr), 12);
  EXPECT_EQ(gtk_didivov_get_waveform_parser(nullptr, &table), 1);
  gtk_didivov_get_widget_info(nullptr, &info);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(info.handle, nullptr);
  EXPECT_EQ(info.width, 0);
  EXPECT_EQ(info.height, 0);
}

class gtkDidIvovWidgetInterfaceViewerTest : public embedViewerFixture {};

TEST_F(gtkDidIvovWidgetInterfaceViewerTest, DestroyTwiceAnswersZeroThenOneWithTheMessage) {
  GtkWidget* second = gtk_didivov_create_widget(0, 0, 10, 10, 39);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(gtk_didivov_destroy_widget(second), 0);
  testing::internal::CaptureStdout();
  EXPECT_EQ(gtk_didivov_destroy_widget(second), 1);
  EXPECT_EQ(gtk_didivov_execute_command(second, "get_number_of_sections"), 12);
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(printed, interfaceNotFoundMessage(second) + interfaceNotFoundMessage(second));
}

TEST_F(gtkDidIvovWidgetInterfaceViewerTest, CommandsAnswerCodesAndResultLines) {
  ASSERT_EQ(gtk_didivov_execute_command(id, "get_number_of_sections"), 0);
  ASSERT_EQ(results(id).size(), 1u);
  const int before = std::stoi(results(id)[0]);
  EXPECT_EQ(gtk_didivov_execute_command(id, "add_section \"embed one\""), 0);
  EXPECT_EQ(gtk_didivov_execute_command(id, "get_section_name 99"), 1);
  ASSERT_EQ(gtk_didivov_execute_command(id, "get_number_of_sections"), 0);
  EXPECT_EQ(results(id), std::vector<std::string>{std::to_string(before + 1)});
  EXPECT_STREQ(gtk_didivov_get_command_result_line(id, 0), std::to_string(before + 1).c_str());
  EXPECT_EQ(gtk_didivov_get_command_result_line(id, 1), nullptr);

  // A command without result lines gives no array at all.
  EXPECT_EQ(gtk_didivov_execute_command(id, "debug_mode_off"), 0);
  EXPECT_EQ(gtk_didivov_get_command_result(id), nullptr);

  testing::internal::CaptureStdout();
  EXPECT_EQ(gtk_didivov_execute_command(id, nullptr), 6);
  EXPECT_EQ(gtk_didivov_execute_command(id, ""), 6);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "0 was passed as command string\nThe command string is an empty string.\n");
  EXPECT_EQ(gtk_didivov_register_gtk_callback(id, nullptr), 1);
}

TEST_F(gtkDidIvovWidgetInterfaceViewerTest, ResultArrayIsSharedAndOverwrittenByTheNextViewer) {
  GtkWidget* second = gtk_didivov_create_widget(0, 0, 10, 10, 39);
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(gtk_didivov_execute_command(id, "help get_number_of_sections"), 0);
  ASSERT_EQ(gtk_didivov_execute_command(second, "get_number_of_sections"), 0);
  const char** first = gtk_didivov_get_command_result(id);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(std::string(first[0]).find("get_number_of_sections"), std::string::npos);
  const char** other = gtk_didivov_get_command_result(second);
  EXPECT_EQ(other, first);
  EXPECT_STREQ(first[0], "0");
  EXPECT_EQ(first[1], nullptr);
  EXPECT_EQ(gtk_didivov_destroy_widget(second), 0);
}

TEST_F(gtkDidIvovWidgetInterfaceViewerTest, CommandsFromASecondThreadRunOnTheGuiThread) {
  ASSERT_EQ(gtk_didivov_execute_command(id, "get_number_of_sections"), 0);
  const std::string expected = results(id).at(0);
  int code = -1;
  std::string line;
  bool done = false;
  std::thread caller([&] {
    code = gtk_didivov_execute_command(id, "get_number_of_sections");
    if (const char* first = gtk_didivov_get_command_result_line(id, 0)) line = first;
    done = true;
  });
  const bool finished = gtkPumpUntil([&] { return done; }, 10000);
  caller.join();
  ASSERT_TRUE(finished);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(line, expected);
}

TEST_F(gtkDidIvovWidgetInterfaceViewerTest, InstanceIdentifierIsTheLowWordOfTheConfigurationAddress) {
  GtkWidget* second = gtk_didivov_create_widget(0, 0, 10, 10, 39);
  ASSERT_NE(second, nullptr);
  const auto identity =
      static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(&viewer().getConfiguration()) & 0xFFFFFFFFu);
  const struct {
    GtkWidget* target;
    unsigned long long value;
    int code;
  } cases[] = {{id, identity, 0}, {second, identity, 1}, {id, identity + (1ull << 32), 1}, {id, identity ^ 1, 1}};
  for (const auto& c : cases) {
    const std::string command = "check_instance_identifier " + std::to_string(c.value);
    EXPECT_EQ(gtk_didivov_execute_command(c.target, command.c_str()), c.code) << command;
  }
  EXPECT_EQ(gtk_didivov_destroy_widget(second), 0);
}

}  // namespace
}  // namespace ox3::test
