/*
 * Fills one search result row and passes a tap on to the community window. On makes the row and
 * finds its parts, SetData stores the shared result, draws it and wires the click, and OnClick
 * hands the stored result to the window.
 */
#include "UI/Screens/Community/CommunityItemView.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Communities/CommunitiesData.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Community/CommunityEmblemView.h"
#include "UI/Screens/Community/CommunityWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/Utils/Util.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Communities/CommunityBySearch.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"

#include <string>
#include <utility>

CommunityItemView* CommunityItemView::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& row = node->AddComponent<CommunityItemView>();
    row.name = WindowLayout::TextAt(*node, "name");
    row.type = WindowLayout::TextAt(*node, "type");
    row.count = WindowLayout::TextAt(*node, "count");
    row.CountryMarker = WindowLayout::Node(*node, "CountryMarker");
    row.LanguageMarker = WindowLayout::Node(*node, "LanguageMarker");
    row.LevelMarker = WindowLayout::Node(*node, "LevelMarker");
    row.emblem = CommunityEmblemView::On(WindowLayout::Node(*node, "emblem"));
    return &row;
}

// Can be called again to reuse the row. With null the old texts stay drawn, and a tap then plays
// its sound but opens nothing.
void CommunityItemView::SetData(std::shared_ptr<CommunityBySearch> data)
{
    Data = std::move(data);
    if (Data == nullptr) {
        return;
    }
    std::string oneLine = Data->Name;
    // Each line break becomes one space, so "Red\r\nFox" shows as "Red Fox". The search goes on
    // just after the inserted space; a lone "\n" is left alone.
    for (std::size_t at = oneLine.find("\r\n"); at != std::string::npos; at = oneLine.find("\r\n", at + 1)) {
        oneLine.replace(at, 2, " ");
    }
    WindowLayout::SetText(name, oneLine);
    WindowLayout::SetText(type, Data->TypeName());
    const int maxUsers
        = Game::Static != nullptr && Game::Static->CommunitiesData != nullptr ? Game::Static->CommunitiesData->MaxUsers : 0;
    WindowLayout::SetText(count, std::to_string(Data->Count) + "/" + std::to_string(maxUsers));
    WindowLayout::SetActive(CountryMarker.Get(), Data->CountryMarker);
    WindowLayout::SetActive(LanguageMarker.Get(), Data->LanguageMarker);
    WindowLayout::SetActive(LevelMarker.Get(), Data->LevelMarker);
    if (CommunityEmblemView* shown = emblem.Get()) {
        // The emblem view doesn't own the emblem; Data keeps it alive.
        shown->Init(&Data->Emblem);
    }
    if (BasicButton* button = WindowLayout::BasicButtonAt(GetGameObject(), GetGameObject().Name())) {
        // Earlier listeners are removed before subscribing, so a reused row opens its community
        // once per tap.
        _click.Dispose();
        button->RemoveAllClickListeners();
        _click = button->onClick().Subscribe([this](engine::Unit) { OnClick(); });
    }
}

void CommunityItemView::OnClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickIcons();
    }
    // The window is sought among the row's parents first, then among the open windows, for a row
    // that isn't placed under it.
    CommunityWindow* window = Util::GetComponentInParents<CommunityWindow>(&GetGameObject());
    if (window == nullptr) {
        WindowsController* windows = Game::Windows();
        window = windows != nullptr ? windows->GetOpenWindow<CommunityWindow>() : nullptr;
    }
    if (window != nullptr && Data != nullptr) {
        window->OnSelectCommunity(*Data);
    }
}

void CommunityItemView::OnDestroy() { _click.Dispose(); }
