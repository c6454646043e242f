/*
 * Asks the player to confirm selling the whole catch and shows the price it brings. Opening goes
 * through the windows controller, which hands the new window to Init with the price and the sell
 * callback. OnAwake gathers the views from the layout by name and Init fills them, so the views
 * must be gathered first. The window sells nothing itself: confirming runs the caller's callback,
 * and either button closes the window.
 */
#include "UI/Screens/Party/Submarine/PartySubmarineStorageRemoveWindow.h"

#include "Game.h"
#include "Tutors/Party/PartyTutor.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/OffersController.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string_view>
#include <utility>

namespace {

// The party's own colour, as its items have.
constexpr std::string_view SUBMARINE_STORAGE_KIND = "party";

} // namespace

PartySubmarineStorageRemoveWindow* PartySubmarineStorageRemoveWindow::Of(
    const std::vector<ItemCount>& sellPrice, std::function<void()> onSellClick)
{
    return Of(Game::Windows(), sellPrice, std::move(onSellClick));
}

PartySubmarineStorageRemoveWindow* PartySubmarineStorageRemoveWindow::Of(
    WindowsController* windows, const std::vector<ItemCount>& sellPrice, std::function<void()> onSellClick)
{
    if (windows == nullptr) {
        return nullptr;
    }
    return windows->ScreenChange<PartySubmarineStorageRemoveWindow>(false,
        [sellPrice, onSellClick](PartySubmarineStorageRemoveWindow& window) { window.Init(sellPrice, onSellClick); },
        false);
}

// The single views are kept as handles that Init checks before use, so a layout lacking one of
// them only loses that part of the window.
void PartySubmarineStorageRemoveWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    itemView = TrainLayout::Image(root, "itemView");
    pers = TrainLayout::Image(root, "pers");
    title = TrainLayout::Text(root, "title");
    description = TrainLayout::Text(root, "description");
    cancelButton = TrainLayout::TextButton(root, "cancelButton");
    applyButton = TrainLayout::TextButton(root, "applyButton");
    if (engine::GameObject* prices = TrainLayout::Node(root, "priceView")) {
        // The cells are taken in child order, which is the order in which the price entries fill
        // them.
        for (engine::GameObject* view : prices->Children()) {
            priceView.push_back(&TrainLayout::Cell(*view));
        }
    }
}

void PartySubmarineStorageRemoveWindow::Init(const std::vector<ItemCount>& sellPrice, std::function<void()> onSellClick)
{
    _onSellClick = std::move(onSellClick);
    // Say what is sold and that the price is paid to the player, not by them;
    // the picture is all of the catch, not the party storage it could go to.
    if (engine::Text* text = title.Get()) {
        text->SetText(Utils::Localize("party_sub_sell_store_title"));
    }
    if (engine::Text* text = description.Get()) {
        text->SetText(Utils::Localize("party_sub_sell_store_text"));
    }
    if (engine::Image* image = itemView.Get()) {
        // A failed load is swallowed here, as it is for the host's picture below; neither picture
        // is needed to make the choice.
        IconPlacer::LoadOrStandIn(image, ITEM_VIEW_ASSET,
            IconStandIn::PortraitOf(SUBMARINE_STORAGE_KIND, Utils::Localize("party_sub_store_all"), ITEM_VIEW_ASSET))
            .Catch([](const std::exception_ptr&) {});
    }
    const auto party = OffersController::GetStoryOfferParty();
    // The host is drawn only when there is a story party with a tutor to supply the picture.
    if (engine::Image* image = pers.Get(); image != nullptr && party != nullptr && party->Tutor != nullptr) {
        party->Tutor->LoadTutorPers(*image).Catch([](const std::exception_ptr&) {});
    }
    if (ButtonText* button = cancelButton.Get()) {
        button->SetText(Utils::Localize("back"));
        _clicks.Add(button->onClick().Subscribe([this](const engine::Unit&) { Close(); }));
    }
    if (ButtonText* button = applyButton.Get()) {
        button->SetText(Utils::Localize("send_pers_order"));
        _clicks.Add(button->onClick().Subscribe([this](const engine::Unit&) {
            // The callback runs before Close, while the window that owns it is certainly still
            // there. An empty callback just closes the window.
            if (_onSellClick) {
                _onSellClick();
            }
            Close();
        }));
    }
    // With three cells and two price entries, cells 0 and 1 are filled and cell 2 is hidden. An
    // empty price hides them all.
    for (std::size_t i = 0; i < priceView.size(); ++i) {
        priceView[i]->GetGameObject().SetActive(i < sellPrice.size());
        if (i < sellPrice.size()) {
            priceView[i]->SetItemCount(sellPrice[i]);
        }
    }
}

void PartySubmarineStorageRemoveWindow::OnDestroy()
{
    // The click lambdas capture this window, so they are released before the base class cleans up.
    _clicks.Clear();
    AbstractWindow::OnDestroy();
}
