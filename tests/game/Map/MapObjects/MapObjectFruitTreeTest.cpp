// An apple tree on the farm scene: its growth stage follows the level and the
// running harvest's phase, a tap collects, opens the process panel or the
// remove-or-revive panel, a friend's help becomes one upgrade however often the
// tree is tapped, the shipped avatar bubble shows the friend who helped and
// revives the tree from its button, and on a friend's farm a tap sends the
// help asked for.

#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "Map/MapObjectFactory.h"
#include "Map/MapObjectWishes.h"
#include "Map/MapObjects/MapObjectFruitTree.h"
#include "UI/ControlElements/BasicButton.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/GameChecks.h"
#include "User/Map/Production/UserMapObjectFruitTree.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "User/UserData.h"
#include "Utils/AnimationController/TreeAnimationController.h"

#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Opened = test::RecordingMapObjectPanels::Opened;
using State = MapObjectWishes::UserWishState;

// Gives the same answer for every tree. With Wish left empty there is no wish, which is the state
// most of the tests start from.
class OneTreeWish : public MapObjectWishes {
public:
    std::optional<UserWishState> GetFruitTreeWish(const UserMapObject&) const override { return Wish; }
    std::shared_ptr<UserData> GetFruitTreeWishHelpedUser(const UserMapObject&) const override { return Helper; }
    std::optional<UserWishState> Wish;
    std::shared_ptr<UserData> Helper;
};

// Records the full-storage windows asked for, with the count that did not fit.
class TreeStoragePanels : public test::RecordingMapObjectPanels {
public:
    void OpenNotEnoughSpaceInSilo(const ItemCount* tried) override { Full.push_back("silos" + Tried(tried)); }
    void OpenNotEnoughSpaceInShed(const ItemCount* tried) override { Full.push_back("shed" + Tried(tried)); }
    // A null count leaves the bare storage name, so "shed 3" proves that the refused harvest was
    // passed along.
    static std::string Tried(const ItemCount* tried) { return tried != nullptr ? " " + std::to_string(tried->Count) : ""; }
    std::vector<std::string> Full;
};

class MapObjectFruitTreeTest : public test::ProductionSceneFixture {
protected:
    static constexpr int APPLE_TREE = 700; // six levels, a 300 s harvest of 3 apples each
    static constexpr int APPLE = 21;
    static constexpr int TREE_ID = 11;

    // Six contracts stand against the six levels, each lasting 300 seconds and dropping three
    // apples through drop 61, so the times and counts in the tests hold at any level that bears.
    MapObjectFruitTreeTest()
    {
        CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "21": {"id": 21, "#id": "Apple"}}})"},
            {"drops.json", R"({"61": {"it": {"1": "items:21"}, "cnt": {"1": 3}}})"},
            {"contr.json", R"({"61": {"id": 61, "time": 300, "dropmain": 61}, "62": {"id": 62, "time": 300, "dropmain": 61},
                "63": {"id": 63, "time": 300, "dropmain": 61}, "64": {"id": 64, "time": 300, "dropmain": 61},
                "65": {"id": 65, "time": 300, "dropmain": 61}, "66": {"id": 66, "time": 300, "dropmain": 61}})"},
            {"entity.json", R"({"fruittrees": {"700": {"id": 700, "#id": "apple", "contrs": [61, 62, 63, 64, 65, 66],
                "lvls": {"1": {"slots": 1}, "2": {"slots": 1}, "3": {"slots": 1}, "4": {"slots": 1},
                    "5": {"slots": 1}, "6": {"slots": 1}}}},
                "shed": {"320": {"id": 320, "#id": "shed", "lvls": {"1": {}, "2": {"slots": 10}}}}})"}});
        auto wishes = std::make_unique<OneTreeWish>();
        // The raw pointer is taken before ownership moves to SetInstance. It stays valid until the
        // destructor puts null in its place.
        Wishes = wishes.get();
        MapObjectWishes::SetInstance(std::move(wishes));
    }
    // The instance is global, so it must not outlive the test that set it.
    ~MapObjectFruitTreeTest() override { MapObjectWishes::SetInstance(nullptr); }

    // Without the switcher the art keeps its picking area but has neither growth parts nor a wish
    // board, as an art file with a single look would.
    static void AddTreeArt(bool withSwitcher = true)
    {
        AddArt("Entities/object_apple", [withSwitcher](engine::GameObject& root) {
            // The tree's picking area, a unit square above its foot.
            root.AddComponent<engine::BoxCollider2D>().SetOffset({0.0f, 0.5f});
            if (!withSwitcher) {
                return;
            }
            auto& tree = root.AddComponent<TreeAnimationController>();
            auto part = [&root](const char* name) { return &engine::GameObject::Create(name, &root); };
            tree.st1 = part("st1");
            tree.st2 = part("st2");
            tree.st3 = part("st3");
            tree.leaves1 = part("leaves1");
            tree.flower1 = part("flower1");
            tree.fruit1 = part("fruit1");
            // The board hangs among the tree's parts but belongs to the wish, which is why
            // ShownParts passes over it.
            tree.boardIcon = &part("board")->AddComponent<engine::SpriteRenderer>();
        });
    }
    // The tree planted at `level`, its harvest started when it bears; beside
    // it the shed, which at its first level has no room.
    MapObjectFruitTree& Plant(int level = 1, bool withSwitcher = true)
    {
        // The art has to be registered before the farm is set, because the farm's records make the
        // scene objects that load it.
        AddTreeArt(withSwitcher);
        // Tree 11 gets one slot and the asked level, and shed 12 stays at level 1.
        SetFarm(R"({"map":[[11,700,30,60,0],[12,320,40,70,0]],"objects":{"12":{"l":1},"11":{"c":1,"l":)"
            + std::to_string(level) + "}}}");
        // Starts the harvest only where the level allows it, so a tree planted at level 4 stays
        // without one and counts as withered.
        Model().RunContractIfCan();
        Frames(3);
        auto* tree = dynamic_cast<MapObjectFruitTree*>(&Shown(TREE_ID));
        EXPECT_NE(tree, nullptr) << "the factory made no fruit tree";
        return *tree;
    }
    static UserMapObjectFruitTree& Model() { return dynamic_cast<UserMapObjectFruitTree&>(*Farm()[TREE_ID]); }
    // The tree's parts shown, in the art's order.
    static std::string ShownParts(const MapObjectFruitTree& tree)
    {
        std::string shown;
        // Children come in the order the art made them, so the text has a fixed form, such as
        // "st1+leaves1+fruit1".
        for (engine::GameObject* part : tree.Content()->Children()) {
            if (part->ActiveSelf() && part->Name() != "board") {
                shown += (shown.empty() ? "" : "+") + part->Name();
            }
        }
        return shown;
    }
    static int HeldApples() { return Game::User->Items->GetCount(APPLE, false, 1); }

    OneTreeWish* Wishes = nullptr;
};

TEST_F(MapObjectFruitTreeTest, TheStageFollowsTheLevelAndTheHarvestsPhase)
{
    MapObjectFruitTree& tree = Plant();
    // 100 of 300 seconds is 33 %. The next step reaches 250, or 83 %, and the last one 310, past
    // the end.
    Later(100);
    EXPECT_EQ(ShownParts(tree), "st1+leaves1") << "a third of the way: leaves only";
    EXPECT_NEAR(tree.GetProgressFrom0to1(), 1.0f / 3, 0.01f);
    Later(150);
    EXPECT_EQ(ShownParts(tree), "st1+leaves1+flower1") << "blossom";
    Later(60);
    EXPECT_EQ(ShownParts(tree), "st1+leaves1+fruit1") << "fruit once ready";
    // Progress belongs to a running slot, so it falls back to 0 when the harvest is ripe and does
    // not stay at 1. A caller must ask for readiness separately.
    EXPECT_NEAR(tree.GetProgressFrom0to1(), 0.0f, 1e-6f) << "no slot is running any more";
}

TEST_F(MapObjectFruitTreeTest, ATreeBeingPlacedShowsTheFirstLevelInItsFirstPhase)
{
    AddTreeArt();
    // The id -1 marks a tree that is not on the farm yet, and it is made through the factory
    // alone, without a farm record.
    auto model = std::make_shared<UserMapObjectFruitTree>(-1, EntityOf(APPLE_TREE), &Farm());
    // Level 3 would show a later stage, so the first look below can only come from the tree being
    // in placement.
    model->SetLevel(EntityOf(APPLE_TREE)->GetLevelById(3));
    model->SetPosition({34, 60});
    auto* tree = dynamic_cast<MapObjectFruitTree*>(Game::Map()->Factory->Create(model));
    ASSERT_NE(tree, nullptr);
    Frames(3);
    // Called by hand because a redraw must not let the model's level through either.
    tree->UpdateTree();
    EXPECT_EQ(ShownParts(*tree), "st1+leaves1") << "the third level is not shown";
}

TEST_F(MapObjectFruitTreeTest, WithoutAGrowthSwitcherTheTreeKeepsItsFirstLookAndShowsNoWishBoard)
{
    MapObjectFruitTree& tree = Plant(1, false);
    // 310 seconds take the harvest through all its phases, and none of them may touch parts that
    // are missing.
    Later(310);
    EXPECT_FALSE(tree.wishIcon.IsAlive());
    // The parts were never made, so a child here would have been added by the tree itself.
    EXPECT_EQ(tree.Content()->ChildCount(), 0u);
}

TEST_F(MapObjectFruitTreeTest, ATapCollectsARipeHarvestAndTheNextLevelBearsByItself)
{
    MapObjectFruitTree& tree = Plant();
    tree.OnClick();
    EXPECT_EQ(HeldApples(), 0) << "a growing harvest opens the process panel";
    // The direct call refuses an unripe harvest too, so the guard does not sit in the tap alone.
    EXPECT_FALSE(tree.CollectContract());
    Later(310);
    tree.OnClick();
    EXPECT_EQ(HeldApples(), 3);
    // Collecting raises the tree from level 1 to 2 and starts the next harvest in the same slot.
    EXPECT_EQ(Model().Level->Id, 2);
    EXPECT_TRUE(Model().Slots.front()->HasContract());
    // One command covers the harvest, the new level and the next contract. Nothing is sent for the
    // last two.
    EXPECT_EQ(Commands(), std::vector<std::string>{"contrend"});
    EXPECT_TRUE(Panels->Panels->empty());
}

TEST_F(MapObjectFruitTreeTest, ATapOnARipeTreeWithAFullStorageOpensItsWindowAndTheHarvestStays)
{
    auto panels = std::make_unique<TreeStoragePanels>();
    // Taken before the move, since the panels belong to the global instance afterwards.
    TreeStoragePanels* recorded = panels.get();
    MapObjectPanels::SetInstance(std::move(panels));
    Game::Checks = std::make_shared<GameChecks>();
    MapObjectFruitTree& tree = Plant();
    Later(310);
    // Sends the apples to the shed, which has no room at level 1. It is done once the harvest is
    // ripe, so only the collecting meets the full storage.
    Game::Static->Items->Get(APPLE)->Type = "shed";

    tree.OnClick();
    EXPECT_EQ(recorded->Full, std::vector<std::string>{"shed 3"}) << "the harvest that did not fit";
    // The refusal leaves the contract in its slot, so the player can collect the same three apples
    // after making room.
    EXPECT_TRUE(Model().Slots.front()->IsReady());
    EXPECT_EQ(HeldApples(), 0);
    EXPECT_TRUE(Commands().empty());
    // Held by the global Game, so it is dropped here to keep later tests free of it.
    Game::Checks.reset();
}

TEST_F(MapObjectFruitTreeTest, ATapOnAWitheredTreeOpensTheRemoveOrReviveMenu)
{
    // Level 4 without help is the withered state: no harvest runs, and the tap has only the menu
    // to offer.
    Plant(4).OnClick();
    EXPECT_EQ(*Panels->Panels, (std::vector<Opened>{{TREE_ID, "FruitRemoveRevive", 0}}));
}

TEST_F(MapObjectFruitTreeTest, AFriendsHelpBecomesOneUpgradeHoweverOftenTheTreeIsTapped)
{
    MapObjectFruitTree& tree = Plant(4);
    // Set after the planting, so the tap has to read the wish at that moment and not one
    // remembered from before.
    Wishes->Wish = State::Helped;
    tree.OnClick();
    // The wish still answers Helped, since the stub never changes. What stops a second upgrade is
    // that the tree has already gone from level 4 to 5.
    tree.OnClick();
    EXPECT_EQ(Model().Level->Id, 5);
    EXPECT_EQ(Commands(), std::vector<std::string>{"objupgr"});
    EXPECT_TRUE(Model().Slots.front()->HasContract()) << "the revived tree bears again";
    // The same tree without help would open the remove-or-revive panel, so the help takes
    // precedence over it.
    EXPECT_TRUE(Panels->Panels->empty());
}

TEST_F(MapObjectFruitTreeTest, TheAvatarBubbleShowsTheFriendWhoHelpedAndItsButtonRevivesTheTree)
{
    // Wish and helper are set before the planting, because the bubble is made as the tree appears.
    Wishes->Wish = State::Helped;
    Wishes->Helper = std::make_shared<UserData>("9001");
    Wishes->Helper->SetFirstName("Mira");
    Wishes->Helper->LastName = "Hill";
    // Shares the player's own level object, which gives the level label a known text to be
    // compared with.
    Wishes->Helper->Level = Game::User->Level;
    MapObjectFruitTree& tree = Plant(4);
    Frames(3);
    engine::GameObject* bubble = tree.friendPanel.Get();
    ASSERT_NE(bubble, nullptr) << "no avatar bubble from the shipped layout";
    EXPECT_EQ(bubble->GetTransform().Parent(), &tree.GetTransform()) << "the bubble hangs under its tree";
    const auto* picking = tree.GetGameObject().GetComponentInChildren<engine::Collider2D>();
    ASSERT_NE(picking, nullptr);
    const engine::Rect area = picking->Bounds();
    // The bubble is centred on the picking area and sits at its top edge. It follows the
    // collider's bounds, so art with another collider moves it.
    EXPECT_NEAR(bubble->GetTransform().Position().x, area.Center().x, 1e-4f);
    EXPECT_NEAR(bubble->GetTransform().Position().y, area.YMax(), 1e-4f) << "over the top of the tree's picking area";
    const auto* name = bubble->Find("TreeWishAva/userName")->GetComponent<engine::Text>();
    const auto* level = bubble->Find("TreeWishAva/levelBack/userLevel")->GetComponent<engine::Text>();
    EXPECT_EQ(name->GetText(), "Mira Hill");
    EXPECT_EQ(level->GetText(), std::to_string(Game::User->Level->Id));
    EXPECT_TRUE(bubble->Find("TreeWishAva/avatar")->GetComponent<engine::Image>()->GetSprite().has_value())
        << "a friend without a picture shows a stand-in";

    // A redraw must find the bubble that is already there. Making a new one each time would pile
    // them up under the tree.
    tree.UpdateWishIcon();
    Frames(2);
    EXPECT_EQ(tree.friendPanel.Get(), bubble) << "one bubble however often the wish is redrawn";

    auto* button = bubble->Find("TreeWishAva")->GetComponent<BasicButton>();
    ASSERT_NE(button, nullptr);
    // The click is pushed straight into the button's stream, twice in a row, and the second finds
    // the tree already at level 5, so one command is sent.
    button->onClick().OnNext(engine::Unit{});
    button->onClick().OnNext(engine::Unit{});
    EXPECT_EQ(Model().Level->Id, 5);
    EXPECT_EQ(Commands(), std::vector<std::string>{"objupgr"});
}

TEST_F(MapObjectFruitTreeTest, OnAFriendsFarmATapSendsHelpOnlyForASentWish)
{
    AddTreeArt();
    // Kept in a local for the whole test, because the model below is given only a raw pointer to
    // this farm.
    auto friendsFarm = UserMap::Of("friend", Game::Static->Areas->Get(1));
    auto model = std::make_shared<UserMapObjectFruitTree>(70, EntityOf(APPLE_TREE), friendsFarm.get());
    // Level 4 is the withered level, the one at which a friend's help can revive a tree.
    model->SetLevel(EntityOf(APPLE_TREE)->GetLevelById(4));
    model->SetPosition({34, 60});
    auto* tree = dynamic_cast<MapObjectFruitTree*>(Game::Map()->Factory->Create(model));
    ASSERT_NE(tree, nullptr);
    Frames(3);
    // A tap that is accepted bounces the content, which changes its scale, so an unchanged scale
    // shows that the tap was ignored.
    const engine::Vector3 scale = tree->Content()->GetTransform().LocalScale();

    tree->OnClick();
    Frames(2);
    EXPECT_EQ(tree->Content()->GetTransform().LocalScale(), scale) << "no bounce without a sent wish";
    EXPECT_TRUE(Commands().empty());

    Wishes->Wish = State::Sended;
    tree->OnClick();
    // On one's own farm help becomes "objupgr". Here the tree is not the player's, so only the
    // request to help goes out.
    ASSERT_EQ(Commands(), std::vector<std::string>{"frndobjhelp"});
    // value() falls back to 0 when the field is absent, so a command without the id fails the
    // comparison instead of throwing.
    EXPECT_EQ(Queued.back().value("id", 0), 70);
    EXPECT_EQ(Queued.back().value("fid", std::string()), "friend");
}

} // namespace
