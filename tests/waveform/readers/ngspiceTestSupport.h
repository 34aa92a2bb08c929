#ifndef OX_TESTS_WAVEFORM_READERS_NGSPICETESTSUPPORT_H
#define OX_TESTS_WAVEFORM_READERS_NGSPICETESTSUPPORT_H

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/oxTestPython.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {

inline bool ngspiceAvailable() { return std::system("command -v ngspice > /dev/null 2>&1") == 0; }

// A nested DC sweep of four runs of five points, v(b) following the outer
// source alone (so it names the runs), then a transient run, in one file.
inline constexpr const char* ngspiceNestedDcAndTransient =
    "nested dc and tran\n"
    "v1 in 0 dc 0\n"
    "v2 b 0 dc 1\n"
    "r1 in a 1k\n"
    "r2 a b 2k\n"
    "c1 a 0 1u\n"
    ".dc v1 0 1 0.25 v2 0 3 1\n"
    ".tran 10u 100u\n"
    ".end\n";

// A capacitor charged through a resistor: 270 points of time, v(in),
// v(out) and i(v1) over 5 ms.
inline constexpr const char* ngspiceRcCharge =
    "* rc charge\n"
    "V1 in 0 PULSE(0 1 0 1u 1u 1 2)\n"
    "R1 in out 1k\n"
    "C1 out 0 1u\n"
    ".tran 20u 5m\n"
    ".end\n";

// An RC low pass over 100 ms in steps of `step`: "10u" gives some ten
// thousand points (about 320 kB as binary), "0.1u" a run far longer than a
// test waits for, to be stopped part-way.
inline std::string ngspiceLowPassTransient(const std::string& step) {
  return "rc low pass\nv1 in 0 dc 0 pulse(0 1 0 1u 1u 1m 2m)\nr1 in out 1k\nc1 out 0 1u\n.tran " + step +
         " 100m\n.end\n";
}

inline std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Runs ngspice in batch mode on the circuit text inside the directory;
// `raw` names the raw file given with -r (empty: the circuit writes its
// own). True when ngspice ended well.
inline bool runNgspice(const oxTestTempDirectory& dir, const std::string& circuit, const std::string& raw,
                       bool ascii) {
  writeBytes((dir / "circuit.cir").string(), circuit);
  std::string command = "cd '" + dir.string() + "' && ";
  if (ascii) command += "SPICE_ASCIIRAWFILE=1 ";
  command += "ngspice -b ";
  if (!raw.empty()) command += "-r '" + raw + "' ";
  command += "circuit.cir > ngspice.log 2>&1";
  return std::system(command.c_str()) == 0;
}

// ngspice run on the circuit in a child process and stopped once its raw
// file `raw` holds `bytes` bytes, as a long run is stopped by hand: the
// header as ngspice writes it while it runs ("No. Points: 0"), then the
// points it had written out, in binary or, with `ascii`, as text. The
// child's file size limit stops it at that byte exactly, whatever the
// machine's load: the write that reaches it ends the run by SIGXFSZ. The
// bytes it left, or empty when the run ended before its file grew that
// long, or did not end within the bound.
inline std::string ngspiceStoppedAt(const oxTestTempDirectory& dir, const std::string& circuit,
                                    const std::string& raw, size_t bytes, bool ascii = false) {
  writeBytes((dir / "circuit.cir").string(), circuit);
  const std::string file = (dir / raw).string(), folder = dir.string();
  std::vector<std::string> words{"ngspice", "-b", "-r", raw, "circuit.cir"};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    if (ascii) ::setenv("SPICE_ASCIIRAWFILE", "1", 1);
    const int quiet = ::open("/dev/null", O_WRONLY);
    const rlimit limit{rlim_t(bytes), rlim_t(bytes)};
    if (::chdir(folder.c_str()) == 0 && quiet >= 0 && ::dup2(quiet, 1) >= 0 && ::dup2(quiet, 2) >= 0 &&
        ::setrlimit(RLIMIT_FSIZE, &limit) == 0)
      ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  if (child < 0) return {};
  const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  int status = 0;
  bool ended = false;
  while (!(ended = ::waitpid(child, &status, WNOHANG) == child) && std::chrono::steady_clock::now() < bound)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  if (!ended) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return {};
  }
  std::string left = readBytes(file);
  const bool stopped = WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
  return stopped && left.size() == bytes ? left : std::string();
}

// A raw file as ngspice leaves it while it runs: each header counts no
// points ("No. Points: 0", padded to the count's width, so that every
// byte after it stays where it was).
inline std::string uncountedRaw(std::string bytes) {
  const std::string key = "No. Points: ";
  for (size_t at = bytes.find(key); at != std::string::npos; at = bytes.find(key, at + 1)) {
    const size_t count = at + key.size();
    const size_t end = bytes.find('\n', count);
    bytes.replace(count, end - count, "0" + std::string(end - count - 1, ' '));
  }
  return bytes;
}

// One plot of a raw file decoded straight from its bytes, independent of
// the reader: host-order doubles, real or (re, im) pairs per variable.
struct rawPlot {
  std::vector<std::string> names;
  bool complex = false;
  size_t points = 0;
  std::vector<std::vector<double>> values;  // per variable; pairs flattened when complex
};

inline std::vector<rawPlot> decodeBinaryRaw(const std::string& bytes) {
  std::vector<rawPlot> plots;
  size_t at = 0;
  while (at < bytes.size()) {
    const size_t binary = bytes.find("Binary:\n", at);
    if (binary == std::string::npos) break;
    std::istringstream header(bytes.substr(at, binary - at));
    rawPlot plot;
    size_t variables = 0;
    std::string line;
    bool inVariables = false;
    while (std::getline(header, line)) {
      if (line.rfind("Flags:", 0) == 0) plot.complex = line.find("complex") != std::string::npos;
      if (line.rfind("No. Variables:", 0) == 0) variables = std::stoul(line.substr(14));
      if (line.rfind("No. Points:", 0) == 0) plot.points = std::stoul(line.substr(11));
      if (inVariables) {
        std::istringstream words(line);
        std::string index, name;
        if (words >> index >> name) plot.names.push_back(name);
      }
      if (line.rfind("Variables:", 0) == 0) inVariables = true;
    }
    const size_t width = plot.complex ? 16 : 8;
    size_t start = binary + 8;
    plot.points = std::min(plot.points, (bytes.size() - start) / (width * variables));
    plot.values.resize(variables);
    for (size_t p = 0; p < plot.points; ++p)
      for (size_t v = 0; v < variables; ++v)
        for (size_t part = 0; part < width / 8; ++part) {
          double value;
          std::memcpy(&value, bytes.data() + start + (p * variables + v) * width + part * 8, 8);
          plot.values[v].push_back(value);
        }
    plots.push_back(plot);
    at = start + plot.points * variables * width;
  }
  return plots;
}

// Plot `plot` of a raw file, binary (host order doubles, real) or ASCII
// (its first plot only), as numpy reads it: the point count, the variable
// count, then the values variable by variable, printed exactly. Empty when
// it cannot. A plot holds the points its header counts; one that counts
// none, or more than the file holds, the whole points up to the end.
inline std::vector<double> numpyRawValues(const std::string& path, int plot = 0) {
  return pythonNumbers(
      "import numpy as np\n"
      "b = open(\"" + path + "\", \"rb\").read()\n"
      "binary = b\"Binary:\\n\" in b\n"
      "for k in range(" + std::to_string(plot + 1) + "):\n"
      "    head, data = b.split(b\"Binary:\\n\" if binary else b\"Values:\\n\", 1)\n"
      "    lines = head.decode().splitlines()\n"
      "    nv = int([l for l in lines if l.startswith(\"No. Variables:\")][0].split(\":\")[1])\n"
      "    np_ = int([l for l in lines if l.startswith(\"No. Points:\")][0].split(\":\")[1])\n"
      "    whole = len(data) // (8 * nv)\n"
      "    n = whole if np_ == 0 else min(np_, whole)\n"
      "    b = data[n * 8 * nv:]\n"
      "if binary:\n"
      "    a = np.frombuffer(data[:n * 8 * nv], dtype=np.float64).reshape(-1, nv)\n"
      "else:\n"
      "    t = data.split()\n"
      "    n = len(t) // (nv + 1) if np_ == 0 else min(np_, len(t) // (nv + 1))\n"
      "    a = np.array([float(x) for x in t[:n * (nv + 1)]]).reshape(n, nv + 1)[:, 1:]\n"
      "print(a.shape[0], nv)\n"
      "for column in a.T: print(\" \".join(repr(float(v)) for v in column))\n");
}

}  // namespace ox3::test

#endif  // OX_TESTS_WAVEFORM_READERS_NGSPICETESTSUPPORT_H
