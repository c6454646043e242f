/*
 * Keeps a bomb counter and a plus icon in step with the user's stock, and decides what a tap does.
 * Three subscriptions made in OnAwake drive it: the item's count, the offer panel's state and the
 * button's own click. The tap counts the stock afresh instead of relying on the number shown.
 */
#include "UI/HUD/ButtonDynamite.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/Editor/StoryDynamiteController.h"
#include "Map/MapBase.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/Screens/BuyEnergyDynamiteWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

// Null while static data is not there; the button then follows no count and a tap treats the stock
// as zero.
std::shared_ptr<Item> IslandBombItem()
{
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->IslandBomb() : nullptr;
}

} // namespace

void ButtonDynamite::OnAwake()
{
    const auto bomb = IslandBombItem();
    if (const auto reactive = bomb != nullptr ? bomb->UserReactive() : nullptr) {
        _countSub = reactive->Subscribe([this](int count) { OnCount(count); });
    }
    if (offerPanel) {
        _panelSub = offerPanel->ReactiveState.Subscribe([this](DynamiteOfferPanel::State state) { OnPanelState(state); });
    }
    _clickSub = onClick().Subscribe([this](engine::Unit) { OnClickDynamite(); });
}

void ButtonDynamite::OnCount(int count)
{
    if (plusIcon) {
        // The icon and the number exclude each other: 0 shows the plus, 3 shows "3".
        plusIcon->GetGameObject().SetActive(count == 0);
    }
    if (plusCount) {
        plusCount->GetGameObject().SetActive(count != 0);
        plusCount->SetText(std::to_string(count));
    }
}

void ButtonDynamite::OnPanelState(DynamiteOfferPanel::State state)
{
    if (plusBack) {
        // The back gives way in the two states where the offer panel has a face on show, TIMER and
        // INFO.
        plusBack->GetGameObject().SetActive(
            state == DynamiteOfferPanel::State::NONE || state == DynamiteOfferPanel::State::HIDE);
    }
}

// With a bomb the island's dynamite editor places it; without bombs the tap sells them.
void ButtonDynamite::OnClickDynamite()
{
    PlaySoundClick();
    const auto bomb = IslandBombItem();
    MapBase* map = Game::Map();
    // Bombs may be held on the island on screen as well as in the main stock.
    const int held = bomb == nullptr ? 0
        : map != nullptr             ? bomb->UserAmountFromAreaAndMain(map->Id(), false)
                                     : bomb->UserAmountFromAreaAndMain();
    if (held >= 1) {
        // When bombs are held but the map's editor is not the story dynamite one, the tap ends
        // here without placing anything and without offering a sale.
        if (auto* dynamite = map != nullptr ? dynamic_cast<StoryDynamiteController*>(map->Editor.get()) : nullptr) {
            dynamite->PlaceDynamite();
        }
        return;
    }
    if (BuyEnergyDynamiteWindow::OfDynamite() == nullptr) {
        GameLogger::warning("[HUD] No window BuyEnergyDynamiteWindow for the bombs");
    }
}

void ButtonDynamite::OnDestroy()
{
    BasicButton::OnDestroy();
    _countSub.Dispose();
    _panelSub.Dispose();
    _clickSub.Dispose();
}
