#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace tolvane {

// The outcome of an operation at the core's boundary: success, or what went wrong in words for the
// user, naming the file (or the program reached) and the reason. Header only: the word processor
// plugin builds against it without the core library.
struct Status {
  enum class Kind : uint8_t {
    Ok,
    Missing,      // an input file does not exist; error is its path, for the caller to word
    Unreachable,  // the program to work with is not installed or could not be started or reached
    Failed,       // the operation was tried and failed
    Cancelled,    // it ended without a result and with nothing (more) to tell the user
  };
  Kind kind = Kind::Ok;
  std::string error;  // empty on success

  explicit operator bool() const { return kind == Kind::Ok; }
  static Status failed(std::string why) { return {Kind::Failed, std::move(why)}; }
  static Status missing(std::string path) { return {Kind::Missing, std::move(path)}; }
  static Status unreachable(std::string why) { return {Kind::Unreachable, std::move(why)}; }
  static Status cancelled() { return {Kind::Cancelled, {}}; }
};

// A value and the status of getting it; value is default-constructed when the status is not Ok.
template <typename T>
struct Result {
  Status status;
  T value{};

  explicit operator bool() const { return static_cast<bool>(status); }
};

}  // namespace tolvane
