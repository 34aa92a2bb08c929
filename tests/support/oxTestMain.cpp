// The test programs' start: their tests, or one child job a test of theirs
// started them for (tests/support/oxTestChildJob.h).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/oxTestChildJob.h"

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], ox3::test::kChildJobOption) == 0)
    return ox3::test::cChildJob::run(argv[2], std::vector<std::string>(argv + 3, argv + argc));
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
