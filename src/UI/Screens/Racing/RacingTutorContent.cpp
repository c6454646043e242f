/*
 * Shows a paged tutorial whose only moving state is Index, the page number counted from 1. Init
 * subscribes the two arrows and draws the first view; after that a tap goes through Turn, which
 * moves Index, and Draw rebuilds the texts and arrows from it.
 */
#include "UI/Screens/Racing/RacingTutorContent.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

RacingTutorContent* RacingTutorContent::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& view = node->AddComponent<RacingTutorContent>();
    view.title = WindowLayout::TextAt(*node, "title");
    view.desc = WindowLayout::TextAt(*node, "desc");
    view.count = WindowLayout::TextAt(*node, "count");
    view.btnLeft = WindowLayout::BasicButtonAt(*node, "btnLeft");
    view.btnRight = WindowLayout::BasicButtonAt(*node, "btnRight");
    return &view;
}

void RacingTutorContent::Init()
{
    // A second run would subscribe the arrows again, and one tap would then turn two pages.
    if (inited) {
        return;
    }
    inited = true;
    if (btnLeft) {
        _clicks.Add(btnLeft->onClick().Subscribe([this](engine::Unit) { Turn(-1); }));
    }
    if (btnRight) {
        _clicks.Add(btnRight->onClick().Subscribe([this](engine::Unit) { Turn(1); }));
    }
    Draw();
}

void RacingTutorContent::Turn(int step)
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickNavi();
    }
    // Keeps the page between 1 and MAX_PAGE even if a tap arrives at either end: from page 1, a
    // step of -1 gives 0 and is brought back to 1.
    Index = std::clamp(Index + step, 1, MAX_PAGE);
    Draw();
}

void RacingTutorContent::Draw()
{
    const std::string page = std::to_string(Index);
    // The page number is part of the text key, so page 2 reads "racing_window_tutor_title_2" and
    // the matching desc key. Raising MAX_PAGE calls for both texts for the new page.
    WindowLayout::SetText(title, Utils::Localize("racing_window_tutor_title_" + page));
    WindowLayout::SetText(desc, Utils::Localize("racing_window_tutor_desc_" + page));
    WindowLayout::SetText(count, page + "/" + std::to_string(MAX_PAGE));
    WindowLayout::SetActive(btnLeft ? &btnLeft->GetGameObject() : nullptr, Index != 1);
    WindowLayout::SetActive(btnRight ? &btnRight->GetGameObject() : nullptr, Index != MAX_PAGE);
}

// The click callbacks hold a bare this, so they are dropped together with the component.
void RacingTutorContent::OnDestroy() { _clicks.Dispose(); }
