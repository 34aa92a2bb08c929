#ifndef OX_TESTS_DEVICES_LIVEDATA_DATALOGGERTESTSUPPORT_H
#define OX_TESTS_DEVICES_LIVEDATA_DATALOGGERTESTSUPPORT_H

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/oxTestPython.h"

namespace ox3::test {

// What a log of single-precision readings holds at `precision`, as numpy
// writes it: each reading's shortest float text in scientific notation,
// rounded to `precision` digits after the point or filled with zeros up to
// it. One text per reading, in order; empty when numpy cannot be run.
inline std::vector<std::string> numpyFloatTexts(const std::vector<double>& readings, int precision) {
  const std::string program =
      "import numpy as np\n"
      "p = " + std::to_string(precision) + "\n"
      "for x in " + pythonList(readings) + ":\n"
      "  m, e = np.format_float_scientific(np.float32(x), precision=p, unique=True, trim=\"k\").split(\"e\")\n"
      "  whole, _, part = m.partition(\".\")\n"
      "  print(whole + (\".\" + part.ljust(p, \"0\") if p else \"\") + \"e\" + e)\n";
  std::vector<std::string> texts;
  std::istringstream in(pythonOutput(program));
  for (std::string line; std::getline(in, line);) texts.push_back(line);
  return texts;
}

// A FIFO made at `path` with no reader, as another program may put one
// at the log's name. An open for writing that waits for a reader would
// hold the test for good: a reader comes once `patience` has passed
// without the FIFO being let go, so such an open ends and the test fails
// on what it reads instead of hanging.
class cFifoWithoutReader {
 public:
  explicit cFifoWithoutReader(std::string path, std::chrono::seconds patience = std::chrono::seconds(10))
      : m_path(std::move(path)), m_made(::mkfifo(m_path.c_str(), 0666) == 0) {
    if (m_made) m_guard = std::thread([this, patience] { watch(patience); });
  }
  ~cFifoWithoutReader() {
    {
      const std::lock_guard<std::mutex> lock(m_mutex);
      m_done = true;
    }
    m_changed.notify_all();
    if (m_guard.joinable()) m_guard.join();
    if (m_reader >= 0) ::close(m_reader);
  }
  cFifoWithoutReader(const cFifoWithoutReader&) = delete;
  cFifoWithoutReader& operator=(const cFifoWithoutReader&) = delete;

  bool made() const { return m_made; }
  // Whether the guard had to come as a reader: an open waited for one.
  bool readerCame() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_reader >= 0;
  }

 private:
  void watch(std::chrono::seconds patience) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_changed.wait_for(lock, patience, [this] { return m_done; })) return;
    m_reader = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  }

  const std::string m_path;
  const bool m_made;
  mutable std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_done = false;
  int m_reader = -1;
  std::thread m_guard;
};

}  // namespace ox3::test

#endif  // OX_TESTS_DEVICES_LIVEDATA_DATALOGGERTESTSUPPORT_H
