/*
 * Keeps a player's character in step with the user-info record and runs the clothes cart. Update
 * fills the id and the two packs, and Save sends them to the server. The cart holds one entry per
 * clothes group, keyed by the third word of the model id. BuyCartitems checks the price, buys and
 * wears the entries, empties the cart and saves once.
 */
#include "User/UserCharacter.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Session/UserNameOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/User/ServerUserInfo.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "User/GameChecks.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <exception>
#include <vector>

namespace {

constexpr int CART_OWNED_AREA = 1;
// The shop's own area and no advert, as a plain purchase.
constexpr int CART_SHOP_AREA = 0;
constexpr int CART_NO_ADVERT = -1;

std::string CartGroupKey(const std::string& text) { return UserCharacter::GetWords(text)[2]; }

} // namespace

std::array<std::string, 3> UserCharacter::GetWords(const std::string& text)
{
    std::array<std::string, 3> words;
    std::size_t start = 0;
    // For "top_girl_12_red" the words are "top", "girl" and "12", and the rest is dropped. The
    // start may equal the size: "a_" moves it to 2, substr gives an empty word and the loop ends.
    // One past the size would make substr throw.
    for (std::size_t index = 0; index < words.size() && start <= text.size(); ++index) {
        const std::size_t end = text.find('_', start);
        words[index] = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return words;
}

void UserCharacter::Update(const ServerUserInfo& info)
{
    if (info.Pers != 0) {
        CharId.SetValue(info.Pers);
    }
    // Without the clothes section both packs stay as they are; a section with one sex leaves the
    // other pack alone.
    if (!info.Clothes) {
        return;
    }
    if (const auto girl = info.Clothes->find(SEX_FEMALE); girl != info.Clothes->end()) {
        GirlPack()->Update(&girl->second);
    }
    if (const auto guy = info.Clothes->find(SEX_MALE); guy != info.Clothes->end()) {
        GuyPack()->Update(&guy->second);
    }
}

engine::json::OrderedMap<std::string, UserClothesPack::WireForm> UserCharacter::IntPaks() const
{
    engine::json::OrderedMap<std::string, UserClothesPack::WireForm> packs;
    packs[SEX_MALE] = GuyPack()->ToInt(SEX_MALE);
    packs[SEX_FEMALE] = GirlPack()->ToInt(SEX_FEMALE);
    return packs;
}

void UserCharacter::Save() const
{
    // Without a request manager the save is skipped, not kept for later.
    QueryManager* manager = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (manager == nullptr) {
        return;
    }
    UserNameRequest request;
    request.lang = GameLocalization::Locale;
    request.pers = CharId.Value();
    UserNameRequest::Outfit clothes;
    for (auto& [sex, pack] : IntPaks()) {
        clothes[sex] = pack;
    }
    request.clothes = std::move(clothes);
    // A reset of the request manager drops it with its batch, as any command of that batch.
    manager->MultiRequest(std::make_shared<UserNameOperation>(request)).Catch([](const std::exception_ptr&) {});
}

UserCharacter* UserCharacter::Current()
{
    UserData* user = Game::User.get();
    return user != nullptr ? user->Character.get() : nullptr;
}

bool UserCharacter::CheckItemPurchased(const Item& item) const
{
    // One piece in area 1 is enough. Without a player or items the answer is false, so
    // AddItemToCart treats the item as unowned.
    return User != nullptr && User->Items != nullptr && User->Items->GetCount(item.Id, false, CART_OWNED_AREA) >= 1;
}

void UserCharacter::AddItemToCart(const ItemCount* itemCount)
{
    if (itemCount == nullptr) {
        return;
    }
    const std::shared_ptr<Item> item = itemCount->GetItem();
    const bool owned = item != nullptr && CheckItemPurchased(*item);
    const std::string key = CartGroupKey(item != nullptr ? item->ModelId : std::string());
    if (!owned) {
        // The cart keeps its own copy, so the caller's object may go at once.
        itemsToBuy.insert_or_assign(key, std::make_shared<const ItemCount>(*itemCount));
    } else if (itemsToBuy.contains(key)) {
        itemsToBuy.erase(key);
    }
}

void UserCharacter::RemoveItemFromCart(const std::string& text) { itemsToBuy.erase(CartGroupKey(text)); }

int UserCharacter::GetCartMony2Price() const
{
    if (User == nullptr || User->Items == nullptr) {
        return 0;
    }
    int price = 0;
    for (const auto& [group, count] : itemsToBuy) {
        if (count != nullptr) {
            price += User->Items->GetMoney2Price(*count).Count;
        }
    }
    return price;
}

bool UserCharacter::BuyCartitems()
{
    // The whole sum is checked before the first purchase, so a shortage leaves the cart and the
    // clothes as they were.
    if (Game::Checks == nullptr || !Game::Checks->EnoughMoney2(GetCartMony2Price(), true)) {
        return false;
    }
    UserData* current = Game::User.get();
    // The clothes go on the signed-in player's character; this object's own pack serves when there
    // is none.
    const std::shared_ptr<UserClothesPack> worn = current != nullptr && current->Character != nullptr
                                                      ? current->Character->CurrentPack()
                                                      : CurrentPack();
    for (const auto& [group, count] : itemsToBuy) {
        if (count == nullptr) {
            continue;
        }
        if (User != nullptr && User->Items != nullptr) {
            User->Items->BuyItems(std::vector<ItemCount>{*count}, CART_SHOP_AREA, CART_NO_ADVERT, nullptr, nullptr);
        }
        if (const std::shared_ptr<Item> item = count->GetItem(); item != nullptr && worn != nullptr) {
            worn->SetClothesItem(*item);
        }
    }
    // Cleared after the loop, which walks over the cart itself.
    ClearCart();
    // Saves the same character that was dressed above, after the last piece, so one request
    // carries the finished outfit.
    if (current != nullptr && current->Character != nullptr) {
        current->Character->Save();
    } else {
        Save();
    }
    return true;
}
