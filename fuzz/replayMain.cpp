// Runs a fuzz harness over stored inputs without libFuzzer: every file named
// on the command line, and every regular file below every directory named,
// is read whole and passed once to LLVMFuzzerTestOneInput. The harness
// reports a fault by crashing or through the sanitizers, so reaching the end
// means every input passed.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

bool replayFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    return false;
  }
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
  // A heap copy of exactly the file's size (never null, even when empty), so
  // that a read past the input is caught as it is under libFuzzer.
  auto input = std::make_unique<uint8_t[]>(bytes.size());
  std::copy(bytes.begin(), bytes.end(), input.get());
  LLVMFuzzerTestOneInput(input.get(), bytes.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  unsigned replayed = 0;
  bool readable = true;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path root(argv[i]);
    std::error_code error;
    if (std::filesystem::is_directory(root, error)) {
      // Sorted, so that a failure names the same input on every run.
      std::vector<std::filesystem::path> files;
      for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error))
        if (entry.is_regular_file()) files.push_back(entry.path());
      std::sort(files.begin(), files.end());
      for (const auto& file : files) {
        std::fprintf(stderr, "%s\n", file.c_str());
        readable = replayFile(file) && readable;
        ++replayed;
      }
    } else {
      readable = replayFile(root) && readable;
      ++replayed;
    }
  }
  std::printf("replayed %u inputs\n", replayed);
  // No input at all means a wrong path: an empty run must not pass.
  return readable && replayed > 0 ? 0 : 1;
}
