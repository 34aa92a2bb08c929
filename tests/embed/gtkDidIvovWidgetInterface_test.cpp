#include "embed/viewer/gtkDidIvovWidgetInterface.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <set>
#include <thread>

#include "tests/embed/embedTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"
#include "viewer/table/wxTreeGridData.h"

namespace ox3::test {
namespace {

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
  EXPECT_EQ(gtk_didivov_protect_settings_file(nullptr, "x"), 12);
  EXPECT_EQ(gtk_didivov_check_commands_run_now(nullptr), 12);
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
  embedCapturedOutput captured;
  EXPECT_EQ(gtk_didivov_destroy_widget(second), 1);
  EXPECT_EQ(gtk_didivov_execute_command(second, "get_number_of_sections"), 12);
  captured.finish();
  EXPECT_EQ(captured.out, "");
  EXPECT_EQ(embedCount(captured.err, embedNotFoundMessage(second)), 2u) << captured.err;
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

  // Nothing holds an idle viewer's commands.
  EXPECT_EQ(gtk_didivov_check_commands_run_now(id), 1);

  // A command without result lines gives no array at all.
  EXPECT_EQ(gtk_didivov_execute_command(id, "debug_mode_off"), 0);
  EXPECT_EQ(gtk_didivov_get_command_result(id), nullptr);

  // Said on the interface's GLib domain and to the host through the log,
  // never on its standard output.
  embedRecordingHost host;
  ASSERT_EQ(gtk_didivov_register_callback(id, &host.record), 0);
  std::vector<std::string> onDomain;
  const guint handler = g_log_set_handler(
      "ox-embed", GLogLevelFlags(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION),
      [](const gchar*, GLogLevelFlags, const gchar* message, gpointer lines) {
        static_cast<std::vector<std::string>*>(lines)->emplace_back(message);
      },
      &onDomain);
  testing::internal::CaptureStdout();
  EXPECT_EQ(gtk_didivov_execute_command(id, nullptr), 6);
  EXPECT_EQ(gtk_didivov_execute_command(id, ""), 6);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  g_log_remove_handler("ox-embed", handler);
  const std::vector<std::string> refusals{"0 was passed as command string", "The command string is an empty string."};
  EXPECT_EQ(onDomain, refusals);
  viewer().handleNotifications();
  std::vector<std::string> said;
  for (const auto& n : host.of(7))
    if (n.text == refusals[0] || n.text == refusals[1]) said.push_back(n.text);
  EXPECT_EQ(said, refusals);
  ASSERT_EQ(gtk_didivov_register_callback(id, nullptr), 0);
  EXPECT_EQ(gtk_didivov_register_gtk_callback(id, nullptr), 1);
}

// A call from notify while a host call runs, whichever notification
// carries it (the reason of a missing file, heard before the open returns,
// or the debug line of a query), finds the gate taken: 13, or null from
// the result functions; nothing runs, and the lines the host reads after
// the outer call are that call's own. A registration from there still
// answers 0 at once.
TEST_F(gtkDidIvovWidgetInterfaceViewerTest, ACallFromNotifyDuringAHostCallFindsTheGateTaken) {
  embedRecordingHost host;
  bool outer = false;
  std::vector<std::vector<int>> inner;
  host.onNotify = [&](const _ox_didivov_callback_notification_type& n) {
    if (!outer || n.type != ox_didivov_notify_logger_message) return 1;
    const bool noLines = gtk_didivov_get_command_result(id) == nullptr && gtk_didivov_get_command_result_line(id, 0) == nullptr;
    inner.push_back({gtk_didivov_execute_command(id, "get_number_of_sections"),
                     gtk_didivov_execute_command(id, "add_section \"from notify\""),
                     gtk_didivov_execute_command(id, "get_status"), gtk_didivov_end_session(id),
                     gtk_didivov_process_command_line(id, 0, nullptr), noLines ? 1 : 0,
                     gtk_didivov_register_callback(id, &host.record)});
    return 1;
  };
  ASSERT_EQ(gtk_didivov_register_callback(id, &host.record), 0);
  ASSERT_EQ(gtk_didivov_execute_command(id, "get_number_of_sections"), 0);
  const std::vector<std::string> before = results(id);
  ASSERT_EQ(before.size(), 1u);
  const std::vector<int> refused{13, 13, 13, 13, 13, 1, 0};

  outer = true;
  EXPECT_EQ(gtk_didivov_execute_command(id, "open_file /nonexistent/embed-missing.raw"), 2);
  outer = false;
  ASSERT_FALSE(inner.empty());
  for (const std::vector<int>& codes : inner) EXPECT_EQ(codes, refused);
  EXPECT_EQ(gtk_didivov_get_command_result(id), nullptr);

  ASSERT_EQ(gtk_didivov_execute_command(id, "debug_mode_on"), 0);
  inner.clear();
  outer = true;
  EXPECT_EQ(gtk_didivov_execute_command(id, "get_number_of_sections"), 0);
  outer = false;
  ASSERT_FALSE(inner.empty());
  for (const std::vector<int>& codes : inner) EXPECT_EQ(codes, refused);
  EXPECT_EQ(results(id), before);
  EXPECT_EQ(gtk_didivov_execute_command(id, "debug_mode_off"), 0);
}

// A command the viewer refuses leaves no result lines: after the host's
// end, a command answers 1 and the previous query's line is not read as
// its own.
TEST_F(gtkDidIvovWidgetInterfaceViewerTest, ARefusedCommandLeavesNoResultLines) {
  ASSERT_EQ(gtk_didivov_execute_command(id, "get_number_of_sections"), 0);
  ASSERT_EQ(results(id).size(), 1u);
  ASSERT_EQ(gtk_didivov_end_session(id), 0);
  EXPECT_EQ(gtk_didivov_execute_command(id, "add_plot P analog"), 1);
  EXPECT_EQ(gtk_didivov_get_command_result(id), nullptr);
  EXPECT_EQ(gtk_didivov_get_command_result_line(id, 0), nullptr);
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

// A host's own wait holds the commands after it: each answers 11 and runs,
// in the order sent, once the wait has passed and the main loop runs;
// get_status says 11 from the wait on until the last has run.
TEST_F(gtkDidIvovWidgetInterfaceViewerTest, AHostsWaitHoldsTheCommandsAfterItUntilItEnds) {
  ASSERT_EQ(gtk_didivov_execute_command(id, "get_number_of_sections"), 0);
  const int before = std::stoi(results(id).at(0));
  EXPECT_EQ(gtk_didivov_execute_command(id, "wait 0.5"), 0);
  EXPECT_EQ(gtk_didivov_execute_command(id, "get_status"), 11);
  EXPECT_EQ(gtk_didivov_execute_command(id, "add_section \"held one\""), 11);
  EXPECT_EQ(gtk_didivov_execute_command(id, "get_number_of_sections"), 11);
  EXPECT_EQ(results(id), std::vector<std::string>{});
  EXPECT_EQ(gtk_didivov_execute_command(id, "add_section \"held two\""), 11);
  EXPECT_EQ(gtk_didivov_execute_command(id, "get_status"), 11);
  EXPECT_TRUE(gtkPumpUntil([&] { return gtk_didivov_execute_command(id, "get_status") != 11; }, 10000));
  EXPECT_EQ(gtk_didivov_execute_command(id, "get_status"), 0);
  ASSERT_EQ(gtk_didivov_execute_command(id, "get_number_of_sections"), 0);
  EXPECT_EQ(results(id), std::vector<std::string>{std::to_string(before + 2)});
  ASSERT_EQ(gtk_didivov_execute_command(id, ("get_section_name " + std::to_string(before + 1)).c_str()), 0);
  EXPECT_EQ(results(id), std::vector<std::string>{"held two"});
}

// A viewer on screen lays out every page, also one made behind the page in
// front, so its picture is written, as gdk-pixbuf reads it back, with the
// plot's background, grid and curve in it. A viewer whose host has not shown
// it yet lays out none: the export says so.
TEST_F(gtkDidIvovWidgetInterfaceViewerTest, APageNeverInFrontIsWrittenWhileTheViewerIsOnScreen) {
  oxTestTempDirectory dir{"oxembedbehind"};
  const std::string picture = (dir / "behind.png").string();
  ASSERT_EQ(gtk_didivov_execute_command(id, "add_plot A analog 1 1"), 0);
  ASSERT_EQ(gtk_didivov_execute_command(id, "add_plot B analog"), 0);
  ASSERT_EQ(gtk_didivov_execute_command(id, "add_algebraic_curve_to_plot B \"sin(x)\""), 0);
  EXPECT_EQ(gtk_didivov_execute_command(id, ("export_page_as_png B " + picture).c_str()), 0);
  GError* error = nullptr;
  GdkPixbuf* image = gdk_pixbuf_new_from_file(picture.c_str(), &error);
  ASSERT_NE(image, nullptr) << (error != nullptr ? error->message : "");
  EXPECT_GT(gdk_pixbuf_get_width(image), 100);
  EXPECT_GT(gdk_pixbuf_get_height(image), 100);
  std::set<uint32_t> colours;
  const guchar* pixels = gdk_pixbuf_get_pixels(image);
  const int channels = gdk_pixbuf_get_n_channels(image), stride = gdk_pixbuf_get_rowstride(image);
  for (int y = 0; y < gdk_pixbuf_get_height(image); ++y)
    for (int x = 0; x < gdk_pixbuf_get_width(image); ++x) {
      const guchar* p = pixels + y * stride + x * channels;
      colours.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
    }
  g_object_unref(image);
  EXPECT_GT(colours.size(), 2u);

  GtkWidget* unshown = gtk_didivov_create_widget(0, 0, 100, 100, 39);
  ASSERT_NE(unshown, nullptr);
  embedRecordingHost host;
  ASSERT_EQ(gtk_didivov_register_callback(unshown, &host.record), 0);
  ASSERT_TRUE(gtkPumpUntil([&] { return gtk_didivov_execute_command(unshown, "get_status") != 11; }, 10000));
  ASSERT_EQ(gtk_didivov_execute_command(unshown, "add_plot C analog"), 0);
  const std::string none = (dir / "unshown.png").string();
  EXPECT_EQ(gtk_didivov_execute_command(unshown, ("export_page_as_png C " + none).c_str()), 1);
  EXPECT_FALSE(std::filesystem::exists(none));
  viewerOf(unshown)->handleNotifications();
  bool said = false;
  for (const auto& n : host.of(7))
    said = said || n.text.find("The page \"C\" has not been laid out on screen yet.") != std::string::npos;
  EXPECT_TRUE(said);
  EXPECT_EQ(gtk_didivov_destroy_widget(unshown), 0);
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

// A viewer showing a plot of an RC transient from ngspice, with its data
// and page exports pointed at settings files: the host's own (handed in,
// also named through a link), the viewer's configuration file. Each
// export there fails, names the file in an error line and leaves it as it
// was; any other path is still written.
class gtkDidIvovWidgetExportGuardTest : public embedViewerFixture {
 protected:
  int run(const std::string& command) {
    int code = 11;
    for (int round = 0; round < 200 && code == 11; ++round) {
      code = gtk_didivov_execute_command(id, command.c_str());
      if (code == 11) gtkPumpFor(20);
    }
    return code;
  }
  // An error line that names the file and why, and one that names the
  // command.
  bool refusalLogged(const std::string& command, const std::string& file) {
    viewer().handleNotifications();
    bool why = false, which = false;
    for (const auto& n : host.of(7)) {
      if (n.value != 3) continue;
      why = why || n.text.find("the file \"" + file + "\" holds the program's settings") != std::string::npos;
      which = which || n.text.find("\"" + command + "\" failed") != std::string::npos;
    }
    return why && which;
  }
  std::string path(const std::string& name) const { return (dir / name).string(); }

  embedRecordingHost host;
  oxTestTempDirectory dir{"oxembedguard"};
};

TEST_F(gtkDidIvovWidgetExportGuardTest, AnExportRefusesTheSettingsFilesTheProgramHasOpen) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_TRUE(runNgspice(dir, "rc\nv1 in 0 dc 0 pulse(0 1 0 1u 1u 15u 30u)\nr1 in out 1k\nc1 out 0 10n\n"
                              ".tran 0.1u 30u\n.end\n", "rc.raw", false));
  ASSERT_EQ(gtk_didivov_register_callback(id, &host.record), 0);
  const std::string edition = path("hv_control_conf.db"), viewerConf = path("viewer_conf.db");
  // A host may keep its settings under any name, an image's too.
  const std::string picture = path("host_settings.png");
  writeBytes(edition, "the edition's settings");
  writeBytes(picture, "the host's settings");
  EXPECT_EQ(gtk_didivov_protect_settings_file(id, picture.c_str()), 0);
  ASSERT_EQ(::symlink(edition.c_str(), path("link.db").c_str()), 0);
  EXPECT_EQ(gtk_didivov_protect_settings_file(id, edition.c_str()), 0);
  EXPECT_EQ(gtk_didivov_protect_settings_file(id, ""), 6);
  ASSERT_EQ(run("save_configuration_file \"" + viewerConf + "\""), 0);
  const std::string viewerSettings = readBytes(viewerConf);
  ASSERT_FALSE(viewerSettings.empty());

  ASSERT_EQ(run("open_file \"" + path("rc.raw") + "\""), 0);
  ASSERT_TRUE(gtkPumpUntil([&] { return run("get_number_of_sections") == 0 && results(id) == std::vector<std::string>{"1"}; }));
  ASSERT_EQ(run("set_option export_only_selected 0"), 0);
  ASSERT_EQ(run("add_plot P analog"), 0);
  ASSERT_EQ(run("add_curve_to_plot_by_name P rc.raw v(out) 0"), 0);
  gtkPumpFor(300);

  const struct {
    std::string command;
    std::string protectedName;
  } refused[] = {
      {"export_as_data P " + edition, edition},
      {"export_as_data P " + path("link.db"), edition},
      {"export_as_data P " + viewerConf, viewerConf},
      {"export_page_as_png P " + picture, picture},
  };
  for (const auto& r : refused) {
    EXPECT_EQ(run(r.command), 1) << r.command;
    EXPECT_TRUE(refusalLogged(r.command, r.protectedName)) << r.command;
  }
  EXPECT_EQ(readBytes(edition), "the edition's settings");
  EXPECT_EQ(readBytes(picture), "the host's settings");
  EXPECT_EQ(readBytes(viewerConf), viewerSettings);
  EXPECT_TRUE(std::filesystem::is_symlink(path("link.db")));

  EXPECT_EQ(run("export_page_as_png P " + path("page.png")), 0);
  EXPECT_EQ(readBytes(path("page.png")).substr(0, 8), "\x89PNG\r\n\x1a\n");
  // The export table gives its curves back while their section lives: a
  // viewer destroyed with them still held reads the freed section.
  viewer().getConfiguration().exportTable->clear(true);
}

}  // namespace
}  // namespace ox3::test
