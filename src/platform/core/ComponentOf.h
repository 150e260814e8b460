#pragma once
// CRTP base that gives a component its copy-based Clone(): declare a component as
// `class Foo : public engine::ComponentOf<Foo>` (or `ComponentOf<Foo, SomeBase>` to derive
// from another component), and Instantiate copies it with Foo's copy constructor.

#include <memory>
#include <type_traits>

#include "platform/core/Component.h"

namespace engine {

template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  using Base::Base;

  std::shared_ptr<Component> Clone() const override {
    return std::make_shared<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine
