/*
 * Draws one airship order and keeps its loaded count within the player's stock. Init is the entry:
 * it binds the nodes, stores the order and parent, wires the buttons, corrects the load and fills
 * the texts, icon, search and hint. The count is read from and written to the order's LoadedItem,
 * so code that changes it directly has to call Updated to bring the text in line. Plus and minus
 * clicks go to the parent, which receives this box and the pressed button.
 */
#include "UI/Screens/Airship/AirshipBox.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/BasicButtonLongClickDisable.h"
#include "UI/FastSearch/ItemsProductionFastSearchController.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayClick.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Airship/AirshipMainContent.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Airship/UserAirshipOrder.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

AirshipBox::AirshipBox() = default;

// Defined here, where ItemsProductionFastSearchController is a complete type: the header only
// forward-declares it, and the unique_ptr needs the full type to delete it.
AirshipBox::~AirshipBox() { _clicks.Dispose(); }

void AirshipBox::BindLayout()
{
    engine::GameObject& root = GetGameObject();
    rewardCountText = WindowLayout::TextAt(root, "rewardCountText");
    itemImage = WindowLayout::ImageAt(root, "itemImage");
    stockText = WindowLayout::TextAt(root, "stockText");
    needCountText = WindowLayout::TextAt(root, "needCountText");
    loadingPanel = WindowLayout::Node(root, "loadingPanel");
    buttonPlus = WindowLayout::BasicButtonAt(root, "buttonPlus");
    buttonMinus = WindowLayout::BasicButtonAt(root, "buttonMinus");
    if (engine::GameObject* icon = WindowLayout::Node(root, "itemImage")) {
        auto* button = icon->GetComponent<BasicButtonLongClickDisable>();
        // An existing button component is reused, so a repeated Init does not stack a second one
        // on the icon.
        itemImageButton = button != nullptr ? button : &icon->AddComponent<BasicButtonLongClickDisable>();
    }
}

AirshipBox& AirshipBox::Init(int id, std::shared_ptr<UserAirshipOrder> order, AirshipMainContent& parent)
{
    BindLayout();
    _id = id;
    Order = std::move(order);
    _parent = &parent;
    // Cleared before the new subscriptions; otherwise a second Init would make one press count
    // twice.
    _clicks.Clear();
    // The handlers hold a handle instead of this, so a click that finds the box or its parent gone
    // does nothing.
    engine::Handle<AirshipBox> self(this);
    const auto onButton = [self](BasicButton* button, bool plus) {
        return [self, button, plus](const engine::Unit&) {
            AirshipBox* box = self.Get();
            AirshipMainContent* content = box != nullptr ? box->_parent.Get() : nullptr;
            if (content == nullptr) {
                return;
            }
            if (plus) {
                content->OnPlusClick(*box, button);
            } else {
                content->OnMinusClick(*box, button);
            }
        };
    };
    if (BasicButton* plus = buttonPlus.Get()) {
        _clicks.Add(plus->onClick().Subscribe(onButton(plus, true)));
    }
    if (BasicButton* minus = buttonMinus.Get()) {
        _clicks.Add(minus->onClick().Subscribe(onButton(minus, false)));
    }
    // The order may bring a load from earlier that the stock no longer covers: 8 loaded with 5 in
    // stock becomes 5.
    SetNeedCount(std::min(MaxNeedCount(), NeedCount()));
    if (Order != nullptr && Order->NeedItem != nullptr && itemImage) {
        IconPlacer::LoadItemImage(itemImage.Get(), *Order->NeedItem).Done();
    }
    OnChangeItems();
    WindowLayout::SetText(rewardCountText, std::to_string(Order != nullptr ? Order->Score : 0));
    SetSearch();
    SetHint();
    return *this;
}

int AirshipBox::NeedCount() const { return Order != nullptr ? Order->LoadedItem.Count : 0; }

// Writes the value as given and leaves the upper limit to OnChangeItems, reached through Updated:
// 9 with a stock of 6 is stored as 9, then cut to 6 and redrawn. A lower bound is not applied
// here, so it is up to the caller.
void AirshipBox::SetNeedCount(int value)
{
    if (Order != nullptr) {
        Order->LoadedItem.Count = value;
    }
    Updated();
}

// Missing user data, items or order count as a stock of 0, which makes OnChangeItems cut an
// existing load to 0.
int AirshipBox::MaxNeedCount() const
{
    const UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    return items != nullptr && Order != nullptr ? items->GetCount(Order->LoadedItem.ItemId, false, 1) : 0;
}

float AirshipBox::HintAppearDelay()
{
    const float setting = Game::User != nullptr && Game::User->Settings != nullptr
        ? Game::User->Settings->LongHintButtonClickDelayAirship()
        : 0.0f;
    // A setting of exactly 0 counts as not set: 0 gives 0.3, while 0.5 stays 0.5.
    return setting == 0.0f ? HINT_APPEAR_DELAY_CONST : setting;
}

void AirshipBox::Updated()
{
    WindowLayout::SetText(needCountText, std::to_string(NeedCount()));
    OnChangeItems();
}

// Only ever lowers the load. When the stock grows, the stock text changes and the loaded count
// stays as it was.
void AirshipBox::OnChangeItems()
{
    const int stock = MaxNeedCount();
    if (stock < NeedCount() && Order != nullptr) {
        // Lowered in place: Updated would come back here.
        Order->LoadedItem.Count = stock;
        WindowLayout::SetText(needCountText, std::to_string(stock));
    }
    WindowLayout::SetText(stockText, Utils::Localize("in_stock", {std::to_string(stock)}));
}

void AirshipBox::ShowLoadingPanel(bool show) { WindowLayout::SetActive(loadingPanel.Get(), show); }

void AirshipBox::SetSearch()
{
    _fastSearch = std::make_unique<ItemsProductionFastSearchController>(Order != nullptr ? Order->NeedItem : nullptr);
    BasicButtonLongClickDisable* button = itemImageButton.Get();
    if (button == nullptr) {
        return;
    }
    // Earlier listeners go first, so that calling this again does not open the search twice for
    // one tap.
    button->RemoveAllClickListeners();
    engine::Handle<AirshipBox> self(this);
    _clicks.Add(button->onClick().Subscribe([self](const engine::Unit&) {
        AirshipBox* box = self.Get();
        // Checked before the sound, so a tap that has no item to search for stays silent.
        if (box == nullptr || box->_fastSearch == nullptr || box->_fastSearch->GetItem() == nullptr) {
            return;
        }
        if (SoundManager* sound = Game::Sound.Get()) {
            sound->PlaySoundClickIcons();
        }
        box->_fastSearch->OnClickItem(false);
    }));
    // SetHint reads the same delay. The two must stay equal, or a press could count as both tap
    // and hint, or as neither.
    button->LongClickDisableTime = HintAppearDelay();
}

void AirshipBox::SetHint()
{
    engine::GameObject* icon = itemImage ? &itemImage->GetGameObject() : nullptr;
    if (icon == nullptr || Order == nullptr || Order->NeedItem == nullptr) {
        return;
    }
    // The former hint is removed before a new one is set up, so the icon does not carry two after
    // another Init.
    if (auto* old = icon->GetComponent<HintDisplayClick>()) {
        engine::Object::Destroy(old);
    }
    // Whole units, rounded down: an icon 75 high gives an offset of 37. The pivot below is the
    // hint's bottom centre, so this lifts the hint by half the icon.
    const int halfHeight = static_cast<int>(engine::RectTransform::Ensure(*icon).Size().y) / 2;
    // It shows when a press has lasted too long to count as the icon's tap.
    const float delay = HintAppearDelay();
    // The callback keeps its own copies of the item pointer and the delay and does not touch the
    // box.
    HintBuilder::SetupOnClick<ItemProductionHint>(*icon,
        [item = Order->NeedItem, delay](ItemProductionHint& hint) {
            hint.SetAppearDelay(delay);
            hint.SetData(item);
        })
        .SetPosition(DisplayPosition::TransformGlobal)
        .SetDisplayPivot(0.5f, 0)
        .SetStaticOffset(0, static_cast<float>(halfHeight))
        .SetDelayAppear(true);
}
