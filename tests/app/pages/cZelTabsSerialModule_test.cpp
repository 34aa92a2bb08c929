// The notebook in the real main window of the editions whose one module
// sits on a serial line: a DO51R amplifier in the Vorlek edition and a ZOZ
// module in the HV control edition's "Reduced" style, each simulated at the
// far end of a pseudo-terminal and reconnected at start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/connections/cZelConnectionLineEdit.h"
#include "app/connections/cZelDeviceLogger.h"
#include "app/connections/cZelFileLogger.h"
#include "app/core/cZelProgramCommandLine.h"
#include "app/core/gtkTuvoMainFrame.h"
#include "app/embedding/cZelDidIvovWrapper.h"
#include "app/embedding/cZelWaveViewerTab.h"
#include "app/pages/cZelGenericPage.h"
#include "app/pages/cZelGenericPageImpl.h"
#include "app/pages/cZelTabs.h"
#include "app/views/cZelDeviceConfiguration.h"
#include "app/views/cZelFlagSpreadSheet.h"
#include "app/views/cZelPlotWidgetWrapper.h"
#include "app/views/cZelTextStatusFlags.h"
#include "base/cOxLogger.h"
#include "devices/livedata/cZelCurveData.h"
#include "devices/model/cDevice.h"
#include "devices/serial/cQuarnDizDevice.h"
#include "devices/serial/cQuarnZozSerialDevice.h"
#include "devices/serial/cVorlekHa51Device.h"
#include "embed/viewer/gtkDidIvovWidget.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxEdit.h"
#include "gui/framework/cOxBoxSizer.h"
#include "gui/treegrid/wxTreeGridDataWindowImpl.h"
#include "gui/treegrid/wxTreeGridRowHeader.h"
#include "tests/devices/cPtyPairTestSupport.h"
#include "tests/devices/serial/cSimulatedSerialModuleTestSupport.h"
#include "tests/gui/backend/xTestPointerSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestTempDirectory.h"
#include "viewer/plots/wxAnalogPlotDrawWidgetImpl.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/shell/wxCurveDrawWidgetImpl.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"

namespace ox3::test::tabsSerialModule {
namespace {

// A simulated module of that kind at the far end of a pty.
template <class Module>
struct cModuleLine {
  cModuleLine(zel::zel_agent_device_type agent, cSimulatedSerialModule::Framing framing) : framing_(framing) {
    module.createAgent(agent);
    far = std::make_unique<cSimulatedSerialModule>(pty, module, framing_);
  }
  ~cModuleLine() { far.reset(); }

  cZelCurveData curves;
  Module module{curves};
  cPtyPair pty;
  cSimulatedSerialModule::Framing framing_;
  std::unique_ptr<cSimulatedSerialModule> far;
};

// The settings of a last run with the module on that port as its one
// device, reconnected automatically, in the edition the command line gives.
bool seedSerialSettings(const cZelProgramCommandLine& line, zel::device_interface_type kind, const std::string& port,
                        uint32_t style = zel::style_reduced) {
  cOxLogger log;
  cZelGuiMainData data;
  line.applyEdition(data);
  data.mGuiStyle = style;
  cDevice prototype;
  prototype.mInterfaceType = kind;
  prototype.mPortName = port;
  data.appendManagedDevice(prototype);
  data.mFlagAutoReconnect = true;
  data.mFlagOptionsChanged = true;
  const bool saved = data.saveToConfig(log);
  data.removeAllDevices();
  data.deleteAllDevices();
  return saved;
}

// The settings of a last run with serial connections of those kinds and
// ports, reconnected automatically, in the edition the command line gives.
bool seedTwoSerialSettings(const cZelProgramCommandLine& line,
                           const std::vector<std::pair<zel::device_interface_type, std::string>>& ports) {
  cOxLogger log;
  cZelGuiMainData data;
  line.applyEdition(data);
  for (const auto& [kind, port] : ports) {
    cDevice prototype;
    prototype.mInterfaceType = kind;
    prototype.mPortName = port;
    data.appendManagedDevice(prototype);
  }
  data.mFlagAutoReconnect = true;
  data.mFlagOptionsChanged = true;
  const bool saved = data.saveToConfig(log);
  data.removeAllDevices();
  data.deleteAllDevices();
  return saved;
}

// The row of that kind on the grid, or null.
const cDeviceProperty* rowOf(const cZelDeviceConfiguration& grid, int kind) {
  for (const cDeviceProperty& row : grid.getRows())
    if (static_cast<int>(row.type) == kind) return &row;
  return nullptr;
}

class cZelTabsSerialModule : public ::testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    environment.set("HOME", home.string());
    root = std::make_unique<gtkApplicationRoot>();
  }
  void TearDown() override {
    window.reset();
    root.reset();
  }
  // The program's window on the settings, shown.
  void start(const cZelProgramCommandLine& line) {
    window = std::make_unique<gtkTuvoMainFrame>(*root, nullptr, line);
    gtk_widget_show_all(window->getGtkWidget());
  }
  cZelTabs& tabs() { return *window->getController()->getTabs(); }
  // The managed device once it is polled, or null.
  cDevice* waitForDevice() {
    cDevice* device = nullptr;
    gtkPumpUntil(
        [&] {
          const auto& managed = window->getMainData().getManagedDevices();
          device = managed.size() == 1 && window->getMainData().mFlagStarted ? managed.front().get() : nullptr;
          return device != nullptr;
        },
        15000);
    return device;
  }

  oxTestTempDirectory home{"oxtabsserial"};
  oxTestEnvironment environment;
  std::unique_ptr<gtkApplicationRoot> root;
  std::unique_ptr<gtkTuvoMainFrame> window;
};

// Every row as "name=value", for a failure's message.
std::string rowsOf(const cZelDeviceConfiguration& grid) {
  std::string text;
  for (const cDeviceProperty& row : grid.getRows()) text += row.getTypeAsString() + "=" + row.getValueAsString(false) + "; ";
  return text;
}

// The properties grid once it shows the module's crate with a row of that
// kind, or null.
const cZelDeviceConfiguration* waitForCrateRow(cZelTabs& tabs, const cDevice& device, int kind) {
  const cZelGenericPage* properties = tabs.getPropertiesPage();
  if (properties == nullptr) return nullptr;
  const cZelDeviceConfiguration* grid = properties->getContents()->getParameterGrid();
  if (grid == nullptr) return nullptr;
  const bool shown = gtkPumpUntil(
      [&] {
        const zel::cPageContents* c = properties->contents();
        return c != nullptr && c->mPageType == zel::page_crate &&
               c->mCrate == static_cast<int32_t>(device.mDeviceId) && rowOf(*grid, kind) != nullptr;
      },
      15000);
  return shown ? grid : nullptr;
}

// The amplifier is found, polled and shown on "Properties" with the
// amplifier's own readings, which follow the far end.
TEST_F(cZelTabsSerialModule, TheVorlekEditionShowsItsAmplifierOnProperties) {
  cModuleLine<cVorlekHa51Device> line(zel::zel_agent_device_do51r, cSimulatedSerialModule::Framing::noEcho);
  static constexpr const char* kArgs[] = {"oxtuvo", "--vorlek_amp_control"};
  const cZelProgramCommandLine edition(2, kArgs);
  ASSERT_TRUE(seedSerialSettings(edition, zel::interface_do51r, line.pty.slaveName));
  start(edition);
  cDevice* device = waitForDevice();
  ASSERT_NE(device, nullptr);
  const cZelDeviceConfiguration* grid =
      waitForCrateRow(tabs(), *device, deviceProperty::type_positive_hv_supply_voltage);
  ASSERT_NE(grid, nullptr) << "the amplifier's crate on Properties; shown: "
                           << tabs().getPropertiesPage()->contents()->mPageType;
  EXPECT_EQ(tabs().getCurrentNotebookPage(), static_cast<gtkOxWidget*>(tabs().getPropertiesPage()));

  // A reading the far end changes reaches its row.
  line.far->withModule([](cSerialDevice& module) {
    static_cast<cVorlekHa51Device&>(module).positiveSupplyVoltage = 2750;
  });
  EXPECT_TRUE(gtkPumpUntil(
      [&] {
        const cDeviceProperty* row = rowOf(*grid, deviceProperty::type_positive_hv_supply_voltage);
        return row != nullptr && row->realValue == 2750;
      },
      15000))
      << rowsOf(*grid);
  const cDeviceProperty* rail = rowOf(*grid, deviceProperty::type_supply_voltage_plus_15v);
  ASSERT_NE(rail, nullptr);
  EXPECT_EQ(rail->realValue, 15) << rowsOf(*grid);
}

// In the "Reduced" style, the HV control edition's default, "Show Device
// Properties" shows the module's rows; a ramp speed typed there reaches
// every channel at the far end.
TEST_F(cZelTabsSerialModule, TheReducedStyleShowsItsZozModuleOnPropertiesAndWritesIt) {
  cModuleLine<cQuarnZozSerialDevice> line(zel::zel_agent_device_zoz, cSimulatedSerialModule::Framing::plainEcho);
  static constexpr const char* kArgs[] = {"oxtuvo", "--hv_control"};
  const cZelProgramCommandLine edition(2, kArgs);
  ASSERT_TRUE(seedSerialSettings(edition, zel::interface_zoz, line.pty.slaveName));
  start(edition);
  cDevice* device = waitForDevice();
  ASSERT_NE(device, nullptr);
  ASSERT_TRUE(window->getMainData().checkIfReducedNotebookIsUsed());
  cZelAction show(zel::act_show_properties_page);
  tabs().executeAction(show);
  cZelDeviceConfiguration* grid = const_cast<cZelDeviceConfiguration*>(
      waitForCrateRow(tabs(), *device, deviceProperty::type_voltage_ramp_speed));
  ASSERT_NE(grid, nullptr) << "the module's crate on Properties; shown: "
                           << tabs().getPropertiesPage()->contents()->mPageType;
  EXPECT_EQ(tabs().getCurrentNotebookPage(), static_cast<gtkOxWidget*>(tabs().getPropertiesPage()));

  unsigned row = 0;
  while (grid->getRows()[row].type != deviceProperty::type_voltage_ramp_speed) ++row;
  ASSERT_TRUE(grid->getRows()[row].writable);
  bool confirmed = false;
  gtkWhenShown([] { return gtkShownWindow("Please Confirm"); },
               [&](GtkWidget* dialog) {
                 GtkWidget* ok = gtkFindDescendant(
                     dialog, [](GtkWidget* w) { return GTK_IS_BUTTON(w) && gtkWidgetLabelText(w) == "Ok"; });
                 ASSERT_NE(ok, nullptr);
                 confirmed = true;
                 gtk_button_clicked(GTK_BUTTON(ok));
               });
  grid->treeGridVirtualSetStringValue(1, row, "20");
  EXPECT_TRUE(confirmed) << "the write was confirmed in \"Please Confirm\"";
  const auto rampSpeeds = [&] {
    std::vector<int> speeds;
    line.far->withModule([&](cSerialDevice& module) {
      for (const auto& channel : static_cast<cQuarnZozSerialDevice&>(module).channels)
        speeds.push_back(channel.rampSpeed);
    });
    return speeds;
  };
  EXPECT_TRUE(gtkPumpUntil(
      [&] {
        const std::vector<int> speeds = rampSpeeds();
        return !speeds.empty() && std::all_of(speeds.begin(), speeds.end(), [](int s) { return s == 20; });
      },
      15000))
      << ::testing::PrintToString(rampSpeeds());
}

// The labels the row header of a table paints, top to bottom.
std::vector<std::string> paintedRowLabels(const cZelFlagSpreadSheet& table) {
  std::vector<std::string> labels;
  for (unsigned row = 0; row < table.treeGridVirtualGetNumberOfRows(); ++row) {
    std::string label;
    table.rowHeader->getRowLabel(row, label);
    labels.push_back(label);
  }
  return labels;
}

// The default edition in the style "Single Page": the row header of the
// flag table beside the channels names each channel's first flag row with
// the label the module gives that channel; its second row of flags has no
// name of its own.
TEST_F(cZelTabsSerialModule, TheFlagRowsOfZozAndZuzCarryTheirChannelsLabels) {
  const struct {
    zel::zel_agent_device_type agent;
    zel::device_interface_type kind;
  } modules[] = {{zel::zel_agent_device_zoz, zel::interface_zoz}, {zel::zel_agent_device_zuz, zel::interface_zuz}};
  for (const auto& m : modules) {
    SCOPED_TRACE(m.kind);
    window.reset();
    cModuleLine<cQuarnZozSerialDevice> line(m.agent, cSimulatedSerialModule::Framing::plainEcho);
    const cZelProgramCommandLine edition;
    ASSERT_TRUE(seedSerialSettings(edition, m.kind, line.pty.slaveName, zel::style_single_page));
    start(edition);
    cDevice* device = waitForDevice();
    ASSERT_NE(device, nullptr);
    const cZelFlagSpreadSheet* flags = nullptr;
    const std::vector<std::string> expected = {"Channel 1", "", "Channel 2", ""};
    EXPECT_TRUE(gtkPumpUntil(
        [&] {
          const cZelGenericPage* page = tabs().getCurrentPage();
          flags = page != nullptr ? page->getContents()->getFlagTable() : nullptr;
          return flags != nullptr && flags->getFlagShown() && paintedRowLabels(*flags) == expected;
        },
        15000))
        << (flags != nullptr ? ::testing::PrintToString(paintedRowLabels(*flags)) : std::string("no flag table"));
    window.reset();
  }
}

// The File Logger's field in the row of that label, or null.
cOxBoxSizerVirtual* fileLoggerFieldWidget(cZelTabs& tabs, const std::string& label) {
  const cZelGenericPage* page = tabs.getFileLoggerPage();
  cZelFileLogger* logger = page != nullptr ? page->getContents()->getFileLogger() : nullptr;
  if (logger == nullptr || logger->getBoxSizer() == nullptr) return nullptr;
  cOxBoxSizer* sizer = logger->getBoxSizer();
  for (unsigned row = 0; row < sizer->getNbOfRows(); ++row) {
    auto* text = dynamic_cast<oxTextWidget*>(sizer->getManagedWidget(row * 2));
    if (text != nullptr && text->getLabel() == label) return sizer->getManagedWidget(row * 2 + 1);
  }
  return nullptr;
}

// The text of the File Logger's field in the row of that label; "-" when
// the row or its field is missing.
std::string fileLoggerField(cZelTabs& tabs, const std::string& label) {
  auto* field = dynamic_cast<gtkOxSingleLineEdit*>(fileLoggerFieldWidget(tabs, label));
  return field != nullptr ? std::string(field->getText()) : std::string("-");
}

// A start that asks which stored connections to open is answered "Ok".
void answerReconnectWithOk() {
  gtkWhenShown([] { return gtkShownWindow("Reconnect"); },
               [](GtkWidget* dialog) {
                 GtkWidget* ok = gtkFindDescendant(
                     dialog, [](GtkWidget* w) { return GTK_IS_BUTTON(w) && gtkWidgetLabelText(w) == "Ok"; });
                 ASSERT_NE(ok, nullptr);
                 gtk_button_clicked(GTK_BUTTON(ok));
               });
}

// A start of the Quarn ZOZ/ZUZ control with two stored serial connections,
// a ZOZ on a pty and a port that does not open: each "Connecting to" names
// its connection, read before the module's thread may identify it anew.
TEST_F(cZelTabsSerialModule, EachConnectingToAtAStartWithTwoConnectionsNamesItsConnection) {
  cModuleLine<cQuarnZozSerialDevice> line(zel::zel_agent_device_zoz, cSimulatedSerialModule::Framing::plainEcho);
  const std::string missing = (home / "ttyNOWHERE").string();
  const cZelProgramCommandLine edition;
  ASSERT_TRUE(
      seedTwoSerialSettings(edition, {{zel::interface_zoz, line.pty.slaveName}, {zel::interface_zuz, missing}}));
  start(edition);
  cZelGuiMainData& data = window->getMainData();
  const auto saidOf = [&](const std::string& text) {
    return std::any_of(data.getMessages().begin(), data.getMessages().end(),
                       [&](const zelGuiMainData::cMessage& m) { return m.mText.rfind(text, 0) == 0; });
  };
  ASSERT_TRUE(gtkPumpUntil([&] { return saidOf("Connection established.") && saidOf("Failed to open serial port"); },
                           15000));
  std::vector<std::string> connecting;
  for (const zelGuiMainData::cMessage& m : data.getMessages())
    if (m.mText.rfind("Connecting to", 0) == 0) connecting.push_back(m.mText);
  EXPECT_EQ(connecting, (std::vector<std::string>{"Connecting to serial:" + line.pty.slaveName + ".",
                                                  "Connecting to serial:" + missing + "."}));

  cZelDeviceLogger* log = tabs().getMessagesPage()->getContents()->getMessageLog();
  ASSERT_NE(log, nullptr);
  log->showOverviewMessages();
  log->processLoggerEvent();
  const auto& list = log->grid->messages;
  std::vector<std::string> rows;
  for (unsigned row = 0; row < list.getNumberOfRows(); ++row) rows.push_back(list.shownMessage(row)->text);
  // The Quarn ZOZ/ZUZ control's overview leaves the crate's name out, so a
  // line of a crate itself is its text alone: "Monitoring starts." of both,
  // and the ZOZ's "Connection established.".
  EXPECT_EQ(std::count(rows.begin(), rows.end(), "Monitoring starts."), 2) << testing::PrintToString(rows);
  EXPECT_EQ(std::count(rows.begin(), rows.end(), "Connection established."), 1) << testing::PrintToString(rows);
}

// The data logger edition in the style "Complete" names the module it
// reconnects in the File Logger's "Hardware Connection Parameters" at every
// start on the same settings, the second as the first, though the module
// names no connection while it is still being identified.
TEST_F(cZelTabsSerialModule, TheFileLoggerNamesTheConnectionAtEveryStart) {
  cModuleLine<cQuarnZozSerialDevice> line(zel::zel_agent_device_zoz, cSimulatedSerialModule::Framing::plainEcho);
  static constexpr const char* kArgs[] = {"oxtuvo", "--data_logger"};
  const cZelProgramCommandLine edition(2, kArgs);
  ASSERT_TRUE(seedSerialSettings(edition, zel::interface_zoz, line.pty.slaveName, zel::style_complete));
  const std::string connection = "serial:" + line.pty.slaveName;
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    answerReconnectWithOk();
    start(edition);
    ASSERT_NE(waitForDevice(), nullptr);
    EXPECT_TRUE(gtkPumpUntil([&] { return fileLoggerField(tabs(), "Hardware Connection Parameters") == connection; },
                             15000))
        << "\"" << fileLoggerField(tabs(), "Hardware Connection Parameters") << "\"";
    cOxLogger log;
    ASSERT_TRUE(window->getMainData().saveToConfig(log));
    window.reset();
  }
}

// The names of the curves the viewer's plot of that name holds, over all
// its plot windows; none when there is no such plot.
std::vector<std::string> curvesInViewerPlot(cZelWaveViewerTab& page, const std::string& plot) {
  std::vector<std::string> names;
  gtkDidIvovWidget* viewer = gtkDidIvovWidgetMemory().find(page.getWrapper()->getDidIvovWidget());
  if (viewer == nullptr || viewer->getExplorer() == nullptr) return names;
  auto* area = dynamic_cast<wxCurveDrawWidgetImpl<wxAnalogPlotDrawWidgetImpl>*>(
      viewer->getExplorer()->notebook()->getDrawArea(plot));
  if (area == nullptr || area->contentImpl == nullptr) return names;
  for (const wxSinglePlotWidgetImpl* window : area->contentImpl->plotWindows)
    for (const auto& curve : window->curves) names.push_back(curve.curveDescription.getName());
  return names;
}

// The lines on "Messages" that hold `part`.
std::string messagesWith(cZelGuiMainData& data, const std::string& part) {
  std::string lines;
  for (const zelGuiMainData::cMessage& m : data.getMessages())
    if (m.mText.find(part) != std::string::npos) lines += m.mText + "\n";
  return lines;
}

// The voltage curves of a DIZ module of that many channels, as the live
// plot shows a module.
std::vector<std::string> dizVoltageCurves(size_t channels) {
  std::vector<std::string> names;
  for (size_t n = 0; n < channels; ++n) names.push_back("Vmeas" + std::to_string(n));
  return names;
}

// The data logger edition keeps one connection: a 16-channel DIZ module
// typed into the File Logger's connection field in place of the 6-channel
// one it reconnected closes that one ("Closed all connections."), and the
// live plot then holds the voltage of every channel of the new module. The
// viewer refuses none of the curves the plot asks for, so no error line
// stands for something the user did not do.
TEST_F(cZelTabsSerialModule, TheDataLoggerLivePlotHoldsEveryChannelOfTheModuleAddedInPlaceOfAnother) {
  constexpr size_t kFirstChannels = 6, kSecondChannels = 16;
  cModuleLine<cQuarnDizDevice> first(zel::zel_agent_device_diz, cSimulatedSerialModule::Framing::echoThenAnswer);
  cModuleLine<cQuarnDizDevice> second(zel::zel_agent_device_diz, cSimulatedSerialModule::Framing::echoThenAnswer);
  second.far->withModule([](cSerialDevice& module) {
    auto& diz = static_cast<cQuarnDizDevice&>(module);
    diz.channels.resize(kSecondChannels, diz.channels.front());
    diz.serialNumber = "930116";
  });
  static constexpr const char* kArgs[] = {"oxtuvo", "--data_logger"};
  const cZelProgramCommandLine edition(2, kArgs);
  ASSERT_TRUE(seedSerialSettings(edition, zel::interface_diz, first.pty.slaveName, zel::style_complete));
  answerReconnectWithOk();
  start(edition);
  ASSERT_NE(waitForDevice(), nullptr);
  cZelGuiMainData& data = window->getMainData();
  cZelWaveViewerTab* viewer = tabs().getWaveViewerPage();
  ASSERT_NE(viewer, nullptr);
  const cZelPlotWidgetWrapper* live = window->getController()->getPlot();
  ASSERT_NE(live, nullptr);
  const auto shown = [&] { return curvesInViewerPlot(*viewer, live->getPlotName()); };
  ASSERT_TRUE(gtkPumpUntil([&] { return shown() == dizVoltageCurves(kFirstChannels); }, 20000))
      << ::testing::PrintToString(shown());

  auto* field = dynamic_cast<cZelConnectionLineEdit*>(fileLoggerFieldWidget(tabs(), "Hardware Connection Parameters"));
  ASSERT_NE(field, nullptr) << "the File Logger's connection field";
  field->setText("serial:" + second.pty.slaveName);
  field->handleReturnPressed();
  EXPECT_TRUE(gtkPumpUntil([&] { return !messagesWith(data, "Closed all connections.").empty(); }, 15000));
  ASSERT_EQ(data.getManagedDevices().size(), 1u);
  EXPECT_EQ(data.getManagedDevices().front()->mPortName, second.pty.slaveName);
  EXPECT_TRUE(gtkPumpUntil([&] { return shown() == dizVoltageCurves(kSecondChannels); }, 20000))
      << ::testing::PrintToString(shown());
  cZelDidIvovWrapper& wrapper = *viewer->getWrapper();
  ASSERT_TRUE(gtkPumpUntil([&] { return wrapper.countWaitingSteps() == 0 && wrapper.cmdStd("get_status") == 0; },
                           15000));
  // The viewer's lines reach "Messages" in their order through the main
  // loop: once the line of a command refused on purpose is there, every
  // line before it is.
  const std::string marker = "add_curve_to_plot_by_id_and_index \"no such plot\" 1 0 0";
  EXPECT_NE(wrapper.cmdStd(marker), 0);
  ASSERT_TRUE(gtkPumpUntil([&] { return !messagesWith(data, marker).empty(); }, 15000));
  std::string refused;
  for (const zelGuiMainData::cMessage& m : data.getMessages())
    if (m.mText.find("failed") != std::string::npos && m.mText.find(marker) == std::string::npos)
      refused += m.mText + "\n";
  EXPECT_EQ(refused, "");
}

// A port typed into the File Logger's connection field that does not open
// is said on "Messages" with the line its stored connection gives, and the
// connection the program had closes ("Closed all connections."), as for
// any port typed.
TEST_F(cZelTabsSerialModule, APortTypedIntoTheFileLoggerThatDoesNotOpenIsSaid) {
  cModuleLine<cQuarnDizDevice> line(zel::zel_agent_device_diz, cSimulatedSerialModule::Framing::echoThenAnswer);
  static constexpr const char* kArgs[] = {"oxtuvo", "--data_logger"};
  const cZelProgramCommandLine edition(2, kArgs);
  ASSERT_TRUE(seedSerialSettings(edition, zel::interface_diz, line.pty.slaveName, zel::style_complete));
  answerReconnectWithOk();
  start(edition);
  ASSERT_NE(waitForDevice(), nullptr);
  cZelGuiMainData& data = window->getMainData();
  auto* field = dynamic_cast<cZelConnectionLineEdit*>(fileLoggerFieldWidget(tabs(), "Hardware Connection Parameters"));
  ASSERT_NE(field, nullptr) << "the File Logger's connection field";
  const std::string missing = home.string() + "/ttyUSB150";
  field->setText("serial:" + missing);
  field->handleReturnPressed();
  const std::string said = "Failed to open serial port " + missing + " (2 - No such file or directory).";
  EXPECT_TRUE(gtkPumpUntil([&] { return !messagesWith(data, said).empty(); }, 15000)) << said;
  EXPECT_TRUE(gtkPumpUntil([&] { return !messagesWith(data, "Closed all connections.").empty(); }, 15000));
  EXPECT_TRUE(data.getManagedDevices().empty());
}

// The lowest edge, in the coordinates of `top`, of what shows of the
// widget: the widget itself and every descendant that is shown.
int lowestShownEdge(GtkWidget* widget, GtkWidget* top) {
  if (!gtk_widget_get_visible(widget) || !gtk_widget_get_child_visible(widget)) return 0;
  int x = 0, y = 0;
  if (!gtk_widget_translate_coordinates(widget, top, 0, 0, &x, &y)) return 0;
  int lowest = y + widget->allocation.height;
  if (GTK_IS_CONTAINER(widget)) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* c = children; c != nullptr; c = c->next)
      lowest = std::max(lowest, lowestShownEdge(GTK_WIDGET(c->data), top));
    g_list_free(children);
  }
  return lowest;
}

// The bottom edge, in the window, of the Messages list's vertical scroll
// bar (its lower arrow); 0 while the bar is not shown.
int messagesBarBottom(cZelTabs& tabs, GtkWidget* top) {
  cZelDeviceLogger* log = tabs.getMessagesPage()->getContents()->getMessageLog();
  auto* bar = log != nullptr ? dynamic_cast<gtkOxWidget*>(log->grid->dataWindow->getVerScrollbar()) : nullptr;
  GtkWidget* native = bar != nullptr ? bar->getGtkWidget() : nullptr;
  int x = 0, y = 0;
  if (native == nullptr || !gtk_widget_get_visible(native) ||
      !gtk_widget_translate_coordinates(native, top, 0, 0, &x, &y))
    return 0;
  return y + native->allocation.height;
}

// With a ZOZ's page in front, whose header above the live plot takes three
// lines, the pages with a list ("Add Connection", "Messages", "File
// Logger") show whole within the window: on "Messages", longer than it
// shows, the vertical bar's lower arrow lies inside, so the wheel, the
// arrow and Ctrl+End bring its newest rows into view. So in the window's
// first size, and in a window made shorter than the tool bar, the header,
// the live plot and the notebook need together: the notebook then gives up
// height, not the window's bottom rows.
TEST_F(cZelTabsSerialModule, ThePagesWithAListFitTheWindowWithAZozInFront) {
  cModuleLine<cQuarnZozSerialDevice> line(zel::zel_agent_device_zoz, cSimulatedSerialModule::Framing::plainEcho);
  static constexpr const char* kArgs[] = {"oxtuvo", "--hv_control"};
  const cZelProgramCommandLine edition(2, kArgs);
  ASSERT_TRUE(seedSerialSettings(edition, zel::interface_zoz, line.pty.slaveName, zel::style_complete));
  start(edition);
  ASSERT_NE(waitForDevice(), nullptr);
  GtkWidget* top = window->getGtkWidget();
  const auto settled = [&] {
    const cZelGenericPage* page = tabs().getCurrentPage();
    const cZelPlotWidgetWrapper* live = window->getController()->getPlot();
    return page != nullptr && page->contents() != nullptr && page->contents()->mPageType == zel::page_crate &&
           !live->checkIsEmpty() && live->checkWidgetIsShown() &&
           window->getController()->getStatusLine()->getLeftText().find("Firmware") != std::string::npos;
  };
  ASSERT_TRUE(gtkPumpUntil(settled, 20000)) << "the ZOZ's page, its header and the live plot did not show";
  // The module's lines, longer than the list shows and wider.
  const auto crate = static_cast<long long>(window->getMainData().getManagedDevices().front()->mDeviceId);
  for (int n = 1; n <= 60; ++n) {
    cZelAction said(zel::act_crate_message_request, crate, 1LL);
    said.stringArguments.push_back("Line " + std::to_string(n) + " " + std::string(160, 'w'));
    tabs().zelVirtualCallBack(said);
  }

  // The first size, then one shorter than the parts' minima together.
  for (const int height : {700, 520}) {
    SCOPED_TRACE(height);
    gtk_window_resize(GTK_WINDOW(top), 1000, height);
    ASSERT_TRUE(gtkPumpUntil([&] { return top->allocation.width == 1000 && top->allocation.height == height; }, 15000))
        << top->allocation.width << " x " << top->allocation.height;
    for (gtkOxWidget* page : {static_cast<gtkOxWidget*>(tabs().getConnectionPage()),
                              static_cast<gtkOxWidget*>(tabs().getFileLoggerPage()),
                              static_cast<gtkOxWidget*>(tabs().getMessagesPage())}) {
      ASSERT_NE(page, nullptr);
      ASSERT_TRUE(tabs().switchToNotebookTab(page));
      int index = -1;
      ASSERT_TRUE(tabs().getCurrentNotebookPageIndex(index));
      SCOPED_TRACE(std::string(tabs().getNotebookPageText(index)));
      EXPECT_TRUE(gtkPumpUntil(
          [&] { return page->checkWidgetIsShown() && lowestShownEdge(page->getGtkWidget(), top) <= height; }, 5000))
          << "the page reaches down to " << lowestShownEdge(page->getGtkWidget(), top);
    }
    EXPECT_TRUE(gtkPumpUntil(
        [&] {
          const int bottom = messagesBarBottom(tabs(), top);
          return bottom > 0 && bottom <= height;
        },
        5000))
        << "the list's vertical bar ends at " << messagesBarBottom(tabs(), top) << " over "
        << tabs().getMessagesPage()->getContents()->getMessageLog()->grid->messages.getNumberOfRows() << " rows";
  }
}

}  // namespace
}  // namespace ox3::test::tabsSerialModule
