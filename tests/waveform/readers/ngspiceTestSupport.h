#ifndef OX_TESTS_WAVEFORM_READERS_NGSPICETESTSUPPORT_H
#define OX_TESTS_WAVEFORM_READERS_NGSPICETESTSUPPORT_H

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/oxTestPython.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {

inline bool ngspiceAvailable() { return std::system("command -v ngspice > /dev/null 2>&1") == 0; }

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

// The first plot of a raw file, binary (host order doubles, real) or
// ASCII, as numpy reads it: the point count, the variable count, then the
// values variable by variable, printed exactly. Empty when it cannot.
inline std::vector<double> numpyRawValues(const std::string& path) {
  return pythonNumbers(
      "import numpy as np\n"
      "b = open(\"" + path + "\", \"rb\").read()\n"
      "binary = b\"Binary:\\n\" in b\n"
      "head, data = b.split(b\"Binary:\\n\" if binary else b\"Values:\\n\", 1)\n"
      "nv = int([l for l in head.decode().splitlines() if l.startswith(\"No. Variables:\")][0].split(\":\")[1])\n"
      "if binary:\n"
      "    a = np.frombuffer(data[:len(data) // (8 * nv) * 8 * nv], dtype=np.float64).reshape(-1, nv)\n"
      "else:\n"
      "    t = data.split()\n"
      "    n = len(t) // (nv + 1)\n"
      "    a = np.array([float(x) for x in t[:n * (nv + 1)]]).reshape(n, nv + 1)[:, 1:]\n"
      "print(a.shape[0], nv)\n"
      "for column in a.T: print(\" \".join(repr(float(v)) for v in column))\n");
}

}  // namespace ox3::test

#endif  // OX_TESTS_WAVEFORM_READERS_NGSPICETESTSUPPORT_H
