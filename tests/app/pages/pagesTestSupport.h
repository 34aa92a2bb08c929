#ifndef OX_TESTS_APP_PAGES_PAGESTESTSUPPORT_H
#define OX_TESTS_APP_PAGES_PAGESTESTSUPPORT_H

#include "tests/app/appTestSupport.h"

namespace ox3::test {

// The page under test in a shown window over fresh application data.
class pagesFixture : public appWindowFixture {
 protected:
  pagesFixture() : appWindowFixture("oxpages", "pages test") {}
};

}  // namespace ox3::test

#endif  // OX_TESTS_APP_PAGES_PAGESTESTSUPPORT_H
