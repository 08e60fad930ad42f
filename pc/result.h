// SPDX-License-Identifier: GPL-2.0-or-later
// How everything that can fail tells how it went: one status and one message. `Result` says
// whether an operation worked; `Expected<T>` carries the value it produced, or the failure in
// its place. Both are [[nodiscard]], so a caller that drops one is told so by the compiler: a
// result is handled, or discarded on purpose with `(void)` and a comment that says why.
//
// The message of a failure names what failed and where ("line 12 of nec2c's output: no
// number in the gain column"); `Within` puts the place in front as a result travels up
// ("reading the pattern: line 12 of ..."). A success may carry a message too, for the user
// ("written as PATTERN1.JSN"). A default-made result is a failure with no message, so a path
// that forgets to set one reports a failure, never a success.
//
// This header depends on the standard library only, so every layer of the program can use it.
#pragma once
#include <cassert>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class [[nodiscard]] Result {
 public:
  Result() = default;
  static Result Ok(std::string message = {}) { return Result(true, std::move(message)); }
  static Result Failed(std::string message) { return Result(false, std::move(message)); }

  bool IsOk() const { return ok_; }
  bool IsFailed() const { return !ok_; }
  // What failed and where, or what was done.
  const std::string& Message() const { return message_; }

  // The same result with the place where it happened in front of its message:
  // Failed("no such file").Within("reading B:\\DESIGN.CFG") says
  // "reading B:\DESIGN.CFG: no such file". A success is returned as it is.
  Result Within(std::string_view place) && {
    if (!ok_) message_ = Prefixed(place, message_);
    return std::move(*this);
  }

  static std::string Prefixed(std::string_view place, std::string_view message) {
    std::string prefixed(place);
    if (!message.empty()) prefixed.append(": ").append(message);
    return prefixed;
  }

 private:
  Result(bool ok, std::string message) : ok_(ok), message_(std::move(message)) {}
  bool ok_ = false;
  std::string message_;
};

// A value, or the failure that kept it from being made. Made from a value (success) or from a
// failed Result; made from a successful Result it is a failure, as a value was expected.
template <typename T>
class [[nodiscard]] Expected {
 public:
  Expected(T value) : value_(std::move(value)) {}            // NOLINT: a value converts implicitly
  Expected(Result failure) : failure_(std::move(failure)) {  // NOLINT: as does a failure
    if (failure_.IsOk()) failure_ = Result::Failed("no value: " + failure_.Message());
  }

  bool IsOk() const { return value_.has_value(); }
  bool IsFailed() const { return !value_.has_value(); }
  // Why there is no value (empty when there is one).
  const std::string& Message() const { return failure_.Message(); }
  // How it went, without the value: a failure to pass on, or a success.
  Result Status() const { return IsOk() ? Result::Ok() : failure_; }

  // The value; only when IsOk().
  T& Value() & {
    assert(value_.has_value());
    return *value_;
  }
  const T& Value() const& {
    assert(value_.has_value());
    return *value_;
  }
  T&& Value() && {
    assert(value_.has_value());
    return std::move(*value_);
  }
  T* operator->() { return &Value(); }
  const T* operator->() const { return &Value(); }

  // The same with the place in front of a failure's message (see Result::Within).
  Expected Within(std::string_view place) && {
    if (IsFailed()) failure_ = std::move(failure_).Within(place);
    return std::move(*this);
  }

 private:
  std::optional<T> value_;
  Result failure_;
};
