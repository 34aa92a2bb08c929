/*
 * Keeps live curves in ring buffers and serves them to a viewer through a table of plug-in
 * functions. A device finds or adds a section by name, adds curves to it and pushes samples; a
 * push marks the section and its file as changed. The viewer asks for properties by position and
 * copies the samples out, oldest first. Files and sections share the plug-in's one mutex: methods
 * named lockAnd take it, those named Locked expect it held. Released files and popped sections
 * move to lists of their own, so pointers to them stay valid.
 */
#include "devices/livedata/cOxWpDataPlugin.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "devices/livedata/oxWpDataPluginFunctions.h"

using ox3::cOxScopedLock;

namespace {

// The positions of a live section's properties, in the order the host asks
// for them; a position past the last is no property.
enum sectionPropertyPosition : int {
  at_number_of_sweep_variables = 0,
  at_total_number_of_variables = 1,
  at_section_name = 2,
  at_section_changed = 3,
  at_section_identifier = 4,
};

// A curve's properties, in the same way.
enum variablePropertyPosition : int {
  at_variable_name = 0,
  at_sweep_flag = 1,
  at_data_type = 2,
  at_number_of_values = 3,
  at_string_data_size = 4,
  at_y_axis_unit = 5,
  at_variable_changed = 6,
  at_x_axis_unit = 7,
  at_plot_color = 8,
  at_plot_line_style = 9,
  at_plot_symbol = 10,
};

// The file's properties; a closed file has the one property that says so.
enum filePropertyPosition : int {
  at_data_base_access = 0,
  at_number_of_sections = 1,
  at_file_changed = 2,
  // Shares position 0 with at_data_base_access; getFileProperty chooses between them by whether
  // the file is closed.
  at_file_closed = 0,
};

}  // namespace

// ---------------------------------------------------------------- variable

cOxWpDataVariable::cOxWpDataVariable(const std::string& name, ox_wp_data_type type, unsigned int samples)
    : name_(name), dataType_(type) {
  resizeLocked(samples);
}

// An earlier text stays in yUnitText_, but getVariableProperty reads it only while yUnit_ is
// ox_wp_text_unit.
void cOxWpDataVariable::setUnits(ox_wp_unit_type x, ox_wp_unit_type y) {
  xUnit_ = x;
  yUnit_ = y;
}

void cOxWpDataVariable::setUnits(ox_wp_unit_type x, const std::string& yText) {
  xUnit_ = x;
  yUnit_ = ox_wp_text_unit;
  yUnitText_ = yText;
}

// Both buffers advance together, so a slot number means the same sample in each. pushes_ goes on
// counting when the ring is full and old samples drop out; handedOverSamplesLocked relies on that.
void cOxWpDataVariable::pushDataLocked(double x, double y) {
  if (hasOwnXValues()) xBuffer_.push(x);
  yBuffer_.push(y);
  ++pushes_;
  changed_ = true;
}

// The shared axis is a plain double curve, so the time is kept as its y value.
void cOxWpDataVariable::pushAxisTimeLocked(double t) { pushDataLocked(t, t); }

// Thins out a flat run to its first and last sample. After (1, 5) and (2, 5), a push of (3, 5)
// moves the second sample to x 3 instead of adding a third. A different y is appended, and so is a
// NaN, which equals nothing.
void cOxWpDataVariable::pushDataAndReduceLocked(double x, double y) {
  if (hasOwnXValues() && yBuffer_.size() >= 2) {
    const unsigned int last = yBuffer_.newestSlot();
    const unsigned int before = yBuffer_.previousSlot(last);
    // A time before the run's end (a clock set back) starts a sample of its
    // own: the run keeps the times it was read at.
    if (y == yBuffer_.slot(last) && y == yBuffer_.slot(before) && !(x < xBuffer_.slot(last))) {
      // No sample is added, so pushes_ stays. A sample already handed over can thus get a later x;
      // handedOverNewestX_ keeps the x it had when it was copied.
      xBuffer_.slot(last) = x;
      changed_ = true;
      return;
    }
  }
  pushDataLocked(x, y);
}

// Tells how many held samples, counted from the oldest, the last copy already gave out. With 100
// held and 30 pushed since, the answer is 70; after 100 or more pushes it is 0, as the copied ones
// have been overwritten.
unsigned int cOxWpDataVariable::handedOverSamplesLocked() const {
  const uint64_t since = pushes_ - handedOverPushes_;
  const unsigned int held = yBuffer_.size();
  return since >= held ? 0 : held - static_cast<unsigned int>(since);
}

// Copies start at the oldest sample, so a short one leaves out the newest. With 500 pushes, 100
// held and 80 copied, handedOverPushes_ becomes 480, as if the other 20 had come after the copy,
// and handedOverSamplesLocked then gives 80.
void cOxWpDataVariable::markHandedOverLocked(unsigned int copied) const {
  const unsigned int held = yBuffer_.size();
  const unsigned int taken = std::min(copied, held);
  handedOverPushes_ = pushes_ - (held - taken);
  // The x of the newest copied sample, or NaN where there is none. Testing taken first also keeps
  // the modulo from dividing by an empty buffer's size.
  handedOverNewestX_ = hasOwnXValues() && taken > 0
                           ? xBuffer_.slot((xBuffer_.oldestSlot() + taken - 1) % xBuffer_.size())
                           : std::numeric_limits<double>::quiet_NaN();
}

// Overwrites in place and leaves pushes_ alone, as the number of samples does not change. An empty
// curve stays empty.
void cOxWpDataVariable::replaceLastValueLocked(double x, double y) {
  if (yBuffer_.empty()) return;
  if (hasOwnXValues()) xBuffer_.slot(xBuffer_.newestSlot()) = x;
  yBuffer_.slot(yBuffer_.newestSlot()) = y;
  changed_ = true;
}

// Leaves x untouched for a curve without x values of its own; lockAndGetLastValue takes the time
// from the shared axis in that case.
bool cOxWpDataVariable::getLastValueLocked(double& x, double& y) const {
  if (yBuffer_.empty()) return false;
  if (hasOwnXValues()) x = xBuffer_.newest();
  y = yBuffer_.newest();
  return true;
}

// Gives the oldest and the newest held sample without searching for extremes, so the pair spans
// the range only where values rise with time. An empty buffer leaves both outputs as they were.
bool cOxWpDataVariable::getMinMax(const cOxWpDataRingBuffer<double>& buffer, double& first, double& last) {
  if (buffer.empty()) return false;
  first = buffer.oldest();
  last = buffer.newest();
  return true;
}

bool cOxWpDataVariable::getMinMaxXLocked(double& first, double& last) const {
  return hasOwnXValues() && getMinMax(xBuffer_, first, last);
}

bool cOxWpDataVariable::getMinMaxYLocked(double& first, double& last) const {
  return getMinMax(yBuffer_, first, last);
}

// Returns 0 when the samples were copied and 1 when the type is not the curve's own or has no copy
// layout. Room beyond the held samples is left unwritten.
int cOxWpDataVariable::copyDataLocked(ox_wp_data_type type, void* target, unsigned int bytes) const {
  if (type != dataType_) return 1;
  auto* out = static_cast<unsigned char*>(target);
  // At most `room` bytes in time order; the target need not be aligned.
  auto copyBuffer = [](const cOxWpDataRingBuffer<double>& buffer, unsigned char* to, unsigned int room) {
    const unsigned int oldest = buffer.oldestSlot();
    for (unsigned int i = 0; i < buffer.size() && room > 0; ++i) {
      const double value = buffer.slot((oldest + i) % buffer.size());
      // A room that is no multiple of 8 ends inside a value: 20 bytes take two doubles and the
      // first 4 bytes of a third.
      const unsigned int part = std::min(room, static_cast<unsigned int>(sizeof(double)));
      std::memcpy(to, &value, part);
      to += part;
      room -= part;
    }
  };
  if (type == ox_wp_data_double) {
    copyBuffer(yBuffer_, out, bytes);
    return 0;
  }
  if (type == ox_wp_data_double_parameterized_double) {
    // The target holds all x values first, then all y values. With 48 bytes and three samples, x
    // lies at bytes 0, 8 and 16 and y at 24, 32 and 40. The y half starts at the same place even
    // when fewer samples are held.
    const unsigned int half = bytes / 2;
    copyBuffer(xBuffer_, out, half);
    copyBuffer(yBuffer_, out + half, half);
    return 0;
  }
  return 1;
}

void cOxWpDataVariable::clearLocked() {
  xBuffer_.clear();
  yBuffer_.clear();
  // Both counters restart together: a handedOverPushes_ above pushes_ would make their unsigned
  // difference wrap.
  pushes_ = handedOverPushes_ = 0;
  changed_ = true;
}

void cOxWpDataVariable::resizeLocked(unsigned int samples) {
  yBuffer_.resize(samples);
  // The x buffer needs the same capacity as the y buffer, since one slot number is used for both.
  if (hasOwnXValues()) xBuffer_.resize(samples);
  pushes_ = handedOverPushes_ = 0;
  changed_ = true;
}

// ----------------------------------------------------------------- section

namespace {

void setIntProperty(_ox_wp_prop_type* prop, _ox_wp_prop_enum_type id, int64_t value) {
  prop->prop_type = id;
  prop->data_type = ox_wp_data_int;
  prop->int_value = value;
}

// Stores only the pointer, so the text must outlive the reader's use of it. Callers pass a literal
// or a string held in a member, not a temporary.
void setTextProperty(_ox_wp_prop_type* prop, _ox_wp_prop_enum_type id, const char* text) {
  prop->prop_type = id;
  prop->data_type = ox_wp_data_string;
  prop->string_value = text;
}

}  // namespace

cOxWpDataSection::cOxWpDataSection(cOxWpDataFile& file, const std::string& name) : file_(&file), name_(name) {}

ox3::cOxMutex& cOxWpDataSection::mutex() { return file_->mutex(); }

void cOxWpDataSection::setNameLocked(const std::string& name) {
  if (name == name_) return;
  name_ = name;
  markChangedLocked();
}

void cOxWpDataSection::setErrorMessage(const std::string& text) { file_->setErrorMessage(text); }

// Looks by name first, so a repeated call gives the same index and ignores samples. The index is
// what callers should keep: adding a curve can move the others in the vector.
unsigned int cOxWpDataSection::findOrPushVariableLocked(const std::string& name, unsigned int samples) {
  for (unsigned int i = 0; i < variables_.size(); ++i) {
    if (variables_[i].name() == name) return i;
  }
  // A device may still hold a pointer to a released section; the curves it adds there get buffers
  // of size 0.
  if (released_) samples = 0;
  if (separateX_) {
    variables_.emplace_back(name, ox_wp_data_double_parameterized_double, samples);
  } else {
    // Variable 0 is the shared time axis, so the first named curve gets index 1.
    if (variables_.empty()) variables_.emplace_back("time", ox_wp_data_double, samples);
    variables_.emplace_back(name, ox_wp_data_double, samples);
  }
  changed_ = true;
  return static_cast<unsigned int>(variables_.size() - 1);
}

// Cuts curves off the end, or adds unnamed ones without sample room until the count is reached.
// The curves that stay keep their indexes.
void cOxWpDataSection::setNumberOfVariables(unsigned int count) {
  if (count < variables_.size()) {
    variables_.erase(variables_.begin() + count, variables_.end());
  }
  while (variables_.size() < count) pushVariable();
}

cOxWpDataVariable& cOxWpDataSection::pushVariable() {
  return pushVariable(std::string(), ox_wp_data_double_parameterized_double);
}

// The reference holds only until curves are next added or removed, because variables_ is a vector.
// The curve starts with size 0 and gets its room from a later resize.
cOxWpDataVariable& cOxWpDataSection::pushVariable(const std::string& name, ox_wp_data_type type) {
  return variables_.emplace_back(name, type, 0);
}

void cOxWpDataSection::releaseLocked() {
  released_ = true;
  closed_ = true;
  // The swap frees the vector's storage too, which clear() would keep. Pushes from a device that
  // still holds the section then fail the index check in pushLocked and are dropped.
  std::vector<cOxWpDataVariable>().swap(variables_);
}

// Both flags are needed: getSectionProperty reports the section's and getFileProperty the file's.
void cOxWpDataSection::markChangedLocked() {
  changed_ = true;
  file_->setChangedLocked(true);
}

void cOxWpDataSection::pushLocked(unsigned int index, double x, double y, bool reduce) {
  if (index >= variables_.size()) return;
  // A push to index 2 at time 10 stores only its y; the 10 reaches the axis through the push to
  // index 1.
  if (!separateX_ && index == 1) {
    // The common axis grows with variable 1 only: push every variable once
    // per sample time.
    variables_[0].pushAxisTimeLocked(x);
  }
  // Only curves with x values of their own can be thinned out. On a shared axis a left-out sample
  // would shift the later ones against their times.
  if (reduce && separateX_) {
    variables_[index].pushDataAndReduceLocked(x, y);
  } else {
    variables_[index].pushDataLocked(x, y);
  }
  markChangedLocked();
}

void cOxWpDataSection::lockAndPushData(unsigned int index, double x, double y) {
  cOxScopedLock lock(mutex());
  pushLocked(index, x, y, false);
}

void cOxWpDataSection::lockAndPushDataAndReduce(unsigned int index, double x, double y) {
  cOxScopedLock lock(mutex());
  pushLocked(index, x, y, true);
}

void cOxWpDataSection::lockAndReplaceLastValue(unsigned int index, double x, double y) {
  cOxScopedLock lock(mutex());
  // On a shared axis nothing is replaced, since a new x would change the time of the other curves
  // as well.
  if (!separateX_ || index >= variables_.size()) return;
  variables_[index].replaceLastValueLocked(x, y);
  markChangedLocked();
}

bool cOxWpDataSection::lockAndGetLastValue(unsigned int index, double& x, double& y) {
  cOxScopedLock lock(mutex());
  if (index >= variables_.size()) return false;
  if (separateX_) return variables_[index].getLastValueLocked(x, y);
  const cOxWpDataRingBuffer<double>& axis = variables_[0].yBuffer();
  const cOxWpDataRingBuffer<double>& values = variables_[index].yBuffer();
  // The axis can hold samples while this curve has none, so x may be written although the call
  // returns false.
  if (!axis.empty()) x = axis.newest();
  if (values.empty()) return false;
  y = values.newest();
  return true;
}

void cOxWpDataSection::lockAndClearData() {
  cOxScopedLock lock(mutex());
  for (cOxWpDataVariable& variable : variables_) variable.clearLocked();
  markChangedLocked();
}

void cOxWpDataSection::lockAndClearData(unsigned int index) {
  cOxScopedLock lock(mutex());
  if (index < variables_.size()) variables_[index].clearLocked();
  markChangedLocked();
}

// The curves stay readable after this. findOpenSectionLocked passes the section over from now on,
// so the same name leads to a new section, and a later reloadFile takes the closed one off the
// list.
void cOxWpDataSection::lockAndCloseSection() {
  cOxScopedLock lock(mutex());
  closed_ = true;
  file_->setChangedLocked(true);
}

void cOxWpDataSection::lockAndSetVariableUnits(unsigned int index, ox_wp_unit_type x, ox_wp_unit_type y) {
  cOxScopedLock lock(mutex());
  if (index >= variables_.size()) return;
  variables_[index].setUnits(x, y);
  // The axis gets the x unit for both directions because its y buffer holds the times.
  if (!separateX_) variables_[0].setUnits(x, x);
}

void cOxWpDataSection::lockAndSetVariableUnits(unsigned int index, ox_wp_unit_type x, const std::string& yText) {
  cOxScopedLock lock(mutex());
  if (index >= variables_.size()) return;
  variables_[index].setUnits(x, yText);
  if (!separateX_) variables_[0].setUnits(x, x);
}

unsigned int cOxWpDataSection::lockAndFindOrPushTimeVariable(const std::string& name,
                                                             unsigned int samples,
                                                             ox_wp_unit_type y) {
  unsigned int index = 0;
  {
    // The inner block gives the mutex back before lockAndSetVariableUnits takes it again. An index
    // is carried across the gap rather than a reference, as another thread may add a curve in
    // between and move this one.
    cOxScopedLock lock(mutex());
    index = findOrPushVariableLocked(name, samples);
  }
  lockAndSetVariableUnits(index, ox_wp_time_stamp, y);
  return index;
}

void cOxWpDataSection::resizeDataBuffersLocked(unsigned int samples) {
  for (cOxWpDataVariable& variable : variables_) variable.resizeLocked(samples);
  // The file's flag is left to the caller; cOxWpDataFile::resizeDataBuffersLocked sets it once
  // after all its sections.
  changed_ = true;
}

int cOxWpDataSection::copyVariableDataLocked(unsigned int index, ox_wp_data_type type, void* target,
                                             unsigned int bytes) const {
  if (target == nullptr || bytes == 0 || index >= variables_.size()) return 1;
  const cOxWpDataVariable& variable = variables_[index];
  const int result = variable.copyDataLocked(type, target, bytes);
  const unsigned int sampleBytes =
      type == ox_wp_data_double_parameterized_double ? 2 * sizeof(double) : sizeof(double);
  // Turns bytes into samples for the hand-over mark: 160 bytes are 10 samples of a parameterized
  // curve or 20 of a plain one. A target larger than the curve is capped in markHandedOverLocked.
  // A failed copy moves no mark.
  if (result == 0) variable.markHandedOverLocked(bytes / sampleBytes);
  return result;
}

int cOxWpDataSection::getSectionProperty(int index, _ox_wp_prop_type* prop) {
  switch (index) {
    case at_number_of_sweep_variables:
      // With separate x values no curve serves as a common axis, hence 0; otherwise it is variable
      // 0.
      setIntProperty(prop, ox_wp_prop_section_number_of_sweep_variables, separateX_ ? 0 : 1);
      return 0;
    case at_total_number_of_variables:
      setIntProperty(prop, ox_wp_prop_section_total_number_of_variables, variables_.size());
      return 0;
    case at_section_name:
      // The copy keeps the pointer given out valid when setNameLocked changes name_; it holds
      // until the name is next asked for.
      nameText_ = name_;
      setTextProperty(prop, ox_wp_prop_section_name, nameText_.c_str());
      return 0;
    case at_section_changed:
      // Reported and then kept set: every later read sees the section as
      // changed, so the viewer always refreshes live curves.
      setIntProperty(prop, ox_wp_prop_section_changed, changed_ ? 1 : 0);
      changed_ = true;
      return 0;
    case at_section_identifier:
      setIntProperty(prop, ox_wp_prop_section_identifier, static_cast<int64_t>(identifier_));
      return 0;
    default:
      return 1;
  }
}

// Accepts the identifier only. Once it is other than 0, removeClosedSections no longer takes the
// section for a newcomer.
int cOxWpDataSection::setSectionProperty(const _ox_wp_prop_type* prop) {
  if (prop->prop_type != ox_wp_prop_section_identifier || prop->data_type != ox_wp_data_int) return 1;
  identifier_ = static_cast<uint64_t>(prop->int_value);
  return 0;
}

int cOxWpDataSection::getVariableProperty(unsigned int variable, int index, _ox_wp_prop_type* prop) {
  if (variable >= variables_.size()) return 1;
  cOxWpDataVariable& v = variables_[variable];
  switch (index) {
    case at_variable_name:
      // propertyText_ serves the names and the unit texts of all curves in the section, so the
      // pointer holds only until the next such request.
      propertyText_ = v.name();
      setTextProperty(prop, ox_wp_prop_variable_name, propertyText_.c_str());
      return 0;
    case at_sweep_flag:
      setIntProperty(prop, ox_wp_prop_variable_sweep_variable, (!separateX_ && variable == 0) ? 1 : 0);
      return 0;
    case at_data_type:
      setIntProperty(prop, ox_wp_prop_variable_data_type, v.dataType());
      return 0;
    case at_number_of_values:
      setIntProperty(prop, ox_wp_prop_variable_number_of_values, v.getNumberOfValues());
      return 0;
    case at_string_data_size:
      setIntProperty(prop, ox_wp_prop_variable_string_data_size, 0);
      return 0;
    case at_y_axis_unit:
      // A text unit goes out as a string and a known unit as a number; data_type tells the reader
      // which.
      if (v.yUnit() == ox_wp_text_unit) {
        propertyText_ = v.yUnitText();
        setTextProperty(prop, ox_wp_prop_variable_y_axis_unit, propertyText_.c_str());
      } else {
        setIntProperty(prop, ox_wp_prop_variable_y_axis_unit, v.yUnit());
      }
      return 0;
    case at_variable_changed:
      setIntProperty(prop, ox_wp_prop_variable_changed, v.isChanged() ? 1 : 0);
      // Reading clears the flag, unlike the section's, so a change to a curve is reported once.
      v.setChanged(false);
      return 0;
    case at_x_axis_unit:
      // A curve without an x unit of its own takes the section's.
      setIntProperty(prop, ox_wp_prop_variable_x_axis_unit, v.xUnit() != ox_wp_no_unit ? v.xUnit() : sectionXUnit_);
      return 0;
    case at_plot_color:
      setTextProperty(prop, ox_wp_prop_variable_plot_color, "");
      return 0;
    case at_plot_line_style:
      setTextProperty(prop, ox_wp_prop_variable_plot_line_style, "solid_line");
      return 0;
    case at_plot_symbol:
      setTextProperty(prop, ox_wp_prop_variable_plot_symbol, "no_symbol");
      return 0;
    default:
      return 1;
  }
}

// -------------------------------------------------------------------- file

cOxWpDataFile::cOxWpDataFile(cOxWpDataPlugin& plugin, const std::string& name)
    : name_(name), fileSize_(getFileSize(name)), lastWriteTime_(getLastWriteTime(name)), plugin_(&plugin) {}

ox3::cOxMutex& cOxWpDataFile::mutex() { return plugin_->mutex(); }

unsigned int cOxWpDataFile::getGlobalBufferSize() const { return plugin_->getGlobalBufferSize(); }

void cOxWpDataFile::setFileName(const std::string& name) {
  if (name == name_) return;
  name_ = name;
  // Size and time are read anew so that checkFileChanged compares with the new file and not with
  // the old one.
  fileSize_ = getFileSize(name);
  lastWriteTime_ = getLastWriteTime(name);
}

// A null pointer becomes the empty name, since a std::string must not be built from null.
void cOxWpDataFile::setFileName(const char* name) { setFileName(std::string(name ? name : "")); }

void cOxWpDataFile::setErrorMessage(const std::string& text) { plugin_->setErrorMessage(text); }

int64_t cOxWpDataFile::getFileSize(const std::string& name) {
  struct stat info;
  // A file that stat cannot find counts as size 0, like an empty one.
  if (name.empty() || ::stat(name.c_str(), &info) != 0) return 0;
  return static_cast<int64_t>(info.st_size);
}

int32_t cOxWpDataFile::getLastWriteTime(const std::string& name) {
  struct stat info;
  if (name.empty() || ::stat(name.c_str(), &info) != 0) return 0;
  return static_cast<int32_t>(info.st_mtime);
}

// Remembers what it finds, so a change is reported once. A file of 500 bytes that vanishes goes to
// size 0 and time 0: the first call gives true, the next false.
bool cOxWpDataFile::checkFileChanged() {
  const int64_t size = getFileSize(name_);
  const int32_t time = size != 0 ? getLastWriteTime(name_) : 0;
  if (size == fileSize_ && time == lastWriteTime_) return false;
  fileSize_ = size;
  lastWriteTime_ = time;
  return true;
}

cOxWpDataSection* cOxWpDataFile::getSectionHandle(int index) {
  if (index < 0) return nullptr;
  for (cOxWpDataSection& section : sections_) {
    // Counts down along the list: index 2 passes two sections and returns the third. An index past
    // the end gives null.
    if (index-- == 0) return &section;
  }
  return nullptr;
}

// Compares addresses only and never looks inside, so a pointer to a section that is gone can be
// asked about.
bool cOxWpDataFile::holdsSection(const void* section) const {
  return std::any_of(sections_.begin(), sections_.end(),
                     [section](const cOxWpDataSection& s) { return &s == section; });
}

cOxWpDataSection* cOxWpDataFile::findOpenSectionLocked(const std::string& name) {
  for (cOxWpDataSection& section : sections_) {
    if (!section.isClosedLocked() && section.name() == name) return &section;
  }
  return nullptr;
}

// The reference stays valid as more sections come, because list elements do not move.
cOxWpDataSection& cOxWpDataFile::pushSectionLocked(const std::string& name) {
  changed_ = true;
  return sections_.emplace_back(*this, name);
}

void cOxWpDataFile::resizeDataBuffersLocked(unsigned int samples) {
  for (cOxWpDataSection& section : sections_) section.resizeDataBuffersLocked(samples);
  changed_ = true;
}

// After this getFileProperty offers only the closed property and reloadFile returns 1.
void cOxWpDataFile::lockAndMarkFileAsClosed() {
  cOxScopedLock lock(mutex());
  closed_ = true;
  changed_ = true;
  for (cOxWpDataSection& section : sections_) section.setClosedLocked(true);
}

bool cOxWpDataFile::holdsClosedSectionLocked() const {
  return std::any_of(sections_.begin(), sections_.end(),
                     [](const cOxWpDataSection& section) { return section.isClosedLocked(); });
}

void cOxWpDataFile::removeClosedSections() {
  // Closing the whole file closes sections that devices still push into;
  // they stay until the plug-in goes. Only sections their device closed go.
  if (closed_) return;
  // The viewer gives the record of a section that leaves to a section it
  // meets for the first time (no identifier yet) in the same reload, and
  // keeps that record's curve numbers: the curves of a device added in
  // place of another would be asked for by numbers the viewer holds other
  // curves under. So closed sections go at a reload that brings no new one.
  const bool newcomer = std::any_of(sections_.begin(), sections_.end(), [](const cOxWpDataSection& section) {
    return section.getSectionIdentifier() == 0;
  });
  if (newcomer) return;
  // This destroys the closed sections, so a device must not use its section pointer after closing
  // it.
  sections_.remove_if([](const cOxWpDataSection& section) { return section.isClosedLocked(); });
}

// Takes no lock itself although it may shorten the section list, so the caller must hold the
// mutex. The result is 1 for a closed file, else 0.
int cOxWpDataFile::reloadFile() {
  removeClosedSections();
  return closed_ ? 1 : 0;
}

void cOxWpDataFile::popSection() {
  if (sections_.empty()) return;
  // The splice moves the list element without copying it, so a device's pointer to the section
  // stays good; only its curves are freed.
  releasedSections_.splice(releasedSections_.end(), sections_, std::prev(sections_.end()));
  releasedSections_.back().releaseLocked();
  changed_ = true;
}

// The section objects stay in the list for devices that still hold them, but lose their curves.
void cOxWpDataFile::releaseLocked() {
  for (cOxWpDataSection& section : sections_) section.releaseLocked();
  closed_ = true;
}

int cOxWpDataFile::getFileProperty(int index, _ox_wp_prop_type* prop) {
  if (closed_) {
    if (index != at_file_closed) return 1;
    setIntProperty(prop, ox_wp_prop_file_closed, 1);
    return 0;
  }
  switch (index) {
    case at_data_base_access:
      setIntProperty(prop, ox_wp_prop_file_data_base_access, 1);
      return 0;
    case at_number_of_sections:
      setIntProperty(prop, ox_wp_prop_file_number_of_sections, static_cast<int64_t>(sections_.size()));
      return 0;
    case at_file_changed:
      // A closed section still listed brings the viewer back to remove it.
      setIntProperty(prop, ox_wp_prop_file_changed, changed_ || holdsClosedSectionLocked() ? 1 : 0);
      // Cleared on reading, so the next answer is 1 only after another change or while a closed
      // section is still listed.
      changed_ = false;
      return 0;
    default:
      return 1;
  }
}

// ------------------------------------------------------------------ plugin

cOxWpDataPlugin::cOxWpDataPlugin() : pluginName_("Data Parser Plugin"), mutex_("data plugin") {
  extensions_.push_back("*");
}

cOxWpDataPlugin::~cOxWpDataPlugin() = default;

cOxWpDataFile& cOxWpDataPlugin::pushFileLocked(const std::string& name) { return files_.emplace_back(*this, name); }

// Finds the file by address; null, an unknown file or one already released gives 1 and changes
// nothing. The object lives on in releasedFiles_ with its sections.
int cOxWpDataPlugin::releaseFile(const cOxWpDataFile* file) {
  auto it = std::find_if(files_.begin(), files_.end(), [file](const cOxWpDataFile& f) { return &f == file; });
  if (it == files_.end()) return 1;
  releasedFiles_.splice(releasedFiles_.end(), files_, it);
  releasedFiles_.back().releaseLocked();
  return 0;
}

// Ends because popFile takes one file off the list at each pass.
int cOxWpDataPlugin::releaseAllFiles() {
  while (!files_.empty()) popFile();
  return 0;
}

void cOxWpDataPlugin::popFile() {
  if (!files_.empty()) releaseFile(&files_.back());
}

// Live sections go into the first file, which is made under fakeFileName_ if there is none. Search
// and addition happen under one lock, so two threads asking for the same name get the same
// section.
cOxWpDataSection* cOxWpDataPlugin::lockAndFindOrPushSection(const std::string& name) {
  cOxScopedLock lock(mutex_);
  if (files_.empty()) pushFileLocked(fakeFileName_);
  cOxWpDataFile& file = files_.front();
  if (cOxWpDataSection* found = file.findOpenSectionLocked(name)) return found;
  return &file.pushSectionLocked(name);
}

void cOxWpDataPlugin::lockAndSetGlobalBufferSize(unsigned int samples) {
  cOxScopedLock lock(mutex_);
  // An unchanged size must leave the buffers alone, as a resize restarts the hand-over counters of
  // each curve.
  if (samples == globalBufferSize_) return;
  globalBufferSize_ = samples;
  for (cOxWpDataFile& file : files_) file.resizeDataBuffersLocked(samples);
}

// If two files have the same name, the one added first is found.
cOxWpDataFile* cOxWpDataPlugin::findFile(const std::string& name) {
  for (cOxWpDataFile& file : files_) {
    if (file.fileName() == name) return &file;
  }
  return nullptr;
}

cOxWpDataFile* cOxWpDataPlugin::findFile(const char* name) { return name ? findFile(std::string(name)) : nullptr; }

bool cOxWpDataPlugin::holdsFile(const void* file) const {
  return std::any_of(files_.begin(), files_.end(), [file](const cOxWpDataFile& f) { return &f == file; });
}

// One index runs through the extensions, then the exporters, then the plug-in's name. With one
// extension and two exporters, 0 is the extension, 1 and 2 the exporters and 3 the name. Other
// positions leave prop untouched.
void cOxWpDataPlugin::getPluginProperty(int index, _ox_wp_prop_type* prop) const {
  if (index < 0) return;
  const size_t at = static_cast<size_t>(index);
  if (at < extensions_.size()) {
    setTextProperty(prop, ox_wp_prop_plugin_handled_extension, extensions_[at].c_str());
  } else if (at < extensions_.size() + exporters_.size()) {
    setTextProperty(prop, ox_wp_prop_plugin_exporter_name, exporters_[at - extensions_.size()].c_str());
  } else if (at == extensions_.size() + exporters_.size() && !pluginName_.empty()) {
    setTextProperty(prop, ox_wp_prop_plugin_name, pluginName_.c_str());
  }
}

bool cOxWpDataPlugin::initialize(_ox_wp_plugin_functions_type* table) {
  // The caller's version has to be read before the table is cleared below. A refused table is left
  // as it was.
  if (table == nullptr || table->version <= 0) return false;
  *table = _ox_wp_plugin_functions_type{};
  table->version = ox_wp_plugin_interface_version;
  // The table carries this object's address, so the plug-in must outlive the table's use.
  table->context = this;
  table->get_plugin_property = ox_wp_plugin_data_get_plugin_property;
  table->release = ox_wp_plugin_data_release;
  table->get_error_message = ox_wp_plugin_data_get_error_message;
  table->parser_parse_file = ox_wp_plugin_data_parser_parse_file;
  table->parser_reload_file = ox_wp_plugin_data_parser_reload_file;
  table->parser_release_file = ox_wp_plugin_data_parser_release_file;
  table->parser_release_all_files = ox_wp_plugin_data_parser_release_all_files;
  table->parser_get_file_property = ox_wp_plugin_data_parser_get_file_property;
  table->get_section_handle = ox_wp_plugin_data_get_section_handle;
  table->get_section_property = ox_wp_plugin_data_get_section_property;
  table->set_section_property = ox_wp_plugin_data_set_section_property;
  table->get_variable_property = ox_wp_plugin_data_get_variable_property;
  table->copy_variable_data = ox_wp_plugin_data_copy_variable_data;
  return true;
}
