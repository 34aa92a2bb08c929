#include "app/embedding/zelEmbeddedStatusText.h"

#include <gtest/gtest.h>

namespace {

TEST(ZelEmbeddedStatusText, EachSeverityGetsItsWordAndUnknownOnesNoText) {
  struct expected {
    int severity;
    const char* text;
  };
  const expected cases[] = {
      {0, ""},
      {1, "Vantor Wave: file read"},
      {2, "Vantor Wave error: file read"},
      {3, "Vantor Wave error: file read"},
      {4, "Vantor Wave warning: file read"},
      {5, "Vantor Wave warning: file read"},
      {6, "Vantor Wave debug: file read"},
      {7, ""},
      {-1, ""},
  };
  for (const expected& x : cases)
    EXPECT_EQ(zelEmbeddedStatusText("Vantor Wave", x.severity, "file read"), x.text) << x.severity;
}

}  // namespace
