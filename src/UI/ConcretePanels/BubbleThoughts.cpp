/*
 * Runs a skeleton-animated cloud together with a fading text. Init starts the "in" animation and
 * keeps the text's sequence in anim; Close kills that sequence, fades the text out and plays "out"
 * on the same track. The base Close is called when "out" completes, so the panel outlives the call
 * to Close.
 */
#include "UI/ConcretePanels/BubbleThoughts.h"

#include "Map/MapObjectPanels.h"

#include "engine/core/Tween.h"
#include "engine/scene/AnimationState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/scene/TrackEntry.h"
#include "engine/ui/Text.h"

namespace {

// The cloud's text slot, cleared so the text field shows instead.
constexpr std::string_view TEXT_SLOT = "2";

engine::Tween FadeText(engine::Text& text, float alpha, float duration)
{
    engine::Text* target = &text;
    // The fade starts from the text's current alpha and leaves the other colour channels alone, so
    // closing halfway through the fade-in causes no jump.
    engine::Tween fade = engine::Tween::To([target] { return target->GetColor().a; },
        [target](float value) {
            engine::Color color = target->GetColor();
            color.a = value;
            target->SetColor(color);
        },
        alpha, duration);
    // The lambdas keep a raw pointer to the text, so the tween must not outlive its object.
    fade.SetLink(text.GetGameObject().LifeToken());
    return fade;
}

} // namespace

engine::GameObject& BubbleThoughts::Init(::MapObject* obj)
{
    ConcreteUiPanel::Init(obj);
    anim = InitSpawnPanel(skeletonGraphic.Get(), thoughtsTextField.Get());
    return GetGameObject();
}

void BubbleThoughts::SetText(std::string text)
{
    if (thoughtsTextField) {
        thoughtsTextField->SetText(std::move(text));
    }
}

void BubbleThoughts::Close()
{
    // The fade-in must stop first, or both fades would write the text's alpha.
    anim.Kill();
    if (engine::Text* text = thoughtsTextField.Get()) {
        _fadeOut.Kill();
        _fadeOut = engine::Sequence::Create().Append(FadeText(*text, 0.0f, TEXT_FADE_TIME));
        _fadeOut.SetLink(text->GetGameObject().LifeToken());
    }
    engine::AnimationState* state = skeletonGraphic ? skeletonGraphic->GetAnimationState() : nullptr;
    if (state == nullptr) {
        return;
    }
    std::shared_ptr<engine::TrackEntry> out = state->SetAnimation(0, "out", false);
    // Without a track there is no completion to wait for, so the panel closes at once.
    if (out == nullptr) {
        ConcreteUiPanel::Close();
        return;
    }
    // The bubble may be destroyed before the animation ends; the handle then yields null and the
    // handler does nothing.
    engine::Handle<BubbleThoughts> self(this);
    out->Complete.Add([self](engine::TrackEntry&) {
        if (BubbleThoughts* bubble = self.Get()) {
            // The base version is named on purpose: the override would start "out" again.
            bubble->ConcreteUiPanel::Close();
        }
    });
}

BubbleThoughts* BubbleThoughts::SpawnPanel(::MapObject& mapObject, std::string text)
{
    auto* bubble =
        dynamic_cast<BubbleThoughts*>(MapObjectPanels::Instance().SpawnConcretePanel(mapObject, ConcretePanelType::BubbleThoughts));
    if (bubble != nullptr) {
        bubble->SetText(std::move(text));
    }
    return bubble;
}

engine::Sequence BubbleThoughts::InitSpawnPanel(engine::SkeletonGraphic* graphic, engine::Text* text)
{
    engine::AnimationState* state = graphic != nullptr ? graphic->GetAnimationState() : nullptr;
    if (state == nullptr) {
        return {};
    }
    state->SetAnimation(0, "in", false);
    engine::Sequence sequence = engine::Sequence::Create();
    if (text != nullptr) {
        // Alpha goes to zero right away, since the fade begins only after the 0.5 second delay.
        // The text is fully visible after 1.5 seconds.
        engine::Color color = text->GetColor();
        color.a = 0.0f;
        text->SetColor(color);
        sequence.AppendInterval(TEXT_DELAY).Append(FadeText(*text, 1.0f, TEXT_FADE_TIME));
        sequence.SetLink(text->GetGameObject().LifeToken());
    }
    if (engine::Skeleton* skeleton = graphic->GetSkeleton()) {
        if (engine::Skeleton::Slot* slot = skeleton->FindSlot(TEXT_SLOT)) {
            slot->Attachment.clear();
        }
    }
    return sequence;
}

void BubbleThoughts::OnDestroy()
{
    anim.Kill();
    _fadeOut.Kill();
    ConcreteUiPanel::OnDestroy();
}
