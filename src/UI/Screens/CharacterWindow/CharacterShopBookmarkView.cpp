/*
 * Fills one shop section with item views whenever its object is enabled. Fill drops the old views,
 * adds the base item if the bookmark id has one, then walks the sorted entries and keeps the
 * garments that fit the character's gender. Because the work hangs on OnEnable, switching the
 * object off and on is how other code refreshes the list. `Bookmark` must be set before that, or
 * the section stays as it is.
 */
#include "UI/Screens/CharacterWindow/CharacterShopBookmarkView.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Shop/ShopBookmark.h"
#include "Static/Shop/ShopItem.h"
#include "Static/Shop/ShopItemItem.h"
#include "UI/Screens/CharacterWindow/CharacterShopItemView.h"
#include "UI/Utils/Util.h"
#include "User/Character/UserClothesPack.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Bookmark id to the tail of its base-item key. The character's sex string goes in front, and the
// result serves as both the localisation key and the icon's file name.
constexpr std::array<std::pair<int, const char*>, 6> BASE_ITEM_SUFFIXES{{
    {24, "_def_head"},
    {25, "_def_body"},
    {26, "_def_pants"},
    {27, "_def_boots"},
    {28, "_def_fists"},
    {37, "_def_clothes"},
}};

// An entry without a price sorts as 0, ahead of the paid ones in its rank.
double SectionPriceCount(const ShopItem& entry)
{
    const auto cost = entry.Price();
    return cost ? cost->FCount() : 0.0;
}

// Unlocked and owned, unlocked, then locked.
int SectionRank(const ShopItem& entry, const UserCharacter* character)
{
    if (entry.Locked()) {
        return 2;
    }
    const auto* clothes = dynamic_cast<const ShopItemItem*>(&entry);
    const std::shared_ptr<Item> item = clothes != nullptr ? clothes->Item() : nullptr;
    const bool owned = item != nullptr && character != nullptr && character->CheckItemPurchased(*item);
    return owned ? 0 : 1;
}

} // namespace

std::string CharacterShopBookmarkView::BaseItemSuffix(int bookmarkId)
{
    // An id outside the table gives an empty suffix, which Fill takes as "no base item".
    for (const auto& [id, suffix] : BASE_ITEM_SUFFIXES) {
        if (id == bookmarkId) {
            return suffix;
        }
    }
    return {};
}

bool CharacterShopBookmarkView::FitsGender(const std::string& itemType, bool male)
{
    // Single garments and whole packs have separate type names; both count, and any other type
    // fits neither gender.
    return male ? itemType == "clothesguy" || itemType == "clothespacksguy"
                : itemType == "clothesgirl" || itemType == "clothespacksgirl";
}

std::vector<std::shared_ptr<ShopItem>> CharacterShopBookmarkView::SortedItems(const ShopBookmark& bookmark)
{
    std::vector<std::shared_ptr<ShopItem>> items = bookmark.GetItems();
    // Both comparators dereference the entries, so nulls have to go first.
    std::erase(items, nullptr);
    // Price is sorted first and rank second; the second sort is stable and so keeps the price
    // order inside each rank. Take 50 unowned, 10 locked, 30 owned and 20 unowned: by price they
    // run 10, 20, 30, 50, and by rank they end as 30, 20, 50, 10.
    std::stable_sort(items.begin(), items.end(),
        [](const auto& a, const auto& b) { return SectionPriceCount(*a) < SectionPriceCount(*b); });
    const UserCharacter* character = UserCharacter::Current();
    std::stable_sort(items.begin(), items.end(), [character](const auto& a, const auto& b) {
        return SectionRank(*a, character) < SectionRank(*b, character);
    });
    return items;
}

void CharacterShopBookmarkView::OnEnable() { Fill(); }

void CharacterShopBookmarkView::Fill()
{
    // A section can be enabled before its creator has assigned the bookmark; there is nothing to
    // list then.
    if (Bookmark == nullptr || !content) {
        return;
    }
    Utils::RemoveAllChilds(content->GetGameObject());
    // The handles point at the children just removed, so the list is emptied along with them.
    _shopItemViews.clear();
    const UserCharacter* character = UserCharacter::Current();
    const bool male = character != nullptr && character->IsMale();
    const std::string sex = character != nullptr ? character->Sex() : UserCharacter::SEX_FEMALE;

    const std::string suffix = BaseItemSuffix(Bookmark->Id);
    baseItemIcon.clear();
    if (!suffix.empty()) {
        const std::string key = sex + suffix;
        baseItemIcon = UserClothesPack::IMG_PATH + key;
        if (CharacterShopItemView* view = AddView()) {
            view->Init(Utils::Localize(key), baseItemIcon);
        }
    }
    for (const auto& entry : SortedItems(*Bookmark)) {
        auto clothes = std::dynamic_pointer_cast<ShopItemItem>(entry);
        const std::shared_ptr<Item> item = clothes != nullptr ? clothes->Item() : nullptr;
        // Entries that are not garments, that carry no item or that belong to the other gender get
        // no view.
        if (item == nullptr || !FitsGender(item->Type, male)) {
            continue;
        }
        if (CharacterShopItemView* view = AddView()) {
            view->Init(clothes);
        }
    }
    if (engine::ScrollRect* rect = scrollRect.Get()) {
        Util::SetPlatformSetting(*rect);
    }
}

CharacterShopItemView* CharacterShopBookmarkView::AddView()
{
    // `content` isn't checked here; Fill has done so before it calls this.
    if (!charShopItemView) {
        return nullptr;
    }
    auto* view = charShopItemView->Instantiate(&content->GetGameObject()).GetComponent<CharacterShopItemView>();
    if (view != nullptr) {
        _shopItemViews.emplace_back(view);
    }
    return view;
}
