#pragma once
// ENGINE_RECORD(Type, field1, field2, ...) lists a record's JSON fields once, in order, for
// both directions: it defines EngineVisitFields(record, visit), which calls
// visit("field1", record.field1) and so on. Use it at namespace scope, in the record's own
// namespace, after the record (nested records too: lookup finds it through the enclosing
// namespace). Up to 64 fields.

#include <concepts>

// Applies ENGINE_DETAIL_VISIT to each argument, by deferred re-expansion of a helper.
#define ENGINE_DETAIL_PARENS ()
#define ENGINE_DETAIL_EXPAND(...) ENGINE_DETAIL_EXPAND3(ENGINE_DETAIL_EXPAND3(__VA_ARGS__))
#define ENGINE_DETAIL_EXPAND3(...) ENGINE_DETAIL_EXPAND2(ENGINE_DETAIL_EXPAND2(__VA_ARGS__))
#define ENGINE_DETAIL_EXPAND2(...) ENGINE_DETAIL_EXPAND1(ENGINE_DETAIL_EXPAND1(__VA_ARGS__))
#define ENGINE_DETAIL_EXPAND1(...) ENGINE_DETAIL_EXPAND0(ENGINE_DETAIL_EXPAND0(__VA_ARGS__))
#define ENGINE_DETAIL_EXPAND0(...) __VA_ARGS__
#define ENGINE_DETAIL_VISIT_ALL(...) __VA_OPT__(ENGINE_DETAIL_EXPAND(ENGINE_DETAIL_VISIT_NEXT(__VA_ARGS__)))
#define ENGINE_DETAIL_VISIT_NEXT(field, ...) \
  visit(#field, record.field);               \
  __VA_OPT__(ENGINE_DETAIL_VISIT_AGAIN ENGINE_DETAIL_PARENS(__VA_ARGS__))
#define ENGINE_DETAIL_VISIT_AGAIN() ENGINE_DETAIL_VISIT_NEXT

#define ENGINE_RECORD(Type, ...)                                                         \
  [[maybe_unused]] inline void EngineVisitFields(Type& record, auto&& visit) {           \
    (void)record;                                                                        \
    (void)visit;                                                                         \
    ENGINE_DETAIL_VISIT_ALL(__VA_ARGS__)                                                 \
  }                                                                                      \
  [[maybe_unused]] inline void EngineVisitFields(const Type& record, auto&& visit) {     \
    (void)record;                                                                        \
    (void)visit;                                                                         \
    ENGINE_DETAIL_VISIT_ALL(__VA_ARGS__)                                                 \
  }

namespace engine {

// A type whose fields were listed with ENGINE_RECORD.
template <class T>
concept JsonRecord = requires(T& record, const T& constRecord) {
  EngineVisitFields(record, [](const char*, auto&) {});
  EngineVisitFields(constRecord, [](const char*, const auto&) {});
};

}  // namespace engine
