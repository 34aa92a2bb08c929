/*
 * Lets readers of a PWF file that is still being written fetch from its writer what the file does
 * not hold yet. The writer answers in handleServerRequest and announces its server through
 * writeServerInfo, as a record in the file itself. The reader finds that record, connects, and
 * compares creation stamps before it asks for tables, sections or curve values. A request runs
 * through one socket buffer: startRequest, then the arguments, then exchange, after which the same
 * buffer holds the reply. Failed exchanges add to mServerFailureCount, and from 10 on no new
 * connection is tried.
 */
#ifndef OX_WAVEFORM_PWF_COXPWFDATABASESERVING_H
#define OX_WAVEFORM_PWF_COXPWFDATABASESERVING_H

// The file-server protocol of cOxPWFDataBase: the writer's request handler
// and publication, and the reader's connection and requests; included by
// cOxPWFDataBase.h only. Every message starts with its code and the file's
// creation stamp; the error reply is the code 11 alone.

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <exception>
#include <set>

namespace ox3 {

namespace pwfServing {

// Tests the top byte of an IPv4 address: in host order 0x7F000001 shifted right by 24 gives 127.
// Text that inet_pton cannot parse, a host name included, gives false.
inline bool checkIsLoopback(const std::string& address) {
  in_addr parsed{};
  return ::inet_pton(AF_INET, address.c_str(), &parsed) == 1 &&
         (ntohl(parsed.s_addr) >> 24) == 127;
}

}  // namespace pwfServing

// ---- writer ----

template <class File, class StringTable, class Variable>
void cOxPWFDataBase<File, StringTable, Variable>::handleServerRequest(ClientSocket& socket,
                                                                      bool& replyReady) {
  // The request is read from this buffer and the reply is built in it, so the arguments must be
  // taken out before initDataTransmission starts the reply.
  pwf_1::cPWFSerializer& s = socket.buffer();
  // Starts the transmission again, because it may run after part of a normal reply has been
  // serialized.
  auto errorReply = [&]() {
    socket.initDataTransmission();
    socket.buffer().serializeBasic(getServerCodeError());
    replyReady = true;
  };
  uint64_t code = 0, stamp = 0, section = 0, curve = 0;
  try {
    s.deserializeBasic(code);
    s.deserializeBasic(stamp);
    if (code == getServerCodeFileUpdate()) {
      mPreviousChanges.deserialize(s, false);
    } else if (code == getServerCodeSectionUpdate()) {
      s.deserializeBasic(section);
    } else if (code == getServerCodeCurveValueUpdate()) {
      s.deserializeBasic(section);
      s.deserializeBasic(curve);
    }
  } catch (const std::exception&) {
    return errorReply();
  }
  // With another creation stamp the reader's indices and sizes would refer to different tables, so
  // it gets the error reply whatever it asked for.
  if (stamp != this->getCreationTimeStamp()) return errorReply();
  socket.initDataTransmission();
  // Replies to these requests can point into the file, by a section's record or a curve's value
  // blocks, so what has been written must reach the file before the reader looks there.
  if (code >= getServerCodeFileUpdate() && code <= getServerCodeCurveValueUpdate()) this->flushFile();
  try {
    if (code == getServerCodeFileUpdate()) {
      mCurrentChanges.updateFromDb(*this, this->entries());
      // The reader's sizes are passed to serializeVector below, so none may exceed the writer's
      // own. If the reader reports 3 types and the writer has 5, the type table is sent with 3.
      if (!mCurrentChanges.checkSizesEqualOrIncreased(mPreviousChanges)) return errorReply();
      s.serializeBasic(getServerCodeFileUpdate());
      mCurrentChanges.serialize(s, true);
      s.serializeVector(this->mFileHeader.mProperties.mEntries, mPreviousChanges.mFileHeaderSize);
      s.serializeVector(this->contents().mEntries, mPreviousChanges.mContentsTableSize);
      s.serializeVector(this->stringTable().mEntries, mPreviousChanges.mStringTableSize);
      s.serializeVector(this->typeTable().mEntries, mPreviousChanges.mTypeTableSize);
    } else if (code == getServerCodeSectionUpdate()) {
      if (!this->checkSectionIndex(section)) return errorReply();
      const Info& entry = this->entries()[section];
      // A section with a record is already in the file, and the record is enough to find it; one
      // without is sent whole from memory. The two codes let loadDataSectionOverSocket tell the
      // cases apart.
      if (!entry.record().checkIsEmpty()) {
        s.serializeBasic(getServerCodeSectionRecordUpdate());
        entry.record().serialize(s);
      } else if (entry.getSectionPtr() != nullptr) {
        s.serializeBasic(getServerCodeSectionUpdate());
        entry.getSectionPtr()->serialize(s);
      } else {
        return errorReply();
      }
    } else if (code == getServerCodeCurveValueUpdate()) {
      if (!this->checkSectionIndex(section)) return errorReply();
      const Info& entry = this->entries()[section];
      const Section* loaded = entry.getSectionPtr();
      // Curves are served only while their section has no record and is held in memory; otherwise
      // the reader gets the error reply.
      if (!entry.record().checkIsEmpty() || loaded == nullptr ||
          !Base::checkCurveIndex(*loaded, curve))
        return errorReply();
      const Variable& variable = loaded->variables()[curve];
      s.serializeBasic(getServerCodeCurveValueUpdate());
      variable.serialize(s);
      // Follows the variable's own data with the count and the bytes of the values not yet in a
      // block. loadCurveValuesOverSocket depends on this order.
      s.serializeBasic(variable.mNbOfUnsavedValues);
      s.put(variable.mXValues.data(), variable.mXValues.getBufferSize());
      s.put(variable.mYValues.data(), variable.mYValues.getBufferSize());
    } else if (code == getServerCodeUniqueIdentifier()) {
      s.serializeBasic(getServerCodeUniqueIdentifier());
      s.serializeBasic(this->getCreationTimeStamp());
    } else {
      // An unknown code leaves replyReady as the caller set it.
      return;
    }
  } catch (const std::exception&) {
    return errorReply();
  }
  replyReady = true;
}

// Publishes the server's address in the file or, with clear, replaces it by an empty one.
// mFlagServerInfoWritten turns a repeated call of either kind into a no-op.
template <class File, class StringTable, class Variable>
void cOxPWFDataBase<File, StringTable, Variable>::writeServerInfo(bool clear,
                                                                  const std::string& ipAddress,
                                                                  uint64_t port,
                                                                  const std::string& hostName) {
  // Points into the contents entries, so adding an entry could invalidate it; the branch that adds
  // one runs only when this is null.
  pwf_1::cPWFFileRecord* published = nullptr;
  for (pwf_1::cPWFFileContentsEntry& entry : this->contents().mEntries)
    if (entry.mRecordKind == pwf_1::PWFFileContents::rk_server_information) {
      published = &entry.mRecord;
      break;
    }
  if (clear) {
    if (!mFlagServerInfoWritten) return;
    mServerInformation.clear();
    mFlagServerInfoWritten = false;
    if (this->checkIfFileIsWritable() && published != nullptr) {
      // Reuses the record of the existing entry, so clearing adds no second entry of this kind.
      this->write(mServerInformation, *published);
      this->flushFile();
    }
    return;
  }
  if (mFlagServerInfoWritten) return;
  mServerInformation = cOxPWFServerInformation(ipAddress, port, hostName);
  if (!mServerInformation.checkIsDefined()) return;
  mFlagServerInfoWritten = true;
  if (!this->checkIfFileIsWritable()) return;
  if (published == nullptr) {
    this->write(mServerInformation,
                this->contents().newFileRecord(pwf_1::PWFFileContents::rk_server_information));
    // Readers find the new record through the contents, hence the order: record, contents, flush.
    this->writeFileContents();
    this->flushFile();
  }
  debugMsg("The pwf file server has been started (IP == " + ipAddress +
           " port == " + std::to_string(port) + " host == " + hostName + ").");
}

template <class File, class StringTable, class Variable>
void cOxPWFDataBase<File, StringTable, Variable>::shutDownServer(cOxLogger* logger) {
  if (!mServer.checkIsRunning()) return;
  // The server stops before its published address is cleared. The clearing call makes no use of
  // the address arguments.
  mServer.shutDownServer(logger);
  writeServerInfo(true, "", 0, "");
}

// ---- reader ----

template <class File, class StringTable, class Variable>
void cOxPWFDataBase<File, StringTable, Variable>::readServerInfo() {
  if (mFlagServerInfoRead || this->getFlagFileIsComplete()) return;
  for (const pwf_1::cPWFFileContentsEntry& entry : this->contents().mEntries)
    if (entry.mRecordKind == pwf_1::PWFFileContents::rk_server_information) {
      this->read(mServerInformation, entry.mRecord);
      // Set only when a record was found, so later calls search again while the contents still
      // lack one.
      mFlagServerInfoRead = true;
      return;
    }
}

// Resolves host to IPv4 and returns in numeric the first address that may be used. With a loopback
// mListenAddress that is a loopback address or one listed in own; otherwise it is the first that
// can be converted to text. The caller connects to this text, so the name is not resolved a second
// time. On false, numeric is unchanged.
template <class File, class StringTable, class Variable>
bool cOxPWFDataBase<File, StringTable, Variable>::checkServerAddressAllowed(
    const std::string& host, std::string& numeric) {
  const bool anyAddress = !pwfServing::checkIsLoopback(mListenAddress);
  std::set<std::string> own;
  if (!anyAddress) {
    cDataBaseSockets probe;
    std::set<std::string> hardware, names, other;
    probe.getAdresses(hardware, own, names, other);
  }
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (host.empty() || ::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return false;
  bool allowed = false;
  for (const addrinfo* a = found; a != nullptr && !allowed; a = a->ai_next) {
    char text[INET_ADDRSTRLEN] = {};
    const auto* where = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
    if (::inet_ntop(AF_INET, &where->sin_addr, text, sizeof text) == nullptr) continue;
    if (anyAddress || pwfServing::checkIsLoopback(text) || own.count(text) != 0) {
      numeric = text;
      allowed = true;
    }
  }
  ::freeaddrinfo(found);
  return allowed;
}

// True means only that a reply arrived. A reply whose code cannot be read gives replyCode 0, so
// callers must look at the code as well.
template <class File, class StringTable, class Variable>
bool cOxPWFDataBase<File, StringTable, Variable>::exchange(uint64_t& replyCode) {
  // A reply that comes late would answer the next request: the connection
  // goes, and the next exchange connects afresh.
  if (mClientSocket.transmit() != rc_ok || mClientSocket.receive(true, true) != rc_ok ||
      !mClientSocket.checkIsData()) {
    mClientSocket.closeSocket(false);
    ++mServerFailureCount;
    return false;
  }
  replyCode = 0;
  try {
    mClientSocket.buffer().deserializeBasic(replyCode);
  } catch (const std::exception&) {
    replyCode = 0;
  }
  return true;
}

template <class File, class StringTable, class Variable>
bool cOxPWFDataBase<File, StringTable, Variable>::establishServerConnetction() {
  // From 10 failures on no new connection is tried, but one that still stands remains in use.
  if (mServerFailureCount >= 10 || mClientSocket.checkIsConnected())
    return mClientSocket.checkIsConnected();
  if (this->checkIfFileIsWritable()) return false;
  readServerInfo();
  if (!mServerInformation.checkIsDefined() || mServerInformation.mPort > 65535) return false;
  const cOxPWFServerInformation& where = mServerInformation;
  std::string numeric;
  bool connected = checkServerAddressAllowed(where.mIpAddress, numeric) &&
                   mClientSocket.connectToSocket(numeric, where.mPort) == rc_ok;
  // The host name is a second way to the server, skipped when it is the same text as the address.
  if (!connected && where.mHostName != where.mIpAddress)
    connected = checkServerAddressAllowed(where.mHostName, numeric) &&
                mClientSocket.connectToSocket(numeric, where.mPort) == rc_ok;
  if (!connected) {
    mClientSocket.closeSocket(false);
    return false;
  }
  debugMsg("Connected tp PWF file server (host == " + where.mHostName +
           " port == " + std::to_string(where.mPort) + ").");
  // An open port does not tell which file is served, so the stamp is fetched and compared before
  // any data is requested.
  startRequest(getServerCodeUniqueIdentifier());
  uint64_t code = 0, stamp = 0;
  bool identified = exchange(code) && code == getServerCodeUniqueIdentifier();
  if (identified) {
    try {
      mClientSocket.buffer().deserializeBasic(stamp);
    } catch (const std::exception&) {
      identified = false;
    }
  }
  if (!identified || stamp != this->getCreationTimeStamp()) {
    // Another document, or no server of ours: never again for this open.
    dropServerConnection();
    // Far above the limit of 10, so later calls return before they try to connect.
    mServerFailureCount = 100;
  }
  return mClientSocket.checkIsConnected();
}

// True means that an exchange took place, not that the tables changed: an error code or an
// unreadable reply also ends in true.
template <class File, class StringTable, class Variable>
bool cOxPWFDataBase<File, StringTable, Variable>::updateDbFromServer() {
  if (!establishServerConnetction()) return false;
  mPreviousChanges.updateFromDb(*this, this->entries());
  // Taken before the exchange, so that growth of the file during it is not recorded in
  // mLastFileSize.
  const uint64_t fileSize = this->getFileSize();
  startRequest(getServerCodeFileUpdate());
  mPreviousChanges.serialize(mClientSocket.buffer(), false);
  uint64_t code = 0;
  if (!exchange(code)) return false;
  pwf_1::cPWFSerializer& s = mClientSocket.buffer();
  try {
    if (code == getServerCodeFileUpdate()) {
      cOxPWFDataBaseChanges record;
      record.deserialize(s, true);
      s.deserializeVector(this->mFileHeader.mProperties.mEntries);
      s.deserializeVector(this->contents().mEntries);
      s.deserializeVector(this->stringTable().mEntries);
      s.deserializeVector(this->typeTable().mEntries);
      // Replaced only after all four tables were read; an exception before this point leaves the
      // former record in place.
      mCurrentChanges = std::move(record);
      updateSectionsFromChangeInfo();
    }
    // Any code but 0, the error code included, shows a server that answers, so counting starts
    // again.
    if (code != 0) mServerFailureCount = 0;
  } catch (const std::exception&) {
  }
  mLastFileSize = fileSize;
  return true;
}

// Fetches a section for which the reader has neither data nor a record. Without a connection or a
// reply it falls back on updateDbFromFile.
template <class File, class StringTable, class Variable>
void cOxPWFDataBase<File, StringTable, Variable>::loadDataSectionOverSocket(uint64_t section) {
  if (this->checkIfFileIsWritable() || !this->checkSectionIndex(section)) return;
  {
    const Info& entry = this->entries()[section];
    if (entry.getFlagComplete() || entry.getSectionPtr() != nullptr || !entry.record().checkIsEmpty())
      return;
  }
  if (!mClientSocket.checkIsConnected()) return updateDbFromFile();
  startRequest(getServerCodeSectionUpdate());
  mClientSocket.buffer().serializeBasic(section);
  uint64_t code = 0;
  if (!exchange(code)) return updateDbFromFile();
  pwf_1::cPWFSerializer& s = mClientSocket.buffer();
  Info& entry = this->entries()[section];
  auto& loaded = this->mSectionTable.sections();
  try {
    if (code == getServerCodeSectionUpdate()) {
      Section received;
      received.deserialize(s);
      // The section was read into a local, so one whose types cannot be resolved does not enter
      // the table.
      if (received.initializeVariableDataTypes(this->typeTable()) == pwf_ok) {
        loaded.push_back(std::move(received));
        // The entry keeps the element's address, so the container must not move its elements when
        // it grows.
        entry.setSectionPtr(&loaded.back());
      }
    } else if (code == getServerCodeSectionRecordUpdate()) {
      pwf_1::cPWFFileRecord record;
      record.deserialize(s);
      // The section has been written in the meantime; with its record set it can be read from the
      // file.
      entry.record() = record;
    }
    if (code != 0) mServerFailureCount = 0;
  } catch (const std::exception&) {
  }
}

template <class File, class StringTable, class Variable>
bool cOxPWFDataBase<File, StringTable, Variable>::loadCurveValuesOverSocket(
    uint64_t section, uint64_t curve, pwf_data_value_type& values) {
  if (this->checkIfFileIsWritable() || !this->checkSectionIndex(section) ||
      !this->entries()[section].record().checkIsEmpty())
    return false;
  loadDataSectionOverSocket(section);
  // The load may have gone through updateDbFromFile, so index and pointer are looked up afresh.
  if (!this->checkSectionIndex(section)) return false;
  Section* loaded = this->entries()[section].getSectionPtr();
  if (loaded == nullptr || !Base::checkCurveIndex(*loaded, curve) ||
      !mClientSocket.checkIsConnected())
    return false;
  startRequest(getServerCodeCurveValueUpdate());
  mClientSocket.buffer().serializeBasic(section);
  mClientSocket.buffer().serializeBasic(curve);
  uint64_t code = 0;
  if (!exchange(code)) return false;
  if (code != 0) mServerFailureCount = 0;
  if (code != getServerCodeCurveValueUpdate()) return false;
  pwf_1::cPWFSerializer& s = mClientSocket.buffer();
  Variable& variable = loaded->variables()[curve];
  try {
    pwf_initialize_value(&values);
    variable.deserialize(s);
    uint64_t pending = 0;
    s.deserializeBasic(pending);
    // The file's blocks first, then what the writer still holds: each value
    // once, whatever was loaded before.
    variable.release();
    // Blocks and pending values must add up to the variable's count: two blocks of 100 with 30
    // pending need a count of 230.
    if (this->loadValuesFromFile(variable, pending) != pwf_ok) return false;
    // The pending bytes are still unread in the socket's buffer, because the file's blocks pass
    // through the database's own buffer.
    if (pending != 0) variable.appendValuesFromBuffer(s, pending);
    if (!variable.checkHasBeenLoaded()) {
      // Drops a partial result, so that a later load starts from nothing.
      variable.release();
      return false;
    }
    return variable.getValues(values) == pwf_ok;
  } catch (const std::exception&) {
    variable.release();
    return false;
  }
}

}  // namespace ox3

#endif  // OX_WAVEFORM_PWF_COXPWFDATABASESERVING_H
