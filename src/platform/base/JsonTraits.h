/*
 * Each primary template answers false and a partial specialization answers true for the one shape
 * it matches, so WriteJson can pick its branch at compile time.
 */
#pragma once
// Type tests the JSON reader and writer dispatch on.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine::detail {

// False for every T but dependent on T, so a static_assert on it fires only when its branch is
// instantiated.
template <class T>
struct AlwaysFalse : std::false_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

}  // namespace engine::detail
