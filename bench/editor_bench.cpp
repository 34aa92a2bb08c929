// Loading a 50 MB netlist with LF line ends into the editor's control
// (LoadFile: the read, encoding and line-end detection, and the hand-over
// of every byte) against the bare minimum: one read of the file and one
// SCI_SETTEXT into a bare Scintilla control. LoadFile should stay within
// 1.3 times the bare load. Needs a display (xvfb-run).

#include <benchmark/benchmark.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "editor/host/cOxScintillaMessages.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxTopWidget.h"

#include <ILexer.h>
#include <Lexilla.h>

#include "editor/lexers/cSpiceLexerImpl.h"

namespace {

constexpr size_t kNetlistBytes = 50u << 20;

bool benchDisplay() {
  static const bool opened = [] {
    int argc = 0;
    char** argv = nullptr;
    return gtk_init_check(&argc, &argv) != FALSE;
  }();
  return opened;
}

// A SPICE netlist of element, model and subcircuit lines, LF ended.
const std::string& benchNetlistFile() {
  static const std::string path = [] {
    const std::string file = (std::filesystem::temp_directory_path() / "ox_editor_bench.sp").string();
    std::ofstream out(file, std::ios::binary);
    out << "* benchmark netlist\n";
    size_t written = 0;
    for (unsigned i = 0; written < kNetlistBytes; ++i) {
      std::string line;
      switch (i % 8) {
        case 0: line = ".subckt amp" + std::to_string(i) + " in out vdd vss\n"; break;
        case 1: line = "R" + std::to_string(i) + " in n" + std::to_string(i) + " 10k\n"; break;
        case 2: line = "C" + std::to_string(i) + " n" + std::to_string(i) + " 0 1p\n"; break;
        case 3: line = "M" + std::to_string(i) + " out n" + std::to_string(i) + " vss vss nmos w=1u l=0.18u\n"; break;
        case 4: line = "+ ad=0.5p as=0.5p pd=2u ps=2u\n"; break;
        case 5: line = "* comment line " + std::to_string(i) + "\n"; break;
        case 6: line = ".model nmos nmos level=1 vto=0.7 kp=110u\n"; break;
        default: line = ".ends\n"; break;
      }
      out << line;
      written += line.size();
    }
    return file;
  }();
  return path;
}

class benchView : public cOxScintillaMessages<gtkOxScintilla> {
 public:
  benchView(gtkOxWidget* parent, cOxTextEditorVirtual& owner) : cOxScintillaMessages<gtkOxScintilla>(parent, owner) {}
  void textEditorVirtualExecuteCallBackAction(cOxTextEditorAction&) override {}
};

class benchOwner : public cOxTextEditorVirtual {
 public:
  void textEditorVirtualExecuteCallBackAction(cOxTextEditorAction&) override {}
};

// A window holding the editor's control, or a bare control.
struct benchWindow {
  benchWindow() : top(new gtkOxTopWidget(root, nullptr, 400, 300)) {
    holder = new gtkOxWidget(top, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0);
    top->setContents("editor bench", holder);
  }
  ~benchWindow() { delete top; }
  gtkApplicationRoot root;
  gtkOxTopWidget* top;
  gtkOxWidget* holder;
};

void BM_EditorLoadFile(benchmark::State& state) {
  if (!benchDisplay()) {
    state.SkipWithError("no display");
    return;
  }
  const std::string& file = benchNetlistFile();
  benchWindow window;
  benchOwner owner;
  benchView* view = new benchView(window.holder, owner);
  for (auto _ : state) {
    if (!view->LoadFile(file)) state.SkipWithError("load failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(view->GetLength()));
}
BENCHMARK(BM_EditorLoadFile)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_BareReadAndSetText(benchmark::State& state) {
  if (!benchDisplay()) {
    state.SkipWithError("no display");
    return;
  }
  const std::string& file = benchNetlistFile();
  GtkWidget* control = scintilla_new();
  g_object_ref_sink(control);
  ScintillaObject* sci = SCINTILLA(control);
  const size_t size = std::filesystem::file_size(file);
  std::string text;
  for (auto _ : state) {
    std::ifstream in(file, std::ios::binary);
    text.resize(size);
    in.read(text.data(), static_cast<std::streamsize>(size));
    scintilla_send_message(sci, SCI_SETTEXT, 0, reinterpret_cast<sptr_t>(text.c_str()));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
  gtk_widget_destroy(control);
  g_object_unref(control);
}
BENCHMARK(BM_BareReadAndSetText)->Unit(benchmark::kMillisecond)->MinTime(3);

// SCI_COLOURISE of a 20 MB netlist in a bare control: the editor's SPICE
// lexer, which styles and folds, against Lexilla's "spice" lexer on the
// same text. The editor's lexer should stay within 3 times Lexilla's.

// Subcircuits of elements with expressions and values, model descriptions
// over continuation lines, comments and parameter lines, to 20 MB.
const std::string& benchLexerNetlist() {
  static const std::string text = [] {
    std::string out = "* generated netlist\n.param vdd=1.8 rload='2*1k'\n";
    for (unsigned block = 0; out.size() < (20u << 20); ++block) {
      const std::string n = std::to_string(block);
      out += "* block " + n + "\n.subckt cell" + n + " in out vdd gnd w=1u\n";
      for (unsigned i = 0; i < 20; ++i) {
        const std::string k = std::to_string(i);
        out += "M" + k + " out in gnd gnd nmos w={w*" + k + "} l=0.18u $ device " + k + "\n";
        out += "R" + k + " in n" + k + " {rload} ; load\n";
        out += "C" + k + " n" + k + " gnd 1p\n";
      }
      out += ".ends cell" + n + "\n.model nmos" + n + " NMOS level=1\n+ vto=0.7 kp=110u\n+ gamma=0.4 lambda=0.04\n";
      out += "V" + n + " vdd gnd DC 1.8\nVin" + n + " in gnd pulse(0 1.8 0 1n 1n 5n 10n)\n";
      out += "X" + n + " in out vdd gnd cell" + n + " w=2u\n";
    }
    return out;
  }();
  return text;
}

void benchColouriseNetlist(benchmark::State& state, Scintilla::ILexer5* lexer) {
  if (!benchDisplay()) {
    lexer->Release();
    state.SkipWithError("no display");
    return;
  }
  GtkWidget* control = scintilla_new();
  g_object_ref_sink(control);
  ScintillaObject* sci = SCINTILLA(control);
  scintilla_send_message(sci, SCI_SETUNDOCOLLECTION, 0, 0);
  scintilla_send_message(sci, SCI_SETILEXER, 0, reinterpret_cast<sptr_t>(lexer));
  const std::string& text = benchLexerNetlist();
  scintilla_send_message(sci, SCI_ADDTEXT, text.size(), reinterpret_cast<sptr_t>(text.data()));
  for (auto _ : state) scintilla_send_message(sci, SCI_COLOURISE, 0, -1);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
  gtk_widget_destroy(control);
  g_object_unref(control);
}

void BM_ColouriseNetlistEditorSpice(benchmark::State& state) {
  benchColouriseNetlist(state, ox3::cSpiceLexerImpl::LexerFactorySpice());
}
BENCHMARK(BM_ColouriseNetlistEditorSpice)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_ColouriseNetlistLexillaSpice(benchmark::State& state) { benchColouriseNetlist(state, CreateLexer("spice")); }
BENCHMARK(BM_ColouriseNetlistLexillaSpice)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

// A paste of 100,000 lines into the editor's view, whose change bar marks
// every pasted line and records the paste for undo, against the same paste
// into a bare control. The view should stay within 1.5 times the bare
// control. Between pastes both take the pasted lines out again rather than
// emptying the document: an emptied document gives its buffers back, and
// the next paste would measure the allocator's page faults.

#include "editor/view/cOxScintilla.h"

namespace {

const std::string& benchPastedLines() {
  static const std::string text = [] {
    std::string out;
    for (unsigned i = 0; i < 100000; ++i)
      out += "R" + std::to_string(i) + " in n" + std::to_string(i) + " 10k ; pasted line\n";
    return out;
  }();
  return text;
}

void BM_EditorViewPaste100kLines(benchmark::State& state) {
  if (!benchDisplay()) {
    state.SkipWithError("no display");
    return;
  }
  benchWindow window;
  benchOwner owner;
  cOxScintillaConfiguration settings;
  cOxScintilla* view = new cOxScintilla(window.holder, owner, settings);
  view->createScintilla();
  view->SetText("* netlist\n.end\n");
  const std::string& text = benchPastedLines();
  for (auto _ : state) {
    state.PauseTiming();
    if (view->GetLength() > 15) view->DeleteRange(10, static_cast<int>(text.size()));
    view->changeBarLines.clear();
    view->clearChangeBarHistory();
    view->SetSavePoint();
    view->GotoPos(10);
    state.ResumeTiming();
    view->ReplaceSelectionStd(text);
  }
  if (view->changeBarMarks(50000) == 0) state.SkipWithError("no change bar");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_EditorViewPaste100kLines)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_BareControlPaste100kLines(benchmark::State& state) {
  if (!benchDisplay()) {
    state.SkipWithError("no display");
    return;
  }
  GtkWidget* control = scintilla_new();
  g_object_ref_sink(control);
  ScintillaObject* sci = SCINTILLA(control);
  const std::string& text = benchPastedLines();
  scintilla_send_message(sci, SCI_ADDTEXT, 15, reinterpret_cast<sptr_t>("* netlist\n.end\n"));
  for (auto _ : state) {
    state.PauseTiming();
    if (scintilla_send_message(sci, SCI_GETLENGTH, 0, 0) > 15) scintilla_send_message(sci, SCI_DELETERANGE, 10, static_cast<sptr_t>(text.size()));
    scintilla_send_message(sci, SCI_EMPTYUNDOBUFFER, 0, 0);
    scintilla_send_message(sci, SCI_SETSAVEPOINT, 0, 0);
    scintilla_send_message(sci, SCI_GOTOPOS, 10, 0);
    state.ResumeTiming();
    scintilla_send_message(sci, SCI_REPLACESEL, 0, reinterpret_cast<sptr_t>(text.c_str()));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
  gtk_widget_destroy(control);
  g_object_unref(control);
}
BENCHMARK(BM_BareControlPaste100kLines)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
