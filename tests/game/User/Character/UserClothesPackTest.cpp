// One gender's clothes: the words of model ids and icon paths, the events of
// wearing and taking off, and the wire form that leaves out what cannot travel.

#include "game/User/CharacterFixture.h"

#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "User/Character/UserClothesPack.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

class UserClothesPackTest : public test::CharacterFixture {};

TEST_F(UserClothesPackTest, WordsGroupsAndNamesAreReadFromUnderscores)
{
    struct Case {
        std::string Text;
        std::array<std::string, 3> Words;
        std::string Group;
        std::string Name;
    };
    // Up to three words are kept and absent ones are empty, so "guy_5_body_extra" loses its
    // fourth. The third word is the group, or "head" if empty; the second is the name, or "def" if
    // empty. A slash does not split, which leaves "img/clothes/girl" as one word.
    const std::vector<Case> cases = {
        {"a_b", {"a", "b", ""}, "head", "b"},
        {"one", {"one", "", ""}, "head", "def"},
        {"", {"", "", ""}, "head", "def"},
        {"guy_5_body", {"guy", "5", "body"}, "body", "5"},
        {"guy_5_body_extra", {"guy", "5", "body"}, "body", "5"},
        {"img/clothes/girl_def_head", {"img/clothes/girl", "def", "head"}, "head", "def"},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(UserCharacter::GetWords(item.Text), item.Words) << item.Text;
        EXPECT_EQ(UserClothesPack::GetGroupFromItem(item.Text), item.Group) << item.Text;
        EXPECT_EQ(UserClothesPack::GetClothesNameFromItem(item.Text), item.Name) << item.Text;
    }
    EXPECT_EQ(UserClothesPack::GetGroupFromItem(GIRL_BODY_3), "body") << "by catalogue id";
    EXPECT_EQ(UserClothesPack::GetClothesNameFromItem(nullptr), "def");
    // In the "clothes" group a number is a catalogue id: 1663 is "girl_pirate_clothes", hence
    // "pirate". In "head" the number is itself the name, so -3 comes back as text.
    EXPECT_EQ(UserClothesPack::GetClothesNameFromItem("clothes", GIRL_PIRATE), "pirate");
    EXPECT_EQ(UserClothesPack::GetClothesNameFromItem("head", -3), "-3");
}

TEST_F(UserClothesPackTest, WearingRaisesAnEventOnlyForAChange)
{
    UserClothesPack pack;
    int updates = 0;
    const engine::Disposable watching = pack.OnUpdate.Subscribe([&updates](const UserClothesPack&) { ++updates; });
    EXPECT_EQ(pack.Get("head"), "def") << "an absent group";
    pack.RemoveClothesItem("head");
    EXPECT_EQ(updates, 0) << "taking off what is not worn";
    // Set stores the value silently, which leaves "3" already worn when SetClothesItem asks for it
    // and so makes that call no change.
    pack.Set("body", "3");
    EXPECT_EQ(updates, 0) << "the indexer tells nobody";
    pack.SetClothesItem("body", "3");
    EXPECT_EQ(updates, 0) << "the same garment";
    // The item's text id "guy_5_head" supplies both the group and the name, so the head goes from
    // "def" to "5" and one event is raised.
    pack.SetClothesItem(*Game::Static->Items->Get(GUY_HEAD_5));
    EXPECT_EQ(pack.Get("head"), "5");
    EXPECT_TRUE(pack.IsSame("head", "5"));
    EXPECT_EQ(updates, 1);
    pack.RemoveClothesItem(*Game::Static->Items->Get(GUY_HEAD_7));
    EXPECT_FALSE(pack.Has("head")) << "the item's group goes, whichever garment";
    EXPECT_EQ(updates, 2);
    pack.Update(nullptr);
    EXPECT_EQ(updates, 2) << "a null map";
}

TEST_F(UserClothesPackTest, TheWireFormCarriesNumbersAndKnownOutfitsOnly)
{
    UserClothesPack pack;
    // Each group tries one kind of value. "def" is no number and the head has no outfit to look
    // up, "12a" is not cut down to 12, and 99999999999 does not fit a 32-bit int, so these three
    // are left out, while -4 travels.
    pack.Set("head", "def");
    pack.Set("body", "12");
    pack.Set("pants", "12a");
    pack.Set("boots", "99999999999");
    pack.Set("fists", "-4");
    // For "clothes" the gender and name are joined into a catalogue id: "girl_def_clothes" is
    // found as 1664, while the same pack sent for "guy" loses the entry.
    pack.Set("clothes", "def");
    EXPECT_EQ(pack.ToInt("girl"), (UserClothesPack::WireForm{{"body", 12}, {"fists", -4}, {"clothes", GIRL_DEF}}));
    EXPECT_EQ(pack.ToInt("guy"), (UserClothesPack::WireForm{{"body", 12}, {"fists", -4}}))
        << "no \"guy_def_clothes\" in the catalogue";
    EXPECT_EQ(pack.GetClothesItem("girl", "clothes")->Id, GIRL_DEF);
}

} // namespace
