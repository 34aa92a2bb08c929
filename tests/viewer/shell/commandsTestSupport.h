#ifndef OX_TESTS_VIEWER_SHELL_COMMANDSTESTSUPPORT_H
#define OX_TESTS_VIEWER_SHELL_COMMANDSTESTSUPPORT_H

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "base/cOxLogger.h"
#include "tests/viewer/shell/shellTestSupport.h"

namespace ox3::test {

// A started viewer driven as the embedding layer drives it: every line is
// parsed and handed over from a second thread while this one runs the GTK
// loop.
class shellCommandFixture : public shellFixture {
 protected:
  wxZeruZarurereCommand parsed(const std::string& text) {
    wxZeruZarurereCommand command;
    EXPECT_TRUE(command.parseCommandString(text, parseLogger)) << text;
    return command;
  }
  // On `target`, the fixture's viewer when null.
  int fromThread(wxZeruZarurereCommand& command, bool asyncFileRead = false,
                 wxZeruZarurereWidgetImpl* target = nullptr) {
    wxZeruZarurereWidgetImpl& on = target != nullptr ? *target : *viewer;
    std::atomic<bool> done{false};
    int result = -1;
    std::thread caller([&] {
      result = on.executeCommandFromThread(command, asyncFileRead);
      done = true;
    });
    const bool ended = gtkPumpUntil([&] { return done.load(); }, 20000);
    caller.join();
    EXPECT_TRUE(ended);
    return result;
  }
  int fromThread(const std::string& text) {
    wxZeruZarurereCommand command = parsed(text);
    return fromThread(command);
  }
  // The line's code and results.
  std::pair<int, std::vector<std::string>> run(const std::string& text, wxZeruZarurereWidgetImpl* target = nullptr) {
    wxZeruZarurereCommand command = parsed(text);
    const int code = fromThread(command, false, target);
    return {code, command.returnValues};
  }
  // The single result of a query that must succeed.
  std::string answer(const std::string& text) {
    const auto [code, results] = run(text);
    EXPECT_EQ(code, 0) << text;
    return results.size() == 1 ? results.front() : std::string("<" + std::to_string(results.size()) + " results>");
  }
  // A line of that text, or a failed command's line whose reason holds it.
  bool logged(unsigned severity, const std::string& text) {
    for (const std::string& line : host.logged(severity)) {
      const size_t reason = line.find("\" failed: ");
      if (line == text || (reason != std::string::npos && line.find(text, reason) != std::string::npos)) return true;
    }
    return false;
  }
  // Waits until the queue ran out and the viewer is ready again.
  bool settled(wxZeruZarurereWidgetImpl* target = nullptr, int timeoutMs = kGtkWaitMs) {
    wxZeruZarurereWidgetImpl& on = target != nullptr ? *target : *viewer;
    return gtkPumpUntil(
        [&] {
          return on.flagReloadEnabled && on.flagQueueReleased && on.commandQueue.empty() && !on.flagWaiting &&
                 on.launcher.getThreadState() != ox3::oxThread::thread_running;
        },
        timeoutMs);
  }

  ox3::cOxLogger parseLogger;
};

}  // namespace ox3::test

#endif  // OX_TESTS_VIEWER_SHELL_COMMANDSTESTSUPPORT_H
