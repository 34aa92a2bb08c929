#include "app/views/cZelPlotWidgetWrapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "devices/livedata/cOxWpDataPlugin.h"
#include "devices/livedata/cZelCurveData.h"
#include "devices/model/cDevice.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxTopWidget.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"

namespace {

constexpr uint64_t kSection = 0x500000007ULL;

// A crate with a voltage and a current curve over a shared time axis that
// runs from 10 s to 30 s; the voltage has no reading at 30 s (NaN, as a
// device that could not read it leaves). With `ownTimes` set before its
// curves are first asked for, each curve holds its own times, as a
// module's curves do. It records which property it was asked about.
class curveCrate : public ox3::cDevice {
 public:
  void deviceVirtualGetAssociatedCurves(const ox3::cDeviceProperty& property,
                                        std::vector<zel::cCurveDefinition>& curves) override {
    asked.push_back(property);
    cOxWpDataSection* section = mCurveData.load()->lockAndFindOrPushSection("crate");
    {
      ox3::cOxScopedLock lock(section->mutex());
      section->setSectionIdentifier(identifier);
      if (section->getNumberOfVariables() == 0) {
        section->setSeparateXValuesLocked(ownTimes);
        const std::vector<double> times{10.0, 20.0, 30.0};
        const struct {
          const char* name;
          std::vector<double> values;
        } columns[] = {{"unused 1", {0.0, 0.0, 0.0}},
                       {"unused 2", {0.0, 0.0, 0.0}},
                       {"Vmeas", {1.0, 2.0, std::nan("")}},
                       {"Imeas", {5.0, 6.0, 7.0}}};
        // The shared time axis is the section's variable 0; curves of their
        // own times keep the same places.
        if (ownTimes) section->findOrPushVariableLocked("time", 8);
        for (const auto& column : columns) {
          const unsigned variable = section->findOrPushVariableLocked(column.name, 8);
          for (size_t i = 0; i < times.size(); ++i)
            section->variables()[variable].pushDataLocked(ownTimes ? times[i] : 0, column.values[i]);
        }
        if (!ownTimes)
          for (double time : times) section->variables()[0].pushDataLocked(0, time);
        handOverLocked(*section);
      }
    }
    for (auto [type, index] : {std::pair{182, 3}, std::pair{184, 4}}) {
      zel::cCurveDefinition curve;
      curve.mSection = section;
      curve.mPropertyType = static_cast<ox3::deviceProperty::property_type>(type);
      curve.mVariableIndex = index;
      curves.push_back(curve);
    }
  }
  unsigned deviceVirtualGetHardwareType(const ox3::cDeviceProperty&) const override { return hardware; }
  // The viewer's copy of every curve, as its refresh takes them: sized by
  // the counts it asked for `late` readings before the newest.
  static void handOverLocked(cOxWpDataSection& section, unsigned late = 0) {
    for (unsigned variable = 0; variable < section.getNumberOfVariables(); ++variable) {
      const cOxWpDataVariable& curve = section.variables()[variable];
      const unsigned asked = curve.getNumberOfValues() - std::min(late, curve.getNumberOfValues());
      const unsigned doubles = curve.hasOwnXValues() ? 2 : 1;
      std::vector<double> values(asked * doubles);
      if (!values.empty())
        section.copyVariableDataLocked(variable, curve.dataType(), values.data(),
                                       static_cast<unsigned>(values.size() * sizeof(double)));
    }
  }
  // A reading of Vmeas and Imeas at `time` seconds, not yet the viewer's.
  void pushReading(double time, double volts) {
    cOxWpDataSection* section = mCurveData.load()->lockAndFindOrPushSection("crate");
    ox3::cOxScopedLock lock(section->mutex());
    section->variables()[0].pushDataLocked(0, time);
    for (unsigned variable = 1; variable < section->getNumberOfVariables(); ++variable)
      section->variables()[variable].pushDataLocked(0, variable == 3 ? volts : 0.0);
  }
  // A reading of Vmeas at `time` seconds on curves of their own times, as a
  // module pushes it: a run of equal readings keeps only its ends.
  void pushThinnedReading(double time, double volts) {
    mCurveData.load()->lockAndFindOrPushSection("crate")->lockAndPushDataAndReduce(3, time, volts);
  }
  void handOver(unsigned late = 0) {
    cOxWpDataSection* section = mCurveData.load()->lockAndFindOrPushSection("crate");
    ox3::cOxScopedLock lock(section->mutex());
    handOverLocked(*section, late);
  }
  std::vector<ox3::cDeviceProperty> asked;
  unsigned hardware = 2;
  bool ownTimes = false;
  // 0 until the viewer has read the live data file.
  uint64_t identifier = kSection;
};

// The controller as the plot sees it: records every request and answers the
// split with the new plot's name.
class recordingController : public cZelVirtual {
 public:
  bool zelVirtualCallBack(cZelAction& action) override {
    if (action.type == 20) action.setStringReturnValue("Plot 2", 0);
    requests.push_back(action);
    return true;
  }
  // "type plot [section index]" per request.
  std::vector<std::string> take() {
    std::vector<std::string> out;
    for (const cZelAction& a : requests) {
      std::string line = std::to_string(a.type) + " " + a.getStringArgument(0);
      if (a.type == 225 || a.type == 226)
        line += " " + std::to_string(a.getIntArgument(1)) + (a.getIntArgument(0) == static_cast<long long>(kSection) ? "" : " ?");
      if (a.type == 251) line += " " + a.getStringArgument(1) + " " + std::to_string(a.getIntArgument(2));
      out.push_back(line);
    }
    requests.clear();
    return out;
  }
  std::vector<cZelAction> requests;
};

using lines = std::vector<std::string>;

class ZelPlotWidgetWrapper : public testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    root_ = std::make_unique<gtkApplicationRoot>();
    crate_ = static_cast<curveCrate*>(data_.appendManagedDevice(std::make_unique<curveCrate>()));
    top_ = new gtkOxTopWidget(*root_, nullptr, 400, 300);
    plot_ = new cZelPlotWidgetWrapper(top_, data_, controller_);
    top_->setContents("Plot test", plot_);
    gtk_widget_show_all(top_->getGtkWidget());
    ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return plot_->checkWidgetIsShown(); }));
    // The viewer's plot page, living in the viewer's own container.
    viewer_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    box_ = gtk_vbox_new(FALSE, 0);
    gtk_container_add(GTK_CONTAINER(viewer_), box_);
    page_ = gtk_label_new("viewer plot");
    gtk_container_add(GTK_CONTAINER(box_), page_);
  }
  void TearDown() override {
    delete top_;
    if (viewer_ != nullptr) gtk_widget_destroy(viewer_);
    data_.removeAllDevices();
    data_.deleteAllDevices();
    root_.reset();
  }
  void embed() {
    cZelAction created(99, "Plot 1");
    created.mContext = page_;
    EXPECT_TRUE(plot_->executeAction(created));
    EXPECT_TRUE(created.handled);
  }
  void run(cZelAction action) { plot_->executeAction(action); }

  std::unique_ptr<gtkApplicationRoot> root_;
  cZelGuiMainData data_;
  recordingController controller_;
  curveCrate* crate_ = nullptr;
  gtkOxTopWidget* top_ = nullptr;
  cZelPlotWidgetWrapper* plot_ = nullptr;
  GtkWidget* viewer_ = nullptr;
  GtkWidget* box_ = nullptr;
  GtkWidget* page_ = nullptr;
};

TEST_F(ZelPlotWidgetWrapper, BorrowsTheViewersPlotAndHandsItBack) {
  EXPECT_TRUE(plot_->checkIsEmpty());
  embed();
  EXPECT_FALSE(plot_->checkIsEmpty());
  EXPECT_EQ(gtk_widget_get_parent(page_), plot_->getGtkWidget());
  EXPECT_EQ(plot_->getPlotName(), "Plot 1");
  data_.mFlagStarted = true;
  controller_.take();
  run(cZelAction(73));
  EXPECT_TRUE(plot_->checkIsEmpty());
  EXPECT_EQ(gtk_widget_get_parent(page_), box_);
  EXPECT_EQ(controller_.take(), lines{"17 Plot 1"});
  // At shut-down the started flag is gone: handed back without a close.
  embed();
  data_.mFlagStarted = false;
  controller_.take();
  delete top_;
  top_ = nullptr;
  EXPECT_EQ(gtk_widget_get_parent(page_), box_);
  EXPECT_TRUE(controller_.take().empty());
}

// A wrapper deleted without a close goes with its controller, which is
// then partly destroyed (the main window's children go in its base's
// destructor): the plot goes back, and the controller is not called.
TEST_F(ZelPlotWidgetWrapper, DeletedWithoutACloseHandsBackAndCallsNoController) {
  embed();
  data_.mFlagStarted = true;
  controller_.take();
  delete top_;
  top_ = nullptr;
  EXPECT_EQ(gtk_widget_get_parent(page_), box_);
  EXPECT_TRUE(controller_.take().empty());
}

// The viewer may destroy its plot, or the page the plot came from, while
// the plot is borrowed, as it does when its window goes first: the wrapper
// then holds nothing of it and touches nothing of it when it goes.
TEST_F(ZelPlotWidgetWrapper, AViewerWidgetDestroyedWhileBorrowedIsForgotten) {
  const struct {
    const char* destroyed;
    bool plotItself;
  } cases[] = {{"the viewer's plot", true}, {"the viewer's page the plot came from", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.destroyed);
    page_ = gtk_label_new("viewer plot");
    gtk_container_add(GTK_CONTAINER(box_), page_);
    embed();
    ASSERT_EQ(gtk_widget_get_parent(page_), plot_->getGtkWidget());
    gtk_widget_destroy(c.plotItself ? page_ : box_);
    EXPECT_EQ(plot_->checkIsEmpty(), c.plotItself);
    EXPECT_FALSE(plot_->returnEmbeddedPlot()) << "there is nothing to hand back to";
    if (!c.plotItself) {
      box_ = gtk_vbox_new(FALSE, 0);
      gtk_container_add(GTK_CONTAINER(viewer_), box_);
    }
  }
  delete top_;
  top_ = nullptr;
}

TEST_F(ZelPlotWidgetWrapper, ModesChooseCurvesAndPlots) {
  embed();
  ox3::test::gtkPumpFor(100);
  controller_.take();
  const unsigned id = crate_->mDeviceId;
  run(cZelAction(281, id, 1, 2));
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return !crate_->asked.empty(); }));
  ox3::test::gtkPumpFor(50);
  EXPECT_EQ(static_cast<int>(crate_->asked.back().type), 32);
  EXPECT_EQ(crate_->asked.back().channelIndex, 2u);
  EXPECT_EQ(controller_.take(), (lines{"230 Plot 1", "226 Plot 1 3"})) << "voltages by default";

  run(cZelAction(121));
  EXPECT_EQ(controller_.take(), (lines{"20 Plot 1", "229 Plot 1", "229 Plot 2", "230 Plot 1", "226 Plot 1 3",
                                       "230 Plot 2", "226 Plot 2 4", "21 Plot 1"}));
  run(cZelAction(121));
  EXPECT_EQ(controller_.take().front(), "229 Plot 1") << "split only once";
  EXPECT_EQ(plot_->getLowerPlotName(), "Plot 2");

  // A measured value in two plots clears the plots its type belongs to.
  struct measured {
    int type;
    lines cleared;
  };
  for (const measured& m : {measured{74, {"229 Plot 2"}}, measured{60, {"229 Plot 1"}},
                            measured{63, {"229 Plot 1", "229 Plot 2"}}, measured{5, {"229 Plot 1", "229 Plot 2"}}}) {
    ox3::cDeviceProperty value;
    value.clear();
    value.type = static_cast<ox3::deviceProperty::property_type>(m.type);
    value.crateIndex = id;
    cZelAction show(305);
    show.mProperties.push_back(value);
    run(show);
    ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return !controller_.requests.empty(); }));
    lines got = controller_.take();
    got.resize(m.cleared.size());
    EXPECT_EQ(got, m.cleared) << m.type;
  }

  crate_->hardware = 1;
  run(cZelAction(117));
  EXPECT_EQ(controller_.take(), (lines{"229 Plot 1", "229 Plot 2", "230 Plot 1", "225 Plot 1 3", "22 Plot 1"}));
  run(cZelAction(118));
  EXPECT_EQ(controller_.take()[3], "225 Plot 1 4");

  // Another device's removal leaves the plot alone; this one's clears it.
  run(cZelAction(333, id + 1));
  EXPECT_TRUE(controller_.take().empty());
  run(cZelAction(333, id));
  EXPECT_EQ(controller_.take(), (lines{"229 Plot 1", "229 Plot 2"}));
}

// The viewer reads the live data file in its own time (a command file may
// hold it at start): a curve without its section number is asked for at a
// tick once the number is known, and no tick asks again after that.
TEST_F(ZelPlotWidgetWrapper, CurvesWhoseDataTheViewerHasNotReadGoAtALaterTick) {
  crate_->identifier = 0;
  embed();
  ox3::test::gtkPumpFor(100);
  controller_.take();
  run(cZelAction(281, crate_->mDeviceId, 1, 2));
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return !crate_->asked.empty(); }));
  ox3::test::gtkPumpFor(50);
  EXPECT_EQ(controller_.take(), lines{"230 Plot 1"}) << "a curve was asked for with no section number";
  crate_->identifier = kSection;
  run(cZelAction(zel::act_update_tick));
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return controller_.requests.size() >= 2; }));
  EXPECT_EQ(controller_.take(), (lines{"230 Plot 1", "226 Plot 1 3"}));
  run(cZelAction(zel::act_update_tick));
  ox3::test::gtkPumpFor(100);
  EXPECT_TRUE(controller_.take().empty()) << "a tick showed the curves again";
}

// A page or layout change unmaps the plot, whose curves then go; when it is
// in view again without a map event telling it so, the next tick brings
// the curves back, once.
TEST_F(ZelPlotWidgetWrapper, APlotInViewGetsItsCurvesBackAfterAHide) {
  embed();
  ox3::test::gtkPumpFor(100);
  run(cZelAction(281, crate_->mDeviceId, 1, 2));
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return !crate_->asked.empty(); }));
  ox3::test::gtkPumpFor(50);
  controller_.take();
  plot_->on_hide();
  EXPECT_EQ(controller_.take(), lines{"229 Plot 1"});
  ASSERT_TRUE(plot_->checkWidgetIsShown());
  run(cZelAction(zel::act_update_tick));
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return controller_.requests.size() >= 2; }));
  EXPECT_EQ(controller_.take(), (lines{"230 Plot 1", "226 Plot 1 3"}));
  run(cZelAction(zel::act_update_tick));
  ox3::test::gtkPumpFor(100);
  EXPECT_TRUE(controller_.take().empty()) << "a tick showed the curves again";
}

TEST_F(ZelPlotWidgetWrapper, TheOverviewShowsEveryDeviceOnlyWhereItIsTheOnlyView) {
  embed();
  data_.mGuiStyle = 2;
  ASSERT_FALSE(data_.checkIfOnlyOverviewIsUsed());
  cZelAction overview(108);
  plot_->showOverview(overview);
  plot_->showCurvesFromContents();
  EXPECT_EQ(controller_.take(), lines{"230 Plot 1"});
  data_.mGuiStyle = 0;
  plot_->showCurvesFromContents();
  EXPECT_EQ(controller_.take(), (lines{"230 Plot 1", "226 Plot 1 3"}));
}

// A message is marked on a curve of the plot that has a reading at its
// time; a curve the plot was not given, or has taken out, gets no
// annotation, so the viewer never refuses one the user did not ask for.
TEST_F(ZelPlotWidgetWrapper, AnnotationsLandWhereThePlotHoldsTheCurveAndItHasData) {
  embed();
  const long long id = crate_->mDeviceId;
  auto trip = [&](unsigned type, long long milliseconds) {
    cZelAction about(type, id, 1, 2, milliseconds);
    about.setStringArgument("Trip", 0);
    return about;
  };
  controller_.take();
  run(trip(346, 15000));
  EXPECT_TRUE(controller_.take().empty()) << "annotated a curve the plot was never given";

  run(cZelAction(281, id, 1, 2));
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return plot_->checkPlotHoldsCurve("Plot 1", kSection, 3); }));
  ox3::test::gtkPumpFor(50);
  EXPECT_FALSE(plot_->checkPlotHoldsCurve("Plot 1", kSection, 4)) << "the current curve is not shown";
  controller_.take();
  struct message {
    long long milliseconds;
    bool placed;
  };
  // Past the ends of the curve or beside its sample without a reading, the
  // viewer would find no value to stand on.
  for (const message& m : {message{10000, true}, message{20000, true}, message{9999, false}, message{20001, false},
                           message{30001, false}}) {
    run(trip(346, m.milliseconds));
    const lines got = controller_.take();
    ASSERT_EQ(got.size(), m.placed ? 1u : 0u) << m.milliseconds;
    if (m.placed) {
      EXPECT_EQ(got[0], "251 Plot 1 Trip " + std::to_string(m.milliseconds));
    }
  }
  // A reading the viewer has not taken yet is no place for it: it shows
  // none there until its next copy of the curve.
  crate_->pushReading(40.0, 3.0);
  run(trip(346, 40000));
  EXPECT_TRUE(controller_.take().empty()) << "annotated a reading the viewer does not have";
  crate_->handOver();
  run(trip(346, 40000));
  EXPECT_EQ(controller_.take(), lines{"251 Plot 1 Trip 40000"});
  // The clock set back: the next reading keeps the time it was read at,
  // 25 s, left of the older ones, and the line back to it is a place like
  // any other once the viewer has taken it.
  crate_->pushReading(25.0, 4.0);
  run(trip(346, 25000));
  EXPECT_TRUE(controller_.take().empty()) << "annotated a reading the viewer does not have";
  crate_->handOver();
  for (const long long milliseconds : {25000LL, 35000LL}) {
    run(trip(346, milliseconds));
    EXPECT_EQ(controller_.take(), lines{"251 Plot 1 Trip " + std::to_string(milliseconds)});
  }
  // A message that ends its own line goes as one line of text.
  cZelAction connected(346, id, 1, 2, 15000LL);
  connected.setStringArgument("Connected to serial:/dev/ttyUSB0.\n", 0);
  run(connected);
  EXPECT_EQ(controller_.take(), lines{"251 Plot 1 Connected to serial:/dev/ttyUSB0. 15000"});
  // Missing time, empty text or an unknown crate place nothing.
  cZelAction noTime(346, id, 1, 2);
  noTime.setStringArgument("Trip", 0);
  EXPECT_FALSE(plot_->annotateMessage(noTime));
  cZelAction noText(346, id, 1, 2, 15000);
  EXPECT_FALSE(plot_->annotateMessage(noText));
  cZelAction unknown(346, id + 7, 1, 2, 15000);
  unknown.setStringArgument("Trip", 0);
  EXPECT_FALSE(plot_->annotateMessage(unknown));

  // A hidden plot has given its curves back.
  plot_->on_hide();
  controller_.take();
  run(trip(346, 15000));
  EXPECT_TRUE(controller_.take().empty()) << "annotated a curve the plot gave back";

  // The single-module edition marks every voltage and current curve in
  // every plot that holds it; 347 clears the old annotations first.
  run(cZelAction(121));
  ASSERT_TRUE(plot_->checkPlotHoldsCurve("Plot 2", kSection, 4));
  data_.setFlagUsedInQuarnZozZuzControl(true);
  controller_.take();
  run(trip(347, 15000));
  EXPECT_EQ(controller_.take(), (lines{"252 Plot 1", "252 Plot 2", "251 * Trip 15000", "251 * Trip 15000"}));
}

// A module's curves keep their own times. A reading equal to the two
// before it moves the run's last sample on to its time, and the viewer's
// copy keeps that sample where it took it until it copies again; a copy
// sized by a count asked before the newest reading has not taken that
// reading. A message after what the viewer holds is no place for an
// annotation, whatever the curve holds meanwhile.
TEST_F(ZelPlotWidgetWrapper, AnAnnotationStandsOnlyOnTheSamplesAsTheViewerTookThem) {
  crate_->ownTimes = true;
  embed();
  const long long id = crate_->mDeviceId;
  run(cZelAction(281, id, 1, 2));
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return plot_->checkPlotHoldsCurve("Plot 1", kSection, 3); }));
  const auto placed = [&](long long milliseconds) {
    controller_.take();
    cZelAction about(346, id, 1, 2, milliseconds);
    about.setStringArgument("Trip", 0);
    run(about);
    return controller_.take() == lines{"251 Plot 1 Trip " + std::to_string(milliseconds)};
  };
  crate_->pushThinnedReading(40.0, 5.0);
  crate_->pushThinnedReading(50.0, 5.0);
  crate_->handOver();
  ASSERT_TRUE(placed(45000));
  crate_->pushThinnedReading(60.0, 5.0);
  EXPECT_FALSE(placed(55000)) << "the run's end moved on past the viewer's copy of it";
  crate_->handOver();
  EXPECT_TRUE(placed(55000));

  crate_->pushThinnedReading(70.0, 6.0);
  crate_->handOver(1);
  EXPECT_FALSE(placed(65000)) << "the viewer's copy was sized before the reading at 70 s";
  EXPECT_TRUE(placed(60000));
  crate_->handOver();
  EXPECT_TRUE(placed(65000));
}

TEST_F(ZelPlotWidgetWrapper, CurvesAreAskedForTheMostSpecificLevel) {
  struct level {
    unsigned slot, channel;
    int type;
  };
  for (const level& l : {level{3, 5, 32}, level{3, 10001, 29}, level{10001, 10001, 20}}) {
    std::vector<zel::cCurveDefinition> curves;
    plot_->getAssociatedCurves(crate_, crate_->mDeviceId, l.slot, l.channel, curves);
    EXPECT_EQ(static_cast<int>(crate_->asked.back().type), l.type);
    EXPECT_EQ(curves.size(), 2u);
  }
}

}  // namespace
