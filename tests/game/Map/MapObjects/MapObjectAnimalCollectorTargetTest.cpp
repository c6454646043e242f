// A truffle glade on the farm scene: the stage its art shows follows what is
// left, a tap opens its owner's panels, and on a friend's farm a tap sends the
// asked-for help once, however often the glade is tapped.

#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "Map/MapObjectFactory.h"
#include "Map/MapObjectWishes.h"
#include "Map/MapObjects/MapObjectAnimalCollectorTarget.h"
#include "Map/MapObjects/MapObjectTruffelGlade.h"
#include "Static/Areas/Areas.h"
#include "User/Map/AnimalCollectors/UserMapObjectTruffelGlade.h"

#include "engine/scene/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace {

using Opened = test::RecordingMapObjectPanels::Opened;
using State = MapObjectWishes::UserWishState;

// Every object's owner has the same wish.
class OneWish : public MapObjectWishes {
public:
    // The wish is fixed at construction and the getter ignores the object it is asked about, so
    // one instance answers the same for the player's glade and a friend's.
    explicit OneWish(std::optional<UserWishState> wish) : Wish(wish) {}
    std::optional<UserWishState> GetFruitTreeWish(const UserMapObject&) const override { return Wish; }
    std::optional<UserWishState> Wish;
};

class MapObjectAnimalCollectorTargetTest : public test::ProductionSceneFixture {
protected:
    static constexpr int GLADE = 400;
    static constexpr int GLADE_ID = 8;

    MapObjectAnimalCollectorTargetTest()
    {
        // The catalogue needs the second level because the helped-wish test expects the glade to
        // arrive at level 2; the levels hold no data of their own.
        CatalogueFixture::Load({{"entity.json", R"({"truffelglade": {"400": {"id": 400, "#id": "glade", "lvls": {"1": {}, "2": {}}}}})"}});
        // The child names matter: the tests find st_1 and st_2 again through stage1 and stage2,
        // and board_icon as the wish icon.
        AddArt("Entities/object_glade", [](engine::GameObject& root) {
            engine::GameObject::Create("st_1", &root);
            engine::GameObject::Create("st_2", &root);
            engine::GameObject::Create("board_icon", &root).AddComponent<engine::SpriteRenderer>();
        });
        // The entry carries object id 8 and entity 400, which must agree with GLADE_ID and GLADE.
        // The frames after it let the object and its art come up before a test reads them.
        SetFarm(R"({"map":[[8,400,30,60,0]]})");
        Frames(3);
    }
    // The wishes instance is global, so a OneWish set by one test has to be taken away here or it
    // would answer in the next test too.
    ~MapObjectAnimalCollectorTargetTest() override { MapObjectWishes::SetInstance(nullptr); }

    static MapObjectAnimalCollectorTarget& Glade(int id = GLADE_ID)
    {
        auto* glade = dynamic_cast<MapObjectAnimalCollectorTarget*>(&Shown(id));
        EXPECT_NE(glade, nullptr) << "the factory made no target";
        return *glade;
    }
    static UserMapObjectTruffelGlade& Model() { return dynamic_cast<UserMapObjectTruffelGlade&>(*Farm()[GLADE_ID]); }
    // "st_1", "st_2" or both, as shown.
    static std::string ShownStage(const MapObjectAnimalCollectorTarget& glade)
    {
        std::string shown;
        // With both stages active the result is "st_1+st_2", so comparing it with a single name
        // also proves that the other stage is off. With neither active it is an empty string.
        for (const auto& stage : {glade.stage1, glade.stage2}) {
            if (stage.IsAlive() && stage->ActiveSelf()) {
                shown += (shown.empty() ? "" : "+") + stage->Name();
            }
        }
        return shown;
    }
    static void UsedUp()
    {
        Model().Value = 0;
        Model().Time = 0;
    }

    // A glade of the friend's farm shown on the scene.
    MapObjectAnimalCollectorTarget& FriendsGlade()
    {
        // The model gets just a raw pointer to its farm, so the fixture keeps the farm in a
        // member; a local one would be gone while the glade still refers to it. Its name and area
        // come back as fid and areaid in the help command.
        _friendsFarm = UserMap::Of("friend", Game::Static->Areas->Get(1));
        auto model = std::make_shared<UserMapObjectTruffelGlade>(70, EntityOf(GLADE), _friendsFarm.get());
        model->SetPosition({34, 60});
        MapObject* glade = Game::Map()->Factory->Create(model);
        EXPECT_NE(dynamic_cast<MapObjectAnimalCollectorTarget*>(glade), nullptr);
        return *dynamic_cast<MapObjectAnimalCollectorTarget*>(glade);
    }

private:
    std::unique_ptr<UserMap> _friendsFarm;
};

TEST_F(MapObjectAnimalCollectorTargetTest, TheStageFollowsWhatIsLeftWithinASecond)
{
    EXPECT_EQ(Glade().SceneClass, "MapObjectTruffelGlade");
    EXPECT_EQ(ShownStage(Glade()), "st_1");

    UsedUp();
    Later(1);
    EXPECT_EQ(ShownStage(Glade()), "st_2");
}

TEST_F(MapObjectAnimalCollectorTargetTest, TheKindsAreMadeByTheFactoryWithTheirWishBoardAndAvatarPlace)
{
    EXPECT_NE(dynamic_cast<MapObjectTruffelGlade*>(&Glade()), nullptr);
    ASSERT_TRUE(Glade().wishIcon.IsAlive()) << "the wish icon is the art's board_icon";
    EXPECT_EQ(Glade().wishIcon->GetGameObject().Name(), "board_icon");
    EXPECT_EQ(Glade().FriendAvatarOffset(), (engine::Vector2{0, 100}));
    EXPECT_FALSE(Glade().IsFunctional());
}

TEST_F(MapObjectAnimalCollectorTargetTest, ATapOnTheOwnersGladeOpensThePanelOfItsStage)
{
    Glade().OnClick();
    UsedUp();
    // No time passes between UsedUp and this tap, so the second panel has to be chosen from what
    // the model holds now, without waiting for the shown stage to change.
    Glade().OnClick();

    EXPECT_EQ(*Panels->Panels, (std::vector<Opened>{{GLADE_ID, "HoneyLeft", 0}, {GLADE_ID, "FruitRemoveRevive", 0}}));
}

TEST_F(MapObjectAnimalCollectorTargetTest, AHelpedWishUpgradesTheOwnersGladeInsteadOfOpeningAPanel)
{
    MapObjectWishes::SetInstance(std::make_unique<OneWish>(State::Helped));
    Glade().OnClick();
    EXPECT_TRUE(Panels->Panels->empty());
    EXPECT_EQ(Model().Level->Id, 2);
}

TEST_F(MapObjectAnimalCollectorTargetTest, AFriendsGladeSendsTheAskedForHelpOnce)
{
    auto& glade = FriendsGlade();
    // This tap comes before a wish is set and must queue nothing, so the single command found
    // later belongs to the three taps made under the Sended wish.
    glade.OnClick();
    EXPECT_TRUE(Commands().empty()) << "no wish, no help";

    MapObjectWishes::SetInstance(std::make_unique<OneWish>(State::Sended));
    glade.OnClick();
    glade.OnClick();
    glade.OnClick();

    ASSERT_EQ(Commands(), std::vector<std::string>{"frndobjhelp"});
    // The id is the one FriendsGlade gave its model, not GLADE_ID, which proves that the command
    // names the tapped object.
    EXPECT_EQ(Queued.back()["id"], 70);
    EXPECT_EQ(Queued.back()["fid"], "friend");
    EXPECT_EQ(Queued.back()["areaid"], 1);
    EXPECT_TRUE(Panels->Panels->empty()) << "a friend's glade opens no panel";
}

} // namespace
