#include "app/pages/cZelGenericPageImpl.h"

#include <vector>

#include "app/connections/cZelAgentCommand.h"
#include "app/connections/cZelDeviceLogger.h"
#include "app/connections/cZelFileLogger.h"
#include "app/core/cZelGuiMainData.h"
#include "app/core/zelBackgroundDisplay.h"
#include "app/pages/cZelPageHeader.h"
#include "app/views/cZelDeviceConfiguration.h"
#include "app/views/cZelFlagSpreadSheet.h"
#include "app/views/cZelMainSpreadSheet.h"
#include "app/views/cZelMainTreeGrid.h"
#include "app/views/cZelPlotWidgetWrapper.h"
#include "app/views/cZelTextDescription.h"
#include "base/text/cOxString.h"
#include "devices/model/cDevice.h"

namespace {

// Which views a page kind wants, before the edition filter.
struct cWantedViews {
  bool flags = false;  // only when the details pages show status flags
  bool plot = false;
  bool label = false;
  bool header = false;
  bool tree = false;
  bool spreadsheet = false;
  bool logger = false;
  bool grid = false;
  bool fileLogger = false;
  bool help = false;
};

cWantedViews wantedViews(zel::zel_page_type kind, bool flagsInPage, bool tuvo) {
  cWantedViews w;
  switch (kind) {
    case zel::page_hardware_browser:
    case zel::page_agent:
    case zel::page_connect_dialog:
    case zel::page_connections: w.tree = true; break;
    case zel::page_system: w.flags = flagsInPage, w.plot = w.spreadsheet = true; break;
    case zel::page_crate:
    case zel::page_module:
    case zel::page_channel: w.flags = flagsInPage, w.plot = w.label = w.spreadsheet = true; break;
    case zel::page_flag_table: w.flags = w.label = w.logger = w.grid = true; break;
    case zel::page_flags: w.flags = w.header = true, w.help = tuvo; break;
    case zel::page_device_properties: w.header = w.label = w.grid = true; break;
    case zel::page_messages: w.header = w.logger = true; break;
    case zel::page_channel_list:
      w.flags = flagsInPage, w.plot = w.header = w.label = w.spreadsheet = true;
      break;
    case zel::page_file_logger: w.header = w.fileLogger = true; break;
    default: break;
  }
  return w;
}

template <class View>
const zel::cPageContents* recordOf(const View* view) {
  if constexpr (requires(const View& v) { v.getPageContents(); }) {
    if (view != nullptr) return &view->getPageContents();
  } else if constexpr (requires(const View& v) { v.getSelection(); }) {
    if (view != nullptr) return &view->getSelection();
  }
  return nullptr;
}

// A wanted view is made the first time and shown.
template <class View, class Make>
void showWanted(View*& view, bool wanted, Make make) {
  if (!wanted) return;
  if (view == nullptr) view = make();
  view->showWidget();
}

// The status flags on a kind that shows them; the details pages keep them
// only where they were in view or are new.
bool flagsVisible(zel::zel_page_type kind, bool flagsInPage, bool keptOrNew) {
  switch (kind) {
    case zel::page_flag_table:
    case zel::page_flags: return true;
    case zel::page_system: return flagsInPage;
    case zel::page_crate:
    case zel::page_module:
    case zel::page_channel:
    case zel::page_channel_list: return flagsInPage && keptOrNew;
    default: return false;
  }
}

}  // namespace

cZelGenericPageImpl::cZelGenericPageImpl(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& callBack,
                                         zel::zel_page_type kind, uint32_t uniqueId)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0),
      mUniqueId(uniqueId),
      mMainData(&data),
      mCallBack(&callBack) {
  setWidgetLabel("cZelGenericPageImpl");
  createGenericPage(kind);
}

cZelGenericPageImpl::~cZelGenericPageImpl() = default;

bool cZelGenericPageImpl::shown(const gtkOxWidget* view) {
  return view != nullptr && view->boxSizerVirtualCheckWidgetIsVisibleToSizer();
}

void cZelGenericPageImpl::showView(gtkOxWidget* view, bool visible) {
  if (view == nullptr) return;
  if (visible)
    view->showWidget();
  else
    view->hideWidget();
}

void cZelGenericPageImpl::createGenericPage(zel::zel_page_type kind) {
  const bool quarn = mMainData->mFlagUsedInQuarnZozZuzControl;
  const bool tuvo = mMainData->mFlagUsedInSingleDeviceTuvoLvHv;
  const bool vorlek = mMainData->mFlagUsedInVorlekControl;
  if (mOwn.mPageType >= zel::page_connections && mOwn.mPageType <= zel::page_file_logger) return;
  if (mOwn.mPageType != zel::page_none && (quarn || tuvo || vorlek)) return;

  mOwn = zel::cPageContents();
  mStatusCode = 0;
  mSwitchedOff = false;
  mOwn.mPageType = kind;
  const std::string labelText = kind == zel::page_device_properties ? "No Device Selected" : "Empty";

  hideConnections();
  const bool flagsWereShown = shown(mFlags);
  showView(mFlags, false);
  showView(mStatusLabel, false);

  if (kind == zel::page_connect_dialog || kind == zel::page_connections)
    createConnectionForms(tuvo);
  else if (kind == zel::page_agent && mAgent == nullptr)
    mAgent = new cZelAgentCommand(this, *mMainData, *this);

  const bool flagsInPage = mMainData->checkIfStatusFlagsAreShownInDetailsPage();
  cWantedViews want = wantedViews(kind, flagsInPage, tuvo);
  if (quarn || tuvo || vorlek) want.plot = false;
  if (quarn) want.header = false;

  hideContentViews();
  const bool flagsCreated = want.flags && mFlags == nullptr;
  if (flagsCreated) createStatusFlags();
  if (want.tree) showTree(kind);
  const bool plotCreated = want.plot && mPlot == nullptr;
  if (plotCreated) {
    mPlot = new cZelPlotWidgetWrapper(this, *mMainData, *this);
    insertCommandEvent(kPlotRequestEvent);
  }
  if (quarn || vorlek) want.label = false;
  showWanted(mPageHeader, want.header, [&] { return new ox3::cZelPageHeader(this, *mMainData, "-"); });
  showWanted(mHelpText, want.help, [&] { return new ox3::cZelTextDescription(this, *mMainData); });
  showWanted(mTextLabel, want.label, [&] { return new zelGenericPageImpl::cText(this, labelText); });
  showWanted(mSpreadSheet, want.spreadsheet,
             [&] { return new cZelMainSpreadSheet(this, *mMainData, *this, kind); });
  if (want.logger && mLogger == nullptr) mLogger = new cZelDeviceLogger(this, *mMainData, *this, 4);
  if (want.grid && mConfiguration == nullptr) mConfiguration = new cZelDeviceConfiguration(this, *mMainData, *this);

  showView(mLogger, false);
  showView(mConfiguration, kind == zel::page_device_properties);
  if (mPlot != nullptr && (!want.plot || plotCreated)) showView(mPlot, false);
  if (mFlags != nullptr) {
    const bool visible = flagsVisible(kind, flagsInPage, flagsWereShown || flagsCreated);
    showView(mFlags, visible);
    showView(mStatusLabel, visible);
  }
  showWanted(mFileLogger, want.fileLogger, [&] { return new ox3::cZelFileLogger(this, *mMainData, *this); });
  layOutViews();
  if (kind == zel::page_messages) showView(mLogger, true);
  registerEventHandlers(true, false, false, false, false, false);
}

void cZelGenericPageImpl::createConnectionForms(bool tuvo) {
  if (tuvo) {
    if (mScannerForm == nullptr)
      mScannerForm = new cZelVirtualWithTreadQueue<ox3::cZelDeviceScanner>(this, *mMainData, *this);
    showView(mScannerForm, true);
    return;
  }
  if (mSnmpForm == nullptr) mSnmpForm = new cZelVirtualWithTreadQueue<cZelConnectionsCommand>(this, *mMainData, *this);
  showView(mSnmpForm, false);
  if (mSerialForm == nullptr)
    mSerialForm = new cZelVirtualWithTreadQueue<cZelSerialDeviceScanner>(this, *mMainData, *this);
  showView(mSerialForm, true);
  if (mUsbCanForm == nullptr)
    mUsbCanForm = new cZelVirtualWithTreadQueue<cZelWindowsCanBusScanner>(this, *mMainData, *this);
  showView(mUsbCanForm, false);
  if (mSocketCanForm == nullptr)
    mSocketCanForm = new cZelVirtualWithTreadQueue<cZelSocketCanBusScanner>(this, *mMainData, *this);
  showView(mSocketCanForm, false);
  showView(mNetworkCanForm, false);
  if (mScannerForm == nullptr)
    mScannerForm = new cZelVirtualWithTreadQueue<ox3::cZelDeviceScanner>(this, *mMainData, *this);
  showView(mScannerForm, false);
}

void cZelGenericPageImpl::hideContentViews() {
  showView(mTree, false);
  showView(mPageHeader, false);
  showView(mTextLabel, false);
  showView(mSpreadSheet, false);
  showView(mFileLogger, false);
  showView(mHelpText, false);
}

void cZelGenericPageImpl::showTree(zel::zel_page_type kind) {
  if (mTree == nullptr) {
    mTree = new cZelMainTreeGrid(this, *mMainData, *this, kind);
    mTree->setWidgetLabel(kind == zel::page_hardware_browser ? "zel_browser"
                          : kind == zel::page_agent          ? "zel_agent_grid"
                                                             : "");
  }
  showView(mTree, true);
}

void cZelGenericPageImpl::layOutViews() {
  if (mSizer == nullptr) {
    mSizer = new cOxBoxSizer(1, 1);
    setBoxSizer(mSizer);
  }
  mSizer->clear();
  mSizer->setGrowableDefaults(true, true);
  const oxSystemSettings::bg_style style = oxSystemSettings::bg_style(getBackgroundStyle());
  auto row = [this, style](gtkOxWidget* view, bool growable, bool styled) {
    if (view == nullptr) return;
    const unsigned k = mSizer->getNbOfRows();
    mSizer->incrementNbOfRows();
    mSizer->setRowIsGrowable(k, growable);
    mSizer->addManagedWidget(view);
    if (styled) view->setBackgroundStyleRecursive(style);
  };
  const zel::zel_page_type kind = mOwn.mPageType;
  row(mPageHeader, false, true);
  row(mTextLabel, false, true);
  row(mPlot, false, true);
  row(mAgent, false, true);
  row(mSnmpForm, false, true);
  row(mSerialForm, false, true);
  row(mUsbCanForm, false, true);
  row(mSocketCanForm, false, true);
  row(mNetworkCanForm, false, true);
  row(mScannerForm, false, true);
  row(mTree, true, true);
  row(mSpreadSheet, true, true);
  row(mLogger, true, true);
  row(mConfiguration, true, true);
  row(mFileLogger, false, true);
  row(mStatusLabel, false, false);
  row(mFlags,
      kind == zel::page_flag_table ||
          (kind == zel::page_flags && !mMainData->mFlagUsedInSingleDeviceTuvoLvHv),
      false);
  row(mHelpText, true, true);
  generateLayout();
}

void cZelGenericPageImpl::createStatusFlags() {
  mFlags = new cZelFlagSpreadSheet(this, *mMainData, *this);
  mFlags->setBackgroundStyleRecursive(oxSystemSettings::bg_style(getBackgroundStyle()));
  cZelAction status;
  contents()->convertToStatusAction(status);
  mFlags->executeAction(status);
  cZelAction header(zel::act_page_header_changed);
  mFlags->executeAction(header);
  if (mSpreadSheet != nullptr) {
    cZelAction width(zel::act_row_header_width,
                     static_cast<long long>(mSpreadSheet->rowHeaderWidth));
    mFlags->executeAction(width);
  }
  if (mOwn.mPageType != zel::page_flag_table &&
      mMainData->checkIfStatusFlagsAreShownInDetailsPage() && mStatusLabel == nullptr)
    mStatusLabel = new zelGenericPageImpl::cText(this, "StatusFlags");
}

zel::cPageContents* cZelGenericPageImpl::contents() const {
  const zel::cPageContents* record = nullptr;
  switch (mOwn.mPageType) {
    case zel::page_system:
    case zel::page_crate:
    case zel::page_module:
    case zel::page_channel:
    case zel::page_channel_list: record = recordOf(mSpreadSheet); break;
    case zel::page_flag_table:
    case zel::page_flags: record = recordOf(mFlags); break;
    case zel::page_device_properties: record = recordOf(mConfiguration); break;
    case zel::page_messages: record = recordOf(mLogger); break;
    case zel::page_file_logger: record = recordOf(mFileLogger); break;
    default: break;
  }
  return const_cast<zel::cPageContents*>(record != nullptr ? record : &mOwn);
}

void cZelGenericPageImpl::updateHeader(bool force) {
  const std::string current = mPageHeader != nullptr ? mPageHeader->getHeader() : std::string(" ");
  if (!force && !current.empty() && current != "-") return;
  const zel::cPageContents sel = *contents();
  std::string title;
  const bool loggerFailed = mOwn.mPageType == zel::page_file_logger && mFileLogger != nullptr &&
                            !mFileLogger->checkLoggerIsRunning() && !mFileLogger->whyLoggingFailed().empty();
  if (loggerFailed) {
    // Stays until the next start: the user who comes back to the page reads
    // why the log ended.
    title = mFileLogger->whyLoggingFailed();
  } else if (sel.mPageType == zel::page_system) {
    title = ox3::cDeviceProperty::getTypeAsString(ox3::deviceProperty::property_type(19));
  } else if (ox3::cDevice* crate = mMainData->findCrate(static_cast<uint32_t>(sel.mCrate))) {
    const auto slot = static_cast<uint32_t>(sel.mSlot);
    const auto channel = static_cast<uint32_t>(sel.mChannel);
    if (mOwn.mPageType == zel::page_file_logger)
      title = crate->generateDevicePrefix(static_cast<uint32_t>(sel.mCrate), slot, channel);
    else if (slot > 9999)
      title = crate->getDeviceName();
    else if (channel <= 9999)
      title = crate->getChannelName(slot, channel);
    else
      title = crate->getSlotName(slot);
  } else if (mOwn.mPageType == zel::page_file_logger && mFileLogger != nullptr &&
             !mFileLogger->whyNothingIsLogged().empty()) {
    // The header of a logger that cannot start says why.
    title = mFileLogger->whyNothingIsLogged();
  } else {
    title = "-";
  }
  mOwn.mText1 = mOwn.mText2 = title;
  if (mPageHeader != nullptr) {
    mPageHeader->setHeader(title);
    generateLayout();
  }
}

void cZelGenericPageImpl::showInLabel(zelGenericPageImpl::cText* label, const std::string& text) {
  if (label == nullptr) return;
  bool grew = false;
  label->setLabel(text, grew);
  if (grew) generateLayout();
}

int cZelGenericPageImpl::showCrate(cZelAction& action) {
  createGenericPage(5);
  mOwn.mCrate = static_cast<int32_t>(action.getIntArgument(0));
  updateHeader(true);
  if (mTextLabel != nullptr) {
    mTextLabel->setLabel(mOwn.mText2);
    generateLayout();
  }
  return 0;
}

int cZelGenericPageImpl::showSlot(cZelAction& action) {
  createGenericPage(6);
  mOwn.mCrate = static_cast<int32_t>(action.getIntArgument(0));
  mOwn.mSlot = static_cast<int32_t>(action.getIntArgument(1));
  updateHeader(true);
  if (mTextLabel != nullptr) {
    ox3::cDeviceProperty module;
    module.type = ox3::deviceProperty::property_type(29);
    module.crateIndex = static_cast<uint32_t>(mOwn.mCrate);
    module.slotIndex = static_cast<uint32_t>(mOwn.mSlot);
    ox3::cDevice* crate = mMainData->findCrate(module.crateIndex);
    mTextLabel->setLabel(crate != nullptr ? crate->deviceVirtualGenerateToolTip(module, mMainData->mTreeOptions)
                                          : std::string("Empty"));
    generateLayout();
  }
  return 0;
}

int cZelGenericPageImpl::showChannel(cZelAction& action) {
  createGenericPage(7);
  mOwn.mCrate = static_cast<int32_t>(action.getIntArgument(0));
  mOwn.mSlot = static_cast<int32_t>(action.getIntArgument(1));
  mOwn.mChannel = static_cast<int32_t>(action.getIntArgument(2));
  updateHeader(true);
  if (mTextLabel != nullptr) {
    ox3::cDeviceProperty channel;
    channel.type = ox3::deviceProperty::property_type(32);
    channel.crateIndex = static_cast<uint32_t>(mOwn.mCrate);
    channel.slotIndex = static_cast<uint32_t>(mOwn.mSlot);
    channel.channelIndex = static_cast<uint32_t>(mOwn.mChannel);
    ox3::cDevice* crate = mMainData->findCrate(channel.crateIndex);
    mTextLabel->setLabel(crate != nullptr ? crate->deviceVirtualGenerateToolTip(channel, mMainData->mTreeOptions)
                                          : std::string("Empty"));
    generateLayout();
  }
  return 0;
}

bool cZelGenericPageImpl::checkSpreadSheetIsShown() const { return shown(mSpreadSheet); }
bool cZelGenericPageImpl::checkStatusIsShown() const { return shown(mFlags); }
bool cZelGenericPageImpl::checkPlotIsShown() const { return shown(mPlot); }
bool cZelGenericPageImpl::checkLoggerIsShown() const { return shown(mLogger); }
bool cZelGenericPageImpl::checkConfigurationIsShown() const { return shown(mConfiguration); }

bool cZelGenericPageImpl::checkNetworkConnectionIsShown() const {
  return mSnmpForm != nullptr && mSerialForm != nullptr && shown(mSnmpForm);
}

void cZelGenericPageImpl::computeMinimumSizeRecursively() {
  if (mSnmpForm != nullptr) mSnmpForm->computeMinimumSizeRecursively();
  if (mSerialForm != nullptr) mSerialForm->computeMinimumSizeRecursively();
  if (mSizer != nullptr) {
    int width = 0, height = 0;
    mSizer->computeMinimumSize(width, height, false);
    setWidgetMinimumSize(width, height);
  }
}

void cZelGenericPageImpl::on_display() { zelDisplayBackground(*this); }

void cZelGenericPageImpl::on_commandEvent(long id) {
  if (id != kPlotRequestEvent) return;
  // Nobody would take the viewer's answer to a closed page: it would stay
  // behind as an empty plot page of the viewer.
  if (mFlagClosed) return;
  // The viewer that answers exists only once start-up is over.
  if (!mMainData->mFlagStarted) {
    insertCommandEvent(kPlotRequestEvent);
    return;
  }
  cZelAction request(zel::act_create_plot_request, std::string(),
                     static_cast<long long>(mUniqueId));
  mCallBack->zelVirtualCallBack(request);
}

namespace zelGenericPageImpl {

cText::cText(gtkOxWidget* parent, const std::string& label)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0),
      mLeft(new oxTextWidget(this)),
      mRight(new oxTextWidget(this)) {
  setWidgetLabel("cText");
  auto* sizer = new cOxBoxSizer(1, 2);
  sizer->setRowIsGrowable(0, false);
  sizer->setOffset(10, 5, 10, 5);
  setBoxSizer(sizer);
  if (label.empty()) {
    mLeft->hideWidget();
    mRight->hideWidget();
  }
  sizer->setManagedWidget(0, mLeft);
  sizer->setManagedWidget(1, mRight);
  registerEventHandlers(true, false, false, false, false, false);
  setLabel(label);
}

cText::~cText() = default;

bool cText::setLabel(const std::string& label, bool& grew) {
  grew = false;
  if (label == mLabel) return false;
  mLabel = label;
  std::vector<ox3::cOxString> lines;
  ox3::cOxString(label).splitString(lines);
  if (lines.size() >= 3) {
    const size_t n = lines.size();
    const size_t k = (n + 1) / 2;
    std::string left, right;
    for (size_t i = 0; i < n; ++i) {
      std::string& column = i < k ? left : right;
      if (i != 0 && i != k) column += '\n';
      column += lines[i];
    }
    if (n % 2 == 1) right += "\n ";
    mLeft->setLabel(left);
    mRight->setLabel(right);
  } else {
    mLeft->setLabel(label);
    mRight->setLabel(std::string());
  }
  if (!label.empty()) {
    mLeft->showWidget();
    mRight->showWidget();
  }
  if (cOxBoxSizer* sizer = getBoxSizer()) {
    int oldWidth = 0, oldHeight = 0, width = 0, height = 0;
    getWidgetMinimumSize(oldWidth, oldHeight);
    sizer->computeMinimumSize(width, height, false);
    setWidgetMinimumSize(width, height);
    grew = width > oldWidth || height > oldHeight;
  }
  return true;
}

bool cText::setLabel(const std::string& label) {
  bool grew = false;
  return setLabel(label, grew);
}

void cText::on_display() { zelDisplayBackground(*this); }

}  // namespace zelGenericPageImpl
