// A file from a colleague's machine, named in Latin-1 bytes in a folder of
// such a name, under a Latin-1 locale made at test time: the viewer's
// browser draws its section as the name, and the Messages page a device's
// line that names a port there. What the program draws is read where it goes
// to Pango: every text laid out, and the lines drawn on the screen.
#include <dlfcn.h>
#include <pango/pangocairo.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "app/embedding/cZelWaveViewerTab.h"
#include "app/pages/cZelTabs.h"
#include "base/text/cOxUtf8Text.h"
#include "tests/app/appTestSupport.h"
#include "tests/embed/client/clientTestSupport.h"
#include "tests/gui/backend/gtkShownTextTestSupport.h"

namespace ox3::test {
namespace {

// The texts handed to Pango to lay out while the object lives, the lines
// it drew, and the warnings Pango gave meanwhile.
class cLaidOutTexts {
 public:
  cLaidOutTexts() {
    current() = this;
    handler_ = g_log_set_handler("Pango", G_LOG_LEVEL_WARNING, &cLaidOutTexts::warned, this);
  }
  ~cLaidOutTexts() {
    g_log_remove_handler("Pango", handler_);
    current() = nullptr;
  }
  cLaidOutTexts(const cLaidOutTexts&) = delete;
  cLaidOutTexts& operator=(const cLaidOutTexts&) = delete;

  static cLaidOutTexts*& current() {
    static cLaidOutTexts* recorder = nullptr;
    return recorder;
  }
  void laidOut(const char* text, int length) {
    const std::lock_guard<std::mutex> lock(mutex_);
    texts_.emplace_back(text, length < 0 ? std::strlen(text) : size_t(length));
  }
  void drawn(PangoLayoutLine* line) {
    const char* text = line->layout != nullptr ? pango_layout_get_text(line->layout) : nullptr;
    if (text == nullptr || line->start_index < 0 || line->length < 0) return;
    const std::lock_guard<std::mutex> lock(mutex_);
    drawn_.emplace_back(text + line->start_index, size_t(line->length));
  }
  // Whether a line that holds every part was drawn.
  bool drew(const std::vector<std::string>& parts) const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return std::any_of(drawn_.begin(), drawn_.end(), [&](const std::string& text) {
      return std::all_of(parts.begin(), parts.end(),
                         [&](const std::string& part) { return text.find(part) != std::string::npos; });
    });
  }
  bool drewWhole(const std::string& whole) const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return std::find(drawn_.begin(), drawn_.end(), whole) != drawn_.end();
  }
  std::vector<std::string> invalid() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> found;
    for (const std::string& text : texts_)
      if (!oxUtf8Text::isValid(text)) found.push_back(oxUtf8Text::escapeInvalid(text));
    return found;
  }
  std::vector<std::string> warnings() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return warnings_;
  }

 private:
  static void warned(const gchar*, GLogLevelFlags, const gchar* message, gpointer self) {
    auto* recorder = static_cast<cLaidOutTexts*>(self);
    const std::lock_guard<std::mutex> lock(recorder->mutex_);
    recorder->warnings_.emplace_back(message != nullptr ? message : "");
  }

  mutable std::mutex mutex_;
  std::vector<std::string> texts_;
  std::vector<std::string> drawn_;
  std::vector<std::string> warnings_;
  guint handler_ = 0;
};

}  // namespace
}  // namespace ox3::test

// Every layout's text passes here on its way to Pango, from the program's
// drawing and from GTK's own widgets alike.
extern "C" void pango_layout_set_text(PangoLayout* layout, const char* text, int length) {
  using cSetText = void (*)(PangoLayout*, const char*, int);
  static const auto pango = reinterpret_cast<cSetText>(dlsym(RTLD_NEXT, "pango_layout_set_text"));
  if (ox3::test::cLaidOutTexts* recorder = ox3::test::cLaidOutTexts::current(); recorder != nullptr && text != nullptr)
    recorder->laidOut(text, length);
  pango(layout, text, length);
}

extern "C" void pango_cairo_show_layout_line(cairo_t* cr, PangoLayoutLine* line) {
  using cShowLine = void (*)(cairo_t*, PangoLayoutLine*);
  static const auto pango = reinterpret_cast<cShowLine>(dlsym(RTLD_NEXT, "pango_cairo_show_layout_line"));
  if (ox3::test::cLaidOutTexts* recorder = ox3::test::cLaidOutTexts::current(); recorder != nullptr && line != nullptr)
    recorder->drawn(line);
  pango(cr, line);
}

namespace ox3::test {
namespace {

class namesOnScreenTest : public appWindowFixture {
 protected:
  namesOnScreenTest() : appWindowFixture("namesonscreen", "Names on screen") {}
};

TEST_F(namesOnScreenTest, ALatin1NameIsDrawnAsTheNameInTheBrowserAndOnMessages) {
  cLegacyLocale locale("de_DE", "ISO-8859-1");
  if (!locale.use("")) GTEST_SKIP() << "de_DE.ISO-8859-1: " << locale.failure();
  const std::filesystem::path folder = home / "M\xfcller";
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  const std::string file = (folder / "Pr\xfc" "fung.csv").string();
  ASSERT_TRUE(clientWriteCsv(file));
  const std::string drawnFolder = "/M\xc3\xbcller/", drawnFile = "Pr\xc3\xbc" "fung.csv";

  showWindow();
  auto* tabs = new cZelTabs(holder, *data, owner);
  tabs->resizeWidget(0, 0, 900, 700);
  tabs->createTabsForSingleDeviceZuz();
  cZelAction showViewer(89);
  tabs->executeAction(showViewer);
  cZelWaveViewerTab* viewer = tabs->getWaveViewerPage();
  ASSERT_NE(viewer, nullptr);
  ASSERT_TRUE(clientViewerReady(viewer->getWrapper()->getDidIvovWidget()));

  cLaidOutTexts screen;
  viewer->getWrapper()->cmdOpenFileStd(file);
  EXPECT_TRUE(gtkPumpUntil([&] { return screen.drewWhole(drawnFile); }, 10000)) << "no section drawn as " << drawnFile;

  // A device's line that names a port in that folder in its bytes, stored
  // and shown on Messages as the program's window does with every line a
  // device logs.
  const std::string port = (folder / "Pr\xfc" "fstand").string();
  const std::string failed = "Failed to open serial port " + port + " (2 - No such file or directory).";
  cZelAction stored(zel::act_message_stored, static_cast<long long>(data->addMessage({1, failed})));
  tabs->executeAction(stored);
  cZelAction showMessages(82);
  tabs->executeAction(showMessages);
  const std::string drawnPort = drawnFolder + "Pr\xc3\xbc" "fstand";
  EXPECT_TRUE(gtkPumpUntil([&] { return screen.drew({"Failed to open serial port", drawnPort}); }, 10000))
      << "no line on Messages names the port " << drawnPort;

  EXPECT_TRUE(screen.invalid().empty()) << testing::PrintToString(screen.invalid());
  EXPECT_TRUE(screen.warnings().empty()) << testing::PrintToString(screen.warnings());
  delete tabs;
}

}  // namespace
}  // namespace ox3::test
