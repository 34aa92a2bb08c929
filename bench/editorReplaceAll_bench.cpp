// Replace All of about 450,000 matches in a 20 MB SPICE deck in the
// editor's view, against a bare loop that builds the replaced string from
// the same text. The view should stay within 20 times the bare loop, make
// the whole replacement one undo step, say how many it replaced, and keep
// at most twice the text in memory for the step ("memory_per_text": what
// the program holds more once the replacement is done, its undo step
// included). The peak on the way ("peak_per_text") is printed beside it:
// the replaced text is built beside the control's before the control
// takes it into new text and style buffers. Needs a display (xvfb-run).

#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/benchMemory.h"
#include "bench/benchRatio.h"
#include "editor/view/cOxScintilla.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxTopWidget.h"

namespace {

constexpr std::size_t kDeckBytes = 20u << 20;
constexpr double kTimeBound = 20.0;
constexpr double kMemoryBound = 2.0;
constexpr int kRounds = 3;
const std::string kSearch = "nmos";
const std::string kReplacement = "nmos_lvt";

bool benchDisplay() {
  static const bool opened = [] {
    int argc = 0;
    char** argv = nullptr;
    return gtk_init_check(&argc, &argv) != FALSE;
  }();
  return opened;
}

// Transistor lines of about 46 bytes, one match each, to 20 MB.
const std::string& benchDeck() {
  static const std::string text = [] {
    std::string out = "* generated deck\n";
    for (unsigned i = 100000; out.size() < kDeckBytes; ++i) {
      const std::string n = std::to_string(i);
      out += "M" + n + " d" + n + " g" + n + " 0 0 nmos w=1u l=0.18u\n";
    }
    return out;
  }();
  return text;
}

// A new string each time, as a replacement makes new text.
std::size_t benchBareReplace(const std::string& text, std::string& out) {
  out = std::string();
  out.reserve(text.size() + text.size() / 4);
  std::size_t count = 0, from = 0;
  for (std::size_t at = text.find(kSearch); at != std::string::npos; at = text.find(kSearch, from)) {
    out.append(text, from, at - from);
    out += kReplacement;
    from = at + kSearch.size();
    ++count;
  }
  out.append(text, from, std::string::npos);
  return count;
}

// The owner keeps what the view said last.
class benchOwner : public cOxTextEditorVirtual {
 public:
  void textEditorVirtualExecuteCallBackAction(cOxTextEditorAction& action) override {
    if (action.type == textEditorAction::cb_status_message) said = action.getStringArgument(1);
  }
  std::string said;
};

struct benchWindow {
  benchWindow() : top(new gtkOxTopWidget(root, nullptr, 400, 300)) {
    holder = new gtkOxWidget(top, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0);
    top->setContents("replace all bench", holder);
  }
  ~benchWindow() { delete top; }
  gtkApplicationRoot root;
  gtkOxTopWidget* top;
  gtkOxWidget* holder;
};

void BM_EditorViewReplaceAll450kMatches(benchmark::State& state) {
  if (!benchDisplay()) {
    state.SkipWithError("no display");
    return;
  }
  const std::string& deck = benchDeck();
  benchWindow window;
  benchOwner owner;
  cOxScintillaConfiguration settings;
  settings.findReplace.currentSearchString = kSearch;
  settings.findReplace.currentReplaceString = kReplacement;
  settings.findReplace.flagCaseSensitive = true;
  cOxScintilla* view = new cOxScintilla(window.holder, owner, settings);
  view->createScintilla();
  std::string bare;
  const std::size_t expected = benchBareReplace(deck, bare);
  // The deck as a file opened: nothing to undo, nothing marked.
  auto reset = [&] {
    view->SetText(deck);
    view->changeBarLines.clear();
    view->clearChangeBarHistory();
    view->SetSavePoint();
  };
  auto ms = [](auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  std::vector<double> ours, bareTimes;
  double kept = 0, peak = 0;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      reset();
      ::malloc_trim(0);
      if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
      }
      const long before = ox3::bench::statusKiB("VmRSS");
      ours.push_back(ms([&] { view->replaceAllMatches(); }));
      auto perText = [&](const char* field) {
        return static_cast<double>(ox3::bench::statusKiB(field) - before) * 1024.0 / static_cast<double>(deck.size());
      };
      peak = std::max(peak, perText("VmHWM"));
      // What the allocator holds free is not the program's.
      ::malloc_trim(0);
      kept = std::max(kept, perText("VmRSS"));
      if (view->GetLength() != static_cast<long long>(bare.size()) || owner.said != std::to_string(expected))
        state.SkipWithError("the replacement differs from the bare one");
      view->Undo();
      if (view->CanUndo() || view->GetModify()) state.SkipWithError("more than one undo step");
      bareTimes.push_back(ms([&] { benchmark::DoNotOptimize(benchBareReplace(deck, bare)); }));
    }
  }
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  const ox3::bench::cRatioTimes t{median(ours), median(bareTimes)};
  ox3::bench::reportTimeRatio(state, t, kTimeBound);
  state.counters["matches"] = static_cast<double>(expected);
  state.counters["memory_per_text"] = kept;
  state.counters["peak_per_text"] = peak;
  state.counters["memory_bound"] = kMemoryBound;
  state.counters["memory_met"] = kept <= kMemoryBound ? 1.0 : 0.0;
}
BENCHMARK(BM_EditorViewReplaceAll450kMatches)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
