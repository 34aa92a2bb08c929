// The data logger on DUDI modules behind the simulated UDP gateway while the
// gateway loses frames: the far end's measured values step every second,
// and each value a row gives as read must be one the far end held within
// the row's poll cycle. A reading the bus lost is written as "nan", never
// as the value of an earlier cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/dateAndTime.h"
#include "devices/livedata/cZelCurveData.h"
#include "devices/livedata/cZelDataLogger.h"
#include "devices/model/cZelMainData.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/dudi/dudiTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3 {
namespace lossyDudiLogTest {

using test::eventually;

const std::vector<int> kAddresses = {3, 5};
constexpr unsigned kChannels = 16;
// How long a module's measurement round may take on a lossy bus, and so
// how old a reading of the last round can be when its row is written: a
// round's requests wait 250 ms for an answer and are asked once more, and
// a round begins at least every half second after the one before it. With
// room for a loaded machine.
constexpr uint64_t kCycleSpanMs = 3500;
constexpr auto kStepEvery = std::chrono::seconds(1);
constexpr auto kLossLasts = std::chrono::seconds(20);

class cIgnoringCallBack : public cZelVirtual {
 public:
  bool zelVirtualCallBack(cZelAction&) override { return true; }
  using cZelVirtual::zelVirtualCallBack;
};

// The far end's measured values: at step k every channel c of module m
// holds a voltage of its own, 1000 (m + 1) + 40 c + k volts, and a
// millionth of that in amperes, so that a logged value names its channel
// and its step.
class cSteppedFarEnd {
 public:
  explicit cSteppedFarEnd(test::cSimulatedGateway& gateway) : gateway_(gateway) { step(); }

  static double volts(size_t step, size_t module, unsigned channel) {
    return 1000.0 * static_cast<double>(module + 1) + 40.0 * channel + static_cast<double>(step);
  }
  static double value(deviceProperty::property_type type, size_t step, size_t module, unsigned channel) {
    return type == deviceProperty::type_imeas ? 1e-6 * volts(step, module, channel) : volts(step, module, channel);
  }

  void step() {
    ASSERT_LT(starts_.size(), 40u) << "a step would reach the next channel's values";
    const size_t k = starts_.size();
    starts_.push_back(get_time_stamp_ms_precision());
    cOxScopedLock lock(gateway_.agent.mMutex);
    for (size_t m = 0; m < gateway_.agent.modules().size(); ++m) {
      for (unsigned c = 0; c < kChannels; ++c) {
        cDevicePropertyCollection& channel = gateway_.agent.modules()[m].channels[c];
        channel.setPropertyDoubleValue(deviceProperty::type_vmeas, value(deviceProperty::type_vmeas, k, m, c));
        channel.setPropertyDoubleValue(deviceProperty::type_imeas, value(deviceProperty::type_imeas, k, m, c));
      }
    }
  }
  size_t steps() const { return starts_.size(); }

  // Whether the far end's module held `read` for the reading at some time
  // from `from` to `to` (ms since 1970).
  bool held(deviceProperty::property_type type, size_t module, unsigned channel, double read, uint64_t from,
            uint64_t to) const {
    for (size_t k = 0; k < starts_.size(); ++k) {
      const uint64_t end = k + 1 < starts_.size() ? starts_[k + 1] : ~uint64_t{0};
      const double expected = value(type, k, module, channel);
      if (starts_[k] <= to && end >= from && std::fabs(read - expected) <= 1e-6 * std::fabs(expected)) return true;
    }
    return false;
  }

 private:
  test::cSimulatedGateway& gateway_;
  std::vector<uint64_t> starts_;  // when each step began
};

// What a column logs: the far end's module, the channel and the reading.
struct cColumn {
  size_t module;
  unsigned channel;
  deviceProperty::property_type type;
};

struct cRow {
  uint64_t time;  // ms since 1970
  std::vector<double> values;
};

std::vector<cRow> readRows(const std::string& file) {
  std::vector<cRow> rows;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#' || line[0] == '"') continue;
    std::stringstream cells(line);
    std::string cell;
    std::getline(cells, cell, ',');
    cRow row{static_cast<uint64_t>(std::llround(std::stod(cell) * 1000)), {}};
    while (std::getline(cells, cell, ',')) row.values.push_back(cell == "nan" ? std::nan("") : std::stod(cell));
    rows.push_back(row);
  }
  return rows;
}

std::string nameOf(const cColumn& column) {
  return std::string(column.type == deviceProperty::type_imeas ? "Imeas" : "Vmeas") + " of channel " +
         std::to_string(column.channel) + " of module " + std::to_string(kAddresses[column.module]);
}

// Our device reading both modules behind the gateway, which holds its
// first step; the logger writes a row per completed cycle.
class cZelDataLoggerLossyDudiWallClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::connectToGateway(device, gateway, &deviceCallBack);
    ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
    ASSERT_TRUE(eventually([&] { return readsStep(farEnd.steps() - 1); }, std::chrono::seconds(60)))
        << "the modules' readings never came";
  }
  void TearDown() override {
    device.deviceVirtualStopReadingOfData();
    EXPECT_TRUE(eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); }, std::chrono::seconds(30)));
  }

  // Every channel of both modules shows the far end's step.
  bool readsStep(size_t step) {
    cOxScopedLock lock(device.mMutex);
    if (device.modules().size() != kAddresses.size()) return false;
    for (const cDevicePropertyCollection& module : device.modules()) {
      const size_t m = farModuleOf(module);
      if (!module.moduleResponding || module.channels.size() != kChannels || m >= kAddresses.size()) return false;
      for (unsigned c = 0; c < kChannels; ++c) {
        double v = 0;
        if (!module.channels[c].getPropertyValueAsDouble(deviceProperty::type_vmeas, v) ||
            v != cSteppedFarEnd::volts(step, m, c))
          return false;
      }
    }
    return true;
  }
  static size_t farModuleOf(const cDevicePropertyCollection& module) {
    int address = -1;
    module.getPropertyValueAsInteger(deviceProperty::type_can_device_id, address);
    return static_cast<size_t>(std::find(kAddresses.begin(), kAddresses.end(), address) - kAddresses.begin());
  }

  // Logs while `lose` holds, stepping the far end each second; the rows.
  std::vector<cRow> logWhileLosing(const std::function<void()>& lose, const std::function<void()>& stop) {
    zelCsvLogger::cSettings settings;
    settings.fileName = folder.string() + "/log" + std::to_string(++logs) + ".csv";
    settings.interval = 0.0;
    settings.precision = 8;
    cZelMainData registry;
    cIgnoringCallBack loggerCallBack;
    cZelCsvLogger logger(settings, registry, loggerCallBack);
    logger.setFileFormat(3);
    EXPECT_TRUE(logger.initializeDataLoggerForCrate(&device));
    columns.clear();
    {
      cOxScopedLock lock(device.mMutex);
      for (const cDeviceProperty& p : logger.getDevices().at(0).properties)
        columns.push_back({farModuleOf(device.modules().at(p.slotIndex)), p.channelIndex, p.type});
    }
    lose();
    lossBegan = get_time_stamp_ms_precision();
    const auto begun = std::chrono::steady_clock::now();
    auto nextStep = begun + kStepEvery;
    while (std::chrono::steady_clock::now() < begun + kLossLasts) {
      logger.checkForUpdatesForDataLogger();
      if (look) look(logger.getDevices().at(0).properties);
      if (std::chrono::steady_clock::now() >= nextStep) {
        farEnd.step();
        nextStep += kStepEvery;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    stop();
    logger.stopLogging();
    return readRows(settings.fileName);
  }

  // Each value a row gives is one the far end held within its cycle.
  void expectRowsHoldTheFarEndsValues(const std::vector<cRow>& rows) {
    size_t checked = 0, stale = 0;
    for (const cRow& row : rows) {
      ASSERT_EQ(row.values.size(), columns.size());
      for (size_t i = 0; i < columns.size(); ++i) {
        if (std::isnan(row.values[i])) continue;
        ++checked;
        const cColumn& c = columns[i];
        if (farEnd.held(c.type, c.module, c.channel, row.values[i], row.time - kCycleSpanMs, row.time)) continue;
        if (++stale <= 5)
          ADD_FAILURE() << "the row of " << row.time << " gives " << row.values[i] << " as the " << nameOf(c)
                        << ", which the far end did not hold in the " << kCycleSpanMs << " ms before";
      }
    }
    EXPECT_EQ(stale, 0u) << "of " << checked << " readings logged";
  }

  // A look at the channel list's rows: what each channel's row shows (its
  // stale state, from the device the rows ask) beside what the logger
  // writes of the same readings at the same moment. Counts a row shown
  // fresh whose reading the logger writes as "nan" as not wrong: the
  // logger asks for the last round, the row for the last few.
  void lookAtRows(const std::vector<cDeviceProperty>& properties) {
    // The logger's first: an answer that comes between the two can only
    // make the row fresh.
    std::vector<cDeviceProperty> logged = properties;
    device.deviceVirtualUpdateLoggedReadings(logged);
    std::vector<bool> stale;
    for (const cDeviceProperty& p : logged) stale.push_back(device.checkReadingIsStale(p.slotIndex, p.channelIndex));
    const uint64_t now = get_time_stamp_ms_precision();
    for (size_t i = 0; i < logged.size(); ++i) {
      if (logged[i].type != deviceProperty::type_vmeas) continue;
      ++looks;
      if (stale[i] && !std::isnan(logged[i].realValue) && ++staleButLogged <= 5)
        ADD_FAILURE() << "the row of the " << nameOf(columns[i]) << " is greyed while the logger writes "
                      << logged[i].realValue;
      if (now > lossBegan + kAllStaleAfterMs && staleByNow && staleByNow(columns[i]) != stale[i] && ++wrongRows <= 5)
        ADD_FAILURE() << "the row of the " << nameOf(columns[i]) << " shows "
                      << (stale[i] ? "stale" : "fresh") << " readings " << (now - lossBegan) << " ms into the loss";
      if (!stale[i] && freshTooLong(columns[i]) && ++wrongRows <= 5)
        ADD_FAILURE() << "the row of the " << nameOf(columns[i]) << " shows fresh readings "
                      << (now - lossBegan) << " ms into the loss, long after the channel's last answer";
    }
  }
  // Whether the channel's last answer came longer ago than three of its
  // longest recent gaps and 5 s, with room for a loaded machine: no row
  // may show it fresh then.
  bool freshTooLong(const cColumn& column) {
    const auto times = gateway.voltageAnswers(kAddresses[column.module], column.channel);
    if (times.size() < 2) return false;
    std::chrono::steady_clock::duration longest{};
    for (size_t k = 1; k < times.size(); ++k) longest = std::max(longest, times[k] - times[k - 1]);
    const auto bound = std::max<std::chrono::steady_clock::duration>(std::chrono::seconds(5), 3 * longest);
    return std::chrono::steady_clock::now() - times.back() > bound + std::chrono::seconds(1);
  }
  // Long enough for a channel that no answer reaches to turn stale: the
  // bound of three cycles, never less than 5 s, and a cycle's span.
  static constexpr uint64_t kAllStaleAfterMs = 5000 + kCycleSpanMs;

  const test::oxTestTempDirectory folder{"lossydudilog"};
  test::cSimulatedGateway gateway{24, kAddresses, "127.0.0.2", 0, test::findFreePort()};
  cSteppedFarEnd farEnd{gateway};
  cZelCurveData curves;
  test::cRecordingCallBack deviceCallBack;
  cQuarnDudiNetworkCanDevice device{curves};
  std::vector<cColumn> columns;
  uint64_t lossBegan = 0;
  int logs = 0;
  // Called with the logger's readings at every turn of logWhileLosing.
  std::function<void(const std::vector<cDeviceProperty>&)> look;
  // Whether a column's row must show stale readings once kAllStaleAfterMs
  // of the loss have passed (none: either).
  std::function<bool(const cColumn&)> staleByNow;
  size_t looks = 0, staleButLogged = 0, wrongRows = 0;
};

// Every second frame lost across the gateway is no loss at random: a
// request that reaches a module always has its first answer lost, so of
// the sixteen answers of a read of every channel only the odd channels'
// come, and no single answer ever does. The rows give the odd channels'
// readings of their cycle and "nan" for the even ones.
TEST_F(cZelDataLoggerLossyDudiWallClockTest, EverySecondFrameLostWritesNoEarlierCyclesReading) {
  // The even channels' rows turn stale, the odd ones' stay fresh.
  look = [&](const std::vector<cDeviceProperty>& properties) { lookAtRows(properties); };
  staleByNow = [](const cColumn& column) { return column.channel % 2 == 0; };
  const std::vector<cRow> rows = logWhileLosing([&] { gateway.dropEvery = 2; }, [&] { gateway.dropEvery = 0; });
  ASSERT_FALSE(rows.empty());
  expectRowsHoldTheFarEndsValues(rows);
  size_t fresh = 0;
  for (const cRow& row : rows) {
    for (size_t i = 0; i < columns.size(); ++i) {
      if (std::isnan(row.values[i])) continue;
      ++fresh;
      if (row.time > lossBegan + kCycleSpanMs) {
        EXPECT_EQ(columns[i].channel % 2, 1u) << "the row of " << row.time << " gives the " << nameOf(columns[i])
                                              << " as read, which no answer brought";
      }
    }
  }
  EXPECT_GT(fresh, 0u) << "no row gave a reading";
  EXPECT_GT(looks, 0u);
  EXPECT_EQ(staleButLogged + wrongRows, 0u) << "of " << looks << " looks at a channel's row";
}

// With half the frames lost at random the rows keep giving each module's
// readings of their cycle, fewer but fresh: a row that gives one of the
// module's voltages as read comes at least every few seconds.
TEST_F(cZelDataLoggerLossyDudiWallClockTest, HalfTheFramesLostAtRandomKeepTheRowsFresh) {
  look = [&](const std::vector<cDeviceProperty>& properties) { lookAtRows(properties); };
  const std::vector<cRow> rows = logWhileLosing([&] { gateway.dropPercent = 50; }, [&] { gateway.dropPercent = 0; });
  ASSERT_FALSE(rows.empty());
  expectRowsHoldTheFarEndsValues(rows);
  constexpr uint64_t kLongestWithoutReading = 8000;
  for (size_t m = 0; m < kAddresses.size(); ++m) {
    uint64_t last = lossBegan;
    uint64_t longest = 0;
    for (const cRow& row : rows) {
      if (row.time < lossBegan) continue;
      for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].module != m || columns[i].type != deviceProperty::type_vmeas || std::isnan(row.values[i]))
          continue;
        longest = std::max(longest, row.time - last);
        last = row.time;
        break;
      }
    }
    longest = std::max(longest, rows.back().time - last);
    EXPECT_LE(longest, kLongestWithoutReading) << "module " << kAddresses[m] << " had no voltage logged for "
                                               << longest << " ms";
  }
  EXPECT_GT(looks, 0u);
  EXPECT_EQ(staleButLogged, 0u) << "of " << looks << " looks at a channel's row";
}

}  // namespace lossyDudiLogTest
}  // namespace ox3
