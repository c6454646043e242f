/*
 * Shows a character's order, what it needs, what it pays and how much the player owns, and carries
 * out the player's answer. Init takes the order from the map object, fills the views and
 * subscribes the buttons. Selling goes on after the panel has closed: the goods check leads to a
 * reward window, and only that window's callbacks hand over the reward. Those steps therefore
 * carry a handle to the character and nothing of the panel.
 */
#include "UI/Floating/PersOrderPanel.h"

#include "User/Offers/UserOfferMoneyBox.h"
#include "Core/Ads/AdOptions.h"
#include "Core/Ads/CustomAdReward.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectPersOrder.h"
#include "Map/MapTouchController.h"
#include "Network/Queries/ServerObjects/Orders/ServerPersOrder.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButtonLongClickDisable.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/FastSearch/ItemsProductionFastSearchController.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"
#include "User/GameChecks.h"
#include "User/PersOrders/UserPersOrder.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <stdexcept>

namespace {

constexpr float PersOrderMoveSeconds = 0.3f;
constexpr engine::Vector3 BesidePersOrder{3.0f, 1.0f, 0.0f};
// Colour parts are written as bytes over 255, so 125 / 255 is about 0.49; the 255.0f keeps the
// division from being an integer one that would give 0.
constexpr engine::Color PersOrderEnough{38 / 255.0f, 125 / 255.0f, 0.0f, 1.0f};
constexpr engine::Color PersOrderNotEnough{195 / 255.0f, 30 / 255.0f, 1 / 255.0f, 1.0f};
constexpr int PersOrderAnyArea = -1;
constexpr const char* CANT_GET_REWARD = "Can't Get Reward";

void SetButtonLabel(const engine::Handle<ButtonText>& button, const std::string& key)
{
    if (ButtonText* target = button.Get()) {
        target->SetText(Utils::Localize(key));
    }
}

// Turns the yes or no of a hand-over into the promise the reward window's callbacks return; a
// refusal becomes a rejection with a fixed message.
engine::Promise<void> RewardOutcome(bool done)
{
    return done ? engine::Promise<void>::Resolved()
                : engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error(CANT_GET_REWARD)));
}

} // namespace

// The fixed texts; the template sets the fields after the component wakes.
void PersOrderPanel::SetLabels()
{
    if (textTitle) {
        textTitle->SetText(Utils::Localize("orders_pers_title"));
    }
    SetButtonLabel(sell, "send_pers_order");
    SetButtonLabel(cantSell, "remove_pers_order");
    SetButtonLabel(cancel, "wait");
}

engine::GameObject& PersOrderPanel::Init(::MapObject* obj)
{
    // Another kind of map object gives an empty handle, and the panel then shows no need and no
    // rewards. A handle also reads as null once the character is destroyed, which a plain pointer
    // would not.
    _order = engine::Handle<MapObjectPersOrder>(dynamic_cast<MapObjectPersOrder*>(obj));
    engine::GameObject& root = UiPanelBase::Init(obj, false);
    SetLabels();
    const MapObjectPersOrder* character = _order.Get();
    need.reset();
    // Only the first needed item is displayed, although OnSell checks the whole list.
    if (character != nullptr && character->Order != nullptr && !character->Order->NeedItems.empty()) {
        need = character->Order->NeedItems.front();
    }
    if (ItemCountView* view = left.Get()) {
        view->SetItemCount(need).Done();
        if (need && view->icon) {
            // The item is captured by value, so the hint doesn't depend on the panel's need field,
            // which a later Init resets.
            HintBuilder::SetupOnMouseEnterOrDownHint<ItemProductionHint>(view->icon->GetGameObject(),
                [item = need->GetItem()](ItemProductionHint& hint) { hint.SetData(item); })
                .SetDelayAppear(true)
                .SetDisplayOffset(0.7f, 0.5f);
        }
    }
    ShowRewards();
    // Relies on need being set above.
    ShowAmount();
    Listen();
    return root;
}

void PersOrderPanel::ShowRewards()
{
    const MapObjectPersOrder* character = _order.Get();
    // Gives the reference below something to bind to when there is no order, so it must live as
    // long as that reference.
    const std::vector<ItemCount> none;
    const std::vector<ItemCount>& reward =
        character != nullptr && character->Order != nullptr ? character->Order->Reward : none;
    // The first reward goes to right2 and the second to right1. One reward fills right2 and hides
    // right1, two fill both, and a third would not be shown.
    if (ItemCountView* view = right2.Get()) {
        view->SetItemCount(reward.empty() ? std::nullopt : std::optional<ItemCount>(reward.front())).Done();
    }
    if (ItemCountView* view = right1.Get()) {
        view->GetGameObject().SetActive(reward.size() >= 2);
        if (reward.size() >= 2) {
            view->SetItemCount(reward[1]).Done();
        }
    }
}

void PersOrderPanel::ShowAmount()
{
    // Without a need, the amount views keep what they had.
    if (!need) {
        return;
    }
    const std::shared_ptr<Item> item = need->GetItem();
    // When the item can't be found, the stock is shown as 0 under the needed id.
    const ItemCount stock = item != nullptr ? item->UserItemCount() : ItemCount(need->ItemId, 0);
    const int owned = stock.Count;
    if (ItemCountView* view = userAmount.Get()) {
        view->SetItemCount(stock).Done();
    }
    if (engine::Text* text = textAmountDesc.Get()) {
        // The colour follows the game's own check, not a comparison of the two numbers in the
        // text. Owning 3 of 5 gives "3/5", in red if the check says no; red is also used when the
        // checks object is missing.
        const bool enough =
            Game::Checks != nullptr && Game::Checks->EnoughItems(&*need, 1, PersOrderAnyArea, false, false);
        text->SetText(std::to_string(owned) + "/" + std::to_string(need->Count));
        text->SetColor(enough ? PersOrderEnough : PersOrderNotEnough);
    }
}

void PersOrderPanel::Listen()
{
    // Init may run again on the same panel, and old handlers would otherwise fire beside the new
    // ones.
    _clicks.Clear();
    if (BasicButtonLongClickDisable* button = leftItemButton.Get()) {
        // Ties the button's long-press limit to the hint delay constant, so the two change
        // together.
        button->LongClickDisableTime = HINT_APPEAR_DELAY_CONST;
        _clicks.Add(button->onClick().Subscribe([this](engine::Unit) {
            PlaySoundClick();
            // Tested at the click, not when subscribing; with no need the click only closes the
            // panel.
            if (need) {
                ItemsProductionFastSearchController(need->GetItem()).OnClickItem(true);
            }
            VariablePanelLoader::CloseThroughHost(*this);
        }));
    }
    if (ButtonText* button = sell.Get()) {
        _clicks.Add(button->onClick().Subscribe([this](engine::Unit) { OnSell(); }));
    }
    if (ButtonText* button = cantSell.Get()) {
        _clicks.Add(button->onClick().Subscribe([this](engine::Unit) { OnCantSell(); }));
    }
    if (ButtonText* button = cancel.Get()) {
        _clicks.Add(button->onClick().Subscribe([this](engine::Unit) { OnCancel(); }));
    }
}

void PersOrderPanel::OnSell()
{
    const MapObjectPersOrder* character = _order.Get();
    // With no order left to serve, selling just closes the panel.
    if (character == nullptr || character->Order == nullptr || Game::Checks == nullptr) {
        VariablePanelLoader::CloseThroughHost(*this);
        return;
    }
    // Copied out of the panel because the check may finish after the panel has gone; the callback
    // captures this handle and not this.
    engine::Handle<MapObjectPersOrder> target = _order;
    // Takes all needed items, not just the displayed one. A rejection is swallowed: no reward
    // window opens, and the panel closes either way.
    Game::Checks->EnoughItemsWithBuy(character->Order->NeedItems, true, false, true)
        .Then([target] { OpenRewardWindow(target); })
        .Catch([](const std::exception_ptr&) {});
    VariablePanelLoader::CloseThroughHost(*this);
}

void PersOrderPanel::OpenRewardWindow(engine::Handle<MapObjectPersOrder> character)
{
    const MapObjectPersOrder* shown = character.Get();
    // Checked again, since the character may have left or lost its order while the goods check was
    // running.
    if (shown == nullptr || shown->Order == nullptr) {
        return;
    }
    // This reference serves only the present call. The callbacks below keep the handle and look
    // the character up again when they run.
    const UserPersOrder& order = *shown->Order;
    // An order with an advert passes its texts and extra reward along; one without passes the id
    // alone.
    const CustomAdReward advert = order.HaveAdvert()
        ? CustomAdReward::Of(order.AdvertId, order.AdvertTextKey, order.AdvertTextArgs, order.AdvertReward)
        : CustomAdReward::Of(order.AdvertId);
    auto takeReward = [character]() {
        MapObjectPersOrder* served = character.Get();
        // The reward counts as taken only if the character still exists and GetReward agrees. The
        // sound and the money box drop depend on that, so a refused hand-over triggers neither.
        const bool done = served != nullptr && served->GetReward(nullptr);
        if (done) {
            PlaySoundSell();
            UserOfferMoneyBox::TriggerDrop(MoneyBoxType::Crystals, TriggerType::PersOrder);
        }
        return RewardOutcome(done);
    };
    auto afterAdvert = [character](const AdOptions& adOptions, const std::shared_ptr<UserPartnersPoint>&) {
        MapObjectPersOrder* served = character.Get();
        // Same hand-over after a watched advert, with the advert's options passed on in place of
        // null and no sale sound.
        const bool done = served != nullptr && served->GetReward(&adOptions);
        if (done) {
            UserOfferMoneyBox::TriggerDrop(MoneyBoxType::Crystals, TriggerType::PersOrder);
        }
        return RewardOutcome(done);
    };
    YouGotItemsNewWindow::OfCustomAdReward(order.Reward, takeReward, afterAdvert, advert, true, true, true)
        .Catch([](const std::exception_ptr&) {});
}

void PersOrderPanel::OnCantSell()
{
    PlaySoundClick();
    if (MapObjectPersOrder* character = _order.Get()) {
        // Sends the character away without touching the player's goods here.
        character->Remove();
    }
    VariablePanelLoader::CloseThroughHost(*this);
}

void PersOrderPanel::OnCancel()
{
    // Waiting changes nothing on the character, so its order stays open.
    PlaySoundClick();
    VariablePanelLoader::CloseThroughHost(*this);
}

void PersOrderPanel::PlaySoundClick()
{
    // The sound manager may be absent, in which case the click is silent.
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickIcons();
    }
}

void PersOrderPanel::PlaySoundSell()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundMoneyCollectedFromCar();
    }
}

void PersOrderPanel::MoveToObject()
{
    MapObjectPersOrder* character = _order.Get();
    // Needs a living character that is on a map; otherwise the view doesn't move.
    if (character == nullptr || character->Container() == nullptr) {
        return;
    }
    if (IsoViewPort* viewPort = character->Container()->ViewPort.Get()) {
        viewPort->MoveTo(character, PersOrderMoveSeconds, MapTouchController::ZOOM(), BesidePersOrder).Done();
    }
}

std::optional<ServerLogsParams> PersOrderPanel::LogParams() const
{
    std::optional<ServerLogsParams> params = UiPanelBase::LogParams();
    const MapObjectPersOrder* character = _order.Get();
    if (params && character != nullptr && character->Order != nullptr) {
        // Only the needs and the rewards are copied into the logged order; its other fields keep
        // their defaults.
        ServerPersOrder logged;
        logged.NeedItems = character->Order->NeedItems;
        logged.Reward = character->Order->Reward;
        params->AddUserPersOrder(logged);
    }
    return params;
}

void PersOrderPanel::OnDestroy()
{
    // The click handlers hold a plain this, so they are dropped before the base teardown.
    _clicks.Dispose();
    UiPanelBase::OnDestroy();
}
