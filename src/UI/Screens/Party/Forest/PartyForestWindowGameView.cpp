/*
 * Fills the panel with one button per forest tool, starts the board when the window asks, and
 * shows a hint at the clicked point. Init has to run before StartGame, which takes the window from
 * it. Changes to the user's items are passed on to the buttons until the window removes the
 * listener or the view is destroyed.
 */
#include "UI/Screens/Party/Forest/PartyForestWindowGameView.h"

#include "Game.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/MiniGames/ForestGame/ForestBoostOnPanel.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGame.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameMouseController.h"
#include "UI/Screens/Party/Forest/PartyForestWindow.h"
#include "User/Offers/Party/UserPartyForest.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <string>

void PartyForestWindowGameView::Init(PartyForestWindow* window)
{
    _window = window;
    UserPartyForest* forest = window != nullptr ? window->Forest() : nullptr;
    _boostItems = forest != nullptr ? forest->AllBoosts() : std::vector<std::shared_ptr<Item>>{};
    ForestBoostOnPanel* first = boostPanel != nullptr ? boostPanel->GetComponentInChildren<ForestBoostOnPanel>(true) : nullptr;
    BoostsOnPanel.clear();
    for (std::size_t i = 0; i < _boostItems.size() && first != nullptr; ++i) {
        // The panel's own button serves the first tool, and later ones are copies moved by whole
        // steps: index 2 becomes "boost3", two steps from the template's origin.
        ForestBoostOnPanel* button = first;
        if (i > 0 && boostTemplate) {
            engine::GameObject& copy = boostTemplate->Instantiate(boostPanel);
            copy.SetName("boost" + std::to_string(i + 1));
            engine::RectTransform::Ensure(copy).SetAnchoredPosition(boostStep * static_cast<float>(i));
            button = copy.GetComponent<ForestBoostOnPanel>();
        }
        if (button == nullptr) {
            continue;
        }
        button->Init(static_cast<int>(i), _boostItems[i], forestGame);
        // A tool the file does not name gets no button to use.
        button->GetGameObject().SetActive(_boostItems[i] != nullptr);
        // A hidden button is still added, so that indexes go on matching the tools; the window's
        // GetDropTarget depends on this.
        BoostsOnPanel.push_back(button);
    }
    // The old subscription goes first, so a repeated Init does not leave the buttons updating
    // twice.
    _itemsListener.Dispose();
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        _itemsListener = Game::User->Items->Updated.Subscribe([this] { OnItemsUpdated(); });
    }
}

engine::Promise<void> PartyForestWindowGameView::StartGame()
{
    if (forestGame == nullptr || _window == nullptr) {
        // Resolved rather than rejected, so the window's Init still completes when there is no
        // board.
        return engine::Promise<void>::Resolved();
    }
    return forestGame->Init(_window, _window->Forest());
}

void PartyForestWindowGameView::OnPointerClick(engine::PointerEventData& eventData)
{
    // Over every window, so that paging away from the game leaves the hint to fade.
    engine::GameObject* layer = Game::HUD ? Game::HUD->hudTopLayer.Get() : nullptr;
    // The hint is wanted from the start and shows on every click until SetNeedHint(false).
    if (_isNeedHint && layer != nullptr) {
        Utils::ShowFloatingText(
            layer->GetTransform(), Game::Localize("forest_anim_tutor_desc"), ForestGameMouseController::ToWorld(eventData));
    }
}

void PartyForestWindowGameView::OnItemsUpdated()
{
    for (ForestBoostOnPanel* button : BoostsOnPanel) {
        // Needs no null check, as Init leaves out missing buttons.
        button->OnUpdate();
    }
}

// The subscription captures this, so it must not outlive the view.
void PartyForestWindowGameView::OnDestroy() { _itemsListener.Dispose(); }
