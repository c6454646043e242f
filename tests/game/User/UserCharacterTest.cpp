// The player's character: its id and gender from the user-info record, the
// packs it fills, the "uname" it saves, and the clothes shop's cart.

#include "game/User/CharacterFixture.h"

#include "Localization/GameLocalization.h"
#include "Network/Queries/ServerObjects/User/ServerUserInfo.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"
#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Value = engine::json::Value;

// Reads the character through the shared fixture and puts back the locale, a static that the save
// test changes and later tests would inherit.
class UserCharacterTest : public test::CharacterFixture {
protected:
    ~UserCharacterTest() override { GameLocalization::Locale = "en"; }

    // Text that does not parse is recorded as a failure, but the test continues with an empty
    // record instead of reading a missing value.
    static ServerUserInfo Info(const std::string& json)
    {
        auto info = engine::json::FromText<ServerUserInfo>(json);
        EXPECT_TRUE(info.has_value()) << json;
        return info.value_or(ServerUserInfo());
    }
    // Gives each entry as group and item id, such as "head:1660", in the cart's own order. That is
    // the order of adding, not of the alphabet: "head" stands before a "body" added later.
    static std::vector<std::string> CartKeys()
    {
        std::vector<std::string> keys;
        for (const auto& [key, count] : Character().itemsToBuy) {
            keys.push_back(key + ":" + std::to_string(count->ItemId));
        }
        return keys;
    }
};

TEST_F(UserCharacterTest, ANewCharacterIsAGirlWithoutACharacterAndSettingTheGenderStoresOneOrTwo)
{
    UserCharacter fresh;
    EXPECT_FALSE(fresh.IsMale());
    EXPECT_EQ(fresh.Sex(), "girl");
    EXPECT_FALSE(fresh.HaveCharacter());
    EXPECT_EQ(fresh.CurrentPack(), fresh.GirlPack());

    std::vector<int> told;
    // Subscribing reports the current value at once, which is why the list of ids starts with 0.
    // The male id 2 and the female id 1 follow, one report for each change.
    const engine::Disposable watching = fresh.CharId.Subscribe([&told](int id) { told.push_back(id); });
    fresh.SetIsMale(true);
    EXPECT_EQ(fresh.Sex(), "guy");
    EXPECT_EQ(fresh.CurrentPack(), fresh.GuyPack());
    fresh.SetIsMale(false);
    EXPECT_EQ(fresh.CharId.Value(), 1) << "a female character is 1, never 0";
    EXPECT_TRUE(fresh.HaveCharacter());
    EXPECT_EQ(told, (std::vector<int>{0, 2, 1}));
}

TEST_F(UserCharacterTest, TheUserInfoRecordSetsTheIdAndOnlyThePacksItNames)
{
    int guyUpdates = 0;
    int girlUpdates = 0;
    const engine::Disposable guy = Character().GuyPack()->OnUpdate.Subscribe([&](const UserClothesPack&) { ++guyUpdates; });
    const engine::Disposable girl = Character().GirlPack()->OnUpdate.Subscribe([&](const UserClothesPack&) { ++girlUpdates; });
    // Set directly after subscribing, yet the girl counter is still 0 below: Set raises no
    // OnUpdate, only a record that changes the pack does.
    Character().GirlPack()->Set("body", "3");

    Character().Update(Info(R"({"pers": 2, "clothes": {"guy": {"head": 5, "clothes": 1663}}})"));
    EXPECT_EQ(Character().CharId.Value(), 2);
    EXPECT_EQ(Character().GuyPack()->Get("head"), "5");
    EXPECT_EQ(Character().GuyPack()->Get("clothes"), "pirate") << "a full outfit is read by its catalogue id";
    EXPECT_EQ(Character().GirlPack()->Get("body"), "3") << "a map for the other gender only";
    EXPECT_EQ(guyUpdates, 1);
    EXPECT_EQ(girlUpdates, 0);

    // Two rules in one record: id 0 means "not given" rather than "no character", and a map equal
    // to the present pack raises no event.
    Character().Update(Info(R"({"pers": 0, "clothes": {"guy": {"head": 5, "clothes": 1663}}})"));
    EXPECT_EQ(Character().CharId.Value(), 2) << "\"pers\" 0 keeps the character";
    EXPECT_EQ(guyUpdates, 1) << "the same map again changes nothing";

    // An unknown outfit id falls back to "def" and still counts as an update.
    Character().Update(Info(R"({"clothes": {"girl": {"clothes": 9999}}})"));
    EXPECT_EQ(Character().GirlPack()->Get("clothes"), "def") << "an outfit the catalogue lacks";
    EXPECT_EQ(girlUpdates, 1);
}

TEST_F(UserCharacterTest, APlayerRecordReachesTheCharacter)
{
    ServerUser record;
    // Carries the player's own uid, because a record for another uid would not be taken up.
    record.Info = Info(R"({"uid": ")" + Game::User->Uid() + R"(", "pers": 2, "clothes": {"girl": {"body": 3}}})");
    Game::User->Update(record);
    EXPECT_TRUE(Character().IsMale());
    EXPECT_EQ(Character().GirlPack()->Get("body"), "3");
}

TEST_F(UserCharacterTest, SaveQueuesTheLocaleTheIdAndTheWireFormOfBothPacks)
{
    GameLocalization::Locale = "pt";
    Character().SetIsMale(false);
    Character().GirlPack()->Set("body", "3");
    // Stored like any garment but left out on saving. The others change form on the way: the text
    // "5" becomes the number 5, and "pirate" becomes its catalogue id.
    Character().GirlPack()->Set("head", "def");
    Character().GirlPack()->Set("clothes", "pirate");
    Character().GuyPack()->Set("head", "5");
    Character().GuyPack()->Set("clothes", "cowboy");

    Character().Save();
    ASSERT_TRUE(RunUntil([&] { return Sent("uname").size() == 1; }, "the uname command"));
    const Value sent = Sent("uname")[0];
    EXPECT_EQ(sent["lang"], "pt");
    EXPECT_EQ(sent["pers"], 1);
    EXPECT_EQ(sent["clothes"], (Value{{"guy", Value{{"head", 5}}}, {"girl", Value{{"body", 3}, {"clothes", GIRL_PIRATE}}}}))
        << "a \"def\" garment and an outfit missing from the catalogue stay out";
    // A character save must not touch the name or the avatar on the server, so their keys are
    // absent, not empty.
    for (const char* key : {"fn", "ln", "avatar"}) {
        EXPECT_FALSE(sent.contains(key)) << key;
    }
}

TEST_F(UserCharacterTest, TheCartKeepsOneUnownedItemPerGroup)
{
    Hold({{GUY_HEAD_7, 1}});
    struct Step {
        const char* Name;
        std::optional<int> Added;
        std::vector<std::string> Cart;
    };
    // The steps build on each other: each Cart is the state after all steps so far. Choosing an
    // owned item takes its group out of the cart, since there is nothing left to buy for it.
    const std::vector<Step> steps = {
        {"unowned: stored under its group", GUY_HEAD_5, {"head:1660"}},
        {"the same again stays", GUY_HEAD_5, {"head:1660"}},
        {"another group beside it", GIRL_BODY_3, {"head:1660", "body:1662"}},
        {"owned with its group in the cart: the entry goes", GUY_HEAD_7, {"body:1662"}},
        {"owned without an entry: unchanged", GUY_HEAD_7, {"body:1662"}},
        {"nothing: unchanged", std::nullopt, {"body:1662"}},
    };
    for (const Step& step : steps) {
        const ItemCount count(step.Added.value_or(0), 1);
        Character().AddItemToCart(step.Added ? &count : nullptr);
        EXPECT_EQ(CartKeys(), step.Cart) << step.Name;
    }
    const ItemCount second(GUY_HEAD_5, 1);
    Character().AddItemToCart(&second);
    const ItemCount other(GUY_HEAD_7, 1);
    // Takes the head away again, so that the same item now counts as unowned and can enter the
    // cart.
    Hold({{GUY_HEAD_7, 0}});
    Character().AddItemToCart(&other);
    EXPECT_EQ(CartKeys(), (std::vector<std::string>{"body:1662", "head:1661"})) << "a second of the group replaces it";
    // The body for 4 and the second head for 7; the replaced head for 5 no longer counts.
    EXPECT_EQ(Character().GetCartMony2Price(), 4 + 7);

    // The path names neither item in the cart. It is enough that its last part is the group
    // "head".
    Character().RemoveItemFromCart("img/clothes/guy_def_head");
    EXPECT_EQ(CartKeys(), (std::vector<std::string>{"body:1662"})) << "a base item's icon path names the group";
    Character().ClearCart();
    EXPECT_TRUE(Character().itemsToBuy.empty());
}

TEST_F(UserCharacterTest, BuyingTheCartPaysWearsEachItemThenSavesOnce)
{
    Character().SetIsMale(true);
    // 20 crystals pay for the head at 5 and leave 15, one short of the second cart.
    Hold({{CRYSTALS, 20}});
    const ItemCount head(GUY_HEAD_5, 1);
    const ItemCount outfit(GIRL_PIRATE, 1);
    Character().AddItemToCart(&head);

    ASSERT_TRUE(Character().BuyCartitems());
    EXPECT_EQ(Held(CRYSTALS), 15);
    EXPECT_EQ(Held(GUY_HEAD_5), 1);
    EXPECT_EQ(Character().GuyPack()->Get("head"), "5");
    EXPECT_TRUE(Character().itemsToBuy.empty());
    ASSERT_TRUE(RunUntil([&] { return Sent("uname").size() == 1; }, "the uname command"));
    EXPECT_EQ(Sent("itembuy").size(), 1u);
    EXPECT_EQ(Sent("uname")[0]["clothes"]["guy"], (Value{{"head", 5}}));

    Character().AddItemToCart(&outfit);
    // Owned since the purchase above and without an entry in its group, so it leaves the cart
    // unchanged.
    Character().AddItemToCart(&head);
    const ItemCount dearer(GUY_HEAD_7, 1);
    Character().AddItemToCart(&dearer);
    // The outfit for 9 and the dearer head for 7 make 16.
    ASSERT_EQ(Character().GetCartMony2Price(), 9 + 7);
    // A refused purchase is all or nothing: no crystals go, no garment is put on and the cart is
    // kept, while the bank opens.
    EXPECT_FALSE(Character().BuyCartitems()) << "15 crystals for a cart of 16";
    EXPECT_EQ(Held(CRYSTALS), 15);
    EXPECT_EQ(Character().itemsToBuy.size(), 2u) << "the cart stays";
    EXPECT_EQ(Banks->Banks.size(), 1u) << "the bank opens";
    EXPECT_EQ(Character().GuyPack()->Get("head"), "5");
}

} // namespace
