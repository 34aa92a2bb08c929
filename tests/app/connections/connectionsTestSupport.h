#ifndef OX_TESTS_APP_CONNECTIONS_CONNECTIONSTESTSUPPORT_H
#define OX_TESTS_APP_CONNECTIONS_CONNECTIONSTESTSUPPORT_H

#include <string>
#include <vector>

#include "devices/zel/cZelAction.h"
#include "tests/app/pages/pagesTestSupport.h"

namespace ox3::test {

// The page side of a connection form: a shown window with the holder the
// form goes into, the application data (started unless a test clears it)
// and the recording owner standing for the page.
class connectionsFixture : public pagesFixture {
 protected:
  void SetUp() override {
    pagesFixture::SetUp();
    if (IsSkipped()) return;
    data->mFlagStarted = true;
  }

  // The recorded actions of that number, in order.
  std::vector<cZelAction> recorded(unsigned type) const {
    std::vector<cZelAction> out;
    for (const cZelAction& a : owner.requests)
      if (a.type == type) out.push_back(a);
    return out;
  }
  // The texts of the recorded messages of that number.
  std::vector<std::string> texts(unsigned type) const {
    std::vector<std::string> out;
    for (const cZelAction& a : recorded(type)) out.push_back(a.getStringArgument(0));
    return out;
  }
  bool pumpUntilRecorded(unsigned type, const std::string& text, int timeoutMs = kGtkWaitMs) {
    return gtkPumpUntil(
        [&] {
          for (const cZelAction& a : owner.requests)
            if (a.type == type && (text.empty() || a.getStringArgument(0) == text)) return true;
          return false;
        },
        timeoutMs);
  }
};

}  // namespace ox3::test

#endif  // OX_TESTS_APP_CONNECTIONS_CONNECTIONSTESTSUPPORT_H
