#ifndef OX_BENCH_CSVREADPEERS_H
#define OX_BENCH_CSVREADPEERS_H

// Other programs' reads of a headerless numeric CSV file, each in a process
// of its own, timed by the program itself from the start of the read to
// the table in memory: polars (its Node package, from the node_modules
// folder OX_BENCH_NODE_MODULES names, under the system's node) on one
// thread or on as many as it takes, and numpy.

#include <sched.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace ox3::bench {

struct cPeerRead {
  bool ok = false;
  double ms = 0;
  double peakKiB = 0;
};

// What a peer's program prints on one line: the values read, its time in
// ms and its peak in KiB.
inline cPeerRead peerRead(const std::string& command) {
  cPeerRead read;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return read;
  char line[256] = {};
  const bool got = std::fgets(line, sizeof line, pipe) != nullptr;
  read.ok = ::pclose(pipe) == 0 && got;
  double values = 0;
  std::istringstream in(line);
  read.ok = read.ok && static_cast<bool>(in >> values >> read.ms >> read.peakKiB) && values > 0;
  return read;
}

// The node_modules folder that holds nodejs-polars; empty without one.
inline std::string polarsModules() {
  const char* folder = std::getenv("OX_BENCH_NODE_MODULES");
  if (folder == nullptr || *folder == '\0') return std::string();
  if (!std::filesystem::exists(std::filesystem::path(folder) / "nodejs-polars")) return std::string();
  return folder;
}

// Why polars cannot be run, or empty when it can.
inline std::string polarsMissing() {
  if (std::system("command -v node > /dev/null 2>&1") != 0) return "no node on the path";
  if (polarsModules().empty()) return "no nodejs-polars in OX_BENCH_NODE_MODULES";
  return std::string();
}

// polars' read of `csv`; threads 0 leaves the count to polars. `core`
// 0 or more runs the process on that core alone, whatever the caller's
// affinity; -1 leaves it the caller's cores.
inline cPeerRead polarsRead(const std::string& csv, unsigned threads, int core) {
  const std::string modules = polarsModules();
  if (modules.empty()) return cPeerRead{};
  const std::string script = csv + ".polars.js";
  std::ofstream(script) << "const pl = require(process.argv[2] + '/nodejs-polars');\n"
                           "const t = performance.now();\n"
                           "const df = pl.readCSV(process.argv[3], {hasHeader: false});\n"
                           "const ms = performance.now() - t;\n"
                           "console.log(df.height * df.width, ms, process.resourceUsage().maxRSS);\n";
  std::string command = "node '" + script + "' '" + modules + "' '" + csv + "' 2>/dev/null";
  if (threads != 0) command = "env POLARS_MAX_THREADS=" + std::to_string(threads) + " " + command;
  if (core >= 0) command = "taskset -c " + std::to_string(core) + " " + command;
  return peerRead(command);
}

// numpy.loadtxt's read of `csv` under the system's python3 (Debian's,
// which has numpy); not ok without numpy.
inline cPeerRead numpyRead(const std::string& csv) {
  const std::string script = csv + ".numpy.py";
  std::ofstream(script) << "import resource, sys, time\n"
                           "import numpy as np\n"
                           "t = time.perf_counter()\n"
                           "a = np.loadtxt(sys.argv[1], delimiter=',')\n"
                           "ms = 1000 * (time.perf_counter() - t)\n"
                           "print(a.size, ms, resource.getrusage(resource.RUSAGE_SELF).ru_maxrss)\n";
  return peerRead("/usr/bin/python3 '" + script + "' '" + csv + "' 2>/dev/null");
}

// The first of the cores this process may run on, or -1 when the system
// does not say.
inline int firstAllowedCore() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0) return -1;
  for (int c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &allowed)) return c;
  return -1;
}

// This process (a child about to read) runs on `core` alone.
inline void useOneCore(int core) {
  if (core < 0) return;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(core, &one);
  ::sched_setaffinity(0, sizeof one, &one);
}

}  // namespace ox3::bench

#endif  // OX_BENCH_CSVREADPEERS_H
