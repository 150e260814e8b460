#pragma once
// A value or the reason there is none. Operations that can fail on outside input (a file, a
// stored text) return one of these instead of throwing, so a failure can never escape into
// the frame loop.

#include <utility>
#include <variant>

#include "platform/base/JsonError.h"

namespace engine {

template <class T, class E = JsonError>
class [[nodiscard]] Result {
  static_assert(!std::is_same_v<T, E>, "a result's value and error types must differ");

 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: implicit by design
  Result(E error) : state_(std::in_place_index<1>, std::move(error)) {}  // NOLINT: implicit by design

  bool ok() const { return state_.index() == 0; }
  // The value; only valid when ok().
  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  // The error; only valid when !ok().
  const E& error() const { return std::get<1>(state_); }

 private:
  std::variant<T, E> state_;
};

}  // namespace engine
