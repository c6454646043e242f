#pragma once
// The thought cloud of a tutorial character: the cloud plays "in" and its
// text fades in; closing plays "out" and the bubble goes when that ends.

#include "UI/ConcretePanels/ConcreteUiPanel.h"

#include "engine/core/Sequence.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class SkeletonGraphic;
class Text;
} // namespace engine

class BubbleThoughts : public ConcreteUiPanel {
public:
    static constexpr float TEXT_DELAY = 0.5f;
    static constexpr float TEXT_FADE_TIME = 1.0f;

    // Set on the template.
    engine::Handle<engine::SkeletonGraphic> skeletonGraphic;
    engine::Handle<engine::Text> thoughtsTextField;

    using ConcreteUiPanel::Init;
    engine::GameObject& Init(::MapObject* obj) override;
    void SetText(std::string text);
    // Without an animation state the cloud stays: its owner closes it through the base.
    void Close() override;

    // The bubble over the object with the text; null when it cannot be made.
    static BubbleThoughts* SpawnPanel(::MapObject& mapObject, std::string text);
    // Plays "in" and fades the text in; an inactive sequence without an animation state.
    static engine::Sequence InitSpawnPanel(engine::SkeletonGraphic* graphic, engine::Text* text);

protected:
    void OnDestroy() override;

private:
    engine::Sequence anim;
    engine::Sequence _fadeOut;
};
