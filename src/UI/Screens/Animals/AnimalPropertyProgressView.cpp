/*
 * Draws a property's value as a row of segments by changing only their opacity. Init binds the
 * layout, clears the bar, then lights it twice: half up to the top level's value and fully up to
 * the present one. Callers that want another range clear it with ResetValues and then set the
 * maximum before the current value. The plus leads to the window's prepare page, or explains that
 * the animal must be bought.
 */
#include "UI/Screens/Animals/AnimalPropertyProgressView.h"

#include "Static/Racing/AnimalLevel.h"
#include "Static/Racing/RacingType.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Animals/AnimalUpgraderWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/RaceAnimals/UserRacingAnimal.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

// Looks up the controls on the first call only. Both Init and ResetValues call it, so either may
// come first.
void AnimalPropertyProgressView::BindLayout()
{
    if (_bound) {
        return;
    }
    _bound = true;
    engine::GameObject& root = GetGameObject();
    progressItems.clear();
    for (int index = 0;; ++index) {
        // The first missing number ends the bar, so segments must be numbered from 0 without gaps.
        engine::Handle<engine::Image> segment = WindowLayout::ImageAt(root, "segment" + std::to_string(index));
        if (!segment) {
            break;
        }
        progressItems.push_back(segment);
    }
    title = WindowLayout::TextAt(root, "title");
    value = WindowLayout::TextAt(root, "value");
    btnPlus = WindowLayout::BasicButtonAt(root, "btnPlus");
    if (BasicButton* plus = btnPlus.Get()) {
        engine::Handle<AnimalPropertyProgressView> self(this);
        _plusClick = plus->onClick().Subscribe([self](const engine::Unit&) {
            if (AnimalPropertyProgressView* view = self.Get()) {
                view->OnPlus();
            }
        });
    }
}

// Whole-number division rounds down: with 10 segments, 55 lights 5 and 9 lights none.
int AnimalPropertyProgressView::LitSegments(int value, int segments) { return value * segments / 100; }

bool AnimalPropertyProgressView::HasNextLevel(const AnimalLevel* level)
{
    return level != nullptr && level->Data != nullptr && level->Data->GetLevelById(level->Level + 1) != nullptr;
}

void AnimalPropertyProgressView::Init(const std::shared_ptr<UserRacingAnimal>& animal, const AnimalLevel* level)
{
    BindLayout();
    _animal = animal;
    _level = level;
    if (BasicButton* plus = btnPlus.Get()) {
        // Locked but touchable for an animal not bought, which a tap then explains; the plus of a
        // property at its top level would lead to a next level that is not there, so it takes no taps.
        const bool bought = animal != nullptr && animal->Bought;
        plus->SetLock(false, false, true);
        plus->SetLock(!bought || !HasNextLevel(level), !bought, true);
    }
    // Comes before the null check so that a missing level leaves a dark bar, not the last
    // animal's.
    ResetValues();
    if (level == nullptr || level->Data == nullptr) {
        return;
    }
    WindowLayout::SetText(title, level->Data->Name());
    WindowLayout::SetText(value, "+" + std::to_string(level->Value) + "%");
    const AnimalLevel* top = level->Data->MaxLevel();
    // The maximum goes first because the later call overwrites the opacity. With 10 segments, a
    // top of 80 and a value of 30, segments 0 to 7 turn half lit and then 0 to 2 fully lit; the
    // other way round all eight would end half lit.
    SetMaxValue(top != nullptr ? top->Value : level->Value);
    SetCurrentValue(level->Value);
}

void AnimalPropertyProgressView::Light(int percent, float opacity)
{
    const int lit = LitSegments(percent, static_cast<int>(progressItems.size()));
    // The second bound matters for values above 100: 120 percent of 10 segments would ask for 12.
    for (int index = 0; index < lit && index < static_cast<int>(progressItems.size()); ++index) {
        if (engine::Image* segment = progressItems[index].Get()) {
            engine::Color color = segment->GetColor();
            color.a = opacity;
            segment->SetColor(color);
        }
    }
}

void AnimalPropertyProgressView::SetMaxValue(int percent) { Light(percent, VISIBLE_50); }

void AnimalPropertyProgressView::SetCurrentValue(int percent) { Light(percent, VISIBLE_100); }

void AnimalPropertyProgressView::ResetValues()
{
    BindLayout();
    // Light does not touch segments past its range, so clearing takes the full 100 percent.
    Light(100, VISIBLE_0);
}

std::vector<float> AnimalPropertyProgressView::Opacities() const
{
    std::vector<float> opacities;
    for (const engine::Handle<engine::Image>& segment : progressItems) {
        // A missing segment counts as 0, which keeps the positions in line with progressItems.
        opacities.push_back(segment ? segment->GetColor().a : 0.0f);
    }
    return opacities;
}

void AnimalPropertyProgressView::OnPlus()
{
    if (_animal != nullptr && _animal->Bought) {
        if (AnimalUpgraderWindow* owner = window.Get(); owner != nullptr && HasNextLevel(_level)) {
            owner->ShowPrepare(*_level);
        }
        return;
    }
    if (BasicButton* plus = btnPlus.Get()) {
        Utils::ShowFloatingText(plus->GetGameObject().GetTransform(), Utils::Localize("animal_upgrade_need_buy"));
    }
}
