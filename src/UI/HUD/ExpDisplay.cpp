/*
 * Turns experience readings into the counter's text and an animated bar, and follows the player's
 * level through the user's update event. OnValue and UpdateLevel share lastValue and lastLevel: a
 * level change resets the bar, and later readings fill it again. Drop events move the whole
 * counter to the top layer and back.
 */
#include "UI/HUD/ExpDisplay.h"

#include "Game.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/HUD/HUD.h"
#include "User/UserData.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>

std::shared_ptr<Item> ExpDisplay::MainItem() const
{
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Exp() : nullptr;
}

void ExpDisplay::Init()
{
    Money1Display::Init();
    if (Game::User != nullptr) {
        // A level can change without a new experience reading, so the level number listens to the
        // user as well.
        _userUpdated = Game::User->Updated.Subscribe([this] { UpdateLevel(); });
    }
}

void ExpDisplay::OnValue(int value)
{
    const GameLevel* current = Game::User != nullptr ? Game::User->Level.get() : nullptr;
    const int levelId = current != nullptr ? current->Id : -1;
    if (value == lastValue && levelId == lastLevel) {
        UpdateLevel();
        return;
    }
    sliderTween.Kill();
    const int need = current != nullptr ? current->Exp : 0;
    if (textField) {
        textField->SetText(std::to_string(std::max(value, 0)) + "/" + std::to_string(need));
    }
    if (slider) {
        const float share = need > 0 ? static_cast<float>(value) / static_cast<float>(need) : 0.0f;
        // The bar's present fill is the floor: 30 of 120 is 0.25, but a bar already at 0.4 stays
        // at 0.4. Experience beyond the need stops at 1, and a need of 0 counts as an empty share.
        const float target = std::clamp(std::max(share, slider->Value()), 0.0f, 1.0f);
        engine::Slider* bar = slider.Get();
        sliderTween = engine::Tween::To([bar] { return bar->Value(); }, [bar](float v) { bar->SetValue(v); }, target,
            SLIDER_DURATION)
                          .SetDelay(SLIDER_DELAY)
                          .SetLink(LifeToken());
    }
    lastValue = value;
    UpdateLevel();
}

void ExpDisplay::UpdateLevel()
{
    const GameLevel* current = Game::User != nullptr ? Game::User->Level.get() : nullptr;
    if (current == nullptr || current->Id == lastLevel) {
        return;
    }
    // The first level seen, when lastLevel is still -1, only fills in the number. A later change
    // stops the running fill and empties the bar, because the floor in OnValue would otherwise
    // keep the old level's progress.
    if (lastLevel != -1) {
        sliderTween.Kill();
        lastValue = 0;
        if (slider) {
            slider->SetValue(0);
        }
    }
    if (level) {
        level->SetText(std::to_string(current->Id));
    }
    lastLevel = current->Id;
}

void ExpDisplay::MoveTo(engine::GameObject* parent)
{
    if (parent != nullptr && GetGameObject().Parent() != parent) {
        GetGameObject().SetParent(parent, true);
    }
}

void ExpDisplay::OnDropStart(const ItemCount&)
{
    HUD* hud = Game::HUD.Get();
    if (hud != nullptr && hud->hudTopLayer && IsFlying(MainItem().get())) {
        // With overlapping drops the counter may already be on top; recording its parent then
        // would lose the way home.
        if (!IsOnTop()) {
            _contentParent = GetGameObject().Parent();
        }
        MoveTo(hud->hudTopLayer.Get());
    }
}

void ExpDisplay::OnDropFinish(const ItemCount&)
{
    // Only the last landing sends it back. MoveTo ignores a null parent, so a landing without an
    // earlier rise changes nothing.
    if (!IsFlying(MainItem().get())) {
        MoveTo(_contentParent.Get());
    }
}

void ExpDisplay::OnDestroy()
{
    _userUpdated.Dispose();
    sliderTween.Kill();
    Money1Display::OnDestroy();
}
