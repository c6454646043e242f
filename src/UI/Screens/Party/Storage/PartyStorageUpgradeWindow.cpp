/*
 * Shows what the next storage level costs and carries the upgrade out. Of opens the window and
 * hands it the storage; OnAwake has to find the controls before Init fills them. Init makes the
 * item rows and passes on a callback that repaints the upgrade button. The button's two states,
 * free and paid in crystals, both lead to OnUpgradeBtnClick, which lets the rows buy, upgrades the
 * storage and closes the window.
 */
#include "UI/Screens/Party/Storage/PartyStorageUpgradeWindow.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/HUD/HudContent.h"
#include "UI/Screens/Storage/StorageUpgradeHelpWindow.h"
#include "UI/Screens/Storage/StorageUpgradeWindow.h"
#include "UI/Screens/Storage/StorageUpgradeWindowItem.h"
#include "UI/Screens/Storage/UpgradeRows.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/Party/PartyStorage.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

constexpr float PARTY_UPGRADE_ROW_SPACING = 20;

void AttachPartyUpgradeRow(engine::GameObject& root) { root.AddComponent<StorageUpgradeWindowItem>(); }

} // namespace

PartyStorageUpgradeWindow* PartyStorageUpgradeWindow::Of(std::shared_ptr<PartyStorage> storage, std::function<void()> onUpgrade)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return nullptr;
    }
    // The initialiser refers to the parameters of Of and moves them out, so it has to run before
    // Of returns and no more than once.
    return windows->ScreenChange<PartyStorageUpgradeWindow>(false,
        [&storage, &onUpgrade](PartyStorageUpgradeWindow& window) { window.Init(std::move(storage), std::move(onUpgrade)); },
        false);
}

void PartyStorageUpgradeWindow::OnAwake()
{
    const engine::GameObject& root = GetGameObject();
    title = TrainLayout::Text(root, "title");
    description = TrainLayout::Text(root, "description");
    sliderText = TrainLayout::Text(root, "sliderText");
    if (engine::GameObject* bar = TrainLayout::Node(root, "slider")) {
        // A slider already on the node is kept; a display slider is added only where there is
        // none.
        slider = bar->GetComponent<engine::Slider>() != nullptr ? bar->GetComponent<engine::Slider>() : HudContent::AddDisplaySlider(bar);
    }
    upgradeButton = TrainLayout::TextIconButton(root, "upgradeButton");
    upgrBtnCrystal = TrainLayout::Node(root, "upgrBtnCrystal");
    if (upgradeButton.Get() != nullptr && upgrBtnCrystal != nullptr) {
        // The same object is the button's icon and the node that UpdateUpgradeBtnText shows or
        // hides with the price.
        upgradeButton->SetIcon(upgrBtnCrystal->GetComponent<engine::Image>());
    }
    helpButton = TrainLayout::PlainButton(root, "helpButton");
    itemsContainer = TrainLayout::Node(root, "itemsContainer");
    if (itemsContainer != nullptr) {
        engine::HorizontalLayoutGroup::AddCentredRow(*itemsContainer, PARTY_UPGRADE_ROW_SPACING);
    }
    itemTemplate = WindowTemplates::Load("Windows/StorageUpgradeWindowItem", AttachPartyUpgradeRow);
    TrainLayout::WireClose(*this, _clicks);
}

void PartyStorageUpgradeWindow::OnDestroy()
{
    sub.Clear();
    _clicks.Clear();
    AbstractWindow::OnDestroy();
}

void PartyStorageUpgradeWindow::Init(std::shared_ptr<PartyStorage> storage, std::function<void()> upgraded)
{
    onUpgrade = std::move(upgraded);
    Storage = std::move(storage);
    const std::vector<ItemCount> needed = NeededItems();
    items = UpgradeRows::Create(itemsContainer, itemTemplate, needed, this, false);
    // The callback holds its own copy of the list, so it does not depend on this call's local
    // variable. Wrapping it in _alive ties it to the window, since it uses this.
    UpgradeRows::FollowCounts(needed, sub, _alive.Wrap([this, needed] { UpdateUpgradeBtnText(needed); }));
    UpdateUpgradeBtnText(needed);
    WindowLayout::SetText(title, Utils::Localize("party_storage_title"));
    WindowLayout::SetText(description,
        Utils::Localize("upgrade_storage_desc", {std::to_string(CurrentCap()), std::to_string(NextCap())}));
    WindowLayout::SetText(sliderText, std::to_string(CurrentCount()) + "/" + std::to_string(CurrentCap()));
    if (engine::Slider* bar = slider.Get()) {
        bar->SetMaxValue(static_cast<float>(CurrentCap()));
        bar->SetValue(static_cast<float>(CurrentCount()));
    }
    if (BasicButton* help = helpButton.Get()) {
        // Cleared first, so that a second Init does not make one press open the help twice.
        help->onClick().Clear();
        _clicks.Add(help->onClick().Subscribe([needed](const engine::Unit&) { StorageUpgradeHelpWindow::Of(needed); }));
    }
}

std::vector<ItemCount> PartyStorageUpgradeWindow::NeededItems() const
{
    // Without a storage the list is empty, as the capacities and the count below are 0, so Init
    // can still fill the window.
    const std::vector<ItemCount>* needed = Storage != nullptr ? Storage->ItemsForUpgrade() : nullptr;
    return needed != nullptr ? *needed : std::vector<ItemCount>{};
}

int PartyStorageUpgradeWindow::CurrentCap() const { return Storage != nullptr ? Storage->CurrentCapacity() : 0; }

int PartyStorageUpgradeWindow::NextCap() const { return Storage != nullptr ? Storage->NextCapacity() : 0; }

int PartyStorageUpgradeWindow::CurrentCount() const { return Storage != nullptr ? Storage->GetStorageCount() : 0; }

void PartyStorageUpgradeWindow::UpdateUpgradeBtnText(const std::vector<ItemCount>& needed)
{
    const UserItems* held = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    // First the needed list is reduced to what the player lacks, then that part is priced in
    // crystals. Without user data the price is 0 and the button takes its free state.
    const int price = held != nullptr ? held->GetTotalMoney2(held->GetNeedItems(needed, false), false) : 0;
    WindowLayout::SetActive(upgrBtnCrystal, price > 0);
    ButtonTextIcon* button = upgradeButton.Get();
    if (button == nullptr) {
        return;
    }
    // This method runs again while the window is open, so both kinds of handler are removed before
    // one is set. A single-tap handler left over from the free state would otherwise start a paid
    // upgrade on the first tap.
    button->onClick().Clear();
    button->ResetDoubleClick();
    _upgradeClick.Dispose();
    // A price of 0 gives the plain upgrade on one tap; a price of 12 shows 12 crystals and asks
    // for a second tap.
    if (price < 1) {
        button->SetText(Utils::Localize("upgrade"));
        _upgradeClick = button->onClick().Subscribe(_alive.Wrap([this](const engine::Unit&) { OnUpgradeBtnClick(); }));
        return;
    }
    const std::shared_ptr<Item> crystal = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money2() : nullptr;
    TextFormatting::CheckAsianStringPrice(*button, ItemCount(crystal != nullptr ? crystal->Id : 0, price), "buy_for", true);
    button->SetOnDoubleClick(_alive.Wrap([this] { OnUpgradeBtnClick(); }), Utils::Localize("second_tap_to_continue"));
}

void PartyStorageUpgradeWindow::OnUpgradeBtnClick()
{
    // The count subscriptions end before the purchases, which change the very counts they follow
    // and would have the button repainted halfway through.
    sub.Clear();
    for (StorageUpgradeWindowItem* row : items) {
        // The first row that reports failure closes the window without an upgrade, so the storage
        // is touched only after every row has succeeded.
        if (!row->BuyItem()) {
            Close();
            return;
        }
    }
    // The order of the conditions matters: the upgrade is tried even with no callback set, and the
    // callback runs only when it succeeds. The window closes in either case.
    if (Storage != nullptr && Storage->UpgrageStorage() && onUpgrade) {
        onUpgrade();
    }
    Close();
}
