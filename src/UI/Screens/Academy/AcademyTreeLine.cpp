/*
 * Shows a connecting line as empty or filled and can replay the fill as an animation. Part and
 * CapLook look the pieces up by child position on each call, so reordering the children in the
 * layout would make them pick the wrong ones; a missing piece is skipped. PlayFill first empties
 * the line through FillLine, then grows the bar and reports the end through its promise.
 */
#include "UI/Screens/Academy/AcademyTreeLine.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace {
constexpr int FILL_BAR = 0;
constexpr int START_CAP = 1;
constexpr int END_CAP = 2;
} // namespace

engine::GameObject* AcademyTreeLine::Part(int index) const
{
    const std::vector<engine::GameObject*>& children = GetGameObject().Children();
    // Just the upper bound is checked here, so index must not be negative.
    return index < static_cast<int>(children.size()) ? children[static_cast<std::size_t>(index)] : nullptr;
}

engine::GameObject* AcademyTreeLine::CapLook(int index) const
{
    engine::GameObject* cap = Part(index);
    return cap != nullptr && !cap->Children().empty() ? cap->Children().front() : nullptr;
}

void AcademyTreeLine::FillLine(bool value)
{
    for (engine::GameObject* part : {Part(FILL_BAR), CapLook(START_CAP), CapLook(END_CAP)}) {
        if (part != nullptr) {
            part->SetActive(value);
        }
    }
}

bool AcademyTreeLine::IsFilled() const
{
    // The bar alone answers for the line, so this turns true as soon as PlayFill starts growing
    // it, before the end cap is lit.
    engine::GameObject* bar = Part(FILL_BAR);
    return bar != nullptr && bar->ActiveSelf();
}

engine::Promise<void> AcademyTreeLine::PlayFill()
{
    engine::Promise<void> done;
    FillLine(false);
    engine::GameObject* bar = Part(FILL_BAR);
    if (engine::GameObject* startLook = CapLook(START_CAP)) {
        startLook->SetActive(true);
    }
    // With no bar there is nothing to animate; resolving at once lets a caller that waits for the
    // fill carry on.
    if (bar == nullptr) {
        done.Resolve();
        return done;
    }
    engine::RectTransform& rect = engine::RectTransform::Ensure(*bar);
    const engine::Vector2 lineSize = engine::RectTransform::Ensure(GetGameObject()).Size();
    // The bar's present size is the goal of the tween, so it has to be read before the bar is
    // collapsed below.
    const engine::Vector2 end = rect.SizeDelta();
    if (!isVertical) {
        // The pivot is the point that stays put while the size changes, so it decides the side
        // from which the bar grows.
        rect.SetPivot(pivot);
    }
    bar->SetActive(true);
    rect.SetSizeDelta(isVertical ? engine::Vector2{end.x, -lineSize.y} : engine::Vector2{-lineSize.x, end.y});
    engine::Handle<engine::RectTransform> barRect(&rect);
    engine::Handle<AcademyTreeLine> self(this);
    engine::Tween tween = engine::Tween::To([barRect] { return barRect ? barRect->SizeDelta() : engine::Vector2{}; },
        [barRect](engine::Vector2 value) {
            if (barRect) {
                barRect->SetSizeDelta(value);
            }
        },
        end, animTime);
    if (isVertical) {
        tween.SetEase(engine::Ease::Linear);
    }
    tween.OnComplete([self, done]() mutable {
        if (SoundManager* sound = Game::Sound.Get()) {
            sound->PlaySoundAcademyItemStubShow();
        }
        if (AcademyTreeLine* line = self.Get()) {
            if (engine::GameObject* endLook = line->CapLook(END_CAP)) {
                endLook->SetActive(true);
            }
        }
        done.Resolve();
    });
    (isVertical ? fillVert : fillHor) = tween;
    return done;
}

void AcademyTreeLine::OnDestroy()
{
    // PlayFill assigns just the tween that matches isVertical; stopping both avoids having to know
    // which one ran.
    fillHor.Kill();
    fillVert.Kill();
}
