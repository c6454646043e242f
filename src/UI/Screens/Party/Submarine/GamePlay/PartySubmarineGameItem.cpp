/*
 * Runs the glow, the pulse and the collecting flight of a party item. Coming into view starts glow
 * and pulse, and collecting ends both before the flight begins. The pulse is held apart from the
 * tweens of the base class, so pausing has to reach both.
 */
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameItem.h"

#include "Core/Sound/SoundManager.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameItemsContainer.h"
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameItemsContainer.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"

namespace {

constexpr float PARTY_PULSE_MIN = 0.9f;
constexpr float PARTY_PULSE_TIME = 0.5f;

} // namespace

SubmarineGameItem::ItemPromise PartySubmarineGameItem::RunAnim(
    SubmarineGameItemsContainer& itemsContainer, const std::vector<SubmarineGameItem*>& /*affectedItems*/)
{
    StopPulse();
    if (glowAnimation != nullptr) {
        glowAnimation->SetActive(false);
    }
    auto* party = dynamic_cast<PartySubmarineGameItemsContainer*>(&itemsContainer);
    // Without a party container, or with one that has no ingredients panel, the item flies to the
    // coin icon instead.
    engine::RectTransform* target = party != nullptr && party->IngredientsPanel() != nullptr
        ? party->IngredientsPanel()
        : itemsContainer.CollectCoinIcon();
    SubmarineGameItemsContainer::PlaySound(&SoundManager::PlaySoundSubmarineCollectCoin);
    return DefaultCollectAnim(*this, target, itemsContainer);
}

void PartySubmarineGameItem::OnVisibleTriggered()
{
    SubmarineGameBonus::OnVisibleTriggered();
    if (glowAnimation != nullptr) {
        glowAnimation->SetActive(true);
    }
    // Ends an earlier pulse before its handle is overwritten; otherwise two could drive the same
    // scale.
    StopPulse();
    _animTween = Utils::StartScaleAnimation(GetTransform(), PARTY_PULSE_MIN, 1.0f, PARTY_PULSE_TIME);
    if (IsPaused) {
        _animTween.Pause();
    }
}

void PartySubmarineGameItem::SetPause(bool pause)
{
    SubmarineGameBonus::SetPause(pause);
    pause ? _animTween.Pause() : _animTween.Play();
}

void PartySubmarineGameItem::OnGetFromPool()
{
    SubmarineGameBonus::OnGetFromPool();
    // Hide leaves the picture at alpha 0, so an item taken from the pool again has to be made
    // opaque here.
    SetImageAlpha(1.0f);
}

engine::Promise<void> PartySubmarineGameItem::Hide(float time)
{
    engine::Promise<void> done;
    // The promise resolves from the tween's completion, so a caller waiting on it goes on only
    // after the full fade. The callback holds its own copy, which shares its state with the one
    // returned.
    AddAnimTween(engine::Tween::To([this] { return ImageAlpha(); }, [this](float alpha) { SetImageAlpha(alpha); }, 0.0f, time)
                     .SetLink(LifeToken())
                     .OnComplete([done]() mutable { done.Resolve(); }));
    return done;
}

void PartySubmarineGameItem::StopPulse()
{
    _animTween.Kill();
    // A killed pulse stops anywhere between 0.9 and 1, so the scale is set back by hand.
    GetTransform().SetLocalScale({1, 1, 1});
}
