#ifndef OX_DEVICES_COXWPDATAPLUGIN_H
#define OX_DEVICES_COXWPDATAPLUGIN_H

// In-memory waveform source of the live curves: device threads push
// (x, y) samples into fixed-capacity ring buffers, the GUI reads newest
// values and ranges, the viewer reads everything through the data plug-in
// function table (oxWpDataPluginFunctions.h).
//
// One mutex per plug-in guards the whole tree. Operations named lockAnd...
// take it themselves; operations named ...Locked expect the caller to hold
// it (through mutex() of a section or file). A variable index outside the
// section makes an operation do nothing.
//
// Sections and file records stay at their address while the plug-in lives,
// except that a reload removes closed sections: a device hands its section
// over with lockAndCloseSection() and must not touch it afterwards. The
// viewer releasing its file through the function table destroys nothing.
// Releasing or popping a record (releaseFile, popFile, popSection) unlinks
// it and frees its curves, but keeps it at its address as an empty husk
// until the plug-in goes: a device thread that still holds such a section
// pushes into nothing instead of into freed memory.

#include <cstdint>
#include <limits>
#include <list>
#include <string>
#include <vector>

#include "base/cOxMutex.h"
#include "waveform/pluginInterface/oxWaveformPluginInterface.h"

// Fixed-capacity ring of samples; storage is allocated by resize() only, so
// a push never allocates.
template <typename T>
class cOxWpDataRingBuffer {
 public:
  // Empties the buffer; new storage only when the capacity changes.
  void resize(unsigned int samples) {
    if (samples != storage_.size()) {
      storage_.assign(samples, T());
      storage_.shrink_to_fit();
    }
    clear();
  }
  void clear() {
    count_ = 0;
    writePosition_ = 0;
  }
  void push(T value) {
    const unsigned int slots = capacity();
    if (count_ < slots) {
      storage_[count_] = value;
      writePosition_ = ++count_;
    } else if (slots > 0) {
      if (writePosition_ >= slots) writePosition_ = 0;
      storage_[writePosition_++] = value;
    }
  }

  unsigned int capacity() const { return static_cast<unsigned int>(storage_.size()); }
  unsigned int size() const { return count_; }
  bool empty() const { return count_ == 0; }
  bool full() const { return count_ == capacity(); }
  // Slot after the newest sample: 1..capacity once written, 0 when empty.
  unsigned int writePosition() const { return writePosition_; }

  // Slot access; the slot helpers are meaningful only when not empty.
  unsigned int newestSlot() const { return writePosition_ - 1; }
  unsigned int oldestSlot() const { return writePosition_ == count_ ? 0 : writePosition_; }
  unsigned int previousSlot(unsigned int slot) const { return slot == 0 ? capacity() - 1 : slot - 1; }
  T& slot(unsigned int index) { return storage_[index]; }
  const T& slot(unsigned int index) const { return storage_[index]; }
  const T& newest() const { return storage_[newestSlot()]; }
  const T& oldest() const { return storage_[oldestSlot()]; }

  // The oldest min(size, maxCount) samples in time order; returns the count.
  unsigned int copyInOrder(T* target, unsigned int maxCount) const {
    unsigned int copied = 0;
    for (unsigned int i = 0; i < count_ && copied < maxCount; ++i) {
      target[copied++] = storage_[(oldestSlot() + i) % count_];
    }
    return copied;
  }

 private:
  std::vector<T> storage_;
  unsigned int count_ = 0;
  unsigned int writePosition_ = 0;
};

// One curve. Type 9 (data_double) uses only its y buffer; type 15
// (data_double_parameterized_double) keeps x and y at the same positions.
// Every member expects the plug-in mutex held.
class cOxWpDataVariable {
 public:
  cOxWpDataVariable(const std::string& name, ox_wp_data_type type, unsigned int samples);

  const std::string& name() const { return name_; }
  ox_wp_data_type dataType() const { return dataType_; }
  bool hasOwnXValues() const { return dataType_ == ox_wp_data_double_parameterized_double; }
  const cOxWpDataRingBuffer<double>& xBuffer() const { return xBuffer_; }
  const cOxWpDataRingBuffer<double>& yBuffer() const { return yBuffer_; }
  unsigned int getNumberOfValues() const { return yBuffer_.size(); }
  unsigned int getCapacity() const { return yBuffer_.capacity(); }

  bool isChanged() const { return changed_; }
  void setChanged(bool changed) { changed_ = changed; }
  ox_wp_unit_type xUnit() const { return xUnit_; }
  ox_wp_unit_type yUnit() const { return yUnit_; }
  const std::string& yUnitText() const { return yUnitText_; }
  void setUnits(ox_wp_unit_type x, ox_wp_unit_type y);
  void setUnits(ox_wp_unit_type x, const std::string& yText);

  void pushDataLocked(double x, double y);
  // The sweep variable "time" of a common axis, whose values are the times.
  void pushAxisTimeLocked(double t);
  // A run of equal y values keeps only its first and last sample: the last
  // one moves forward in x. NaN never equals anything, so gaps are kept.
  void pushDataAndReduceLocked(double x, double y);
  void replaceLastValueLocked(double x, double y);
  // x is left unchanged for type 9.
  bool getLastValueLocked(double& x, double& y) const;
  // How many of the samples held, oldest first, the viewer took at its
  // last copy of the curve: none before its first copy or once the values
  // were cleared; the viewer shows nothing newer until it copies again.
  unsigned int handedOverSamplesLocked() const;
  // The x the viewer took for the newest of those samples: a run of equal
  // values moves that sample on in x afterwards (pushDataAndReduceLocked),
  // which the viewer does not see until it copies again. Only for a curve
  // of its own x values with a sample taken.
  double handedOverNewestXLocked() const { return handedOverNewestX_; }
  // The viewer's copy took the oldest `copied` samples held: it sized its
  // copy by a count it asked for before, and pushes since then are not its.
  void markHandedOverLocked(unsigned int copied) const;
  // Oldest and newest value of a buffer: the covered range for growing x.
  // Every sample keeps the time it was read at, as the data logger stamps
  // it: after a wall clock set back the newer samples lie left of the older
  // ones, so a range of every sample is their smallest and largest x.
  bool getMinMaxXLocked(double& first, double& last) const;
  bool getMinMaxYLocked(double& first, double& last) const;
  static bool getMinMax(const cOxWpDataRingBuffer<double>& buffer, double& first, double& last);

  // Values in time order into `target`: type 9 the y values; type 15 the x
  // values into the first half of `bytes` and the y values into the second.
  // 1 when the type is another or differs from the variable's; else 0.
  int copyDataLocked(ox_wp_data_type type, void* target, unsigned int bytes) const;

  void clearLocked();
  // Empties the buffers and gives them `samples` slots.
  void resizeLocked(unsigned int samples);

 private:
  std::string name_;
  ox_wp_data_type dataType_;
  cOxWpDataRingBuffer<double> xBuffer_;
  cOxWpDataRingBuffer<double> yBuffer_;
  bool changed_ = true;
  uint64_t pushes_ = 0;  // samples pushed since the last clear
  mutable uint64_t handedOverPushes_ = 0;
  mutable double handedOverNewestX_ = std::numeric_limits<double>::quiet_NaN();
  ox_wp_unit_type xUnit_ = ox_wp_no_unit;
  ox_wp_unit_type yUnit_ = ox_wp_no_unit;
  std::string yUnitText_;
};

class cOxWpDataFile;
class cOxWpDataPlugin;

// One group of curves (a module, a crate). With the separate-x flag clear
// the section has one common x axis: variable 0, "time", holds the x
// values and every variable has type 9.
class cOxWpDataSection {
 public:
  cOxWpDataSection(cOxWpDataFile& file, const std::string& name);
  cOxWpDataSection(const cOxWpDataSection&) = delete;
  cOxWpDataSection& operator=(const cOxWpDataSection&) = delete;

  ox3::cOxMutex& mutex();
  cOxWpDataFile& file() const { return *file_; }
  // Name, flags and fields: plug-in mutex held.
  const std::string& name() const { return name_; }
  // Devices rename their section once the module is identified.
  void setNameLocked(const std::string& name);
  void setErrorMessage(const std::string& text);
  std::vector<cOxWpDataVariable>& variables() { return variables_; }
  const std::vector<cOxWpDataVariable>& variables() const { return variables_; }
  unsigned int getNumberOfVariables() const { return static_cast<unsigned int>(variables_.size()); }
  uint64_t getSectionIdentifier() const { return identifier_; }
  void setSectionIdentifier(uint64_t identifier) { identifier_ = identifier; }
  bool isChangedLocked() const { return changed_; }
  void setChangedLocked(bool changed) { changed_ = changed; }
  bool isClosedLocked() const { return closed_; }
  void setClosedLocked(bool closed) { closed_ = closed; }
  bool hasSeparateXValuesLocked() const { return separateX_; }
  void setSeparateXValuesLocked(bool separate) { separateX_ = separate; }
  ox_wp_unit_type getSectionXUnitLocked() const { return sectionXUnit_; }
  void setSectionXUnitLocked(ox_wp_unit_type unit) { sectionXUnit_ = unit; }

  // Index of the variable of exactly that name, appended with buffers of
  // `samples` slots when missing (after "time" in a common-x section). A
  // released section appends without storage.
  unsigned int findOrPushVariableLocked(const std::string& name, unsigned int samples);
  // Plug-in mutex held. Cuts the variables to `count` or appends unnamed
  // type-15 ones without storage; indices past the cut then do nothing.
  void setNumberOfVariables(unsigned int count);
  // Plug-in mutex held; appends a variable without storage. The reference
  // lasts until the next variable is appended.
  cOxWpDataVariable& pushVariable();
  cOxWpDataVariable& pushVariable(const std::string& name, ox_wp_data_type type);

  // A push to variable 1 of a common-x section also extends "time".
  void lockAndPushData(unsigned int index, double x, double y);
  void lockAndPushDataAndReduce(unsigned int index, double x, double y);
  void lockAndReplaceLastValue(unsigned int index, double x, double y);
  bool lockAndGetLastValue(unsigned int index, double& x, double& y);
  void lockAndClearData();
  void lockAndClearData(unsigned int index);
  // The device lets go of the section; a reload removes it (removeClosedSections).
  void lockAndCloseSection();
  void lockAndSetVariableUnits(unsigned int index, ox_wp_unit_type x, ox_wp_unit_type y);
  void lockAndSetVariableUnits(unsigned int index, ox_wp_unit_type x, const std::string& yText);
  // The curve of a device: findOrPushVariableLocked under the mutex, then
  // time stamps as its x unit and `y` as its y unit; its index.
  unsigned int lockAndFindOrPushTimeVariable(const std::string& name, unsigned int samples,
                                             ox_wp_unit_type y);
  void resizeDataBuffersLocked(unsigned int samples);

  // Function-table services, plug-in mutex held; 0 done, 1 not.
  int copyVariableDataLocked(unsigned int index, ox_wp_data_type type, void* target, unsigned int bytes) const;
  // Copies nothing: values go out through copyVariableDataLocked. Always 1.
  int copyVariableDataDouble(unsigned int, double*, unsigned int) const { return 1; }
  int getSectionProperty(int index, _ox_wp_prop_type* prop);
  int setSectionProperty(const _ox_wp_prop_type* prop);
  int getVariableProperty(unsigned int variable, int index, _ox_wp_prop_type* prop);

  // Plug-in mutex held, by the owner that unlinked the section: frees the
  // curves and closes it; the husk stays for the device that holds it.
  void releaseLocked();
  bool isReleasedLocked() const { return released_; }

 private:
  void pushLocked(unsigned int index, double x, double y, bool reduce);
  void markChangedLocked();

  cOxWpDataFile* file_;
  std::vector<cOxWpDataVariable> variables_;
  uint64_t identifier_ = 0;
  std::string name_;
  bool changed_ = true;
  bool closed_ = false;
  bool separateX_ = true;
  bool released_ = false;
  // Copies of the texts handed out through the function table, so the
  // pointers survive a rename or variables appended by device threads.
  std::string propertyText_;
  std::string nameText_;
  ox_wp_unit_type sectionXUnit_ = ox_wp_no_unit;
};

// The file under which the viewer opens the live curves.
class cOxWpDataFile {
 public:
  cOxWpDataFile(cOxWpDataPlugin& plugin, const std::string& name);
  cOxWpDataFile(const cOxWpDataFile&) = delete;
  cOxWpDataFile& operator=(const cOxWpDataFile&) = delete;

  ox3::cOxMutex& mutex();
  cOxWpDataPlugin& plugin() const { return *plugin_; }
  std::list<cOxWpDataSection>& sections() { return sections_; }
  const std::string& fileName() const { return name_; }
  // When the name differs: store it and refresh size and write time.
  void setFileName(const std::string& name);
  // A null name counts as empty.
  void setFileName(const char* name);
  void setErrorMessage(const std::string& text);
  int64_t fileSize() const { return fileSize_; }
  int32_t lastWriteTime() const { return lastWriteTime_; }
  // 0 for an empty name or one that cannot be examined.
  static int64_t getFileSize(const std::string& name);
  static int32_t getLastWriteTime(const std::string& name);
  // True (and both stored) when size or write time on disk changed.
  bool checkFileChanged();

  bool isChangedLocked() const { return changed_; }
  void setChangedLocked(bool changed) { changed_ = changed; }
  bool isClosedLocked() const { return closed_; }

  unsigned int getGlobalBufferSize() const;
  cOxWpDataSection* getSectionHandle(int index);
  bool holdsSection(const void* section) const;
  // First open section of exactly that name, or null.
  cOxWpDataSection* findOpenSectionLocked(const std::string& name);
  cOxWpDataSection& pushSectionLocked(const std::string& name);
  void resizeDataBuffersLocked(unsigned int samples);
  // Closes the file and, for the viewer, every section.
  void lockAndMarkFileAsClosed();
  // Removes the sections closed by their device, once no section is listed
  // that the viewer has not given an identifier yet; a closed file keeps
  // its sections, since devices may still push into them.
  void removeClosedSections();
  // While one is listed the file reads as changed.
  bool holdsClosedSectionLocked() const;
  // Removes closed sections; the file's closed flag (1 when closed).
  int reloadFile();
  int getFileProperty(int index, _ox_wp_prop_type* prop);
  // Plug-in mutex held: releases the newest section (see top of file).
  void popSection();
  // Plug-in mutex held, by the plug-in that unlinked the file: releases
  // every section.
  void releaseLocked();

 private:
  std::string name_;
  int64_t fileSize_ = 0;
  int32_t lastWriteTime_ = 0;
  cOxWpDataPlugin* plugin_;
  std::list<cOxWpDataSection> sections_;
  // Unlinked sections, kept at their address for devices still holding them.
  std::list<cOxWpDataSection> releasedSections_;
  bool changed_ = true;
  bool closed_ = false;
};

class cOxWpDataPlugin {
 public:
  cOxWpDataPlugin();
  virtual ~cOxWpDataPlugin();
  cOxWpDataPlugin(const cOxWpDataPlugin&) = delete;
  cOxWpDataPlugin& operator=(const cOxWpDataPlugin&) = delete;

  ox3::cOxMutex& mutex() { return mutex_; }

  // The first open section of that name in the file record (created with
  // the fake file name when there is none), or a new one.
  cOxWpDataSection* lockAndFindOrPushSection(const std::string& name);
  // Resizes (and so empties) every buffer when the size changes.
  void lockAndSetGlobalBufferSize(unsigned int samples);
  unsigned int getGlobalBufferSize() const { return globalBufferSize_; }

  // Fills slots 0 to 14 of the table; false when the table is null or its
  // slot 0 does not announce a version above 0.
  bool initialize(_ox_wp_plugin_functions_type* table);

  // File records; plug-in mutex held.
  std::list<cOxWpDataFile>& files() { return files_; }
  cOxWpDataFile* findFile(const std::string& name);
  cOxWpDataFile* findFile(const char* name);
  // The record of that name or null; reads nothing from disk.
  cOxWpDataFile* parseFile(const char* name) { return findFile(name); }
  bool holdsFile(const void* file) const;

  const std::string& fakeFileNameLocked() const { return fakeFileName_; }
  void setFakeFileNameLocked(const std::string& name) { fakeFileName_ = name; }
  cOxWpDataFile& pushFileLocked(const std::string& name);
  // Plug-in mutex held; see top of file for what releasing leaves behind.
  // releaseFile: 0, or 1 when the record is not in the list.
  int releaseFile(const cOxWpDataFile* file);
  int releaseAllFiles();
  void popFile();

  const std::string& errorMessage() const { return errorMessage_; }
  const char* getErrorMessage() const { return errorMessage_.c_str(); }
  void setErrorMessage(const std::string& text) { errorMessage_ = text; }
  const std::string& pluginName() const { return pluginName_; }
  void setPluginName(const std::string& name) { pluginName_ = name; }
  void registerFileExtension(const std::string& extension) { extensions_.push_back(extension); }
  void registerExporter(const std::string& name) { exporters_.push_back(name); }
  // Extensions, then exporters, then the name; id 0 past the end.
  void getPluginProperty(int index, _ox_wp_prop_type* prop) const;

 private:
  std::vector<std::string> extensions_;
  std::vector<std::string> exporters_;
  std::string errorMessage_;
  std::string pluginName_;
  std::list<cOxWpDataFile> files_;
  // Unlinked files, kept at their address for devices still holding sections.
  std::list<cOxWpDataFile> releasedFiles_;
  ox3::cOxMutex mutex_;
  unsigned int globalBufferSize_ = 200;
  std::string fakeFileName_;
};

#endif
