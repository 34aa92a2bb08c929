#ifndef OX_BASE_CEXCEPTIONS_H
#define OX_BASE_CEXCEPTIONS_H

#include <exception>
#include <string>

namespace ox3 {

// Outcome of framework operations; enumerators are named after their texts.
enum returnCode {
  rc_ok = 0,
  rc_partially_ok = 1,
  rc_incompatible = 2,
  rc_failed = 3,
  rc_file_not_found = 4,
  rc_parser_error = 5,
  rc_convergence = 6,
  rc_no_convergence = 7,
  rc_divergence = 8,
  rc_nothing_to_do = 9,
  rc_done = 10,
  rc_could_not_open_file = 11,
  rc_not_found = 12,
  rc_bad_file_format = 13,
  rc_db_access_failed = 14,
  rc_partly_parsed = 15,
  rc_file_format_recognized = 16,
  rc_undefined_status = 18,
  rc_timeout = 19,
  rc_deserialization_failed = 20,
  rc_serialization_failed = 21,
  rc_encodeing_failed = 22,
  rc_decoding_failed = 23,
  rc_partial_transmission = 24,
  rc_checksum_error = 25,
  rc_action_interrupted = 26,
  rc_queued = 27,
};

// Fixed text of a return code; the empty text for any other value.
std::string convert_return_code_to_string(returnCode code);

// Upper-case text of a plug-in function-table result code; "-" for any other.
std::string convert_ox_return_code_to_string(int code);

// Base of the framework's exceptions. The composed message is handed to a
// hook and not kept: catchers log a text of their own.
class cLoggedException : public std::exception {
 public:
  cLoggedException() = default;
  explicit cLoggedException(const std::string& text);
  ~cLoggedException() override;

  void addNoclMessage(const std::string& message, const std::string& detail);

 protected:
  struct composed {};
  cLoggedException(composed, const char* prefix, const std::string& text);
};

#define OX_DECLARE_LOGGED_EXCEPTION(NAME)            \
  class NAME : public cLoggedException {             \
   public:                                           \
    NAME() = default;                                \
    explicit NAME(const std::string& text);          \
    ~NAME() override;                                \
  };

OX_DECLARE_LOGGED_EXCEPTION(cSqliteDataBaseException)
OX_DECLARE_LOGGED_EXCEPTION(cSerializerException)
OX_DECLARE_LOGGED_EXCEPTION(cExpressionEvaluationException)
OX_DECLARE_LOGGED_EXCEPTION(cBoostException)
OX_DECLARE_LOGGED_EXCEPTION(cZeruZarurereException)

#undef OX_DECLARE_LOGGED_EXCEPTION

// A waveform file writer's failure; its text is the message callers show.
class cCurveFileExporterException : public cLoggedException {
 public:
  cCurveFileExporterException() = default;
  explicit cCurveFileExporterException(const std::string& text);
  ~cCurveFileExporterException() override;
  const char* what() const noexcept override { return mText.c_str(); }

 private:
  std::string mText;
};

}  // namespace ox3

#endif
