#ifndef OX_TESTS_BASE_SQLITECLITESTSUPPORT_H
#define OX_TESTS_BASE_SQLITECLITESTSUPPORT_H

#include "tests/support/oxTestSqliteCli.h"

namespace ox3test {

using ox3::test::runSqliteCli;

}  // namespace ox3test

#endif  // OX_TESTS_BASE_SQLITECLITESTSUPPORT_H
