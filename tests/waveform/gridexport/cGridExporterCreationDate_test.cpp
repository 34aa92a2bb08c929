// The creation date a writer puts into its file reads as in the C locale
// under every desktop language, as the file's numbers do: a simulator or a
// VCD viewer reads "Sat Jan 02 05:46:02 2027", not the language's words.

#include <gtest/gtest.h>

#include <clocale>
#include <sstream>
#include <string>
#include <vector>

#include "base/dateAndTime.h"
#include "tests/support/oxTestLocale.h"
#include "tests/support/oxTestPython.h"
#include "tests/waveform/gridexport/gridExportTestSupport.h"
#include "waveform/gridexport/cGridExporterSpice.h"
#include "waveform/gridexport/cGridExporterVcd.h"

namespace {

using namespace ox3;

struct cGridCreationDate : ox3::test::cGridWriterFixture {
  // The date between `before` and `after` in what `writer` wrote.
  std::string dateIn(bool (cWriter::*writer)(std::ostream&), const std::string& before, const std::string& after) {
    std::ostringstream out;
    cWriter exporter(data.root, options, grid);
    EXPECT_TRUE((exporter.*writer)(out)) << log.all();
    const std::string text = out.str();
    const size_t at = text.find(before);
    if (at == std::string::npos) return "no \"" + before + "\" in " + text;
    const size_t start = at + before.size();
    return text.substr(start, text.find(after, start) - start);
  }
};

TEST_F(cGridCreationDate, ExportsWriteTheirDateInTheCForm) {
  cCurvePlotDataSection& s = data.section("tran");
  data.sweep(s, {0, 1e-3, 2e-3});
  add(s, data.doubles(s, "v(out)", {0, 0.5, 1}));
  add(s, data.logic(s, "clk", 1, {{0, "0"}, {1, "1"}, {2, "0"}}));
  build();
  options.creationDate.clear();
  options.flagLineFeedOnly = true;
  ASSERT_TRUE(options.parseVcdTimeScale("1us"));

  struct cLanguage {
    const char* source;
    const char* name;
  };
  for (const cLanguage& language : {cLanguage{"he_IL", "he_IL.UTF-8"}, cLanguage{"ar_EG", "ar_EG.UTF-8"},
                                    cLanguage{"fr_FR", "fr_FR.UTF-8"}}) {
    SCOPED_TRACE(language.name);
    const ox3::test::oxTestLocale made(language.source, "UTF-8", language.name);
    if (!made.ok()) GTEST_SKIP() << made.failure();
    ASSERT_NE(std::setlocale(LC_ALL, language.name), nullptr);
    // The language has words of its own for January's days and months.
    const std::string own = getFormatedTimeAndDate(1798868762, "%a %b");  // 2027-01-02
    const std::vector<std::string> dates{dateIn(&cWriter::exportToSpiceIc, "* Creation Date : ", "\n"),
                                         dateIn(&cWriter::exportToSpicePwl, "* Creation Date : ", "\n"),
                                         dateIn(&cWriter::exportToVcd, "$date ", " $end")};
    std::setlocale(LC_ALL, "C");
    ASSERT_NE(own, getFormatedTimeAndDate(1798868762, "%a %b"));
    // Python reads them in the C locale, as now give or take a day.
    std::string read = "import time\n";
    for (const std::string& date : dates)
      read += "print(abs(time.mktime(time.strptime(" + ox3::test::pythonBytesLiteral(date) +
              ".decode(), '%a %b %d %H:%M:%S %Y')) - time.time()) < 86400)\n";
    EXPECT_EQ(ox3::test::pythonOutput(read), "True\nTrue\nTrue\n") << testing::PrintToString(dates);
  }
}

}  // namespace
