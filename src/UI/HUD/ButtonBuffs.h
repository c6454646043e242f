#pragma once
// The buffs button: its shine plays while the player has a running buff.

#include "UI/ControlElements/BasicButton.h"

#include "engine/scene/Handle.h"

namespace engine {
class SkeletonGraphic;
} // namespace engine

class ButtonBuffs : public BasicButton {
public:
    engine::Handle<engine::SkeletonGraphic> shineAnimation;

    void UpdateButtonShine();
};
