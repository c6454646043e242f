/*
 * Shows one submarine element as a bar, a "done/total" text and a picture. Init and later upgrades
 * both go through OnUpdate, which stores the level, sets the bar's range and hands the move to
 * AnimateProgress. Each step of that move and its end redraw the text and the end cap through
 * DrawProgress. The bar counts upgrades made, not the level number, so a first-level element
 * stands at 0.
 */
#include "UI/Screens/Party/Submarine/PartySubmarineUpgradeItem.h"

#include "Game.h"
#include "Static/MiniGames/SubmarineElement.h"
#include "Static/Party/PartySubmarineElementLevel.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Player/SubmarineConstructor.h"
#include "UI/Screens/Party/PartySubmarineWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string_view>
#include <utility>

namespace {

// The party's own colour, as its items have.
constexpr std::string_view PARTY_ELEMENT_KIND = "party";

// Rounds to the nearest whole, so the text turns over halfway through a step while the bar is
// moving: 2.4 reads 2 and 2.6 reads 3.
int ShownWhole(float value) { return static_cast<int>(std::nearbyint(value)); }

} // namespace

void PartySubmarineUpgradeItem::Init(std::shared_ptr<PartySubmarineElementLevel> level, int i)
{
    Index = i;
    OnUpdate(level, true);
    const auto element = level != nullptr ? level->Element() : nullptr;
    if (title != nullptr && element != nullptr) {
        title->SetText(Game::Localize(element->ModelId));
    }
}

void PartySubmarineUpgradeItem::OnUpdate(std::shared_ptr<PartySubmarineElementLevel> level, bool instant)
{
    // Must be read before ElementLevel is replaced below, since the picture check compares the old
    // visible level with the new one. -1 means that no level was held yet.
    const int visibleBefore = ElementLevel != nullptr ? SubmarineConstructor::GetVisibleLevelByUpgradeLevel(ElementLevel->Progress()) : -1;
    ElementLevel = std::move(level);
    const auto element = ElementLevel != nullptr ? ElementLevel->Element() : nullptr;
    // The new level is stored even when it is null or has no element. The bar, text and picture
    // then keep what they showed before.
    if (element == nullptr) {
        return;
    }
    const auto last = element->MaxLevel();
    if (progress != nullptr) {
        // Level ids are shifted down by one: with a last level of 5 the maximum is 4, and level 3
        // reads "2/4". An element without a last level gets a maximum of 0.
        progress->SetMaxValue(static_cast<float>((last != nullptr ? last->LevelId : 1) - 1));
    }
    AnimateProgress(static_cast<float>(ElementLevel->LevelId - 1), instant ? 0.0f : PROGRESS_DURATION).Done();
    // The picture is loaded only when the visible level changes, so upgrades within one visible
    // level leave it alone.
    if (SubmarineConstructor::GetVisibleLevelByUpgradeLevel(ElementLevel->Progress()) != visibleBefore && image != nullptr) {
        LoadElementPicture(*image, *element);
    }
}

void PartySubmarineUpgradeItem::LoadElementPicture(engine::Image& picture, const SubmarineElement& element)
{
    const std::string path = std::string(PartySubmarineWindow::IMAGE_PATH) + element.ModelId;
    // The empty Catch ends a failed load here, so callers get no error from it.
    IconPlacer::LoadOrStandIn(&picture, path, IconStandIn::SpriteOf(PARTY_ELEMENT_KIND, Game::Localize(element.ModelId), path))
        .Catch([](const std::exception_ptr&) {});
}

engine::Promise<void> PartySubmarineUpgradeItem::AnimateProgress(float endValue, float duration)
{
    // An earlier move is stopped first; otherwise two tweens would write different values to the
    // same slider.
    _progressTween.Kill();
    engine::Promise<void> done;
    if (progress == nullptr) {
        done.Resolve();
        return done;
    }
    // Shared by the instant path and the tween's end, so both land exactly on endValue. The
    // captured promise is const inside the lambda, hence the copy that gets resolved.
    const auto finish = [this, endValue, done] {
        progress->SetValue(endValue);
        DrawProgress();
        if (engine::Promise<void> ended = done; ended.IsPending()) {
            ended.Resolve();
        }
    };
    if (duration <= 0) {
        finish();
        return done;
    }
    // The callbacks hold a bare `this`, so the tween is linked to the component's life and is also
    // killed in OnDestroy.
    _progressTween = engine::Tween::To([this] { return progress->Value(); }, [this](float value) { progress->SetValue(value); },
        endValue, duration)
                         .OnUpdate([this] { DrawProgress(); })
                         .OnComplete(finish)
                         .SetLink(LifeToken());
    return done;
}

void PartySubmarineUpgradeItem::DrawProgress()
{
    if (progress == nullptr) {
        return;
    }
    const float value = progress->Value();
    const float max = progress->MaxValue();
    if (progressText != nullptr) {
        progressText->SetText(std::to_string(ShownWhole(value)) + "/" + std::to_string(ShownWhole(max)));
    }
    if (fillEnd != nullptr) {
        // The test on max comes first to avoid dividing by zero for a single-level element. With a
        // maximum of 4 the cap appears from 3.8, just before the last step completes.
        fillEnd->SetActive(max > 0 && value / max >= FILL_END_SHARE);
    }
}

void PartySubmarineUpgradeItem::Active(bool value)
{
    if (activeBack != nullptr) {
        activeBack->SetActive(value);
    }
}

// An item without a level counts as maxed, so callers need no separate null check.
bool PartySubmarineUpgradeItem::IsMaxed() const { return ElementLevel == nullptr || ElementLevel->IsMaxed(); }

void PartySubmarineUpgradeItem::OnDestroy() { _progressTween.Kill(); }
