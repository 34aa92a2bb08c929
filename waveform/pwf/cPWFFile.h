#ifndef OX_WAVEFORM_PWF_CPWFFILE_H
#define OX_WAVEFORM_PWF_CPWFFILE_H

#include <cstdint>
#include <string>

#include "base/files/cOxFileStream.h"
#include "waveform/pwf/cPWFBuffer.h"
#include "waveform/pwf/cPWFFileContents.h"
#include "waveform/pwf/pwfInterface.h"

namespace pwf_1 {

// Record input and output on one open PWF file: a writer appends records at
// the end it keeps and rewrites records in place; a reader only reads
// records that lie within the file. Closed on destruction. One thread.
class cPWFFile {
 public:
  cPWFFile() = default;
  cPWFFile(const cPWFFile&) = delete;
  cPWFFile& operator=(const cPWFFile&) = delete;
  ~cPWFFile() { closeFile(); }

  // Creates or truncates the file; 9 with mErrorMessage when it cannot.
  pwf_return_code_type openFileWrite(const std::string& name);
  pwf_return_code_type openFileRead(const std::string& name);
  pwf_return_code_type closeFile();
  // An empty record is appended and gets its position and size; a record
  // is rewritten in place only when the buffer fits it (9 otherwise).
  pwf_return_code_type putRecord(cPWFFileRecord& record, const cPWFBuffer& buffer);
  // Appends the record's bytes; 4 for a record that does not lie within
  // the file, before anything is allocated.
  pwf_return_code_type getRecord(const cPWFFileRecord& record, cPWFBuffer& buffer);
  uint64_t getFileSize();
  void flushFile() {
    if (mFlagWritable) mStream.flush();
  }
  bool checkIfFileIsOpen() const { return mStream.is_open(); }
  bool checkIfFileIsWritable() const { return mFlagWritable; }
  // False once the name the file was opened for reading under leads to
  // another file (one renamed over it) or to none: the open stream still
  // reads the file it opened.
  bool checkNameLeadsToOpenFile() const;

  std::string mOpenFileName;
  bool mFlagWritable = false;
  uint64_t mFileEnd = 0;
  std::string mErrorMessage;

 private:
  ox3::cOxReadWriteFileStream mStream;
  // The file the stream reads, as the system names it once opened.
  uint64_t mOpenDevice = 0, mOpenInode = 0;
};

}  // namespace pwf_1

#endif  // OX_WAVEFORM_PWF_CPWFFILE_H
