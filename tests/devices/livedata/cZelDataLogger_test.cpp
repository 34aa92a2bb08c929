#include "devices/livedata/cZelDataLogger.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <functional>
#include <thread>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "base/cOxMutex.h"
#include "devices/model/cDevice.h"
#include "devices/model/cZelMainData.h"
#include "base/localeNumbers.h"
#include "tests/devices/livedata/dataLoggerTestSupport.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestFileSizeLimit.h"
#include "tests/support/oxTestFullDisk.h"
#include "tests/support/oxTestLocale.h"
#include "tests/support/oxTestPython.h"
#include "tests/support/oxTestSharedFolder.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/support/oxTestTimeZone.h"

namespace ox3 {
namespace {

namespace fs = std::filesystem;
using deviceProperty::property_type;

// The logged text of a reading that needs no more than three digits after
// the point, at the default precision of three.
std::string threeDigits(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3e", value);
  return text;
}

// A crate that keeps its modules and channel readings in memory and answers
// the logger's questions as a connected device would.
class cMemoryCrate : public cDevice {
 public:
  struct channel {
    std::string name;
    double vterm = 0.0;
    double vmeas = 0.0;
    double imeas = 0.0;
  };
  struct module {
    std::string name;
    std::string description;
    bool highVoltage = false;
    std::vector<channel> channels;
  };

  std::string crateName = "Crate A";
  std::vector<module> modules;
  bool refreshSucceeds = true;
  // The readings come as a module that keeps them in single precision
  // hands them over: floats, widened.
  bool singlePrecision = false;

  void completeCycle() { deviceVirtualSetFlagCycleIsComplete(true); }
  // Every channel of every module to the same readings.
  void setAll(double vmeas, double imeas) {
    cOxScopedLock lock(mMutex);
    for (module& m : modules) {
      for (channel& c : m.channels) {
        c.vmeas = vmeas;
        c.vterm = vmeas;
        c.imeas = imeas;
      }
    }
  }

  bool deviceVirtualGenerateDataTree(const cDeviceProperty& request,
                                     std::vector<cDeviceProperty>& tree,
                                     const cDataTreeOptions&) override {
    cOxScopedLock lock(mMutex);
    if (request.type == deviceProperty::type_crate) {
      // Crate entries that are no modules come first, as in a real tree.
      cDeviceProperty info("Firmware", "1.0");
      tree.push_back(info);
      for (unsigned s = 0; s < modules.size(); ++s) tree.push_back(moduleProperty(s));
      return true;
    }
    if (request.type == deviceProperty::type_module && request.slotIndex < modules.size()) {
      const module& m = modules[request.slotIndex];
      for (unsigned c = 0; c < m.channels.size(); ++c) {
        tree.push_back(channelProperty(request.slotIndex, c));
      }
      return true;
    }
    return false;
  }

  bool deviceVirtualUpdateData(cDeviceProperty& p) override {
    cOxScopedLock lock(mMutex);
    switch (static_cast<unsigned>(p.type)) {
      case deviceProperty::type_crate:
        p.name = crateName;
        return true;
      case deviceProperty::type_module:
        if (p.slotIndex >= modules.size()) return false;
        p = moduleProperty(p.slotIndex);
        return true;
      case deviceProperty::type_description:
        if (p.slotIndex >= modules.size()) return false;
        p.name = modules[p.slotIndex].description;
        return true;
      case deviceProperty::type_module_is_high_voltage:
        if (p.slotIndex >= modules.size()) return false;
        p.dataType = deviceProperty::data_uint32;
        p.integerValue = modules[p.slotIndex].highVoltage ? 1 : 0;
        return true;
      case deviceProperty::type_channel:
        if (p.slotIndex >= modules.size() ||
            p.channelIndex >= modules[p.slotIndex].channels.size()) {
          return false;
        }
        p = channelProperty(p.slotIndex, p.channelIndex);
        return true;
      default:
        return false;
    }
  }

  bool deviceVirtualUpdateData(std::vector<cDeviceProperty>& values) override {
    cOxScopedLock lock(mMutex);
    if (!refreshSucceeds) return false;
    for (cDeviceProperty& v : values) {
      const channel& c = modules.at(v.slotIndex).channels.at(v.channelIndex);
      if (v.type == deviceProperty::type_vmeas) v.realValue = c.vmeas;
      if (v.type == deviceProperty::type_vterm) v.realValue = c.vterm;
      if (v.type == deviceProperty::type_imeas) v.realValue = c.imeas;
      if (singlePrecision) {
        v.dataType = deviceProperty::data_float;
        v.realValue = static_cast<float>(v.realValue);
      }
    }
    return true;
  }

 private:
  cDeviceProperty moduleProperty(unsigned slot) const {
    cDeviceProperty p;
    p.type = deviceProperty::type_module;
    p.crateIndex = mDeviceId;
    p.slotIndex = slot;
    p.name = modules[slot].name;
    return p;
  }
  cDeviceProperty channelProperty(unsigned slot, unsigned c) const {
    cDeviceProperty p;
    p.type = deviceProperty::type_channel;
    p.crateIndex = mDeviceId;
    p.slotIndex = slot;
    p.channelIndex = c;
    p.name = modules[slot].channels[c].name;
    return p;
  }
};

// Keeps every action the logger sends.
class cActionRecorder : public cZelVirtual {
 public:
  bool zelVirtualCallBack(cZelAction& action) override {
    actions.push_back(action);
    return true;
  }
  using cZelVirtual::zelVirtualCallBack;

  int count(unsigned type) const {
    int n = 0;
    for (const cZelAction& a : actions) n += a.type == type ? 1 : 0;
    return n;
  }
  bool has(unsigned type, const std::string& text, long long value) const {
    for (const cZelAction& a : actions) {
      if (a.type == type && a.getStringArgument(0) == text && a.getIntArgument(0) == value) {
        return true;
      }
    }
    return false;
  }

  std::vector<cZelAction> actions;
};

// 2021-03-04 05:06:07.005 UTC.
constexpr uint64_t kMorning = 1614834367005ULL;

std::vector<std::string> readLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> dataRows(const std::vector<std::string>& lines) {
  std::vector<std::string> rows;
  bool heading = false;
  for (const std::string& line : lines) {
    if (line.empty() || line[0] == '#') continue;
    if (!heading) {
      heading = true;
      continue;
    }
    rows.push_back(line);
  }
  return rows;
}

std::vector<std::string> split(const std::string& row, char separator) {
  std::vector<std::string> cells;
  std::stringstream in(row);
  for (std::string cell; std::getline(in, cell, separator);) cells.push_back(cell);
  return cells;
}

class DataLoggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Two hours east of UTC, so local time visibly differs from UTC.
    zone_.emplace("XYZ-2");
    ASSERT_TRUE(temp.ok());
    settings.fileName = dir + "/log.csv";
    crate.mDeviceId = 11;
    crate.modules = {
        {"ZUD 1", "DO164-10v805ARU", false, {{" 0 ", 1.5, 1234.56, NAN}, {"1", 2, 3, 4e-9}}}};
  }
  void TearDown() override { zone_.reset(); }

  std::vector<std::string> lines() const { return readLines(settings.fileName); }

  // One pass at `time` with a completed cycle on every device.
  void sample(cZelCsvLogger& logger, uint64_t time, std::vector<cMemoryCrate*> crates = {}) {
    if (crates.empty()) crates = {&crate};
    for (cMemoryCrate* c : crates) c->completeCycle();
    logger.checkForUpdatesForDataLogger(time);
  }

  // Fixed for each test only: set in SetUp, put back in TearDown.
  std::optional<test::oxTestTimeZone> zone_;
  const test::oxTestTempDirectory temp{"datalog"};
  const std::string dir = temp.string();
  zelCsvLogger::cSettings settings;
  cZelMainData registry;
  cActionRecorder recorder;
  cMemoryCrate crate;
};

TEST_F(DataLoggerTest, EveryLayoutWritesItsHeadingAndRowForm) {
  const bool comma = localeUsesCommaDecimalSeparator();
  const std::string localColumn = comma ? ";" : ",";
  const std::string localPoint = comma ? "," : ".";
  struct layoutCase {
    unsigned layout;
    std::string name;
    std::string column;
    std::string point;
    cZelCsvLogger::fileType form;
  };
  const layoutCase cases[] = {
      {0, "Local Format With Time Stamp Column", localColumn, localPoint, cZelCsvLogger::timeStamp},
      {1, "Local Format With Date And Time Columns", localColumn, localPoint,
       cZelCsvLogger::dateAndTime},
      {2, "Local Format With Elapsed Time Column", localColumn, localPoint,
       cZelCsvLogger::elapsedTime},
      {3, "CSV With Time Stamp Column", ",", ".", cZelCsvLogger::timeStamp},
      {4, "CSV With Date And Time Columns", ",", ".", cZelCsvLogger::dateAndTime},
      {5, "CSV With Elapsed Time Column", ",", ".", cZelCsvLogger::elapsedTime},
      {6, "Values Separated By Semicolon With Time Stamp Column", ";", ",",
       cZelCsvLogger::timeStamp},
      {7, "Values Separated By Semicolon With Date And Time Columns", ";", ",",
       cZelCsvLogger::dateAndTime},
      {8, "Values Separated By Semicolon With Elapsed Time Column", ";", ",",
       cZelCsvLogger::elapsedTime},
      {9, "", ",", ".", cZelCsvLogger::timeStamp},
  };
  for (const layoutCase& c : cases) {
    SCOPED_TRACE("layout " + std::to_string(c.layout));
    EXPECT_EQ(cZelCsvLogger::getFileFormatString(c.layout), c.name);
    cZelCsvLogger logger(settings, registry, recorder);
    logger.setFileFormat(c.layout);
    ASSERT_TRUE(logger.initializeDataLoggerForCrate(&crate));
    const uint64_t time =
        c.form == cZelCsvLogger::elapsedTime ? logger.getStartTime() + 2500 : kMorning;
    sample(logger, time);
    logger.stopLogging();

    const std::string& s = c.column;
    const std::string& p = c.point;
    std::string heading = c.form == cZelCsvLogger::dateAndTime ? "\"Date\"" + s + "\"Time\""
                                                               : std::string("\"Time\"");
    for (const char* column : {"Vterm(module0.0)", "Vmeas(module0.0)", "Imeas(module0.0)",
                               "Vterm(module0.1)", "Vmeas(module0.1)", "Imeas(module0.1)"}) {
      heading += s + "\"" + column + "\"";
    }
    std::string timeColumns = "1614834367" + p + "005";
    if (c.form == cZelCsvLogger::dateAndTime)
      timeColumns = "2021-03-04" + s + "07:06:07" + p + "005";
    if (c.form == cZelCsvLogger::elapsedTime) timeColumns = "2" + p + "500";
    const std::string row = timeColumns + s + "1" + p + "500e+00" + s + "1" + p + "235e+03" + s + "nan" + s +
                            "2" + p + "000e+00" + s + "3" + p + "000e+00" + s + "4" + p + "000e-09";

    const std::vector<std::string> file = lines();
    ASSERT_EQ(file.size(), 7u);
    EXPECT_EQ(file[0], "# data log file generated by Marnel - Tuvo");
    EXPECT_EQ(file[1], "# connected crate: Crate A");
    EXPECT_EQ(file[2], "# connection: ");
    EXPECT_EQ(file[3], "# modules:");
    EXPECT_EQ(file[4], "#   module0 : DO164-10v805ARU");
    EXPECT_EQ(file[5], heading);
    EXPECT_EQ(file[6], row);
  }
}

TEST_F(DataLoggerTest, PrecisionIsKeptBetweenZeroAndTwenty) {
  // The precision is the number of digits after the point; the places past
  // the 16 that a double reading of 1/3 holds are zeros.
  crate.modules = {{"M", "", true, {{"0", 0, 1.0 / 3.0, 0.25}}}};
  const struct {
    int32_t precision;
    std::string vmeas;
  } cases[] = {
      {-3, "3e-01"},
      {0, "3e-01"},
      {5, "3.33333e-01"},
      {20, "3.33333333333333300000e-01"},
      {25, "3.33333333333333300000e-01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.precision);
    settings.precision = c.precision;
    cZelCsvLogger logger(settings, registry, recorder);
    ASSERT_TRUE(logger.initializeDataLoggerForCrate(&crate));
    sample(logger, kMorning);
    logger.stopLogging();
    const std::vector<std::string> rows = dataRows(lines());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(split(rows[0], ',').at(1), c.vmeas);
  }
}

// pandas' reading of every value column of the log, as float32 and then
// widened, one per line.
std::vector<double> pandasValues(const std::string& file, char column, char point) {
  const std::string program = std::string("import pandas as pd, numpy as np\n") +
                              "t = pd.read_csv(\"" + file + "\", comment=\"#\", sep=\"" + column +
                              "\", decimal=\"" + point + "\")\n"
                              "for v in t.iloc[0, 1:]: print(repr(float(np.float32(v))))\n";
  return test::pythonNumbers(program);
}

// A DUDI or SCPI module hands over single-precision readings: each is
// written with the configured digits, the places past what a float holds
// as zeros (never the digits that widening it makes up), and pandas reads
// the module's value back in the CSV and the semicolon layouts.
TEST_F(DataLoggerTest, SinglePrecisionReadingsTakeTheConfiguredDigits) {
  const std::vector<double> readings = {8e-10, 1.0 / 3.0, 1234.5, 0.0, -57.9579, 1.25e-6, 999999.9, 2100.0};
  crate.singlePrecision = true;
  crate.modules = {{"M", "", true, {}}};
  for (size_t i = 0; i < readings.size(); i += 2)
    crate.modules[0].channels.push_back({std::to_string(i / 2), 0.0, readings[i], readings[i + 1]});
  const struct {
    unsigned layout;
    char column;
    char point;
  } layouts[] = {{3, ',', '.'}, {6, ';', ','}};
  for (int precision : {0, 3, 6, 10, 20}) {
    const std::vector<std::string> expected = test::numpyFloatTexts(readings, precision);
    ASSERT_EQ(expected.size(), readings.size()) << "numpy gave no texts";
    for (const auto& layout : layouts) {
      SCOPED_TRACE("precision " + std::to_string(precision) + ", layout " + std::to_string(layout.layout));
      settings.precision = precision;
      cZelCsvLogger logger(settings, registry, recorder);
      logger.setFileFormat(layout.layout);
      ASSERT_TRUE(logger.initializeDataLoggerForCrate(&crate));
      sample(logger, kMorning);
      logger.stopLogging();
      const std::vector<std::string> rows = dataRows(lines());
      ASSERT_EQ(rows.size(), 1u);
      std::vector<std::string> logged = split(rows[0], layout.column);
      logged.erase(logged.begin());
      for (std::string& text : logged) std::replace(text.begin(), text.end(), layout.point, '.');
      EXPECT_EQ(logged, expected);
      if (precision < 10) continue;
      const std::vector<double> read = pandasValues(settings.fileName, layout.column, layout.point);
      ASSERT_EQ(read.size(), readings.size()) << "pandas read no row";
      for (size_t i = 0; i < readings.size(); ++i)
        EXPECT_EQ(read[i], static_cast<double>(static_cast<float>(readings[i]))) << logged[i];
    }
  }
}

// In a decimal-comma locale the local layouts write ";" between columns and
// "," in the numbers, with the same digits, and pandas reads the module's
// values back with those separators.
TEST_F(DataLoggerTest, TheLocalLayoutOfADecimalCommaLocaleIsReadByPandas) {
  const test::oxTestLocale french("fr_FR", "UTF-8", "fr_FR.UTF-8");
  if (!french.ok()) GTEST_SKIP() << french.failure();
  test::oxTestEnvironment environment;
  environment.set("LC_ALL", french.name());
  ASSERT_TRUE(localeUsesCommaDecimalSeparator()) << french.name() << " writes no decimal comma";
  const std::vector<double> readings = {8e-10, 1.0 / 3.0, 1234.5, -57.9579};
  crate.singlePrecision = true;
  crate.modules = {{"M", "", true, {{"0", 0.0, readings[0], readings[1]}, {"1", 0.0, readings[2], readings[3]}}}};
  settings.precision = 10;
  cZelCsvLogger logger(settings, registry, recorder);
  logger.setFileFormat(0);
  ASSERT_TRUE(logger.initializeDataLoggerForCrate(&crate));
  sample(logger, kMorning);
  logger.stopLogging();
  const std::vector<std::string> rows = dataRows(lines());
  ASSERT_EQ(rows.size(), 1u);
  std::vector<std::string> logged = split(rows[0], ';');
  ASSERT_FALSE(logged.empty());
  EXPECT_EQ(logged.front(), "1614834367,005");
  logged.erase(logged.begin());
  for (std::string& text : logged) std::replace(text.begin(), text.end(), ',', '.');
  EXPECT_EQ(logged, test::numpyFloatTexts(readings, 10));
  const std::vector<double> read = pandasValues(settings.fileName, ';', ',');
  ASSERT_EQ(read.size(), readings.size()) << "pandas read no row";
  for (size_t i = 0; i < readings.size(); ++i)
    EXPECT_EQ(static_cast<float>(read[i]), static_cast<float>(readings[i])) << logged[i];
}

TEST_F(DataLoggerTest, ColumnsFollowTheModulesAndTheirVoltageClass) {
  cMemoryCrate second;
  second.mDeviceId = 12;
  second.crateName = "";
  second.modules = {{"HV 4", "", true, {{"a", 0, 0, 0}, {"b", 0, 0, 0}}},
                    {"Empty", "Nothing", false, {}}};
  cMemoryCrate silent;  // no modules: gives no column
  silent.mDeviceId = 13;

  cZelCsvLogger logger(settings, registry, recorder);
  ASSERT_TRUE(logger.initializeDataLoggerForSystem({&crate, nullptr, &silent, &second}));

  const std::vector<std::string> file = lines();
  const std::vector<std::string> expected = {
      "# data log file generated by Marnel - Tuvo",
      "# connected crate: Crate A",
      "# connection: ",
      "# modules:",
      "#   module0 : DO164-10v805ARU",
      "# connected crate: Crate A",
      "# connection: ",
      "# modules:",
      "# connection: ",
      "# modules:",
      "#   module1 : HV 4",
      "#   module2 : Nothing",
      "\"Time\",\"Vterm(module0.0)\",\"Vmeas(module0.0)\",\"Imeas(module0.0)\","
      "\"Vterm(module0.1)\",\"Vmeas(module0.1)\",\"Imeas(module0.1)\","
      "\"Vmeas(module1.a)\",\"Imeas(module1.a)\",\"Vmeas(module1.b)\",\"Imeas(module1.b)\"",
  };
  EXPECT_EQ(file, expected);
  ASSERT_EQ(logger.getDevices().size(), 2u);
  EXPECT_TRUE(crate.lockAndGetFlagVetoClosingOfDevice());
  EXPECT_TRUE(second.lockAndGetFlagVetoClosingOfDevice());
  EXPECT_FALSE(silent.lockAndGetFlagVetoClosingOfDevice());

  logger.stopLogging();
  EXPECT_FALSE(crate.lockAndGetFlagVetoClosingOfDevice());
  EXPECT_FALSE(second.lockAndGetFlagVetoClosingOfDevice());
}

TEST_F(DataLoggerTest, OneModuleOrOneChannel) {
  crate.modules.push_back({"ZUD 2", "", false, {{"x", 0, 0, 0}, {"y", 0, 0, 0}}});
  const struct {
    unsigned slot;
    unsigned channel;
    bool logs;
    std::string heading;
  } cases[] = {
      {1, cDeviceProperty::noIndex, true,
       "\"Time\",\"Vterm(module0.x)\",\"Vmeas(module0.x)\",\"Imeas(module0.x)\","
       "\"Vterm(module0.y)\",\"Vmeas(module0.y)\",\"Imeas(module0.y)\""},
      {1, 1, true, "\"Time\",\"Vterm(module0.y)\",\"Vmeas(module0.y)\",\"Imeas(module0.y)\""},
      {0, 0, true, "\"Time\",\"Vterm(module0.0)\",\"Vmeas(module0.0)\",\"Imeas(module0.0)\""},
      {5, cDeviceProperty::noIndex, false, ""},
      {1, 7, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot) + "/" + std::to_string(c.channel));
    recorder.actions.clear();
    cZelCsvLogger logger(settings, registry, recorder);
    const bool started = c.channel == cDeviceProperty::noIndex
                             ? logger.initializeDataLoggerForModule(&crate, c.slot)
                             : logger.initializeDataLoggerForChannel(&crate, c.slot, c.channel);
    EXPECT_EQ(started, c.logs);
    const std::vector<std::string> file = lines();
    if (c.logs) {
      EXPECT_EQ(file.back(), c.heading);
    } else {
      // The comment lines stay, without a heading; the device is not held.
      for (const std::string& line : file) EXPECT_EQ(line[0], '#');
      EXPECT_TRUE(recorder.has(13, "Failed to open device.", 2));
      EXPECT_FALSE(crate.lockAndGetFlagVetoClosingOfDevice());
    }
    logger.stopLogging();
  }
}

// A module whose readings the device calls stale (none came for longer
// than its poll cycles allow) has them written as "nan", never as the values
// of an earlier cycle; a module read just now, and one that never reported
// a reading, keep theirs.
TEST_F(DataLoggerTest, AStaleModulesReadingsAreWrittenAsNan) {
  crate.modules.push_back({"ZUD 2", "", true, {{"x", 7, 8, 9e-6}}});
  crate.modules.push_back({"ZUD 3", "", true, {{"y", 5, 6, 7e-6}}});
  const uint64_t now = cReadingFreshness::nowMs();
  crate.mReadingFreshness.noteReading(0, now);
  crate.mReadingFreshness.noteReading(1, now - 60000);
  cZelCsvLogger logger(settings, registry, recorder);
  logger.setFileFormat(3);
  ASSERT_TRUE(logger.initializeDataLoggerForCrate(&crate));
  ASSERT_TRUE(crate.checkReadingIsStale(1));
  sample(logger, kMorning);
  logger.stopLogging();
  const std::vector<std::string> expected = {"1614834367.005,1.500e+00,1.235e+03,nan,2.000e+00,3.000e+00,4.000e-09,"
                                             "nan,nan,6.000e+00,7.000e-06"};
  EXPECT_EQ(dataRows(lines()), expected);
}

TEST_F(DataLoggerTest, HeaderNeverShowsTheSnmpCommunity) {
  crate.mInterfaceType = zel::interface_snmp;
  crate.mIpAddress = cIpAddress("127.0.0.2");
  crate.mPort = 161;
  crate.mCommunity = "topsecret";
  ASSERT_NE(crate.getConnectionAsString().find("topsecret"), std::string::npos);
  for (const std::string& name : {std::string("Crate A"), crate.getConnectionAsString()}) {
    crate.crateName = name;
    cZelCsvLogger logger(settings, registry, recorder);
    ASSERT_TRUE(logger.initializeDataLoggerForCrate(&crate));
    logger.stopLogging();
    std::ifstream in(settings.fileName);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("topsecret"), std::string::npos) << text;
    EXPECT_NE(text.find("# connection: snmp://127.0.0.2:161\n"), std::string::npos) << text;
  }
}

TEST_F(DataLoggerTest, LineBreaksInDeviceTextsKeepTheHeaderLines) {
  crate.crateName = "Crate\r\nA";
  crate.modules = {{"M", "DO164\n10v", true, {{"x\ry", 0, 0, 0}}}};
  cZelCsvLogger logger(settings, registry, recorder);
  ASSERT_TRUE(logger.initializeDataLoggerForCrate(&crate));
  logger.stopLogging();
  const std::vector<std::string> expected = {
      "# data log file generated by Marnel - Tuvo",
      "# connected crate: Crate A",
      "# connection: ",
      "# modules:",
      "#   module0 : DO164 10v",
      "\"Time\",\"Vmeas(module0.x y)\",\"Imeas(module0.x y)\"",
  };
  EXPECT_EQ(lines(), expected);
}

TEST_F(DataLoggerTest, FirstCrateIsTheFirstControlledDevice) {
  cZelCsvLogger logger(settings, registry, recorder);
  EXPECT_FALSE(logger.initializeDataLoggerForFirstCrate());
  EXPECT_TRUE(recorder.has(13, "No device is currently connected.", 2));
  EXPECT_FALSE(fs::exists(settings.fileName));

  for (const char* port : {"/dev/ttyFirst", "/dev/ttySecond"}) {
    cDevice prototype;
    prototype.mInterfaceType = zel::interface_serial_port;
    prototype.mPortName = port;
    ASSERT_NE(registry.appendManagedDevice(prototype), nullptr);
  }
  recorder.actions.clear();
  // The registry's plain devices list no modules, so the start ends after
  // the device's comment lines; those name the device that was taken.
  EXPECT_FALSE(logger.initializeDataLoggerForFirstCrate());
  EXPECT_FALSE(recorder.has(13, "No device is currently connected.", 2));
  EXPECT_TRUE(recorder.has(13, "Failed to open device.", 2));
  const std::vector<std::string> file = lines();
  ASSERT_GE(file.size(), 3u);
  EXPECT_EQ(file[2], "# connection: serial:/dev/ttyFirst");
  EXPECT_EQ(file.size(), 4u);
}

TEST_F(DataLoggerTest, OpenFailureAndOpenedMessages) {
  settings.fileName = dir + "/missing/log.csv";
  cZelCsvLogger logger(settings, registry, recorder);
  EXPECT_FALSE(logger.initializeDataLoggerForCrate(&crate));
  EXPECT_TRUE(recorder.has(13, "Failed to open file \"" + settings.fileName + "\".", 2));
  EXPECT_FALSE(logger.checkIsLogging());
  EXPECT_FALSE(crate.lockAndGetFlagVetoClosingOfDevice());
  sample(logger, kMorning);  // nothing open: nothing happens

  settings.fileName = dir + "/log.csv";
  EXPECT_TRUE(logger.initializeDataLoggerForCrate(&crate));
  EXPECT_TRUE(recorder.has(13, "Opened file \"" + settings.fileName + "\".", 1));
  logger.stopLogging();
}

TEST_F(DataLoggerTest, FixedIntervalWritesOneRowPerIntervalAfterACompletedCycle) {
  settings.interval = 10.0;
  crate.modules = {{"M", "", true, {{"0", 0, 1.0, 0.0}}}};
  cZelCsvLogger logger(settings, registry, recorder);
  logger.setFileFormat(3);
  ASSERT_TRUE(logger.initializeDataLoggerForCrate(&crate));

  sample(logger, kMorning);          // first pass: due at once
  sample(logger, kMorning + 10000);  // not later than the due time
  crate.setAll(2.0, 0.0);
  logger.checkForUpdatesForDataLogger(kMorning + 20000);  // cycle not complete
  settings.interval = 0.5;                                // read again at every row
  sample(logger, kMorning + 10001);
  sample(logger, kMorning + 10400);
  sample(logger, kMorning + 10502);
  crate.refreshSucceeds = false;
  sample(logger, kMorning + 20000);
  logger.stopLogging();

  const std::vector<std::string> expected = {"1614834367.005,1.000e+00,0.000e+00",
                                             "1614834377.006,2.000e+00,0.000e+00",
                                             "1614834377.507,2.000e+00,0.000e+00"};
  EXPECT_EQ(dataRows(lines()), expected);
  EXPECT_FALSE(logger.checkIsLogging());
}

// The module completes a read cycle about every 500 ms, a little late now
// and then: rows at a 1 s interval step by 1 s within that period, and the
// lateness of the passes does not add up.
TEST_F(DataLoggerTest, FixedIntervalRowsKeepTheIntervalOverManyPasses) {
  settings.interval = 1.0;
  crate.modules = {{"M", "", true, {{"0", 0, 1.0, 0.0}}}};
  cZelCsvLogger logger(settings, registry, recorder);
  logger.setFileFormat(3);
  ASSERT_TRUE(logger.initializeDataLoggerForCrate(&crate));
  constexpr int kPasses = 41;  // 20 s
  for (int k = 0; k < kPasses; ++k) sample(logger, kMorning + 500ULL * unsigned(k) + unsigned(k % 3));
  logger.stopLogging();

  std::vector<double> times;
  for (const std::string& row : dataRows(lines())) times.push_back(std::stod(split(row, ',').front()));
  ASSERT_GE(times.size(), 2u);
  for (size_t i = 1; i < times.size(); ++i) {
    EXPECT_GE(times[i] - times[i - 1], 0.5 - 1e-6) << "row " << i;
    EXPECT_LE(times[i] - times[i - 1], 1.5 + 1e-6) << "row " << i;
  }
  const double mean = (times.back() - times.front()) / double(times.size() - 1);
  EXPECT_NEAR(mean, 1.0, 0.03) << times.size() << " rows";
  EXPECT_GE(times.size(), 19u);
}

// The completed cycles of a module at a 1 s interval: the clock steps by
// the interval from the first row, and each step that holds a completed
// cycle has exactly one row, that of its first cycle, stamped with that
// cycle's time, however long the cycles or the outages between them are;
// a step without a cycle stays empty.
TEST_F(DataLoggerTest, EveryClockStepWithACompletedCycleHasTheRowOfItsFirstCycle) {
  struct cycles {
    const char* what;
    uint64_t first, period, count;
    std::vector<std::pair<uint64_t, uint64_t>> outages;  // from, to (ms after the start)
  };
  const cycles cases[] = {
      {"a cycle every 100 ms with outages ending anywhere in a step", 0, 100, 950,
       {{27753, 30753}, {42253, 45253}, {58999, 61999}, {67010, 70010}, {77500, 80500}}},
      {"cycles of 2.3 s (replies 200 ms late)", 0, 2300, 14, {}},
      {"cycles of 5.1 s (replies 500 ms late)", 0, 5100, 7, {}},
      {"cycles of 9.2 s (replies 900 ms late)", 0, 9200, 4, {}},
      {"cycles of exactly one interval", 0, 1000, 12, {}},
      {"cycles of 1.3 s after a first late one", 700, 1300, 15, {}},
  };
  constexpr uint64_t kInterval = 1000;
  settings.interval = 1.0;
  crate.modules = {{"M", "", true, {{"0", 0, 1.0, 0.0}}}};
  for (const cycles& c : cases) {
    SCOPED_TRACE(c.what);
    cZelCsvLogger logger(settings, registry, recorder);
    logger.setFileFormat(3);
    ASSERT_TRUE(logger.initializeDataLoggerForCrate(&crate));
    std::vector<uint64_t> cycleTimes;
    for (uint64_t k = 0; k < c.count; ++k) {
      const uint64_t t = c.first + k * c.period + k % 7;
      const bool out = std::any_of(c.outages.begin(), c.outages.end(),
                                   [&](const auto& o) { return t >= o.first && t < o.second; });
      if (out) continue;
      cycleTimes.push_back(t);
      // Each cycle reads a value of its own, so a row shows whose it is.
      crate.setAll(double(cycleTimes.size()), 0.0);
      sample(logger, kMorning + t);
    }
    logger.stopLogging();

    // The first cycle of each step; the first step holds the first cycle
    // and ends an interval after it, each later one ends an interval after
    // the one before.
    std::vector<uint64_t> expected;
    uint64_t lastStep = 0;
    for (uint64_t t : cycleTimes) {
      const uint64_t after = t - cycleTimes.front();
      const uint64_t step = after == 0 ? 0 : (after + kInterval - 1) / kInterval - 1;
      if (expected.empty() || step != lastStep) expected.push_back(t);
      lastStep = step;
    }
    std::vector<uint64_t> rowTimes;
    std::vector<size_t> rowCycles;
    for (const std::string& row : dataRows(lines())) {
      const std::vector<std::string> cells = split(row, ',');
      ASSERT_EQ(cells.size(), 3u) << row;
      rowTimes.push_back(uint64_t(std::llround(std::stod(cells[0]) * 1000.0)) - kMorning);
      rowCycles.push_back(size_t(std::llround(std::stod(cells[1]))));
    }
    EXPECT_EQ(rowTimes, expected);
    ASSERT_EQ(rowCycles.size(), rowTimes.size());
    for (size_t i = 0; i < rowTimes.size(); ++i) {
      const size_t cycle = size_t(std::find(cycleTimes.begin(), cycleTimes.end(), rowTimes[i]) - cycleTimes.begin());
      EXPECT_EQ(rowCycles[i], cycle + 1) << "row " << i << " does not carry its cycle's reading";
    }
  }
}

TEST_F(DataLoggerTest, VariableIntervalWritesOnlyWhereTheLineIsLeft) {
  settings.intervalType = 1;
  settings.voltageThreshold = 1.0;
  settings.currentThreshold = 1e-6;
  crate.modules = {{"M", "", true, {{"0", 0, 0, 0}}}};
  struct compressionCase {
    std::string name;
    std::vector<double> volts;
    std::vector<double> amps;
    std::vector<unsigned> rows;  // samples written, the last one by the stop
  };
  const compressionCase cases[] = {
      {"constant", {5, 5, 5, 5, 5, 5}, {}, {0, 5}},
      {"linear rise", {100, 110, 120, 130, 140, 150, 160}, {}, {0, 6}},
      {"rise within the threshold of the line", {0, 10, 20.9, 30, 39.2, 50}, {}, {0, 5}},
      {"rise bends", {0, 10, 20, 30, 35, 40, 45}, {}, {0, 3, 6}},
      {"step", {0, 0, 0, 0, 5, 5, 5, 5}, {}, {0, 3, 4, 7}},
      {"spike", {0, 0, 0, 9, 0, 0, 0}, {}, {0, 2, 3, 4, 6}},
      {"current below its threshold", {}, {0, 0, 0, 0.5e-6, 0, 0}, {0, 5}},
      {"current above its threshold", {}, {0, 0, 0, 2e-6, 2e-6, 2e-6}, {0, 2, 3, 5}},
      {"a reading comes where the line has none", {NAN, NAN, NAN, 5, 5, 5}, {}, {0, 2, 3, 5}},
      {"a reading does not come", {5, 5, 5, NAN, NAN, 5}, {}, {0, 5}},
  };
  for (const compressionCase& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t count = std::max(c.volts.size(), c.amps.size());
    cZelCsvLogger logger(settings, registry, recorder);
    logger.setFileFormat(5);
    ASSERT_TRUE(logger.initializeDataLoggerForCrate(&crate));
    const uint64_t start = logger.getStartTime();
    for (size_t i = 0; i < count; ++i) {
      crate.setAll(c.volts.empty() ? 0.0 : c.volts[i], c.amps.empty() ? 0.0 : c.amps[i]);
      sample(logger, start + 1000 * (i + 1));
    }
    logger.stopLogging();

    std::vector<std::string> expected;
    for (unsigned i : c.rows) {
      crate.setAll(c.volts.empty() ? 0.0 : c.volts[i], c.amps.empty() ? 0.0 : c.amps[i]);
      expected.push_back(std::to_string(i + 1) + ".000," + threeDigits(crate.modules[0].channels[0].vmeas) +
                         "," + threeDigits(crate.modules[0].channels[0].imeas));
    }
    EXPECT_EQ(dataRows(lines()), expected);
  }
}

TEST_F(DataLoggerTest, SizeLimitStopsLoggingOnceForAllDevices) {
  settings.maximumFileSizeMb = 0.0006;  // 600 bytes
  settings.interval = 0.0;
  settings.precision = 20;
  cMemoryCrate second = crate;
  second.mDeviceId = 12;
  cZelCsvLogger logger(settings, registry, recorder);
  ASSERT_TRUE(logger.initializeDataLoggerForSystem({&crate, &second}));

  uint64_t time = kMorning;
  for (int pass = 0; pass < 10 && logger.checkIsLogging(); ++pass) {
    sample(logger, time += 1000, {&crate, &second});
  }
  ASSERT_FALSE(logger.checkIsLogging());
  EXPECT_EQ(recorder.count(377), 1);
  EXPECT_EQ(recorder.count(14), 1);
  EXPECT_TRUE(recorder.has(14, "File logging stops (maximum file size exceeded).", 2));
  ASSERT_EQ(recorder.actions.back().type, 377u);
  EXPECT_TRUE(recorder.actions.back().stringArguments.empty());
  EXPECT_TRUE(recorder.actions.back().intArguments.empty());
  EXPECT_FALSE(crate.lockAndGetFlagVetoClosingOfDevice());
  EXPECT_FALSE(second.lockAndGetFlagVetoClosingOfDevice());

  const uintmax_t size = fs::file_size(settings.fileName);
  const size_t rowLength = dataRows(lines()).front().size() + 1;
  EXPECT_GT(size, 600u);
  EXPECT_LE(size, 600u + rowLength);
  sample(logger, time + 1000, {&crate, &second});
  EXPECT_EQ(fs::file_size(settings.fileName), size);
  EXPECT_EQ(recorder.count(377), 1);
}

TEST_F(DataLoggerTest, ANewStartFinishesTheRunningLog) {
  settings.intervalType = 1;
  cMemoryCrate other = crate;
  other.mDeviceId = 12;
  cZelCsvLogger logger(settings, registry, recorder);
  logger.setFileFormat(3);
  ASSERT_TRUE(logger.initializeDataLoggerForCrate(&crate));
  sample(logger, kMorning);
  sample(logger, kMorning + 1000);
  const std::string firstLog = settings.fileName;

  settings.fileName = dir + "/second.csv";
  ASSERT_TRUE(logger.initializeDataLoggerForCrate(&other));
  // The pending latest sample ends the first log; its device is released.
  const std::vector<std::string> rows = dataRows(readLines(firstLog));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].substr(0, 15), "1614834368.005,");
  EXPECT_FALSE(crate.lockAndGetFlagVetoClosingOfDevice());
  EXPECT_TRUE(other.lockAndGetFlagVetoClosingOfDevice());
  logger.stopLogging();
  EXPECT_FALSE(other.lockAndGetFlagVetoClosingOfDevice());
}


std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Both clocks as the test sets them: the wall clock as a time server
// steps it, the steady one only forward.
class cSetClocks : public zelCsvLogger::cClock {
 public:
  uint64_t wallMs() const override { return wall; }
  uint64_t steadyMs() const override { return steady; }
  uint64_t wall = kMorning;
  uint64_t steady = 7000;
};

// Logging at a short interval, a second passing between rows on the clock
// that never steps, the wall clock is set back ten minutes and then forward
// again past where it was, later back by two seconds and, still behind its
// highest reading, back ten minutes more: a row comes
// every interval all the while, each with the time the clock reads then,
// and each step back is said once on the Messages page with the step the
// two clocks show and the wall clock's time before and after it, not the
// last row's stamp.
TEST_F(DataLoggerTest, AClockSetBackHoldsNoRowBackAndEachStepBackIsSaidOnce) {
  settings.interval = 0.02;
  crate.modules = {{"M", "", true, {{"0", 0, 1.0, 0.0}}}};
  cSetClocks clock;
  cZelCsvLogger logger(settings, registry, recorder);
  logger.setClock(clock);
  logger.setFileFormat(3);
  ASSERT_TRUE(logger.initializeDataLoggerForCrate(&crate));
  constexpr uint64_t kBack = 600000;
  const std::vector<uint64_t> walls = {kMorning,          kMorning + 1000,  kMorning + 2000 - kBack,
                                       kMorning + 3000 - kBack, kMorning + 4000 - kBack, kMorning + 5000,
                                       kMorning + 6000,   kMorning + 5000,  kMorning + 6000 - kBack};
  std::vector<std::string> expected;
  for (uint64_t wall : walls) {
    clock.wall = wall;
    clock.steady += 1000;
    crate.completeCycle();
    logger.checkForUpdatesForDataLogger();
    char row[64];
    std::snprintf(row, sizeof row, "%llu.%03u,1.000e+00,0.000e+00", static_cast<unsigned long long>(wall / 1000),
                  static_cast<unsigned>(wall % 1000));
    expected.push_back(row);
    ASSERT_EQ(dataRows(lines()), expected) << "no row at the clock's " << wall;
  }
  logger.stopLogging();

  std::vector<std::string> said;
  for (const cZelAction& a : recorder.actions) {
    if (a.type == 13 && a.getStringArgument(0).find("clock") != std::string::npos)
      said.push_back(a.getStringArgument(0) + " | " + std::to_string(a.getIntArgument(0)));
  }
  const std::string tail = ") while logging to \"" + settings.fileName +
                           "\": the rows go on at their interval, each with the time the clock reads. | 2";
  EXPECT_EQ(said, (std::vector<std::string>{
                      "The system clock went back by 600.000 s (from 2021-03-04 07:06:09.005 to "
                      "2021-03-04 06:56:09.005" + tail,
                      "The system clock went back by 2.000 s (from 2021-03-04 07:06:14.005 to "
                      "2021-03-04 07:06:12.005" + tail,
                      "The system clock went back by 600.000 s (from 2021-03-04 07:06:13.005 to "
                      "2021-03-04 06:56:13.005" + tail}));
}

// pandas' reading of the time column of a log, one number a line.
std::vector<double> pandasTimes(const std::string& file, char column, char point) {
  return test::pythonNumbers("import pandas as pd\n"
                             "t = pd.read_csv(\"" + file + "\", comment=\"#\", sep=\"" + std::string(1, column) +
                             "\", decimal=\"" + std::string(1, point) + "\")\n"
                             "for v in t[\"Time\"]: print(repr(float(v)))\n");
}

// The clock is set back ten minutes and then forward past where it was,
// while a row is due at every pass: the elapsed column counts the seconds
// since the start on the clock that never steps, in seconds, the layout's
// point and three digits, and runs forward all the while; a time-stamp
// column keeps the wall clock's time of each row.
TEST_F(DataLoggerTest, TheElapsedColumnRunsForwardAcrossClockSteps) {
  settings.interval = 0.5;
  crate.modules = {{"M", "", true, {{"0", 0, 1.0, 0.0}}}};
  constexpr uint64_t kBack = 600000;
  const std::vector<uint64_t> walls = {kMorning + 250,         kMorning + 1250,         kMorning + 2250 - kBack,
                                       kMorning + 3250 - kBack, kMorning + 4250 - kBack, kMorning + 5250,
                                       kMorning + 6250};
  const std::vector<std::string> elapsed = {"0?250", "1?250", "2?250", "3?250", "4?250", "5?250", "6?250"};
  for (unsigned layout : {2u, 5u, 8u, 3u}) {
    SCOPED_TRACE("layout " + std::to_string(layout));
    cSetClocks clock;
    cActionRecorder said;
    cZelCsvLogger logger(settings, registry, said);
    logger.setClock(clock);
    logger.setFileFormat(layout);
    const char column = logger.getColumnSeparator();
    const char point = logger.getDecimalSeparator();
    ASSERT_TRUE(logger.initializeDataLoggerForCrate(&crate));
    const uint64_t start = clock.steady;
    for (size_t k = 0; k < walls.size(); ++k) {
      clock.wall = walls[k];
      clock.steady = start + 250 + 1000 * k;
      crate.completeCycle();
      logger.checkForUpdatesForDataLogger();
    }
    logger.stopLogging();

    std::vector<std::string> times;
    for (const std::string& row : dataRows(lines())) times.push_back(split(row, column).front());
    std::vector<std::string> expected;
    for (size_t k = 0; k < walls.size(); ++k) {
      std::string text = elapsed[k];
      text[1] = point;
      if (layout == 3) {
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%llu.%03u", static_cast<unsigned long long>(walls[k] / 1000),
                      static_cast<unsigned>(walls[k] % 1000));
        text = stamp;
      }
      expected.push_back(text);
    }
    EXPECT_EQ(times, expected);
    std::string step;
    for (const cZelAction& a : said.actions) {
      if (a.type == 13 && a.getStringArgument(0).find("clock") != std::string::npos) step += a.getStringArgument(0);
    }
    EXPECT_NE(step.find(layout == 3 ? "the rows go on at their interval, each with the time the clock reads."
                                    : "the rows go on at their interval, with the time elapsed since the start."),
              std::string::npos)
        << step;
    if (layout == 5 || layout == 8) {
      EXPECT_EQ(pandasTimes(settings.fileName, column, point),
                (std::vector<double>{0.25, 1.25, 2.25, 3.25, 4.25, 5.25, 6.25}));
    }
  }
}

// A module's cycle-complete flag is set before the log starts (a device
// starts with it set, and a cycle may end before the start): the log has
// no row until a cycle ends after the start, and that row carries what
// the cycle read; in either interval mode.
TEST_F(DataLoggerTest, TheFirstRowWaitsForACycleThatEndsAfterTheStart) {
  crate.modules = {{"M", "", true, {{"0", 0, 1.0, 0.0}}}};
  for (const int32_t mode : {zelCsvLogger::interval_fixed, zelCsvLogger::interval_variable_with_compression}) {
    SCOPED_TRACE("interval type " + std::to_string(mode));
    settings.intervalType = mode;
    cZelCsvLogger logger(settings, registry, recorder);
    logger.setFileFormat(3);
    crate.setAll(100.0, 0.0);
    crate.completeCycle();
    ASSERT_TRUE(logger.initializeDataLoggerForCrate(&crate));
    for (int pass = 0; pass < 3; ++pass) logger.checkForUpdatesForDataLogger(kMorning + 1000 * unsigned(pass));
    EXPECT_TRUE(dataRows(lines()).empty()) << "a row from a cycle that ended before the start";
    crate.setAll(101.0, 0.0);
    sample(logger, kMorning + 5000);
    logger.stopLogging();
    EXPECT_EQ(dataRows(lines()), std::vector<std::string>{"1614834372.005,1.010e+02,0.000e+00"});
  }
}

// A rotation copies the log and empties it while the logger writes on
// (copytruncate): the log goes on at the file's new end, with no hole of
// NUL bytes, and starts with its header again as a log of its own.
TEST_F(DataLoggerTest, ALogEmptiedUnderTheLoggerGoesOnAtItsNewEndWithItsHeader) {
  settings.interval = 0.0;
  cZelCsvLogger logger(settings, registry, recorder);
  logger.setFileFormat(3);
  ASSERT_TRUE(logger.initializeDataLoggerForCrate(&crate));
  sample(logger, kMorning);
  sample(logger, kMorning + 1000);
  const std::vector<std::string> before = lines();
  ASSERT_EQ(dataRows(before).size(), 2u);
  const std::string rotated = settings.fileName + ".1";
  fs::copy_file(settings.fileName, rotated);
  fs::resize_file(settings.fileName, 0);
  sample(logger, kMorning + 2000);
  sample(logger, kMorning + 3000);
  logger.stopLogging();

  EXPECT_EQ(readLines(rotated), before);
  const std::string bytes = fileBytes(settings.fileName);
  EXPECT_EQ(bytes.find('\0'), std::string::npos) << "a hole of " << std::count(bytes.begin(), bytes.end(), '\0')
                                                   << " NUL bytes";
  const std::vector<std::string> after = lines();
  const size_t header = before.size() - 2;
  ASSERT_EQ(after.size(), header + 2);
  EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + header),
            std::vector<std::string>(before.begin(), before.begin() + header));
  EXPECT_EQ(after[header].substr(0, 15), "1614834369.005,");
  EXPECT_EQ(after[header + 1].substr(0, 15), "1614834370.005,");
}

// What the shell's tools do to the log under the running logger, each
// taking-away said on the Messages page once, at the next row, and no row
// lost: a file deleted or replaced is opened anew under its name,
// appending after what another program put there, with the header where
// it starts empty; a moved file is written on where it is, and the line
// names where; an emptied one starts again with its header.
TEST_F(DataLoggerTest, ALogFileTakenAwayUnderTheLoggerIsSaidOnceAndLosesNoRow) {
  struct takingAway {
    const char* name;
    std::string command;   // run by the shell, {F} the log's name, {M} another
    std::vector<std::string> said;  // the Messages lines, each shown at the page's default filter
    unsigned severity;
    std::string lead;      // what the log holds before its new rows
    bool header;           // the new rows follow a header
    bool movedToM;         // the rows go on in M
  };
  const std::string F = settings.fileName;
  const std::string M = (fs::canonical(dir) / "log.csv.1").string();
  const takingAway cases[] = {
      {"deleted", "rm {F}", {"The log file \"{F}\" was deleted while logging: the rows go on in a new file of that name."},
       4, "", true, false},
      {"replaced", "printf 'other\\n' > {F}.new && mv {F}.new {F}",
       {"The log file \"{F}\" was replaced by another file while logging: the rows go on at its end."}, 4, "other\n",
       false, false},
      {"replaced by an empty file", ": > {F}.new && mv {F}.new {F}",
       {"The log file \"{F}\" was replaced by another file while logging: the rows go on at its end."}, 4, "", true,
       false},
      {"moved", "mv {F} {M}", {"The log file \"{F}\" was moved to \"{M}\" while logging: the rows go on there."}, 4, "",
       false, true},
      {"emptied", "truncate -s 0 {F}",
       {"The log file \"{F}\" was emptied while logging: it starts again with its header."}, 4, "", true, false},
      {"rotated by copying and emptying", "cp {F} {M} && truncate -s 0 {F}",
       {"The log file \"{F}\" was emptied while logging: it starts again with its header."}, 4, "", true, false},
      {"moved, then emptied where it went", "mv {F} {M} && truncate -s 0 {M}",
       {"The log file \"{F}\" was moved to \"{M}\" while logging: the rows go on there.",
        "The log file \"{M}\" was emptied while logging: it starts again with its header."},
       4, "", true, true},
  };
  const auto named = [&](std::string text) {
    for (const auto& [mark, name] : {std::pair{std::string("{F}"), F}, std::pair{std::string("{M}"), M}}) {
      for (size_t at = 0; (at = text.find(mark, at)) != std::string::npos; at += name.size()) text.replace(at, mark.size(), name);
    }
    return text;
  };
  settings.interval = 0.0;
  crate.modules = {{"M", "", true, {{"0", 0, 1.0, 0.0}}}};
  for (const takingAway& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(F);
    fs::remove(M);
    cActionRecorder said;
    cZelCsvLogger logger(settings, registry, said);
    logger.setFileFormat(3);
    ASSERT_TRUE(logger.initializeDataLoggerForCrate(&crate));
    sample(logger, kMorning);
    sample(logger, kMorning + 1000);
    const std::vector<std::string> before = lines();
    ASSERT_EQ(std::system(named(c.command).c_str()), 0) << named(c.command);
    for (uint64_t k = 2; k < 5; ++k) sample(logger, kMorning + 1000 * k);
    ASSERT_TRUE(logger.checkIsLogging());
    logger.stopLogging();

    std::vector<std::string> lines;
    for (const cZelAction& a : said.actions) {
      if (a.type == 13 && a.getStringArgument(0).rfind("The log file", 0) == 0)
        lines.push_back(a.getStringArgument(0) + " | " + std::to_string(a.getIntArgument(0)));
    }
    std::vector<std::string> expectedLines;
    for (const std::string& line : c.said) expectedLines.push_back(named(line) + " | " + std::to_string(c.severity));
    EXPECT_EQ(lines, expectedLines);

    const std::vector<std::string> header(before.begin(), before.end() - 2);
    const std::vector<std::string> newRows = {"1614834369.005,1.000e+00,0.000e+00", "1614834370.005,1.000e+00,0.000e+00",
                                              "1614834371.005,1.000e+00,0.000e+00"};
    std::vector<std::string> expected;
    // A moved file keeps its rows unless it was emptied where it went.
    if (c.movedToM && !c.header) expected = before;
    if (!c.lead.empty()) expected.push_back(c.lead.substr(0, c.lead.size() - 1));
    if (c.header) expected.insert(expected.end(), header.begin(), header.end());
    expected.insert(expected.end(), newRows.begin(), newRows.end());
    EXPECT_EQ(readLines(c.movedToM ? M : F), expected);
  }
}

// The log's folder goes with it: no file of its name can be made again,
// and the log stops saying why, on the Messages page and the status bar.
TEST_F(DataLoggerTest, ALogWhoseNameCannotBeOpenedAgainStopsSayingWhy) {
  fs::create_directory(dir + "/sub");
  settings.fileName = dir + "/sub/log.csv";
  settings.interval = 0.0;
  cZelCsvLogger logger(settings, registry, recorder);
  logger.setFileFormat(3);
  ASSERT_TRUE(logger.initializeDataLoggerForCrate(&crate));
  sample(logger, kMorning);
  fs::remove_all(dir + "/sub");
  sample(logger, kMorning + 1000);
  EXPECT_FALSE(logger.checkIsLogging());
  const std::string expected = "Data logging to \"" + settings.fileName +
                               "\" stops: the file was taken away and cannot be created again (No such file or directory).";
  EXPECT_EQ(logger.getFailure(), expected);
  EXPECT_TRUE(recorder.has(13, expected, 2));
  EXPECT_FALSE(crate.lockAndGetFlagVetoClosingOfDevice());
}

// The steady clock is the boot clock, which counts a suspend: read
// between two readings of it by Python.
TEST(DataLoggerClock, TheSteadyClockIsTheBootClock) {
  const auto boot = [] {
    return test::pythonNumbers("import time\nprint(time.clock_gettime_ns(time.CLOCK_BOOTTIME) // 1000000)\n").at(0);
  };
  const double before = boot();
  const double read = static_cast<double>(zelCsvLogger::cClock().steadyMs());
  const double after = boot();
  EXPECT_LE(before, read);
  EXPECT_LE(read, after);
}

// The log is moved away (a rotation by renaming) and a new empty file
// takes its name; then the disk fills. The stop names the moved file the
// logger was writing, with where its last row is cut, and not the new one.
TEST_F(DataLoggerTest, AStopAfterTheLogWasMovedNamesTheMovedFileAndItsCutRow) {
  test::oxTestFullDisk disk;
  if (!disk.ok()) GTEST_SKIP() << "a tmpfs cannot be mounted here";
  settings.fileName = (disk / "log.csv").string();
  settings.interval = 0.0;
  settings.precision = 20;
  cZelCsvLogger logger(settings, registry, recorder);
  logger.setFileFormat(3);
  ASSERT_TRUE(logger.initializeDataLoggerForCrate(&crate));
  uint64_t time = kMorning;
  sample(logger, time);
  const std::string moved = (fs::canonical(disk.path()) / "log.csv.1").string();
  fs::rename(settings.fileName, moved);
  ASSERT_TRUE(disk.put("log.csv", ""));
  ASSERT_TRUE(disk.fill());
  for (int pass = 0; pass < 100000 && logger.checkIsLogging(); ++pass) sample(logger, time += 1000);
  ASSERT_FALSE(logger.checkIsLogging());

  const std::string bytes = fileBytes(moved);
  ASSERT_FALSE(bytes.empty());
  std::string expected = "Data logging to \"" + moved + "\" (opened as \"" + settings.fileName +
                         "\") stops: writing the file failed (No space left on device)";
  if (bytes.back() != '\n') {
    const size_t lastRow = bytes.rfind('\n') + 1;
    expected += "; its last row is cut short after " + std::to_string(bytes.size() - lastRow) + " bytes";
  }
  expected += ".";
  EXPECT_EQ(logger.getFailure(), expected);
  EXPECT_TRUE(recorder.has(13, expected, 2));
  EXPECT_EQ(fs::file_size(settings.fileName), 0u);
}


// The log's one channel and the data rows it gives at kMorning + 2 s on,
// a second apart, at the default precision.
const std::vector<cMemoryCrate::module> kOneChannel = {{"M", "", true, {{"0", 0, 1.0, 0.0}}}};
std::string rowAt(unsigned second) { return std::to_string(1614834367 + second) + ".005,1.000e+00,0.000e+00"; }
// A taking-away of the log is a warning the Messages page shows at its
// default filter.
constexpr long long kTakenAwaySeverity = 4;

// A FIFO at the log's name when logging starts: one without a reader fails
// the start at once, said with the start's failure texts, and is never
// waited on; the program's window goes on.
TEST_F(DataLoggerTest, AFifoWithoutAReaderAtTheNameFailsTheStartAtOnce) {
  test::cFifoWithoutReader fifo(settings.fileName);
  ASSERT_TRUE(fifo.made());
  cZelCsvLogger logger(settings, registry, recorder);
  EXPECT_FALSE(logger.initializeDataLoggerForCrate(&crate));
  EXPECT_FALSE(fifo.readerCame()) << "the start waited for a reader of the FIFO";
  EXPECT_FALSE(logger.checkIsLogging());
  EXPECT_TRUE(recorder.has(13, "Failed to open file \"" + settings.fileName + "\".", 2));
  const std::string why = "The file \"" + settings.fileName + "\" cannot be created: No such device or address.";
  EXPECT_EQ(logger.getFailure(), why);
  EXPECT_TRUE(recorder.has(13, why, 2));
  EXPECT_FALSE(crate.lockAndGetFlagVetoClosingOfDevice());
}

// A FIFO with a reader at the start is logged to, and takes the rows at
// its reader's pace: a write that finds the FIFO full waits for the reader
// to make room, as a plain file's write would, and the reader gets every
// row. The reader lets the FIFO fill before it reads.
TEST_F(DataLoggerTest, AFifoWithAReaderAtTheNameTakesEveryRowAtItsReadersPace) {
  ASSERT_EQ(::mkfifo(settings.fileName.c_str(), 0666), 0);
  const int reader = ::open(settings.fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  const int room = ::fcntl(reader, F_GETPIPE_SZ);
  ASSERT_GT(room, PIPE_BUF);
  std::string read;
  std::thread drain([&] {
    // The writer blocks with less than a row's room left.
    for (int waiting = 0;; ::usleep(1000)) {
      if (::ioctl(reader, FIONREAD, &waiting) != 0 || waiting > room - PIPE_BUF) break;
    }
    ::fcntl(reader, F_SETFL, ::fcntl(reader, F_GETFL) & ~O_NONBLOCK);
    char buffer[4096];
    for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) != 0;) {
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) break;
      read.append(buffer, static_cast<size_t>(n));
    }
  });
  settings.interval = 0.0;
  crate.modules = kOneChannel;
  cZelCsvLogger logger(settings, registry, recorder);
  logger.setFileFormat(3);
  const bool started = logger.initializeDataLoggerForCrate(&crate);
  const unsigned rows = 3 * static_cast<unsigned>(room) / static_cast<unsigned>(rowAt(0).size() + 1);
  for (unsigned k = 2; started && logger.checkIsLogging() && k < rows + 2; ++k) sample(logger, kMorning + 1000 * k);
  const bool ranThrough = logger.checkIsLogging();
  logger.stopLogging();
  drain.join();
  ::close(reader);

  ASSERT_TRUE(started);
  EXPECT_TRUE(ranThrough) << logger.getFailure();
  EXPECT_EQ(logger.getFailure(), "");
  std::vector<std::string> lines;
  std::istringstream in(read);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(dataRows(lines).size(), rows);
  EXPECT_EQ(dataRows(lines).front(), rowAt(2));
  EXPECT_EQ(dataRows(lines).back(), rowAt(rows + 1));
}

// After the log was deleted, another program puts something at its name
// that is no regular file. The logger opens none of it (nor waits on it),
// writes nothing through it, and stops saying what stands there.
TEST_F(DataLoggerTest, WhatStandsAtTheNameOfADeletedLogIsTakenOnlyWhenItIsARegularFile) {
  const std::string F = settings.fileName;
  const std::string other = dir + "/other.txt";
  std::optional<test::cFifoWithoutReader> fifo;
  int fifoReader = -1;
  struct planting {
    const char* name;
    std::function<void()> plant;  // after the log is deleted
    std::string standing;
    std::function<void()> check;  // that nothing went through it
  };
  const auto otherKept = [&] { EXPECT_EQ(fileBytes(other), "other\n"); };
  const planting cases[] = {
      {"a FIFO without a reader", [&] { fifo.emplace(F); }, "a FIFO",
       [&] { EXPECT_FALSE(fifo->readerCame()) << "the logger waited for a reader of the FIFO"; }},
      {"a FIFO with a reader",
       [&] {
         ASSERT_EQ(::mkfifo(F.c_str(), 0666), 0);
         fifoReader = ::open(F.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
       },
       "a FIFO",
       [&] {
         char byte = 0;
         EXPECT_LT(::read(fifoReader, &byte, 1), 1) << "rows went into the FIFO";
       }},
      {"a link to another file", [&] { fs::create_symlink(other, F); }, "a symbolic link", otherKept},
      {"a link to no file", [&] { fs::create_symlink(dir + "/nowhere.csv", F); }, "a symbolic link",
       [&] { EXPECT_FALSE(fs::exists(dir + "/nowhere.csv")); }},
      {"a folder", [&] { fs::create_directory(F); }, "a folder", [] {}},
  };
  settings.interval = 0.0;
  crate.modules = kOneChannel;
  for (const planting& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(F);
    std::ofstream(other, std::ios::trunc) << "other\n";
    cActionRecorder said;
    cZelCsvLogger logger(settings, registry, said);
    logger.setFileFormat(3);
    ASSERT_TRUE(logger.initializeDataLoggerForCrate(&crate));
    sample(logger, kMorning + 1000);
    fs::remove(F);
    c.plant();
    sample(logger, kMorning + 2000);
    EXPECT_FALSE(logger.checkIsLogging());
    const std::string expected = "Data logging to \"" + F + "\" stops: the file was taken away and cannot be created again (" +
                                 c.standing + " stands at that name).";
    EXPECT_EQ(logger.getFailure(), expected);
    EXPECT_TRUE(said.has(13, expected, 2));
    EXPECT_EQ(said.count(377), 1);
    EXPECT_FALSE(crate.lockAndGetFlagVetoClosingOfDevice());
    c.check();
    logger.stopLogging();
    fifo.reset();
    if (fifoReader >= 0) ::close(fifoReader);
    fifoReader = -1;
  }
}

// In a shared folder (/tmp), after the log was deleted, another user puts
// a file at its name: a regular file of theirs, or a hard link to a file of
// the user's elsewhere. The reopen takes neither: the file keeps what it
// held, and the log stops with the start's "Failed to open file" and the
// shared folders' rule as the reason.
TEST_F(DataLoggerTest, TheReopenOfADeletedLogInASharedFolderTakesOnlyWhatTheRuleAllows) {
  const test::oxTestSharedFolder folders;
  if (!folders.ok()) GTEST_SKIP() << "planting another user's files needs root";
  const std::string F = (folders.shared() / "log.csv").string();
  const std::string S = folders.shared().string();
  const fs::path keep = folders.ownFile("keep.txt", "kept\n");
  ::chmod(keep.c_str(), 0600);
  struct planting {
    const char* name;
    std::function<fs::path()> plant;  // what now holds the name's bytes
    std::string reason;
    std::string bytes;
  };
  const planting cases[] = {
      {"another user's file",
       [&] {
         std::ofstream(F) << "other's\n";
         ::chmod(F.c_str(), 0666);
         EXPECT_EQ(::lchown(F.c_str(), test::oxTestSharedFolder::kOtherUser, static_cast<gid_t>(-1)), 0);
         return fs::path(F);
       },
       "the file \"" + F + "\" in the shared folder \"" + S + "\" belongs to another user", "other's\n"},
      {"a hard link to the user's own file",
       [&] {
         fs::create_hard_link(keep, F);
         return keep;
       },
       "the file \"" + F + "\" in the shared folder \"" + S + "\" has more than one name (a hard link)", "kept\n"},
  };
  settings.fileName = F;
  settings.interval = 0.0;
  crate.modules = kOneChannel;
  for (const planting& c : cases) {
    SCOPED_TRACE(c.name);
    cActionRecorder said;
    cZelCsvLogger logger(settings, registry, said);
    logger.setFileFormat(3);
    ASSERT_TRUE(logger.initializeDataLoggerForCrate(&crate));
    sample(logger, kMorning + 1000);
    fs::remove(F);
    const fs::path holder = c.plant();
    sample(logger, kMorning + 2000);
    EXPECT_FALSE(logger.checkIsLogging());
    EXPECT_TRUE(said.has(13, "Failed to open file \"" + F + "\".", 2));
    const std::string expected =
        "Data logging to \"" + F + "\" stops: the file was taken away and cannot be created again (" + c.reason + ").";
    EXPECT_EQ(logger.getFailure(), expected);
    EXPECT_TRUE(said.has(13, expected, 2));
    EXPECT_EQ(fileBytes(holder.string()), c.bytes);
    logger.stopLogging();
    fs::remove(F);
  }
}

// The log's name is a link the user made before the start: when the file
// it leads to is deleted, the rows go on in a new file there, as the start
// opened it.
TEST_F(DataLoggerTest, ALinkTheNameHeldAtTheStartIsFollowedAgainAfterItsFileWent) {
  const std::string F = settings.fileName;
  const std::string real = (fs::canonical(dir) / "real.csv").string();
  fs::create_symlink(real, F);
  settings.interval = 0.0;
  crate.modules = kOneChannel;
  cZelCsvLogger logger(settings, registry, recorder);
  logger.setFileFormat(3);
  ASSERT_TRUE(logger.initializeDataLoggerForCrate(&crate));
  sample(logger, kMorning + 1000);
  const std::vector<std::string> before = readLines(real);
  fs::remove(real);
  sample(logger, kMorning + 2000);
  ASSERT_TRUE(logger.checkIsLogging()) << logger.getFailure();
  logger.stopLogging();
  EXPECT_TRUE(fs::is_symlink(F));
  std::vector<std::string> expected(before.begin(), before.end() - 1);
  expected.push_back(rowAt(2));
  EXPECT_EQ(readLines(real), expected);
}

// Runs `emptying` once, when the logger says a line that starts with
// `cue`: between its look at the file and its write of the row.
class cEmptyingRecorder : public cActionRecorder {
 public:
  bool zelVirtualCallBack(cZelAction& action) override {
    if (emptying && action.type == 13 && action.getStringArgument(0).rfind(cue, 0) == 0) {
      emptying();
      emptying = nullptr;
    }
    return cActionRecorder::zelVirtualCallBack(action);
  }
  using cZelVirtual::zelVirtualCallBack;
  std::string cue;
  std::function<void()> emptying;
};

// A rotation that copies the log and empties it comes between the
// logger's look at the file and its write of the next row. The row lands
// at the emptied file's first byte, and the file gets the comment block
// and the heading line before it, as any log starts.
TEST_F(DataLoggerTest, ALogEmptiedRightBeforeARowIsWrittenStartsWithItsHeader) {
  const std::string F = settings.fileName;
  const std::string M = (fs::canonical(dir) / "log.csv.1").string();
  struct rotation {
    const char* name;
    std::function<void()> before;  // the change the logger sees at its look
    std::string cue;               // the line it says on seeing it
    std::string emptied;           // the file then emptied, and written
  };
  const rotation cases[] = {
      {"moved, then emptied where it went", [&] { fs::rename(F, M); }, "The log file \"" + F + "\" was moved", M},
      {"replaced, then the new file emptied",
       [&] {
         std::ofstream(F + ".new") << "other\n";
         fs::rename(F + ".new", F);
       },
       "The log file \"" + F + "\" was replaced", F},
  };
  settings.interval = 0.0;
  crate.modules = kOneChannel;
  for (const rotation& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(F);
    fs::remove(M);
    cEmptyingRecorder said;
    cZelCsvLogger logger(settings, registry, said);
    logger.setFileFormat(3);
    ASSERT_TRUE(logger.initializeDataLoggerForCrate(&crate));
    const std::vector<std::string> header = lines();
    sample(logger, kMorning + 1000);
    c.before();
    said.cue = c.cue;
    said.emptying = [&] { fs::resize_file(c.emptied, 0); };
    sample(logger, kMorning + 2000);
    ASSERT_EQ(said.emptying, nullptr) << "the logger said no line on the change";
    sample(logger, kMorning + 3000);
    ASSERT_TRUE(logger.checkIsLogging()) << logger.getFailure();
    logger.stopLogging();

    std::vector<std::string> expected = header;
    expected.push_back(rowAt(2));
    expected.push_back(rowAt(3));
    EXPECT_EQ(readLines(c.emptied), expected);
    EXPECT_TRUE(said.has(13, "The log file \"" + c.emptied + "\" was emptied while logging: it starts again with its header.",
                         kTakenAwaySeverity));
  }
}

// Under a file-size limit (a shell's "ulimit -f"), the program ignoring
// SIGXFSZ: the write past the limit fails as on a full disk, and logging
// stops with the reason and where the file's last row is cut; a limit
// inside the header stops the start.
TEST_F(DataLoggerTest, AFileSizeLimitStopsLoggingAsAFullDiskDoes) {
  settings.interval = 0.0;
  crate.modules = kOneChannel;
  cZelCsvLogger logger(settings, registry, recorder);
  logger.setFileFormat(3);
  ASSERT_TRUE(logger.initializeDataLoggerForCrate(&crate));
  logger.stopLogging();
  const size_t header = fileBytes(settings.fileName).size();
  const size_t row = rowAt(0).size() + 1;
  const size_t limit = header + 3 * row + row / 2;
  {
    test::oxTestFileSizeLimit bound(limit);
    ASSERT_TRUE(bound.ok());
    ASSERT_TRUE(logger.initializeDataLoggerForCrate(&crate));
    for (unsigned k = 2; k < 10 && logger.checkIsLogging(); ++k) sample(logger, kMorning + 1000 * k);
  }
  EXPECT_FALSE(logger.checkIsLogging());
  const std::string expected = "Data logging to \"" + settings.fileName +
                               "\" stops: writing the file failed (File too large); its last row is cut short after " +
                               std::to_string(row / 2) + " bytes.";
  EXPECT_EQ(logger.getFailure(), expected);
  EXPECT_TRUE(recorder.has(13, expected, 2));
  EXPECT_EQ(recorder.count(377), 1);
  EXPECT_FALSE(crate.lockAndGetFlagVetoClosingOfDevice());
  EXPECT_EQ(fileBytes(settings.fileName).size(), limit);

  {
    test::oxTestFileSizeLimit bound(header / 2);
    ASSERT_TRUE(bound.ok());
    EXPECT_FALSE(logger.initializeDataLoggerForCrate(&crate));
  }
  const std::string refused =
      "Data logging to \"" + settings.fileName + "\" does not start: writing the file failed (File too large).";
  EXPECT_EQ(logger.getFailure(), refused);
  EXPECT_FALSE(logger.checkIsLogging());
}

}  // namespace
}  // namespace ox3
