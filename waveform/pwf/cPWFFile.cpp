/*
 * Opens one PWF file at a time and moves whole records between it and memory buffers, each found
 * by its position and size. Both open calls close the previous file first, and closing resets the
 * name, the writable flag, the end offset and the file identity. While writing, the end offset
 * decides where a new record goes and also serves as the file size; for a file opened to read, the
 * size is measured from the stream.
 */
#include "waveform/pwf/cPWFFile.h"

#include <sys/stat.h>

#include <algorithm>

#include "base/files/outputDoor.h"

namespace pwf_1 {

pwf_return_code_type cPWFFile::openFileWrite(const std::string& name) {
  closeFile();
  mStream.clear();
  std::string reason;
  // Truncation empties an existing file, which is why the end offset starts at 0; the in mode lets
  // getRecord read back records during writing.
  if (!ox3::outputDoor::openStream(mStream, name, std::ios::in | std::ios::out | std::ios::binary | std::ios::trunc,
                                   reason)) {
    mStream.clear();
    mErrorMessage = "could not open file \"" + name + "\" for writing.";
    return pwf_file_access_error;
  }
  mOpenFileName = name;
  mFlagWritable = true;
  mFileEnd = 0;
  return pwf_ok;
}

pwf_return_code_type cPWFFile::openFileRead(const std::string& name) {
  closeFile();
  mStream.clear();
  if (!mStream.openForReading(name)) {
    mStream.clear();
    mErrorMessage = "could not open file \"" + name + "\" for reading.";
    return pwf_file_access_error;
  }
  mOpenFileName = name;
  mFlagWritable = false;
  mFileEnd = 0;
  // The file opened, not whatever the name leads to by now.
  struct stat status {};
  // If fstat fails, both ids keep the 0 that closeFile gave them.
  if (::fstat(mStream.descriptor(), &status) == 0) {
    mOpenDevice = static_cast<uint64_t>(status.st_dev);
    mOpenInode = static_cast<uint64_t>(status.st_ino);
  }
  return pwf_ok;
}

bool cPWFFile::checkNameLeadsToOpenFile() const {
  struct stat status {};
  if (!mStream.is_open() || ::stat(mOpenFileName.c_str(), &status) != 0) return false;
  return static_cast<uint64_t>(status.st_dev) == mOpenDevice && static_cast<uint64_t>(status.st_ino) == mOpenInode;
}

pwf_return_code_type cPWFFile::closeFile() {
  // A write that failed (a full disk) shows in the stream's state only.
  bool failed = false;
  if (mStream.is_open()) {
    if (mFlagWritable) mStream.flush();
    mStream.close();
    // Tested after close, which may still write buffered bytes, and before clear wipes the state.
    failed = mFlagWritable && mStream.fail();
  }
  mStream.clear();
  mOpenFileName.clear();
  mFlagWritable = false;
  mFileEnd = 0;
  mOpenDevice = mOpenInode = 0;
  if (failed) {
    mErrorMessage = "could not write the file.";
    return pwf_file_access_error;
  }
  return pwf_ok;
}

pwf_return_code_type cPWFFile::putRecord(cPWFFileRecord& record, const cPWFBuffer& buffer) {
  const uint64_t n = buffer.getBufferSize();
  // An empty record is appended and receives its place here: with the end at 100 and 40 bytes to
  // write, it becomes position 100, size 40, and the end moves to 140.
  if (record.checkIsEmpty()) {
    mStream.seekp(static_cast<std::streamoff>(mFileEnd));
    record = cPWFFileRecord(mFileEnd, n);
    mStream.write(buffer.data(), static_cast<std::streamsize>(n));
    mFileEnd = record.mPosition + record.mSize;
  } else {
    // A placed record keeps its size, so a shorter buffer overwrites only its front.
    if (n > record.mSize) {
      mErrorMessage = "buffer size is too large for record.";
      return pwf_file_access_error;
    }
    mStream.seekp(static_cast<std::streamoff>(record.mPosition));
    mStream.write(buffer.data(), static_cast<std::streamsize>(n));
    const uint64_t end = record.mPosition + record.mSize;
    if (end > mFileEnd) {
      // The last record of the file is filled to its size with copies of
      // its own bytes, so that records behind it start where they should.
      uint64_t written = n;
      // For size 10 and a 4-byte buffer, the copies add 4 and then 2 bytes.
      while (written < record.mSize && n > 0) {
        const uint64_t part = std::min(n, record.mSize - written);
        mStream.write(buffer.data(), static_cast<std::streamsize>(part));
        written += part;
      }
      // An empty buffer has no bytes to repeat, so zeros fill the record.
      if (n == 0 && record.mSize > 0) {
        const std::string zeros(record.mSize, '\0');
        mStream.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
      }
      mFileEnd = end;
    }
  }
  if (!mStream.good()) {
    mStream.clear();
    return pwf_writing_failed;
  }
  return pwf_ok;
}

pwf_return_code_type cPWFFile::getRecord(const cPWFFileRecord& record, cPWFBuffer& buffer) {
  const uint64_t size = getFileSize();
  // Subtracting after the position check avoids overflow: in a 100-byte file, position 90 with
  // size 20 fails because 20 exceeds 10.
  if (!mStream.is_open() || record.mPosition > size || record.mSize > size - record.mPosition)
    return pwf_reading_failed;
  mStream.seekg(static_cast<std::streamoff>(record.mPosition));
  // The record is added behind what the buffer already holds.
  const uint64_t before = buffer.getBufferSize();
  buffer.setBufferSize(before + record.mSize);
  mStream.read(buffer.data() + before, static_cast<std::streamsize>(record.mSize));
  if (!mStream.good()) {
    mStream.clear();
    return pwf_reading_failed;
  }
  return pwf_ok;
}

uint64_t cPWFFile::getFileSize() {
  if (!mStream.is_open()) return 0;
  if (mFlagWritable) return mFileEnd;
  // tellg reports -1 on a failed stream, so old error state must go first.
  mStream.clear();
  const std::streampos here = mStream.tellg();
  mStream.seekg(0, std::ios::end);
  const std::streamoff size = mStream.tellg();
  mStream.seekg(here);
  return size < 0 ? 0 : static_cast<uint64_t>(size);
}

}  // namespace pwf_1
