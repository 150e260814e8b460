#pragma once
// The start-up notice about the player's store: shown once over everything in the first frame,
// in the build's language. Its button closes it, or ends this copy of the game when another
// copy owns the store.

#include "game/ui/StoreNotice.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/Ref.h"
#include "platform/core/RefRemap.h"
#include "platform/core/SceneObject.h"
#include "platform/widgets/Text.h"

class StoreNoticeController : public engine::ComponentOf<StoreNoticeController> {
 public:
  StoreNotice Notice = StoreNotice::None;
  engine::Ref<engine::SceneObject> Popup;
  engine::Ref<engine::Text> MessageLabel;
  engine::Ref<engine::Text> ButtonLabel;

  // The notice of this scene, if one was built.
  static StoreNoticeController* Instance();

  void Awake() override;
  void Start() override;
  // The button's press.
  void Confirm();

  void RemapRefs(const engine::RefRemap& remap) override;
};
