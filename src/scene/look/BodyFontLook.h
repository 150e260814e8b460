#pragma once
// Body text (definitions, tutorial texts, popup text) reads in the plain face in both builds.
// The language manager puts one face per language on every label it serves, the rounded one in
// the English build; on a body label this puts the plain face back whenever that happened.

#include <string>

#include "platform/core/ComponentOf.h"
#include "platform/core/Ref.h"
#include "platform/core/RefRemap.h"
#include "platform/widgets/Text.h"

namespace scene {

class BodyFontLook : public engine::ComponentOf<BodyFontLook> {
 public:
  engine::Ref<engine::Text> Label;
  std::string DisplayFont;
  std::string BodyFont;

  void Update() override;
  void RemapRefs(const engine::RefRemap& remap) override;
};

}  // namespace scene
