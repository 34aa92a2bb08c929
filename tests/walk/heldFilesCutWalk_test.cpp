// A designer's hour with files the viewer holds while their writers cut
// them: an AC sweep ngspice writes in binary, a transient it writes in
// ASCII and a 300-column table pandas writes, each open in the viewer, cut
// at fixed bytes and written whole again. Each reload of a cut file says
// once why it read the file in part, the curves loaded alone and together
// then hold the points before the cut, and the whole file reloads whole.
// Judged by what numpy and pandas read of the same bytes, the answers the
// server gets and the viewer's log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/walk/viewerWalkTestSupport.h"

namespace ox3::test::heldFilesCutWalkTest {
namespace {

std::string ladder(const std::string& analysis) {
  std::string circuit = "* ladder\nv1 n0 0 pulse(0 1 0 1u 1u 20u 50u) ac 1\n";
  for (int k = 0; k < 6; ++k)
    circuit += "r" + std::to_string(k) + " n" + std::to_string(k) + " n" + std::to_string(k + 1) + " 1k\nc" +
               std::to_string(k) + " n" + std::to_string(k + 1) + " 0 1n\n";
  return circuit + analysis + "\n.end\n";
}

// whole(path, at): the points (rows of a table) numpy or pandas read of the
// file's first `at` bytes, the last point or row the bytes end inside left
// out; compare_points(export, path, count, names) prints a line where an export of
// x and the named curves differs from the first `count` of them.
const std::string kReaders = kCsvAgainstNumpy + kAsciiRawPoints + kRawParts + R"(import io
import numpy as np, pandas as pd

def table(b):
    return pd.read_csv(io.BytesIO(b[:b.rfind(b'\n') + 1]), float_precision='round_trip')

def raw(b):
    lines, binary, body = raw_parts(b)
    complex_ = 'complex' in next(l for l in lines if l.startswith('Flags:'))
    nv = int(next(l for l in lines if l.startswith('No. Variables:')).split(':')[1])
    k = lines.index('Variables:')
    names = [lines[k + 1 + j].split()[1] for j in range(nv)]
    if binary:
        kind = np.complex128 if complex_ else np.float64
        n = len(body) // (np.dtype(kind).itemsize * nv)
        a = np.frombuffer(body[:n * np.dtype(kind).itemsize * nv], dtype=kind).reshape(-1, nv)
    else:
        a = ascii_points(body[:body.rfind(b'\n') + 1].split(), nv, complex_)
    return {name: a[:, j] for j, name in enumerate(names)}

def read(path, at):
    b = open(path, 'rb').read()[:at]
    if path.endswith('.csv'):
        t = table(b)
        return {name: t[name].to_numpy() for name in t.columns}
    return raw(b)

def whole(path, at):
    return len(next(iter(read(path, at).values())))

def compare_points(export, path, count, names):
    values = read(path, 1 << 40)
    x = next(iter(values.values()))[:count]
    want = [x.real]
    for name in names:
        y = values[name][:count]
        want += [y.real, y.imag] if np.iscomplexobj(y) else [y]
    differs(export, np.column_stack(want))

def write_table(path):
    t = np.arange(1500) * 1e-4
    cols = {'time': t}
    for c in range(1, 300):
        cols['c%d' % c] = np.sin(t * c) * 10.0 ** (c % 7 - 3)
    pd.DataFrame(cols).to_csv(path, index=False)
)";

size_t occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

struct cHeldFile {
  const char* name;
  std::vector<std::string> curves;  // by index 1, 2, 3
  const char* reader;                // "nutmeg" or "csv"
};

class heldFilesCutWalk : public cViewerCommandWalk {
 protected:
  heldFilesCutWalk() : cViewerCommandWalk("oxwalkheldcut", "numpy, pandas", "numpy or pandas") {}

  int whole(const std::string& file, size_t at) {
    const std::vector<double> n =
        pythonNumbers(kReaders + "print(whole(r'" + path(file) + "', " + std::to_string(at) + "))\n");
    return n.size() == 1 ? int(n[0]) : -1;
  }

  // The curves of index 1 to `curves` plotted on a page of their own (one
  // alone, or all together) and exported; what numpy finds different from
  // the first `count` points of the whole file, empty when they agree.
  std::string exportAgainst(const cHeldFile& held, int curves, int count, const std::string& page) {
    if (server.ask("add_plot " + page + " analog 0 1") != "0 " + quoted(page)) return "no page " + page;
    std::string names;
    for (int i = 1; i <= curves; ++i) {
      const std::string add = "add_curve_to_plot_by_index " + page + " " + held.name + " " + std::to_string(i) + " 0";
      if (server.ask(add) != "0") return add + " failed:\n" + logText();
      names += "'" + held.curves[size_t(i - 1)] + "',";
    }
    const std::string csv = path(page + ".csv");
    if (server.ask("export_as_data " + page + " " + quoted(csv)) != "0") return "no export:\n" + logText();
    const std::string found = pythonOutput(kReaders + "compare_points(r'" + csv + "', r'" + path(held.name) + "', " +
                                           std::to_string(count) + ", [" + names + "])\nprint('compared')\n");
    return found == "compared\n" ? std::string() : found;
  }
};

// Each raw file cut at a twentieth, a third, a half and five bytes before
// its end, a table at three quarters, nine tenths and five bytes before its
// end (inside the row there): the reload answers 1, and its line
// says the count numpy or pandas reads and that the file was updated in
// part, each once; a reload of the file cut as it is says the same; one
// curve, then three together, export the points before the cut. Written
// whole again, the file reloads with 0 and its curves export every point.
TEST_F(heldFilesCutWalk, EachCutReloadsInPartSayingWhyOnceAndTheWholeFileReloadsWhole) {
  ASSERT_TRUE(simulate(ladder(".ac dec 2000 1 1e9"), "ac.raw", false)) << readBytes(path("ngspice.log"));
  ASSERT_TRUE(simulate(ladder(".tran 50n 200u 0 50n"), "tran.raw", true)) << readBytes(path("ngspice.log"));
  ASSERT_EQ(pythonOutput(kReaders + "write_table(r'" + path("wide.csv") + "')\nprint('written')\n"), "written\n");
  const cHeldFile files[] = {{"ac.raw", {"v(n0)", "v(n1)", "v(n2)"}, "nutmeg"},
                             {"tran.raw", {"v(n0)", "v(n1)", "v(n2)"}, "nutmeg"},
                             {"wide.csv", {"c1", "c2", "c3"}, "csv"}};
  ASSERT_NO_FATAL_FAILURE(launch());
  converse();
  int page = 0;
  for (const cHeldFile& held : files) {
    SCOPED_TRACE(held.name);
    const std::string file = path(held.name), bytes = readBytes(file);
    const bool table = std::string(held.reader) == "csv";
    ASSERT_EQ(server.ask("open_file " + file), "0") << logText();
    const int all = whole(held.name, bytes.size());
    // The viewer's own poll may reload a cut file before the walk asks, and a
    // table read only to below two thirds of its text is then closed: a
    // table is cut past two thirds, so that its section stays whoever reads
    // it first.
    const std::vector<size_t> cuts = table ? std::vector<size_t>{bytes.size() * 3 / 4, bytes.size() * 9 / 10, bytes.size() - 5}
                                           : std::vector<size_t>{bytes.size() / 20, bytes.size() / 3, bytes.size() / 2, bytes.size() - 5};
    for (const size_t cut : cuts) {
      // A table is cut a few bytes into a row, which then lacks cells.
      const size_t at = table ? bytes.rfind('\n', cut) + 7 : cut;
      SCOPED_TRACE("cut to " + std::to_string(at) + " bytes");
      ASSERT_EQ(::truncate(file.c_str(), static_cast<off_t>(at)), 0);
      const int count = whole(held.name, at);
      ASSERT_GT(count, 0);
      const std::string reason =
          table ? "The file \"" + file + "\" is cut short: " + std::to_string(count) + " rows read."
                : "The raw file \"" + file + "\" is cut short: " + std::to_string(count) + " of " +
                      std::to_string(all) + " points read.";
      const std::string partly =
          "The " + std::string(held.reader) + " file \"" + file + "\" was only partially updated.";
      for (int again = 0; again < 2; ++again) {
        markLog();
        EXPECT_EQ(server.ask(std::string("reload_file ") + held.name), "1") << logText();
        const std::string failed = std::string("the command \"reload_file ") + held.name + "\" failed: ";
        ASSERT_TRUE(logged(failed)) << logText();
        const std::string log = logText();
        const size_t start = log.find(failed);
        const std::string line = log.substr(start, log.find('\n', start) - start);
        EXPECT_EQ(occurrences(line, reason), 1u) << line;
        EXPECT_EQ(occurrences(line, partly), 1u) << line;
        EXPECT_EQ(occurrences(line, " points read") + occurrences(line, " rows read"), 1u) << line;
      }
      EXPECT_EQ(exportAgainst(held, 1, count, "Alone" + std::to_string(++page)), "");
      EXPECT_EQ(exportAgainst(held, 3, count, "Together" + std::to_string(++page)), "");
      // Written whole again at once, by rename: the poll must not meet a
      // half-written table and close it.
      writeBytes(file + ".whole", bytes);
      std::filesystem::rename(file + ".whole", file);
      markLog();
      EXPECT_EQ(server.ask(std::string("reload_file ") + held.name), "0") << logText();
      EXPECT_EQ(exportAgainst(held, 3, all, "Whole" + std::to_string(++page)), "");
    }
  }
}

}  // namespace
}  // namespace ox3::test::heldFilesCutWalkTest
