/*
 * Drives one row that compares what a story asks for with what the player owns and offers ways to
 * get the rest. Attach finds the parts by name; Init then stores the item and count, wires the
 * buttons and ends in RefreshCount, which decides what the row shows. The price, the picture's
 * hint and the purchase are worked out from the stored slot, so Init must come before them. After
 * a purchase OnBuy calls RefreshCount again to bring the row up to date.
 */
#include "UI/Screens/Story/StoryItemCountNeed.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Static/Areas/Areas.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/FastSearch/ItemsStoryFastSearchController.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/FixPosition.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDownWithDelayClose.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/Hints/ItemWhereCanGetHintBubble.h"
#include "UI/Hints/RelativePosition.h"
#include "UI/IconPlacer.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace {

constexpr float STORY_NEED_HINT_OFFSET_X = -20;
constexpr float STORY_NEED_HINT_OFFSET_Y = 10;

int StoryNeedPlayerLevel() { return Game::User != nullptr && Game::User->Level != nullptr ? Game::User->Level->Id : 0; }

// The area that keeps the item on the map now shown: the island's own for story items, the farm's otherwise.
int StoryNeedStoringArea(const Item& item)
{
    const MapBase* map = Game::Map();
    return UserItems::SmartGetArea(item, map != nullptr ? map->Id() : Areas::FARM);
}

void StoryNeedShow(engine::Component* part, bool shown)
{
    if (part != nullptr) {
        part->GetGameObject().SetActive(shown);
    }
}

} // namespace

void StoryItemCountNeed::Attach(engine::GameObject& root)
{
    auto& row = root.AddComponent<StoryItemCountNeed>();
    row.itemIcon = WindowLayout::ImageAt(root, "itemIcon");
    row.searchButton = WindowLayout::BasicButtonAt(root, "searchButton");
    row.buyButton = WindowLayout::IconButtonAt(root, "buyButton");
    row.iconDone = WindowLayout::ImageAt(root, "iconDone");
    row.itemCountNeed = WindowLayout::TextAt(root, "itemCountNeed");
}

bool StoryItemCountNeed::CanProduceOrGetByTrain(const Item& item)
{
    // Init uses the same answer for two choices: such an item may get a buy button, and its search
    // button shows a hint instead of starting a search.
    return item.FindWhereCanProduce() != nullptr || item.CanGetFromTrain() || item.CanPossiblyGetByTrainNext();
}

void StoryItemCountNeed::SetupSearch(BasicButton& button, const std::shared_ptr<Item>& item, const char* reason)
{
    // Cleared before the null check, so a button set up again without an item keeps no old search.
    button.onClick().Clear();
    if (item == nullptr) {
        return;
    }
    if (CanProduceOrGetByTrain(*item)) {
        SetupWhereCanGetHint(button.GetGameObject(), item);
        return;
    }
    // Copied into a string because the click comes after this call, when the caller's pointer need
    // not be valid.
    const std::string tag = reason;
    button.onClick().Subscribe([item, tag](const engine::Unit&) {
        WindowsController* windows = Game::Windows();
        engine::Promise<void> closed = windows != nullptr ? windows->CloseAllScreensPromise(tag)
                                                          : engine::Promise<void>::Resolved();
        // The search waits until the screens are closed; captured by value, the shared pointer
        // keeps the item alive until then.
        closed.Done([item] { ItemsStoryFastSearchController(item).OnClickItem(true); });
    });
}

void StoryItemCountNeed::SetupWhereCanGetHint(engine::GameObject& anchor, const std::shared_ptr<Item>& item)
{
    HintBuilder::ItemWhereCanGetHintBubble(anchor, item)
        .SetPosition(DisplayPosition::Transform)
        .SetPivotPosition(FixPosition::None)
        .SetRelativePosition(RelativePositionX::Left, RelativePositionY::Center)
        .SetStaticOffset(STORY_NEED_HINT_OFFSET_X, STORY_NEED_HINT_OFFSET_Y)
        .SetDelayAppear(false);
}

void StoryItemCountNeed::Init(StoryNotEnoughWindow&, const ItemCount& itemCount)
{
    _slotItemCount = itemCount;
    const std::shared_ptr<Item> item = itemCount.GetItem();
    if (item != nullptr && itemIcon) {
        // The picture may load after the row is gone, so the callback goes through a handle. The
        // hint is set up once loading has ended, whether or not a sprite came.
        engine::Handle<StoryItemCountNeed> row(this);
        IconPlacer::LoadItemImage(itemIcon.Get(), *item).Done([row](const std::optional<engine::Sprite>&) {
            if (row) {
                row->SetupPictureHint();
            }
        });
    }
    // Must be set before RefreshCount below, whose price check reads it.
    _needBuyButton = item != nullptr && CanProduceOrGetByTrain(*item);
    if (BasicButton* search = searchButton.Get()) {
        SetupSearch(*search, item, STORY_ITEM_COUNT_TAG);
    }
    if (ButtonTextIcon* buy = buyButton.Get()) {
        const std::shared_ptr<Item> crystal = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money2() : nullptr;
        if (buy->Icon() != nullptr && crystal != nullptr) {
            IconPlacer::LoadItemImage(buy->Icon(), *crystal).Done();
        }
        // A purchase needs a double click; the single-click handlers are cleared and none is
        // added.
        buy->onClick().Clear();
        buy->ResetDoubleClick();
        buy->SetOnDoubleClick([this] { OnBuy(); });
    }
    RefreshCount();
}

// Only when no other hint is open; an open production hint gives way to this one.
void StoryItemCountNeed::SetupPictureHint()
{
    const std::shared_ptr<Item> item = _slotItemCount.GetItem();
    if (item == nullptr || !itemIcon) {
        return;
    }
    static const HintBuilder::TypeList productionHint{std::type_index(typeid(ItemProductionHint))};
    HintBuilder::SetupHintShower<HintDisplayMouseDownWithDelayClose, ItemProductionHint>("ItemProductionHint",
        itemIcon->GetGameObject(), [item](ItemProductionHint& hint) { hint.SetData(item); }, nullptr, true,
        productionHint)
        .SetPosition(DisplayPosition::MouseStart)
        .SetPivotPosition(FixPosition::WidthAndHeight);
}

int StoryItemCountNeed::GetBuyButtonPrice() const
{
    const std::shared_ptr<Item> item = _slotItemCount.GetItem();
    // -1 stands for not for sale, and RefreshCount hides the button for it. Items marked
    // unsearchable or barred from story purchase end here whatever their price.
    if (!_needBuyButton || item == nullptr || item->Unsearchable || item->BuyOnStoryDisable || Game::User == nullptr
        || Game::User->Items == nullptr) {
        return -1;
    }
    // Only the shortfall is priced: with 4 of 10 owned, the price is for 6. When the player has
    // enough this is zero or negative, and RefreshCount ignores the result.
    const ItemCount lack(item, _slotItemCount.Count - _slotItemCount.UserCount());
    const int price = Game::User->Items->GetTotalMoney2(lack);
    if (price == -1) {
        return -1;
    }
    const Settings* settings = Game::Settings();
    // The setting lifts the level limit; without it, a level 12 player gets no price for an item
    // that needs level 15.
    const bool allowed = (settings != nullptr && settings->STORY_BUY_FARM_ITEMS) || StoryNeedPlayerLevel() >= item->NeedLevel;
    return allowed ? price : -1;
}

void StoryItemCountNeed::RefreshCount()
{
    const bool enough = _slotItemCount.EnoughInUser();
    if (engine::Text* count = itemCountNeed.Get()) {
        count->SetColor(enough ? enoughColor : notEnoughColor);
        count->SetText(std::to_string(_slotItemCount.UserCount()) + "/" + std::to_string(_slotItemCount.Count));
    }
    const int price = GetBuyButtonPrice();
    // A price of 0 hides the button just as -1 does. With 4 of 10 owned and a price of 30 the row
    // shows "4/10", search and buy; at 10 of 10 both buttons give way to the done mark.
    const bool buyable = !enough && price > 0;
    if (ButtonTextIcon* buy = buyButton.Get(); buy != nullptr && buyable) {
        buy->SetText(Utils::Localize("buy_for", {std::to_string(price)}));
    }
    StoryNeedShow(buyButton.Get(), buyable);
    StoryNeedShow(iconDone.Get(), enough);
    StoryNeedShow(searchButton.Get(), !enough);
}

// The item is bought where it is kept on this map both at first and after a
// refresh: a story item bought into area 0 would never reach the island's count.
void StoryItemCountNeed::OnBuy()
{
    const std::shared_ptr<Item> item = _slotItemCount.GetItem();
    UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    // Counted again at the click, since the stock may have changed since the row was drawn; with
    // nothing lacking, nothing is bought.
    const int lack = _slotItemCount.Count - _slotItemCount.UserCount();
    if (item == nullptr || items == nullptr || lack <= 0) {
        return;
    }
    items->BuyItems(std::vector<ItemCount>{ItemCount(item, lack)}, StoryNeedStoringArea(*item), -1, nullptr, nullptr);
    RefreshCount();
}
