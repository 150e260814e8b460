#pragma once
// One button of the chapters menu: whether its chapter is open, the chapter's number and its
// progress. Made from the chapter-button template each time the menu is drawn.

#include <memory>
#include <vector>

#include "data/Location.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/RefRemap.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

class LocationButtonController : public engine::ComponentOf<LocationButtonController> {
 public:
  engine::Ref<engine::Slider> ProgressSlider;
  std::vector<engine::Ref<engine::SceneObject>> ObjectsToHide;
  engine::Ref<engine::SceneObject> EnabledContent;
  engine::Ref<engine::SceneObject> DisabledContent;
  engine::Ref<engine::Text> LevelNumber;
  engine::Ref<engine::Text> ProgressLabel;

  // The chapter this button stands for; null until bound.
  const std::shared_ptr<data::Location>& AssociatedLocation() const { return associatedLocation_; }

  // Binds the button to location and draws it open (enabled) or locked, with its progress.
  void SetLocationButton(bool enabled, std::shared_ptr<data::Location> location);
  // Shows or hides the decorations of ObjectsToHide, in order.
  void ShowHiddenObjects(bool show);
  // The button's press: an open button opens its chapter's level menu; a locked one does nothing.
  void SelectLocation();

  void RemapRefs(const engine::RefRemap& remap) override;

 protected:
  std::shared_ptr<data::Location> associatedLocation_;
};
