#pragma once
// A player's character: its id (and so its gender), the clothes pack of each
// gender, and for the current player the cart of clothes picked in the clothes
// shop and not yet bought. The user-info record fills it; Save sends it.

#include "User/Character/UserClothesPack.h"

#include "engine/core/Reactive.h"
#include "engine/json/OrderedMap.h"

#include <array>
#include <map>
#include <memory>
#include <string>

class Item;
class UserData;
struct ItemCount;
struct ServerUserInfo;

class UserCharacter {
public:
    static constexpr int MALE_CHAR_ID = 2;
    static constexpr int FEMALE_CHAR_ID = 1;
    static constexpr const char* SEX_MALE = "guy";
    static constexpr const char* SEX_FEMALE = "girl";

    explicit UserCharacter(UserData* user = nullptr) : User(user) {}

    // The signed-in player's character; none without a player or a character.
    static UserCharacter* Current();
    // "guy" for the male character, "girl" otherwise.
    static std::string GetSex(int charId) { return charId == MALE_CHAR_ID ? SEX_MALE : SEX_FEMALE; }
    // The first three words of the text split at '_', missing ones empty.
    static std::array<std::string, 3> GetWords(const std::string& text);

    std::string Sex() const { return GetSex(CharId.Value()); }
    bool IsMale() const { return CharId.Value() == MALE_CHAR_ID; }
    // Stores 2 or 1, so that the id's subscribers hear of it.
    void SetIsMale(bool male) { CharId.SetValue(male ? MALE_CHAR_ID : FEMALE_CHAR_ID); }
    bool HaveCharacter() const { return CharId.Value() > 0; }

    std::shared_ptr<UserClothesPack> GuyPack() const { return Packs.at(SEX_MALE); }
    std::shared_ptr<UserClothesPack> GirlPack() const { return Packs.at(SEX_FEMALE); }
    // The pack of the character's sex.
    std::shared_ptr<UserClothesPack> CurrentPack() const
    {
        const auto found = Packs.find(Sex());
        return found != Packs.end() ? found->second : nullptr;
    }

    // The user-info record: "pers" other than 0, then the "girl" and "guy" maps.
    void Update(const ServerUserInfo& info);
    // Both packs' wire forms, "guy" first.
    engine::json::OrderedMap<std::string, UserClothesPack::WireForm> IntPaks() const;
    // Queues "uname" with the locale, the id and the clothes; nothing waits for it.
    void Save() const;

    // --- The clothes shop's cart, one entry per clothes group.
    bool CheckItemPurchased(const Item& item) const;
    // Unowned: stored under its group, replacing the group's entry. Owned: its
    // group's entry goes.
    void AddItemToCart(const ItemCount* itemCount);
    // The text's third word names the group (a model id or a base item's icon path).
    void RemoveItemFromCart(const std::string& text);
    void ClearCart() { itemsToBuy.clear(); }
    int GetCartMony2Price() const;
    // Pays and wears every entry, then saves; false (nothing bought) when crystals are short.
    bool BuyCartitems();

    engine::ReactiveProperty<int> CharId;
    std::map<std::string, std::shared_ptr<UserClothesPack>> Packs{
        {SEX_MALE, std::make_shared<UserClothesPack>()}, {SEX_FEMALE, std::make_shared<UserClothesPack>()}};
    // By clothes group, in the order picked.
    engine::json::OrderedMap<std::string, std::shared_ptr<const ItemCount>> itemsToBuy;
    UserData* User = nullptr;
};
