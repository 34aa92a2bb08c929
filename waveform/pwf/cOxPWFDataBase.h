#ifndef OX_WAVEFORM_PWF_COXPWFDATABASE_H
#define OX_WAVEFORM_PWF_COXPWFDATABASE_H

#include <cstdint>
#include <string>
#include <vector>

#include "base/cOxLogger.h"
#include "base/cOxMutex.h"
#include "waveform/pwf/cDataBaseServer.h"
#include "waveform/pwf/cDataBaseServerSocket.h"
#include "waveform/pwf/cOxPWFDataBaseChanges.h"
#include "waveform/pwf/cOxPWFDataBaseTypes.h"
#include "waveform/pwf/cOxPWFServerInformation.h"
#include "waveform/pwf/cPWFDataBase.h"

namespace ox3 {

// The PWF waveform database as the exporters, the PWF reader and the value
// loaders use it. A writer runs a file server from open to close, through
// which readers in other processes follow the file; while it runs every
// operation holds the server lock, which the server thread takes for each
// request after its own run lock, so the server is never stopped while the
// lock is held. A reader opened again under the same name refreshes itself
// from the writer's server or from the grown file. The logger (second base)
// takes the database's messages; the owner sets its call-back.
//
// The server binds and publishes the listen address, 127.0.0.1 unless set;
// a reader connects only to loopback or this machine's own addresses unless
// its listen address is set to one that is not loopback.
template <class File, class StringTable, class Variable>
class cOxPWFDataBase : public pwf_1::cPWFDataBase<File, StringTable, Variable>, public cOxLogger {
 public:
  using Base = pwf_1::cPWFDataBase<File, StringTable, Variable>;
  using Info = typename Base::Info;
  using Section = typename Base::Section;
  using ClientSocket = cDataBaseServerSocket<pwf_1::cPWFSerializer>;
  using Server = cDataBaseServer<cOxPWFDataBase,
                                 dataBaseServer::cDataBaseServerClient<pwf_1::cPWFSerializer>,
                                 pwf_1::cPWFSerializer>;

  cOxPWFDataBase() : mServer(*this) {}
  cOxPWFDataBase(const cOxPWFDataBase&) = delete;
  cOxPWFDataBase& operator=(const cOxPWFDataBase&) = delete;
  ~cOxPWFDataBase() {
    shutDownServer(nullptr);
    mClientSocket.closeSocket(false);
  }

  // ---- settings ----
  // The address the writer's server binds and publishes; "0.0.0.0" binds
  // every interface. Any address but a loopback one also lets a reader
  // connect to servers on other machines. Set it before opening a file.
  void setListenAddress(const std::string& address) {
    mListenAddress = address;
    mServer.setListenAddress(address);
  }
  const std::string& getListenAddress() const { return mListenAddress; }
  Server& server() { return mServer; }

  // ---- opening and closing ----
  // Closes what was open, creates the file and starts its server (a server
  // that cannot start leaves the file written without one).
  pwf_return_code_type openFileWrite(const std::string& name);
  // Opens, or refreshes the file open for reading under this name: 9 with
  // getFlagFileChanged() when it has been replaced by another document.
  pwf_return_code_type openFileRead(const std::string& name);
  pwf_return_code_type closeFile();

  // ---- locked forwarders ----
  pwf_return_code_type createType(const pwf_variable_type_type& type, uint64_t& index) {
    cLockWhileServing lock(*this);
    return Base::createType(type, index);
  }
  pwf_return_code_type createSection(const pwf_section_type& section, uint64_t& index) {
    cLockWhileServing lock(*this);
    return Base::createSection(section, index);
  }
  pwf_return_code_type createCurve(uint64_t section, const pwf_curve_type& curve, uint64_t& index) {
    cLockWhileServing lock(*this);
    return Base::createCurve(section, curve, index);
  }
  pwf_return_code_type addCurveValues(uint64_t section, uint64_t curve,
                                      const pwf_data_value_type& values) {
    cLockWhileServing lock(*this);
    return Base::addCurveValues(section, curve, values);
  }
  pwf_return_code_type addCurveProperty(uint64_t section, uint64_t curve,
                                        const pwf_property_type& property) {
    cLockWhileServing lock(*this);
    return Base::addCurveProperty(section, curve, property);
  }
  pwf_return_code_type addSectionProperty(uint64_t section, const pwf_property_type& property) {
    cLockWhileServing lock(*this);
    return Base::addSectionProperty(section, property);
  }
  pwf_return_code_type releaseCurve(uint64_t section, uint64_t curve) {
    cLockWhileServing lock(*this);
    return Base::releaseCurve(section, curve);
  }
  pwf_return_code_type releaseAll() {
    cLockWhileServing lock(*this);
    return Base::releaseAll();
  }
  pwf_return_code_type getType(uint64_t index, pwf_variable_type_type& out) {
    cLockWhileServing lock(*this);
    return Base::getType(index, out);
  }
  pwf_return_code_type getTypeProperty(uint64_t type, uint64_t property, pwf_property_type& out) {
    cLockWhileServing lock(*this);
    return Base::getTypeProperty(type, property, out);
  }
  pwf_return_code_type addTypeProperty(uint64_t type, const pwf_property_type& property) {
    cLockWhileServing lock(*this);
    return Base::addTypeProperty(type, property);
  }
  uint64_t getNumberOfTypes() {
    cLockWhileServing lock(*this);
    return Base::getNumberOfTypes();
  }
  pwf_return_code_type getSection(uint64_t index, pwf_section_type& out) {
    cLockWhileServing lock(*this);
    return Base::getSection(index, out);
  }
  uint64_t getNumberOfSections() {
    cLockWhileServing lock(*this);
    return Base::getNumberOfSections();
  }

  // ---- locked readers that first fetch an unwritten section from the server ----
  pwf_return_code_type getCurve(uint64_t section, uint64_t curve, pwf_curve_type& out) {
    cLockWhileServing lock(*this);
    loadDataSectionOverSocket(section);
    return Base::getCurve(section, curve, out);
  }
  pwf_return_code_type getCurveProperty(uint64_t section, uint64_t curve, uint64_t property,
                                        pwf_property_type& out) {
    cLockWhileServing lock(*this);
    loadDataSectionOverSocket(section);
    return Base::getCurveProperty(section, curve, property, out);
  }
  uint64_t getNumberOfCurves(uint64_t section) {
    cLockWhileServing lock(*this);
    loadDataSectionOverSocket(section);
    return Base::getNumberOfCurves(section);
  }
  uint64_t getNumberOfSweepCurves(uint64_t section) {
    cLockWhileServing lock(*this);
    loadDataSectionOverSocket(section);
    return Base::getNumberOfSweepCurves(section);
  }
  pwf_return_code_type getSectionProperty(uint64_t section, uint64_t property,
                                          pwf_property_type& out) {
    cLockWhileServing lock(*this);
    loadDataSectionOverSocket(section);
    return Base::getSectionProperty(section, property, out);
  }

  // ---- other operations ----
  // The newest values: of an unwritten section from the server, else from
  // the file.
  pwf_return_code_type getCurveValues(uint64_t section, uint64_t curve, pwf_data_value_type& out);
  // Completes the section (writer) and frees it; a running server learns
  // that it is complete.
  pwf_return_code_type releaseSection(uint64_t section);
  // Not locked: one flag that only the owner's thread writes.
  bool getFlagSectionIsComplete(uint64_t section) const {
    return section < this->entries().size() && this->entries()[section].getFlagComplete();
  }
  // One value of a sweep-matrix curve: one index per sweep variable, the
  // last varying fastest. 1 with a level-7 message for a missing section,
  // no sweep variable, a bad index or a bad curve.
  pwf_return_code_type addMatrixEntry(int section, int curve, const std::vector<unsigned int>& indices,
                                      const pwf_data_value_type& value);
  // A completed section as a comma-separated table.
  pwf_return_code_type exportSweepMatrixAsCsv(int section, const std::string& fileName);
  void printOverview();
  uint64_t getStringTableSize() const { return this->stringTable().mEntries.size(); }
  uint64_t getContentsTableSize() const { return this->contents().mEntries.size(); }
  uint64_t getFileHeaderSize() const { return this->mFileHeader.mProperties.mEntries.size(); }
  uint64_t getTypeTableSize() const { return this->typeTable().mEntries.size(); }
  uint64_t getSectionIndicesSize() const { return this->entries().size(); }
  std::vector<Info>& sectionRecordIndices() { return this->entries(); }
  std::list<Section>& sections() { return this->mSectionTable.sections(); }
  static std::string stdstr(const char* text) { return text != nullptr ? text : ""; }
  // Any code but 0 goes to the logger as "PWF error : " and its text, at
  // level 7 (dropped without a call-back). The code comes back unchanged,
  // for the caller to return.
  pwf_return_code_type printRetCode(pwf_return_code_type code) const {
    if (code != pwf_ok) noclMsg("PWF error : " + this->getReturnCodeAsString(code));
    return code;
  }

  // ---- change tracking (reader) ----
  void updateDbFromFile();
  void updateSectionsFromChangeInfo();
  bool checkIfReloadMakesSense();
  bool checkIncrementalReloadPossible();
  bool checkIfCurveChanged(uint64_t section, uint64_t curve, uint64_t& size, uint64_t& changeIndex);
  bool checkIfSectionNumberOfCurvesChanged(uint64_t section, uint64_t count);
  bool checkIfSectionPropertiesChanged(uint64_t section, uint64_t count);
  bool getFlagFileChanged() const { return mFlagFileChanged; }
  cOxPWFDataBaseChanges& currentChanges() { return mCurrentChanges; }
  uint64_t getServerFailureCount() const { return mServerFailureCount; }
  ClientSocket& clientSocket() { return mClientSocket; }

  // ---- file server protocol ----
  static constexpr uint64_t getServerCodeError() { return 11; }
  static constexpr uint64_t getServerCodeFileUpdate() { return 11; }
  static constexpr uint64_t getServerCodeSectionUpdate() { return 12; }
  static constexpr uint64_t getServerCodeCurveValueUpdate() { return 13; }
  static constexpr uint64_t getServerCodeSectionRecordUpdate() { return 14; }
  static constexpr uint64_t getServerCodeUniqueIdentifier() { return 15; }
  // Writer, in the server thread under the server lock: answers the request
  // in the socket's buffer into the same buffer.
  void handleServerRequest(ClientSocket& socket, bool& replyReady);
  void signalServerIsRunning(const std::string& ipAddress, uint64_t port,
                             const std::string& hostName) {
    writeServerInfo(false, ipAddress, port, hostName);
  }
  void writeServerInfo(bool clear, const std::string& ipAddress, uint64_t port,
                       const std::string& hostName);
  void shutDownServer(cOxLogger* logger);
  void readServerInfo();
  bool establishServerConnetction();
  bool updateDbFromServer();
  void loadDataSectionOverSocket(uint64_t section);
  bool loadCurveValuesOverSocket(uint64_t section, uint64_t curve, pwf_data_value_type& values);
  const cOxPWFServerInformation& serverInformation() const { return mServerInformation; }
  // Loopback, one of this machine's addresses, or any address when the
  // listen address is not a loopback one; the checked numeric address.
  bool checkServerAddressAllowed(const std::string& host, std::string& numeric);

 private:
  // Holds the server lock for the scope when the server runs.
  class cLockWhileServing {
   public:
    explicit cLockWhileServing(cOxPWFDataBase& db)
        : mMutex(db.mServer.checkIsRunning() ? &db.mServer.serverLock() : nullptr) {
      if (mMutex != nullptr) mMutex->lock();
    }
    ~cLockWhileServing() {
      if (mMutex != nullptr) mMutex->unlock();
    }
    cLockWhileServing(const cLockWhileServing&) = delete;
    cLockWhileServing& operator=(const cLockWhileServing&) = delete;

   private:
    cOxMutex* mMutex;
  };

  void dropServerConnection() {
    mClientSocket.closeSocket(false);
    mServerInformation.clear();
    mFlagServerInfoRead = false;
  }
  // Sends the request in the client buffer and reads the reply code; false
  // when the exchange failed.
  bool exchange(uint64_t& replyCode);
  void startRequest(uint64_t code) {
    mClientSocket.initDataTransmission();
    mClientSocket.buffer().serializeBasic(code);
    mClientSocket.buffer().serializeBasic(this->getCreationTimeStamp());
  }

  ClientSocket mClientSocket;
  uint64_t mServerFailureCount = 0;
  bool mFlagServerInfoWritten = false;
  bool mFlagServerInfoRead = false;
  uint64_t mLastFileSize = 0;
  cOxPWFServerInformation mServerInformation;
  cOxPWFDataBaseChanges mCurrentChanges;
  cOxPWFDataBaseChanges mPreviousChanges;
  bool mFlagFileChanged = false;
  std::string mListenAddress = "127.0.0.1";
  Server mServer;
};

}  // namespace ox3

#include "waveform/pwf/cOxPWFDataBaseFrontEnd.h"
#include "waveform/pwf/cOxPWFDataBaseReload.h"
#include "waveform/pwf/cOxPWFDataBaseServing.h"

namespace ox3 {
extern template class cOxPWFDataBase<cOxPWFFile, cOxPWFStringTable, cOxPWFVariable>;
}  // namespace ox3

#endif  // OX_WAVEFORM_PWF_COXPWFDATABASE_H
