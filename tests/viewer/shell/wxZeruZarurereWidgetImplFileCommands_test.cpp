#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/oxTestPython.h"
#include "gui/panels/wxCustomStatusBarImpl.h"
#include "viewer/configuration/wxZeruZarurereConfigureTreeGrid.h"
#include "viewer/configuration/wxZeruZarurereConfigureWidgetImpl.h"
#include "tests/viewer/shell/commandsTestSupport.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

using namespace ox3;
using namespace ox3::test;

class fileCommandsWallClockTest : public shellCommandFixture {
 protected:
  // Every curve name the viewer numbers in the section, in order.
  std::vector<std::string> curveNames(const std::string& section) {
    std::vector<std::string> names;
    const std::string count = answer("get_section_number_of_curves \"" + section + "\"");
    for (int i = 0; i < std::atoi(count.c_str()); ++i)
      names.push_back(answer("get_curve_name \"" + section + "\" " + std::to_string(i)));
    return names;
  }
};

TEST_F(fileCommandsWallClockTest, ARawFileOfNgspiceOpensByCommandOnceWithItsCurves) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_TRUE(simulate(shellTransientCircuit("rc open", "20u"), "open.raw"));
  const std::vector<rawPlot> plots = decodeBinaryRaw(readBytes(path("open.raw")));
  ASSERT_EQ(plots.size(), 1u);

  EXPECT_EQ(fromThread("open_file " + path("open.raw")), 0);
  ASSERT_TRUE(settled());
  EXPECT_EQ(answer("get_number_of_sections"), "1");
  const std::string section = answer("get_section_name 0");
  EXPECT_EQ(answer("get_section_file_name \"" + section + "\""), path("open.raw"));
  EXPECT_EQ(curveNames(section), plots.front().names);
  const auto [code, results] = run("get_curve_name \"" + section + "\" " + std::to_string(plots.front().names.size()));
  EXPECT_EQ(code, 3);
  EXPECT_TRUE(logged(4, "The curve number " + std::to_string(plots.front().names.size()) +
                            " was not found in section \"" + section + "\"."));

  // Open and unchanged: nothing is read a second time.
  EXPECT_EQ(fromThread("open_file " + path("open.raw")), 0);
  ASSERT_TRUE(settled());
  EXPECT_EQ(answer("get_number_of_sections"), "1");
  // A synchronous reload answers with the reload's own code, which
  // get_status then repeats.
  const int reloaded = fromThread("reload_file \"" + section + "\"");
  EXPECT_NE(reloaded, 27);
  EXPECT_NE(reloaded, 3);
  ASSERT_TRUE(settled());
  EXPECT_EQ(fromThread("get_status"), reloaded);
  EXPECT_EQ(curveNames(section), plots.front().names);

  EXPECT_EQ(fromThread("close_file /nowhere/open.raw"), 3);
  EXPECT_TRUE(logged(4, "The file \"/nowhere/open.raw\" was not found in the list of open files."));
  EXPECT_EQ(fromThread("close_file " + path("open.raw")), 0);
  ASSERT_TRUE(settled());
  EXPECT_EQ(answer("get_number_of_sections"), "0");
}

// The section word of a query is found as the plotting commands find it
// (the file's name names its first run), and a query that finds nothing
// says what it looked for.
TEST_F(fileCommandsWallClockTest, SectionQueriesFindSectionsAsPlotsDoAndNameWhatTheyMiss) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_TRUE(simulate("three runs\nv1 in 0 pulse(0 1 1u 10n 10n 50u 100u)\nr1 in out 1k\nc1 out 0 1n\n"
                       ".control\nset appendwrite\nforeach c 0.5n 1n 2n\nalter c1 $c\ntran 100n 5u\n"
                       "write runs.raw v(in) v(out)\nend\nquit 0\n.endc\n.end\n",
                       ""));
  EXPECT_EQ(fromThread("open_file " + path("runs.raw")), 0);
  ASSERT_TRUE(settled());
  ASSERT_EQ(answer("get_number_of_sections"), "3");
  const std::string first = answer("get_section_name 0");
  EXPECT_EQ(answer("get_section_number_of_curves runs.raw"), answer("get_section_number_of_curves \"" + first + "\""));
  EXPECT_EQ(answer("get_curve_name runs.raw 1"), answer("get_curve_name \"" + first + "\" 1"));
  EXPECT_EQ(answer("get_section_number_of_sweep_variables runs.raw"), "1");
  struct miss {
    std::string line, reason;
  };
  for (const miss& m : {miss{"get_section_name 5", "There is no section number 5: 3 sections are open."},
                        miss{"get_section_number_of_sweep_variables nope.raw", "The section \"nope.raw\" was not found."},
                        miss{"get_section_number_of_curves nope.raw", "The section \"nope.raw\" was not found."}}) {
    SCOPED_TRACE(m.line);
    const size_t before = host.logged(3).size();
    EXPECT_EQ(fromThread(m.line), 3);
    const std::vector<std::string> lines = host.logged(3);
    ASSERT_EQ(lines.size(), before + 1);
    EXPECT_NE(lines.back().find(m.reason), std::string::npos) << lines.back();
  }
}

TEST_F(fileCommandsWallClockTest, AnAsynchronousOpenAnswersQueuedUntilTheReadEnds) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_TRUE(simulate(shellTransientCircuit("rc async", "1u"), "async.raw"));
  wxZeruZarurereCommand open = parsed("open_file " + path("async.raw"));
  EXPECT_EQ(fromThread(open, true), 27);
  int status = 27;
  ASSERT_TRUE(gtkPumpUntil([&] { return (status = fromThread("get_status")) != 27; }));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(answer("get_number_of_sections"), "1");

  EXPECT_EQ(fromThread("close_section \"nosuch\""), 3);
  EXPECT_EQ(fromThread("close_section \"" + answer("get_section_name 0") + "\""), 0);
  ASSERT_TRUE(settled());
  EXPECT_EQ(answer("get_number_of_sections"), "0");
  EXPECT_EQ(fromThread("close_all"), 0);
}

TEST_F(fileCommandsWallClockTest, ACsvFileOfPythonOpensWithTheColumnsPythonReadsBack) {
  const std::string file = path("table.csv");
  const std::string write = std::string(kPython) + " -c \"import csv\nwith open('" + file +
                            "', 'w', newline='') as f:\n  w = csv.writer(f)\n  w.writerow(['time', 'va', 'ib'])\n"
                            "  for i in range(12): w.writerow([i * 1e-3, 2.0 * i, 0.5 * i])\"";
  ASSERT_EQ(std::system(write.c_str()), 0);
  const std::string read = std::string(kPython) + " -c \"import csv\nprint(','.join(next(csv.reader(open('" + file +
                           "')))))\" > " + path("header.txt");
  ASSERT_EQ(std::system(read.c_str()), 0);
  std::string header = readBytes(path("header.txt"));
  header.erase(header.find_last_not_of("\r\n") + 1);

  EXPECT_EQ(fromThread("open_file " + file), 0);
  ASSERT_TRUE(settled());
  const std::string section = answer("get_section_name 0");
  std::string names;
  for (const std::string& name : curveNames(section)) names += (names.empty() ? "" : ",") + name;
  EXPECT_EQ(names, header);
}

// Tables a user writes, opened one after another in one viewer, every curve
// of each put on a spreadsheet and exported: each export holds, row for row,
// what pandas reads from the table (its empty columns left out), numbers to
// 12 digits, texts as they are. A whole last row without its line end is
// there, every name on its own values, a text column's "-" written empty
// (a cell without a value, as the spreadsheet shows it), an
// atto prefix read, the texts of each file its own however many the files
// hold, and the cells a short first row leaves beyond the table said in
// the log.
TEST_F(fileCommandsWallClockTest, TablesOpenedOneAfterAnotherExportAsPandasReadsThem) {
  struct cCase {
    std::string name, text;
    std::vector<std::string> rows;  // where the export differs from what pandas reads of the table
  };
  std::vector<cCase> cases = {
      {"lastrow.csv", "time,volts,note\n1,5,a\n2,6,\"b\nc\"", {}},
      {"emptycol.csv", "a,b,c,d\n1,,2,3\n3,,4,5\n4,,5,6\n", {}},
      {"dash.csv", "t,mode,label\n0,on,n0\n1,-,-\n2,off,n2\n3,-,n3\n4,on,n4\n5,off,-\n6,-,n6\n",
       {"0|on|n0", "1||", "2|off|n2", "3||n3", "4|on|n4", "5|off|", "6||n6"}},
      {"atto.csv", "t,v\n0,1a\n1,3f\n2,1A\n3,2k\n", {"0|1e-18", "1|3e-15", "2|1e-18", "3|2000"}},
  };
  for (int f = 0; f < 4; ++f) {
    std::string text = "t,note\n";
    for (int i = 0; i < 260; ++i)
      text += std::to_string(i) + "," + (i % 13 == 5 ? "" : "\"Q,run " + std::to_string(60 * f + (7 * i) % 120) + "\"") +
              "\n";
    cases.push_back({"texts" + std::to_string(f) + ".csv", text, {}});
  }
  // Every data row of a table, cells joined by '|': numbers to 12 digits,
  // texts as they are (line breaks escaped), empty columns left out.
  const auto pandasRows = [&](const std::string& file) {
    std::vector<std::string> rows;
    std::istringstream lines(pythonOutput(
        "import pandas as pd\n"
        "d = pd.read_csv('" + file + "', dtype=str, keep_default_na=False)\n"
        "d = d.loc[:, [c for c in d.columns if (d[c] != '').any()]]\n"
        "def cell(x):\n"
        "    try: return '%.12g' % float(x)\n"
        "    except ValueError: return x\n"
        "for r in d.itertuples(index=False): print('|'.join(cell(x) for x in r).encode('unicode_escape').decode())\n"));
    for (std::string l; std::getline(lines, l);) rows.push_back(l);
    return rows;
  };
  ASSERT_EQ(fromThread("set_option export_precision 15"), 0);
  ASSERT_EQ(fromThread("set_option export_only_selected 0"), 0);
  for (size_t k = 0; k < cases.size(); ++k) {
    const cCase& c = cases[k];
    SCOPED_TRACE(c.name);
    const std::string file = path(c.name);
    {
      std::ofstream out(file, std::ios::binary);
      out << c.text;
    }
    ASSERT_EQ(fromThread("open_file " + file), 0);
    ASSERT_TRUE(settled());
    const std::string section = answer("get_section_name " + std::to_string(k));
    const std::string plot = "T" + std::to_string(k);
    ASSERT_EQ(fromThread("add_plot " + plot + " spreadsheet"), 0);
    // The first name is the x, which every spreadsheet row starts with.
    const std::vector<std::string> names = curveNames(section);
    for (size_t n = 1; n < names.size(); ++n)
      ASSERT_EQ(fromThread("add_curve_to_plot_by_name " + plot + " \"" + section + "\" \"" + names[n] + "\" 0"), 0)
          << host.logged(3).back();
    const std::string exported = path("export_" + c.name);
    ASSERT_EQ(fromThread("export_as_data " + plot + " " + exported), 0);
    const std::vector<std::string> expected = c.rows.empty() ? pandasRows(file) : c.rows;
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(pandasRows(exported), expected) << readBytes(exported).substr(0, 120);
  }
  EXPECT_EQ(curveNames(answer("get_section_name 1")), (std::vector<std::string>{"a", "c", "d"}));
  EXPECT_EQ(answer("get_number_of_sections"), std::to_string(cases.size()));

  const std::string shortRow = path("shortrow.csv");
  {
    std::ofstream out(shortRow, std::ios::binary);
    out << "a,b,c\n1,2\n3,4,5\n6,7,8\n";
  }
  ASSERT_EQ(fromThread("open_file " + shortRow), 0);
  ASSERT_TRUE(settled());
  EXPECT_TRUE(logged(4, "CSV Parser : The entry c in row 0 exceeds the number of defined columns. The file \"" +
                            shortRow + "\" leaves out 3 cells beyond its 2 columns."));
}

// Tables whose guessed separator is not the one they are written with,
// each read with the separator chosen on the Configure page: by the
// open_file command, by the open batch the open dialog starts and by a
// reload of a grown file. Each export of all its curves holds, row for
// row, what pandas reads with that separator (texts with blanks in one
// cell, decimal commas as numbers).
TEST_F(fileCommandsWallClockTest, TablesAreReadWithTheSeparatorChosenOnTheConfigurePage) {
  using ox3::csvParser::SepT;
  struct cCase {
    SepT kind;
    std::string name, text, pandasArguments, grownBy;
    bool byBatch;
  };
  const cCase cases[] = {
      {ox3::csvParser::sep_comma, "notes.csv",
       "time,volts,note\n0,0,run at 5 V ok\n1,2.5,run at 6 V ok\n2,5,stop at 7 V now\n3,7.5,run at 8 V ok\n",
       "sep=','", "4,10,run at 9 V ok\n", false},
      {ox3::csvParser::sep_tab, "names.tab", "t\tname\tv\n0\trun 1\t5\n1\trun 2\t6.5\n2\tstep 3\t7\n3\trun 4\t8\n",
       "sep='\\t'", "", true},
      {ox3::csvParser::sep_semicolon, "commas.csv", "t;v;w\n0,5;1,5;2,25\n1,5;3,5;-4,75\n2,5;5,125;6,5\n3,5;7,5;0,5\n",
       "sep=';', decimal=','", "", false},
  };
  // Every data row, cells joined by '|': numbers to 12 digits, texts as
  // they are, empty columns left out.
  const auto pandasRows = [&](const std::string& file, const std::string& arguments) {
    std::vector<std::string> rows;
    std::istringstream lines(pythonOutput(
        "import pandas as pd\n"
        "d = pd.read_csv('" + file + "', " + arguments + ")\n"
        "def cell(x):\n"
        "    try: return '%.12g' % float(x)\n"
        "    except ValueError: return str(x)\n"
        "for r in d.itertuples(index=False): print('|'.join(cell(x) for x in r))\n"));
    for (std::string l; std::getline(lines, l);) rows.push_back(l);
    return rows;
  };
  ASSERT_EQ(fromThread("set_option export_precision 15"), 0);
  ASSERT_EQ(fromThread("set_option export_only_selected 0"), 0);
  book().actionShowPreferences();
  wxZeruZarurereConfigureWidgetImpl* page = book().getConfWidget();
  ASSERT_NE(page, nullptr);
  for (size_t k = 0; k < std::size(cases); ++k) {
    const cCase& c = cases[k];
    SCOPED_TRACE(c.name);
    wxTreeGridPropertyEntry* entry = nullptr;
    for (wxTreeGridPropertyEntry& e : page->getTree()->entries)
      if (e.name == "CSV file column separator character") entry = &e;
    ASSERT_NE(entry, nullptr);
    entry->setIntegerValue(int(c.kind));
    page->on_commandEvent(wxZeruZarurereConfigureWidgetImpl::commandAcceptChanges);
    ASSERT_EQ(configuration.csvSeparatorKind, c.kind);

    const std::string file = path(c.name);
    writeBytes(file, c.text);
    if (c.byBatch) {
      ASSERT_TRUE(openBatch({file}));
    } else {
      ASSERT_EQ(fromThread("open_file " + file), 0);
      ASSERT_TRUE(settled());
    }
    const std::string section = answer("get_section_name " + std::to_string(k));
    const std::string plot = "S" + std::to_string(k);
    ASSERT_EQ(fromThread("add_plot " + plot + " spreadsheet"), 0);
    const std::vector<std::string> names = curveNames(section);
    for (size_t n = 1; n < names.size(); ++n)
      ASSERT_EQ(fromThread("add_curve_to_plot_by_name " + plot + " \"" + section + "\" \"" + names[n] + "\" 0"), 0)
          << host.logged(3).back();
    const std::string exported = path("export_" + std::to_string(k) + ".csv");
    ASSERT_EQ(fromThread("export_as_data " + plot + " " + exported), 0);
    const std::vector<std::string> expected = pandasRows(file, c.pandasArguments);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(pandasRows(exported, "sep=','"), expected) << readBytes(exported).substr(0, 160);
    if (c.grownBy.empty()) continue;

    writeBytes(file, c.text + c.grownBy);
    ASSERT_EQ(fromThread("reload_file \"" + section + "\""), 0);
    ASSERT_TRUE(settled());
    ASSERT_EQ(fromThread("export_as_data " + plot + " " + exported), 0);
    const std::vector<std::string> grown = pandasRows(file, c.pandasArguments);
    ASSERT_EQ(grown.size(), expected.size() + 1);
    EXPECT_EQ(pandasRows(exported, "sep=','"), grown) << readBytes(exported).substr(0, 160);
  }
}

// A day that reads either way, whose rows do not tell its day from its
// month, is read in the order chosen as the Configure page's "Date
// Format": the same table read day first and month first lies as far
// apart as pandas reads it with dayfirst and without.
TEST_F(fileCommandsWallClockTest, AnAmbiguousDayIsReadInTheOrderOfTheDateFormat) {
  const std::string text = "when,v\n02/01/2026 10:00:00,1\n02/01/2026 11:00:00,2\n02/01/2026 12:00:00,3\n";
  const ox3::derivedCurveFunction::double_data_conversion_type formats[] = {
      ox3::derivedCurveFunction::date_day_month_year, ox3::derivedCurveFunction::date_month_day_year};
  std::vector<double> firstStamps;
  for (size_t k = 0; k < std::size(formats); ++k) {
    const std::string file = path("dates" + std::to_string(k) + ".csv");
    writeBytes(file, text);
    configuration.dateFormat = formats[k];
    ASSERT_EQ(fromThread("open_file " + file), 0);
    ASSERT_TRUE(settled());
    ASSERT_EQ(viewer->dataFile.sections.size(), k + 1);
    const auto& sweeps = viewer->dataFile.sections.back().mSweepVariables;
    ASSERT_EQ(sweeps.size(), 1u);
    ASSERT_EQ(sweeps.front().name, "when");
    ASSERT_EQ(sweeps.front().size(), 3u);
    ASSERT_FALSE(sweeps.front().flagSinglePrecision());
    firstStamps.push_back(sweeps.front().doubleValues()[0]);
  }
  const std::vector<double> apart = pythonNumbers(
      "import pandas as pd\n"
      "w = pd.read_csv('" + path("dates0.csv") + "')['when']\n"
      "print((pd.to_datetime(w, dayfirst=True)[0] - pd.to_datetime(w, dayfirst=False)[0]).total_seconds())\n");
  ASSERT_EQ(apart.size(), 1u);
  ASSERT_NE(apart.front(), 0.0);
  EXPECT_EQ(firstStamps[0] - firstStamps[1], apart.front());
}

TEST_F(fileCommandsWallClockTest, CompareFilesAgreesWithDiff) {
  const struct {
    const char* first;
    const char* second;
  } pairs[] = {
      {"a 1\nb 2\n", "a 1\nb 2\n"},
      {"a 1\nb 2\n", "a 1\r\nb 2\r\n"},
      {"a 1\nb 2\n", "a 1\nb 3\n"},
      {"a 1\nb 2\n", "a 1\n"},
  };
  int n = 0;
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair.second);
    const std::string first = path("first" + std::to_string(n) + ".txt");
    const std::string second = path("second" + std::to_string(n++) + ".txt");
    writeBytes(first, pair.first);
    writeBytes(second, pair.second);
    const bool same =
        std::system(("diff --strip-trailing-cr -q '" + first + "' '" + second + "' > /dev/null").c_str()) == 0;
    host.reset();
    EXPECT_EQ(fromThread("compare_files " + first + " " + second), same ? 0 : 3);
    // Success is told below the logger's threshold only.
    EXPECT_EQ(logged(3, "File comparison for \"" + first + "\" failed."), !same);
    ASSERT_NE(viewer->statusBar, nullptr);
    EXPECT_EQ(viewer->statusBar->getCurrentMessage().find(first) != std::string::npos, !same)
        << viewer->statusBar->getCurrentMessage();
  }
}

TEST_F(fileCommandsWallClockTest, CurvesAndPointsAreAddedOnlyToSectionsOfTheUser) {
  EXPECT_EQ(fromThread("add_section U"), 0);
  const struct {
    const char* line;
    int code;
    const char* message;
  } cases[] = {
      {"add_curve U v 0 s V 0 1 1e-3 2", 0, nullptr},
      {"add_curve U v 0 s V 2 3", 3, "The curve \"v\" already exists in  section \"U\"."},
      {"add_curve nosuch v 0 s V 0 1", 3, "Could not find section \"nosuch\"."},
      {"add_curve U z 1 Hz V 0 1 2", 0, nullptr},
      {"add_points U v 2e-3 5 3e-3 -1", 0, nullptr},
      {"add_points U z 1 0.5 0.25", 0, nullptr},
      {"add_points U nosuch 1 2", 3, nullptr},
      {"add_points nosuch v 1 2", 3, "The section \"nosuch\" was not found."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(fromThread(c.line), c.code);
    if (c.message != nullptr) {
      EXPECT_TRUE(logged(3, c.message));
    }
  }
  EXPECT_TRUE(logged(4, "The curve \"nosuch\" was not found in section \"U\"."));
  const cCurvePlotDataSection& section = viewer->dataFile.sections.front();
  ASSERT_EQ(section.mVariables.size(), 2u);
  EXPECT_EQ(section.mVariables[0].size(), 4u);
  EXPECT_EQ(section.mVariables[1].size(), 2u);
  EXPECT_TRUE(section.mVariables[1].flagComplex());
  // The unit is read from the type word.
  EXPECT_EQ(answer("get_curve_x_unit U v"), "Second");
  EXPECT_EQ(answer("get_curve_y_unit U z"), "Volt");
  EXPECT_EQ(answer("get_section_number_of_curves U"), "2");
  EXPECT_EQ(answer("get_curve_name U 1"), "z");
}

TEST_F(fileCommandsWallClockTest, CurvesOfAReadFileTakeNoCommandValues) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_TRUE(simulate(shellTransientCircuit("rc fixed", "50u"), "fixed.raw"));
  EXPECT_EQ(fromThread("open_file " + path("fixed.raw")), 0);
  ASSERT_TRUE(settled());
  const std::string section = answer("get_section_name 0");
  const std::string curve = viewer->dataFile.sections.front().mVariables.front().name;
  const size_t points = viewer->dataFile.sections.front().mVariables.front().size();
  host.reset();
  EXPECT_EQ(fromThread("add_curve \"" + section + "\" w 0 s V 0 1"), 3);
  EXPECT_EQ(fromThread("add_points \"" + section + "\" \"" + curve + "\" 1 2"), 3);
  // Each refusal leaves one line naming its command.
  const auto errors = host.logged(3);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].rfind("Interactive Mode: the command \"add_curve ", 0), 0u) << errors[0];
  EXPECT_EQ(errors[1].rfind("Interactive Mode: the command \"add_points ", 0), 0u) << errors[1];
  EXPECT_EQ(viewer->dataFile.sections.front().mVariables.front().size(), points);
}

// A name whose file cannot be opened is no success: the log that was open
// keeps its name and takes the refusal's line too.
TEST_F(fileCommandsWallClockTest, TheLogFileNameIsTheOneLastOpened) {
  EXPECT_EQ(answer("get_log_file_name"), "");
  EXPECT_EQ(fromThread("set_log_file_name " + path("viewer.log")), 0);
  EXPECT_EQ(answer("get_log_file_name"), path("viewer.log"));
  host.reset();
  const std::string missing = path("none/other.log");
  EXPECT_EQ(fromThread("set_log_file_name " + missing), 3);
  const std::string said = "Could not open file \"" + missing + "\" (No such file or directory).";
  const auto errors = host.logged(3);
  EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                          [&](const std::string& line) { return line.find(said) != std::string::npos; }));
  EXPECT_EQ(answer("get_log_file_name"), path("viewer.log"));
  EXPECT_NE(readBytes(path("viewer.log")).find(said), std::string::npos) << readBytes(path("viewer.log"));
}

// Without sweep matrices a nested DC sweep of ngspice opens as one section
// of one sweep over every point, as ngspice writes it: the section names
// each variable as the file does and plots each by its index.
TEST_F(fileCommandsWallClockTest, ANestedDcSweepOpensAsOneSectionWithEveryCurveByItsName) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_TRUE(simulate("nested dc\nv1 in 0 dc 0\nv2 b 0 dc 1\nr1 in a 1k\nr2 a b 2k\n.dc v1 0 5 0.5 v2 0 3 1\n.end\n",
                       "nested.raw"));
  EXPECT_EQ(fromThread("set_option parser_generate_sweep_matrices 0"), 0);
  EXPECT_EQ(fromThread("open_file " + path("nested.raw")), 0);
  ASSERT_TRUE(settled());
  ASSERT_EQ(answer("get_number_of_sections"), "1");
  const std::vector<std::string> names{"v(v-sweep)", "v(in)", "v(b)", "v(a)", "i(v2)", "i(v1)"};
  ASSERT_EQ(fromThread("add_plot P analog"), 0);
  const std::string section = answer("get_section_name 0");
  EXPECT_EQ(curveNames(section), names);
  EXPECT_EQ(fromThread("add_curve_to_plot_by_index P \"" + section + "\" 3 0"), 0);
  EXPECT_EQ(fromThread("add_curve_to_plot_by_index P \"" + section + "\" 6 0"), 3);
  host.reset();
  EXPECT_EQ(fromThread("add_n_dimensional_curve_to_plot_by_index P \"" + section + "\" 4 [0] [0] 0"), 0);
  for (const std::string& line : host.logged(3)) ADD_FAILURE() << line;
}

// Without sweep matrices the one section of a nested sweep plots the values
// numpy reads in every row of the file, in its order; a section no name
// reaches is the section not found, not its curve.
TEST_F(fileCommandsWallClockTest, ANestedSweepWithoutSweepMatricesPlotsEveryPointWithNumpysValues) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_TRUE(simulate("nested dc\nv1 in 0 dc 0\nv2 b 0 dc 1\nr1 in a 1k\nr2 a b 2k\n.dc v1 0 5 0.5 v2 0 3 1\n.end\n",
                       "nested.raw"));
  const std::vector<rawPlot> plots = decodeBinaryRaw(readBytes(path("nested.raw")));
  ASSERT_EQ(plots.size(), 1u);
  const std::vector<std::string>& rawNames = plots.front().names;
  const auto va = size_t(std::find(rawNames.begin(), rawNames.end(), "v(a)") - rawNames.begin());
  ASSERT_LT(va, rawNames.size());
  const std::vector<double> numpy = numpyRawValues(path("nested.raw"));
  ASSERT_GE(numpy.size(), 2u);
  const auto points = size_t(numpy[0]);
  ASSERT_EQ(points, 44u);
  ASSERT_EQ(numpy.size(), 2 + points * rawNames.size());

  EXPECT_EQ(fromThread("set_option export_precision 15"), 0);
  EXPECT_EQ(fromThread("set_option export_only_selected 0"), 0);
  EXPECT_EQ(fromThread("set_option parser_generate_sweep_matrices 0"), 0);
  EXPECT_EQ(fromThread("open_file " + path("nested.raw")), 0);
  ASSERT_TRUE(settled());
  ASSERT_EQ(answer("get_number_of_sections"), "1");
  const std::string section = answer("get_section_name 0");
  ASSERT_EQ(fromThread("add_plot P analog"), 0);
  ASSERT_EQ(fromThread("add_curve_to_plot_by_name P \"" + section + "\" v(a) 0"), 0);
  const std::string csv = path("P.csv");
  ASSERT_EQ(fromThread("export_as_data P " + csv), 0) << host.logged(3).back();
  const std::vector<double> exported = pythonNumbers(
      "import numpy as np\nfor v in np.genfromtxt('" + csv + "', delimiter=',', skip_header=1)[:, 1]: "
      "print(repr(float(v)))\n");
  ASSERT_EQ(exported.size(), points);
  for (size_t i = 0; i < points; ++i) {
    const double expected = numpy[2 + va * points + i];
    EXPECT_NEAR(exported[i], expected, 1e-12 * (1 + std::abs(expected))) << i;
  }
  EXPECT_EQ(fromThread("add_curve_to_plot_by_name P \"run 9, v(b) = 8\" v(a) 0"), 3);
  EXPECT_TRUE(logged(3, "The section \"run 9, v(b) = 8\" was not found."));
  EXPECT_EQ(fromThread("add_curve_to_plot_by_name P \"" + section + "\" v(zz) 0"), 3);
  EXPECT_TRUE(logged(3, "The curve \"v(zz)\" in section \"" + section + "\" was not found."));
}

// pandas still writing a table: a reload_file once the file grew leaves out
// a last row cut inside its last number, answers 15 and says why and how
// many rows it holds; the row once whole is read with pandas' values.
TEST_F(fileCommandsWallClockTest, AReloadOfAGrowingCsvLeavesOutItsCutLastRowAndCountsTheRows) {
  const std::string file = path("grow3.csv");
  const std::string full = path("full3.csv");
  ASSERT_EQ(std::system((std::string(kPython) + " -c \"import numpy as np, pandas as pd\n"
                         "pd.DataFrame({'time': np.arange(21) * 1e-3, 'v': 0.5 + (np.arange(21) * 0.37) % 1.3})"
                         ".to_csv('" + full + "', index=False, float_format='%.9f')\"").c_str()),
            0);
  // pandas' own reading of the v column, one repr per line.
  std::vector<double> reference;
  {
    const std::string list = path("full3.txt");
    ASSERT_EQ(std::system((std::string(kPython) + " -c \"import pandas as pd\n"
                           "open('" + list + "', 'w').write(''.join(repr(float(x)) + chr(10) for x in "
                           "pd.read_csv('" + full + "', float_precision='round_trip')['v']))\"").c_str()),
              0);
    std::ifstream in(list);
    for (double x; in >> x;) reference.push_back(x);
  }
  ASSERT_EQ(reference.size(), 21u);
  std::string whole;
  {
    std::ifstream in(full, std::ios::binary);
    whole.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const size_t lastRow = whole.rfind('\n', whole.size() - 2) + 1;
  const auto writeFirst = [&](size_t bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << whole.substr(0, bytes);
  };
  writeFirst(lastRow);
  ASSERT_EQ(fromThread("open_file " + file), 0);
  ASSERT_TRUE(settled());
  const std::string section = answer("get_section_name 0");
  writeFirst(whole.find(',', lastRow) + 3);  // "0.020000000,1."
  host.reset();
  EXPECT_EQ(fromThread("reload_file \"" + section + "\""), 15);
  ASSERT_TRUE(settled());
  const std::vector<std::string> errors = host.logged(3);
  const bool said = std::any_of(errors.begin(), errors.end(), [&](const std::string& line) {
    return line.find("the command \"reload_file ") != std::string::npos &&
           line.find("The file \"" + file + "\" ends inside a row (2 cells, without its line end)") !=
               std::string::npos &&
           line.find("The file \"" + file + "\" is still being written: 20 rows read.") != std::string::npos;
  });
  EXPECT_TRUE(said) << ::testing::PrintToString(errors);
  const auto values = [&] {
    const cCurvePlotVariable& v = viewer->dataFile.sections.front().mVariables.front();
    std::vector<double> out;
    for (unsigned i = 0; i < v.size(); ++i)
      out.push_back(v.flagSinglePrecision() ? v.floatValues()[i] : v.doubleValues()[i]);
    return out;
  };
  EXPECT_EQ(values(), std::vector<double>(reference.begin(), reference.begin() + 20));
  writeFirst(whole.size());
  EXPECT_EQ(fromThread("reload_file \"" + section + "\""), 0);
  ASSERT_TRUE(settled());
  EXPECT_EQ(values(), reference);
}

// ngspice's text raw file while it runs counts no points in its header: a
// reload_file of it grown, cut inside a point, answers 15 and its reason
// says it is still being written and how many points it holds.
TEST_F(fileCommandsWallClockTest, AReloadOfAGrowingRawFileSaysHowManyPointsItHolds) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_TRUE(runNgspice(dir, shellTransientCircuit("rc grow", "20u"), "text.raw", true));
  std::string text = readBytes(path("text.raw"));
  const size_t count = text.find("No. Points:");
  ASSERT_NE(count, std::string::npos);
  text.replace(count, text.find('\n', count) - count, "No. Points: 0");
  const size_t values = text.find("Values:\n") + 8;
  const std::string file = path("grow.raw");
  const auto writeFirst = [&](size_t bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text.substr(0, bytes);
  };
  writeFirst(values + (text.size() - values) / 3 - 3);
  EXPECT_EQ(fromThread("open_file " + file), 15);
  ASSERT_TRUE(settled());
  const std::string section = answer("get_section_name 0");
  writeFirst(values + (text.size() - values) * 2 / 3 - 3);
  host.reset();
  EXPECT_EQ(fromThread("reload_file \"" + section + "\""), 15);
  ASSERT_TRUE(settled());
  const std::string points = std::to_string(viewer->dataFile.sections.front().mSweepVariables.front().size());
  const std::vector<std::string> errors = host.logged(3);
  const bool said = std::any_of(errors.begin(), errors.end(), [&](const std::string& line) {
    return line.find("the command \"reload_file ") != std::string::npos &&
           line.find("The raw file \"" + file + "\" is still being written: " + points + " points read.") !=
               std::string::npos;
  });
  EXPECT_TRUE(said) << points << ::testing::PrintToString(errors);
}

// An open_file of a file already open reads it again when it changed on
// disk, on the synchronous road (a queued command, a command file, the
// socket) as on the asynchronous one; a reload that fails, by open_file or
// by reload_file, names the command, the file and what the reader found.
class openChangedFileWallClockTest : public fileCommandsWallClockTest,
                                     public ::testing::WithParamInterface<bool> {
 protected:
  // The table as Python's csv module writes it: a time column, then one
  // column per name.
  void writeTable(const std::string& file, const std::vector<std::string>& columns, int rows) {
    std::string names = "'time'";
    for (const std::string& name : columns) names += ", '" + name + "'";
    const std::string write = std::string(kPython) + " -c \"import csv\nwith open('" + file +
                              "', 'w', newline='') as f:\n  w = csv.writer(f)\n  w.writerow([" + names +
                              "])\n  for i in range(" + std::to_string(rows) + "): w.writerow([i * 1e-3] + [" +
                              "k + 0.5 * i for k in range(" + std::to_string(columns.size()) + ")])\"";
    ASSERT_EQ(std::system(write.c_str()), 0);
  }
  // The line on the road of the test's parameter, until its read ended.
  int onRoad(const std::string& line) {
    wxZeruZarurereCommand command = parsed(line);
    const bool async = GetParam();
    int code = fromThread(command, async);
    if (async && code == 27) {
      EXPECT_TRUE(gtkPumpUntil([&] { return (code = fromThread("get_status")) != 27; }));
    }
    EXPECT_TRUE(settled());
    return code;
  }
  int openOnRoad(const std::string& file) { return onRoad("open_file " + file); }
  // The error lines that say a command of that keyword failed.
  std::vector<std::string> failuresOf(const std::string& keyword) {
    std::vector<std::string> lines;
    for (const std::string& line : host.logged(3))
      if (line.find("the command \"" + keyword + " ") != std::string::npos) lines.push_back(line);
    return lines;
  }
  // The one failure line of that keyword names the file, says it was not
  // read again and holds the reader's own reason.
  void expectReloadFailureSaid(const std::string& keyword, const std::string& file) {
    const std::vector<std::string> failures = failuresOf(keyword);
    ASSERT_EQ(failures.size(), 1u) << ::testing::PrintToString(host.logged(3));
    EXPECT_NE(failures.front().find("the file \"" + file + "\" could not be read again"), std::string::npos)
        << failures.front();
    const std::vector<std::string> errors = host.logged(3);
    const bool readerSaid = std::any_of(errors.begin(), errors.end(), [&](const std::string& line) {
      return line.find("The file \"" + file + "\" is empty.") != std::string::npos;
    });
    EXPECT_TRUE(readerSaid) << ::testing::PrintToString(errors);
  }
};

TEST_P(openChangedFileWallClockTest, AChangedOpenFileIsReadAgainAndAFailedReadSaysWhy) {
  const std::string file = path("live.csv");
  writeTable(file, {"va", "ib"}, 12);
  ASSERT_EQ(openOnRoad(file), 0);
  ASSERT_EQ(answer("get_number_of_sections"), "1");
  const std::string section = answer("get_section_name 0");
  EXPECT_EQ(curveNames(section), (std::vector<std::string>{"time", "va", "ib"}));

  host.reset();
  EXPECT_EQ(openOnRoad(file), 0) << "unchanged";
  // The same file, however the command writes its name.
  EXPECT_EQ(openOnRoad(file.substr(0, file.rfind('/')) + "//live.csv"), 0) << "unchanged, another name";
  EXPECT_TRUE(host.logged(4).empty() && host.logged(3).empty()) << ::testing::PrintToString(host.logged(3));
  EXPECT_EQ(answer("get_number_of_sections"), "1");

  writeTable(file, {"va", "ib", "ic"}, 40);
  host.reset();
  EXPECT_EQ(openOnRoad(file), 0) << ::testing::PrintToString(host.logged(3));
  EXPECT_TRUE(failuresOf("open_file").empty()) << ::testing::PrintToString(failuresOf("open_file"));
  ASSERT_EQ(answer("get_number_of_sections"), "1");
  EXPECT_EQ(curveNames(answer("get_section_name 0")), (std::vector<std::string>{"time", "va", "ib", "ic"}));

  { std::ofstream truncate(file, std::ios::trunc); }
  host.reset();
  EXPECT_NE(openOnRoad(file), 0);
  expectReloadFailureSaid("open_file", file);
  EXPECT_EQ(failuresOf("open_file").front().find("gave no reason"), std::string::npos);
  // What was read stays, and reload_file of it fails as plainly.
  ASSERT_EQ(answer("get_number_of_sections"), "1");
  host.reset();
  EXPECT_NE(onRoad("reload_file \"" + answer("get_section_name 0") + "\""), 0);
  expectReloadFailureSaid("reload_file", file);
}

INSTANTIATE_TEST_SUITE_P(Roads, openChangedFileWallClockTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& road) {
                           return road.param ? std::string("Asynchronous") : std::string("Synchronous");
                         });

// A file no reader takes, opened as the command line and the open dialog
// open files, shows the reader's reason on the viewer's bar.
TEST_F(fileCommandsWallClockTest, AFileOpenedButNotReadShowsWhyOnTheViewersBar) {
  const std::string vcd = path("clock.vcd");
  {
    std::ofstream out(vcd);
    out << "$date today $end\n$timescale 1ns $end\n$scope module top $end\n$var wire 1 ! clk $end\n"
           "$upscope $end\n$enddefinitions $end\n#0\n0!\n";
  }
  host.reset();
  ASSERT_TRUE(openBatch({vcd}));
  EXPECT_TRUE(host.hasMessage("2 %% | Failed to parse the file \"" + vcd +
                              "\": tried as raw, PWF, HTML and table; found a VCD file: this viewer reads no VCD."))
      << [&] {
           std::string all;
           for (const std::string& m : host.messages) all += m + "\n";
           return all;
         }();
}

}  // namespace
