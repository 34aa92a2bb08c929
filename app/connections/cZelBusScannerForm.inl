// Member definitions of cZelBusScannerForm; included by its header only.

template <class Scan>
cZelBusScannerForm<Scan>::cZelBusScannerForm(gtkOxWidget* parent, cZelGuiMainData& mainData,
                                             cZelVirtual& callBack, const cZelBusScannerTraits& traits)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0),
      mainData_(mainData),
      callBack_(callBack),
      traits_(traits),
      caption_(nullptr),
      choice_(nullptr),
      scan_([&]() -> Scan {
        if constexpr (std::is_constructible_v<Scan, cZelVirtual&, ox3::cZelMainData&>)
          return Scan(*this, mainData);
        else
          return Scan(*this);
      }()) {
  auto sizer = std::make_unique<cOxBoxSizer>(1, 2);
  sizer->setGrowableDefaults(false, true);
  sizer->setColIsGrowable(0, false);
  sizer->maxPaddingVer = 0;
  sizer->maxPaddingHor = 20;
  caption_ = new oxTextWidget(this, ox3::cOxString(traits_.caption));
  choice_ = new gtkOxChoice(this, kPortChoiceEvent, false);
  choice_->pushText(ox3::cOxString(traits_.searchAllEntry));
  choice_->setChoice(0);
  sizer->addManagedWidget(caption_);
  sizer->addManagedWidget(choice_);
  setBoxSizer(sizer.release());
  computeMinimumSizeRecursively();
  registerEventHandlers(true, false, false, false, false, false);
  if constexpr (requires { scan_.curveData; })
    if (traits_.clearsScpiOption && mainData_.mFlagUsedInQuarnZozZuzControl)
      scan_.curveData.lockAndSetFlagOptionScpiIsAvailable(false);
  insertCommandEvent(kPortLookupEvent);
}

template <class Scan>
void cZelBusScannerForm<Scan>::computeMinimumSizeRecursively() {
  zelScannerForms::fitMinimumSizeToSizer(*this);
}

template <class Scan>
bool cZelBusScannerForm<Scan>::zelVirtualCallBack(cZelAction& action) {
  if (!checkApplicationIsStarted()) return false;
  return callBack_.zelVirtualCallBack(action);
}

template <class Scan>
void cZelBusScannerForm<Scan>::enable(bool on) {
  zelScannerForms::requestForFormEnabled(on, [this](cZelAction action) { send(std::move(action)); });
  choice_->enableWidget(on);
}

template <class Scan>
void cZelBusScannerForm<Scan>::portLookup() {
  send(cZelAction(zel::act_clear_found_devices));
  if (traits_.portsInUseOnLookup) fillPortsInUse();
  rebuildPorts();
  if (traits_.appliesPortListAtOnce) {
    cZelAction notice(traits_.portsReadyAction);
    executeCallBackActionFromThread(notice);
  }
}

template <class Scan>
int cZelBusScannerForm<Scan>::executeAction(cZelAction& action) {
  switch (action.type) {
    case zel::act_closing: endScan(kClosingEndLimitMs); break;
    case zel::act_interrupt:
    case zel::act_interrupt_search:
      turns_.dropKept();
      // The dialog's close asks for it too: with no scan running there is
      // nothing to tell of.
      if (!scan_.getFlagRunning()) break;
      scan_.interrupt();
      send(cZelAction(zel::act_progress_request, std::string("Port scan interrupted."), 100LL));
      break;
    case zel::act_start_search: search(); break;
    default:
      break;
  }
  return 0;
}

template <class Scan>
void cZelBusScannerForm<Scan>::search() {
  if (keepSearchWhileScanning(&cZelBusScannerForm::search)) return;
  const unsigned chosen = choice_->getChoice();
  if (chosen == 0) portLookup();
  enable(false);
  std::vector<std::string> ports;
  getPorts(ports);
  setKind();
  if (traits_.portsInUseOnStart) fillPortsInUse();
  if (chosen >= 1 && chosen <= ports.size()) {
    startScan(ports[chosen - 1]);
  } else {
    send(cZelAction(zel::act_enable_interrupt_search, 1LL));
    startScan(std::string());
  }
}

template <class Scan>
void cZelBusScannerForm<Scan>::pickPort() {
  const unsigned chosen = choice_->getChoice();
  std::vector<std::string> ports;
  getPorts(ports);
  if (chosen < 1 || chosen > ports.size()) return;
  if (keepSearchWhileScanning(&cZelBusScannerForm::pickPort)) return;
  enable(false);
  if (traits_.portsInUseOnPick) fillPortsInUse();
  setKind();
  startScan(ports[chosen - 1]);
}

template <class Scan>
void cZelBusScannerForm<Scan>::on_commandEvent(long id) {
  if (id == kPortLookupEvent) {
    portLookup();
  } else if (id == kPortChoiceEvent) {
    pickPort();
  }
}

template <class Scan>
bool cZelBusScannerForm<Scan>::keepSearchWhileScanning(void (cZelBusScannerForm::*search)()) {
  const bool running = scan_.getFlagRunning();
  const bool kept = turns_.keepWhileBusy(running, [this, search] {
    // The stopped scan has ended: the Search runs on an idle form.
    enable(true);
    (this->*search)();
  });
  if (!kept) return false;
  if (running) {
    scan_.stop();
    send(cZelAction(zel::act_status_message_request, std::string(zelScannerForms::kSearchTakenOverText),
                    std::string(), 1LL));
  }
  return true;
}

template <class Scan>
void cZelBusScannerForm<Scan>::endScan(unsigned limitMs) {
  turns_.dropKept();
  if (scan_.getFlagRunning()) scan_.endScan(limitMs);
}

template <class Scan>
void cZelBusScannerForm<Scan>::startScan(const std::string& port) {
  const bool started = port.empty() ? scan_.scan() : scan_.scan(port);
  // Every scan of the family posts its end, also one whose thread could not be made.
  turns_.recordStart(kPortScan, started, !started);
  if (started) return;
  send(zelScannerForms::scanRefusedMessage());
  enable(true);
}

template <class Scan>
void cZelBusScannerForm<Scan>::takeFound() {
  using Found = decltype(zelFoundDevices::recordOf(&scan_));
  std::vector<Found> records;
  scan_.getSucceeded(records);
  zelFoundDevices::adopt(mainData_, records, [this](ox3::cDevice& device) {
    send(cZelAction(zel::act_found_device, static_cast<long long>(device.mDeviceId)));
    send(cZelAction(zel::act_status_message_request, "Found " + device.getDeviceName() + ".", std::string(), 1LL));
  });
}

template <class Scan>
void cZelBusScannerForm<Scan>::executeCallBackActionFromThread(cZelAction& action) {
  const unsigned type = action.type;
  if (type >= zel::act_log_message_request && type <= zel::act_progress_with_interrupt_request) {
    send(action);
  } else if (type == zel::act_crate_message_request) {
    send(cZelAction(zel::act_log_message_request, action.getStringArgument(0), action.getIntArgument(1)));
  } else if (type == traits_.foundAction) {
    takeFound();
  } else if (type == traits_.overAction) {
    if (!turns_.takeEnd(kPortScan)) return;
    if (scan_.getFlagCompleted()) enable(true);
    if (!scan_.getFlagInterrupted()) send(cZelAction(zel::act_progress_request, std::string("Port scan complete."), 100LL));
  } else if (type == traits_.portsReadyAction) {
    std::vector<std::string> ports;
    getPorts(ports);
    choice_->clear();
    choice_->pushText(ox3::cOxString(traits_.searchAllEntry));
    for (const std::string& port : ports) choice_->pushText(ox3::cOxString(port));
    choice_->setChoice(0);
  }
}

template <class Scan>
void cZelBusScannerForm<Scan>::on_display() { zelDisplayBackground(*this); }
