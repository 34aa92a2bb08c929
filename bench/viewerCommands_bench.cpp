// The viewer's command parser over 100,000 command lines that cover every
// keyword and option with typical arguments, against the bare word split
// (cInteractiveParser::parse) of the same lines. The parser's budget is
// three times the split.
//
// The hand-over of commands to a started viewer: 10,000
// "get_number_of_sections" handed over from a worker thread while the main
// thread runs the GTK loop, against a bare ping-pong of 10,000 round trips
// between two threads over std::mutex and std::condition_variable. The
// hand-over's budget is five times the ping-pong. Needs a display (Xvfb).

#include <benchmark/benchmark.h>

#include <gtk/gtk.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/cOxLogger.h"
#include "base/parsers/cInteractiveParser.h"
#include "bench/viewerBenchSupport.h"
#include "viewer/commands/wxZeruZarurereCommand.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"

namespace {

constexpr size_t kCommandLines = 100000;

// A typical word for an argument, chosen from its call-tip description.
std::string typicalWord(const std::string& description) {
  auto has = [&](const char* text) { return description.find(text) != std::string::npos; };
  if (has("sweep var perm array")) return "[0,1]";
  if (has("sweep var index array")) return "[2,3,4]";
  if (has("plot name")) return "\"Plot 1\"";
  if (has("file") || has("library")) return "data/wave.raw";
  if (has("directory")) return "/tmp/images";
  if (has("section name")) return "tran1";
  if (has("curve name") || has("spice") || has("parameter name") || has("variable")) return "v(out)";
  if (has("color")) return "#ff8000";
  if (has("level in %")) return "50";
  if (has("flag") || has("1|0")) return "1";
  if (has("index") || has("id") || has("nb") || has("integer") || has("number") || has("size") || has("severity") ||
      has("position") || has("0..13") || has("port"))
    return "3";
  if (has("log | lin")) return "log";
  if (has("up | down")) return "up";
  if (has("none|text")) return "text";
  if (has("plain|classic")) return "plain";
  if (has("min") || has("max") || has("time") || has("scale") || has("frequency") || has("rate") ||
      has("offset") || has("factor") || has("interval") || has("angle") || has("tolerance") || has("progress") ||
      has("value") || has("x0") || has("x1") || has("y0") || has("y1") || has("z0") || has("z1") || has("timeout"))
    return "1.5e-3";
  return "word";
}

// One line per keyword and option of the table, its call tip filled with
// typical words, plus the keywords and option names that only the parser
// and the option readers know.
std::vector<std::string> typicalLines() {
  std::vector<std::string> lines;
  for (unsigned n = 310; n <= 591; ++n) {
    std::string keyword;
    std::string callTip;
    wxZeruZarurereCommand::getCmdAndCallTip(static_cast<zeruZarurereAction::act_type>(n), keyword, callTip);
    if (keyword.empty()) continue;
    std::string line = keyword;
    for (size_t open = callTip.find('<'); open != std::string::npos; open = callTip.find('<', open + 1)) {
      const size_t close = callTip.find('>', open);
      if (close == std::string::npos) break;
      line += " " + typicalWord(callTip.substr(open + 1, close - open - 1));
    }
    lines.push_back(line);
  }
  for (const char* line : {
           "use_as_drop_proxy 1", "add_curve tran1 v(out) 0 real real 1 2 3 4", "add_points tran1 v(out) 5 6 7 8",
           "show_string_in_text_editor 11 hello world .txt", "set_string_option legend_position top",
           "set_gui_option enable_status_bar 1", "set_option export_precision 6", "set_option export_file_format csv",
           "set_option spreadsheet_repeat_values yes", "set_option complex_curve_representation magnitude",
           "set_option convolution_parameter_sampling_frequency 1e9", "set_gui_option unzoom_when_curve_is_added 0",
           "# a comment line", "zoom \"Plot 1\" 0 50% 10% 90%", "set_cursor \"Plot 1\" 25%",
           "set_curve_style tran1 v(out) \"solid line\" circles 2 255 128 0 \"dashed line\" rectangles 1 0 0 255"}) {
    lines.push_back(line);
  }
  std::vector<std::string> all;
  all.reserve(kCommandLines);
  while (all.size() < kCommandLines) all.push_back(lines[all.size() % lines.size()]);
  return all;
}

const std::vector<std::string>& commandLines() {
  static const std::vector<std::string> lines = typicalLines();
  return lines;
}

void BM_parseCommandString(benchmark::State& state) {
  const std::vector<std::string>& lines = commandLines();
  ox3::cOxLogger logger;
  wxZeruZarurereCommand command;
  size_t parsed = 0;
  for (auto _ : state) {
    parsed = 0;
    for (const std::string& line : lines) parsed += command.parseCommandString(line, logger) ? 1 : 0;
    benchmark::DoNotOptimize(parsed);
  }
  state.counters["parsed"] = static_cast<double>(parsed);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * lines.size()));
}
BENCHMARK(BM_parseCommandString)->Unit(benchmark::kMillisecond);

void BM_interactiveParserParse(benchmark::State& state) {
  const std::vector<std::string>& lines = commandLines();
  for (auto _ : state) {
    size_t words = 0;
    for (const std::string& line : lines) {
      ox3::cInteractiveParser parser;
      std::string text = line;
      std::string rest;
      parser.parse(text, rest);
      words += parser.getWords().size();
    }
    benchmark::DoNotOptimize(words);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * lines.size()));
}
BENCHMARK(BM_interactiveParserParse)->Unit(benchmark::kMillisecond);

constexpr int kRoundTrips = 10000;

// The program around the viewer: it allows every open and shows nothing.
class cHandOverBenchHost : public wxZeruZarurereWidgetVirtual {
 public:
  using wxZeruZarurereWidgetVirtual::zeruZarurereVirtualCallBackAction;
  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) override {
    if (action.actionNumber() == 274) action.flagFound = true;
  }
};

// One started viewer in a shown window for the whole run, or null without
// a display.
wxZeruZarurereWidgetImpl* handOverViewer() {
  static cHandOverBenchHost host;
  static wxZeruZarurereConfiguration configuration;
  static wxZeruZarurereWidgetImpl* viewer = [] {
    gtkApplicationRoot& root = oxBench::viewerRoot();
    if (gdk_display_get_default() == nullptr) return static_cast<wxZeruZarurereWidgetImpl*>(nullptr);
    configuration.autoReloadInterval = 0.0;
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    auto* created = new wxZeruZarurereWidgetImpl(root, window, configuration, host, 0, 0, 800, 600);
    gtk_widget_show_all(window);
    created->startup();
    while (!(created->flagStartupDone && created->flagReloadEnabled && created->flagQueueReleased &&
             !configuration.applicationBusy))
      gtk_main_iteration_do(TRUE);
    return created;
  }();
  return viewer;
}

void BM_handOverGetNumberOfSections(benchmark::State& state) {
  wxZeruZarurereWidgetImpl* viewer = handOverViewer();
  if (viewer == nullptr) {
    state.SkipWithError("no display");
    return;
  }
  int failed = 0;
  for (auto _ : state) {
    std::atomic<bool> done{false};
    std::thread worker([&] {
      ox3::cOxLogger logger;
      wxZeruZarurereCommand command;
      for (int i = 0; i < kRoundTrips; ++i) {
        command.parseCommandString("get_number_of_sections", logger);
        if (viewer->executeCommandFromThread(command, false) != 0) ++failed;
      }
      done = true;
      g_main_context_wakeup(nullptr);
    });
    while (!done) gtk_main_iteration_do(TRUE);
    worker.join();
  }
  state.counters["failed"] = failed;
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kRoundTrips);
}
BENCHMARK(BM_handOverGetNumberOfSections)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_bareMutexPingPong(benchmark::State& state) {
  for (auto _ : state) {
    std::mutex mutex;
    std::condition_variable condition;
    int turn = 0;  // 0 the caller's, 1 the answerer's
    std::thread answerer([&] {
      for (int i = 0; i < kRoundTrips; ++i) {
        std::unique_lock lock(mutex);
        condition.wait(lock, [&] { return turn == 1; });
        turn = 0;
        condition.notify_all();
      }
    });
    for (int i = 0; i < kRoundTrips; ++i) {
      std::unique_lock lock(mutex);
      turn = 1;
      condition.notify_all();
      condition.wait(lock, [&] { return turn == 0; });
    }
    answerer.join();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kRoundTrips);
}
BENCHMARK(BM_bareMutexPingPong)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
