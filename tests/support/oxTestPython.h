#ifndef OX_TESTS_SUPPORT_OXTESTPYTHON_H
#define OX_TESTS_SUPPORT_OXTESTPYTHON_H

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace ox3::test {

// The system's Python, which has numpy and scipy from the install step;
// another python3 may come first on PATH.
inline constexpr const char* kPython = "/usr/bin/python3";

// Runs a Python program (given on its command line, so no file is left
// behind) and answers what it prints.
inline std::string pythonOutput(const std::string& program) {
  std::string quoted = "'";
  for (char c : program) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  quoted += "'";
  std::string output;
  FILE* pipe = ::popen((std::string(kPython) + " -c " + quoted).c_str(), "r");
  if (pipe == nullptr) return output;
  char chunk[4096];
  for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) output.append(chunk, got);
  ::pclose(pipe);
  return output;
}

// The numbers such a program prints, separated by white space.
inline std::vector<double> pythonNumbers(const std::string& program) {
  std::vector<double> numbers;
  std::istringstream in(pythonOutput(program));
  for (double v; in >> v;) numbers.push_back(v);
  return numbers;
}

// A Python list literal of the values, printed exactly.
inline std::string pythonList(const std::vector<double>& values) {
  std::ostringstream out;
  out.precision(17);
  out << '[';
  for (double v : values) out << v << ',';
  out << ']';
  return out.str();
}

// A Python bytes literal of the text, whatever characters it holds: a name
// or a path goes into a program without quoting.
inline std::string pythonBytesLiteral(const std::string& text) {
  std::string literal = "bytes([";
  for (unsigned char c : text) literal += std::to_string(unsigned(c)) + ",";
  return literal + "])";
}

}  // namespace ox3::test

#endif  // OX_TESTS_SUPPORT_OXTESTPYTHON_H
