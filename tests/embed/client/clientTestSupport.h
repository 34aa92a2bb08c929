#ifndef OX_TESTS_EMBED_CLIENT_CLIENTTESTSUPPORT_H
#define OX_TESTS_EMBED_CLIENT_CLIENTTESTSUPPORT_H

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "embed/viewer/gtkDidIvovWidget.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"

namespace ox3::test {

// Waits until the viewer under id has started and is ready for commands.
inline bool clientViewerReady(GtkWidget* id) {
  return gtkPumpUntil(
      [&] {
        gtkDidIvovWidget* viewer = gtkDidIvovWidgetMemory().find(id);
        if (viewer == nullptr) return false;
        wxZeruZarurereWidgetImpl* explorer = viewer->getExplorer();
        return explorer != nullptr && explorer->flagStartupDone && explorer->flagReloadEnabled &&
               explorer->flagQueueReleased && !viewer->getConfiguration().applicationBusy;
      },
      10000);
}

// The command lines the viewer wrote into a recording since its
// registration, without the file's header and comment lines.
inline std::vector<std::string> clientRecordedLines(const std::string& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}

// A CSV file written by Python's csv module: time and one column "v".
inline bool clientWriteCsv(const std::string& path) {
  const std::string program = "import csv,sys\nw=csv.writer(open(sys.argv[1],'w',newline=''))\n"
                              "w.writerow(['time','v'])\n[w.writerow([i*1e-3,i*i]) for i in range(5)]\n";
  const std::string command = "/usr/bin/python3 -c \"" + [&] {
    std::string escaped;
    for (char c : program) escaped += c == '"' ? std::string("\\\"") : std::string(1, c);
    return escaped;
  }() + "\" '" + path + "'";
  return std::system(command.c_str()) == 0;
}

}  // namespace ox3::test

#endif  // OX_TESTS_EMBED_CLIENT_CLIENTTESTSUPPORT_H
