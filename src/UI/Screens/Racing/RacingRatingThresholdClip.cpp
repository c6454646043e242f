/*
 * Wraps a scene node as a marker whose text is a threshold's count and whose opacity can be read
 * and set. On binds the parts and must run before Init or the alpha calls have anything to act on;
 * without a canvas group, Alpha reports fully opaque and SetAlpha does nothing.
 */
#include "UI/Screens/Racing/RacingRatingThresholdClip.h"

#include "Static/Racing/RacingThreshold.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

RacingRatingThresholdClip* RacingRatingThresholdClip::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& clip = node->AddComponent<RacingRatingThresholdClip>();
    clip.count = WindowLayout::TextAt(*node, "count");
    auto* group = node->GetComponent<engine::CanvasGroup>();
    // A group already on the node is reused, otherwise one is added, so fading works with either
    // layout.
    clip.canvasGoup = group != nullptr ? group : &node->AddComponent<engine::CanvasGroup>();
    return &clip;
}

void RacingRatingThresholdClip::Init(const RacingThreshold& threshold) { WindowLayout::SetText(count, std::to_string(threshold.Count)); }

float RacingRatingThresholdClip::X() const { return engine::RectTransform::Ensure(GetGameObject()).AnchoredPosition().x; }

float RacingRatingThresholdClip::Alpha() const { return canvasGoup ? canvasGoup->Alpha() : 1.0f; }

void RacingRatingThresholdClip::SetAlpha(float alpha)
{
    if (canvasGoup) {
        canvasGoup->SetAlpha(alpha);
    }
}
