#ifndef OX_BENCH_WIDERAWBENCHSUPPORT_H
#define OX_BENCH_WIDERAWBENCHSUPPORT_H

// A large binary raw file in the layout ngspice writes: one transient
// plot of `vectors` real vectors (time first, then v(n1), v(n2), ...) of
// `points` host-order doubles each, interleaved point by point.

#include <fstream>
#include <string>
#include <vector>

namespace ox3::bench {

inline void writeWideBinaryRaw(const std::string& name, unsigned vectors, unsigned long long points) {
  std::ofstream out(name, std::ios::binary);
  out << "Title: bench\nPlotname: Transient Analysis\nFlags: real\nNo. Variables: " << vectors
      << "\nNo. Points: " << points << "\nVariables:\n\t0\ttime\ttime\n";
  for (unsigned v = 1; v < vectors; ++v) out << "\t" << v << "\tv(n" << v << ")\tvoltage\n";
  out << "Binary:\n";
  std::vector<double> record(vectors);
  for (unsigned long long p = 0; p < points; ++p) {
    record[0] = static_cast<double>(p) * 1e-9;
    for (unsigned v = 1; v < vectors; ++v) record[v] = static_cast<double>((p + v) % 977) * 1e-3;
    out.write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size() * 8));
  }
}

}  // namespace ox3::bench

#endif  // OX_BENCH_WIDERAWBENCHSUPPORT_H
