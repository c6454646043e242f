// Wish decors on the farm scene: the icon follows the decor's state, a state
// that changes while an icon is on its way is not lost, and the running wheel
// runs the animal of the chosen box.

#include "game/Map/MapObjects/ServiceSceneFixture.h"

#include "Events/EventController.h"
#include "Map/MapObjectWishes.h"
#include "Map/MapObjects/MapObjectRunningWheel.h"
#include "Map/MapObjects/MapObjectWishDecor.h"
#include "Core/GameTime.h"
#include "User/WishDecor/UserWishDecor.h"
#include "User/WishDecor/WishDecorWindows.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using State = WishDecorState;
using AlarmType = MapObjectWishDecor::AlarmType;

// The player's decors by object id.
class DecorWishes : public MapObjectWishes {
public:
    // Holds the same map object as the fixture rather than a copy, so a decor added after this
    // lookup is installed is found too.
    explicit DecorWishes(std::shared_ptr<std::map<int, std::shared_ptr<UserWishDecor>>> decors) : _decors(std::move(decors)) {}

    // An object without an entry gives null, not an error, so any other object on the farm can be
    // asked about as well.
    std::shared_ptr<UserWishDecor> GetByUserMapObject(const UserMapObject& object) const override
    {
        const auto found = _decors->find(object.Id);
        return found != _decors->end() ? found->second : nullptr;
    }

private:
    std::shared_ptr<std::map<int, std::shared_ptr<UserWishDecor>>> _decors;
};

// The decor windows asked for, by class name.
class RecordingDecorWindows : public WishDecorWindows {
public:
    // Only the class name is kept and the promise is already resolved, so a tap runs to its end
    // without building a real window.
    engine::Promise<void> OpenDecorWindow(const std::string& className, std::shared_ptr<UserWishDecor>) override
    {
        Opened.push_back(className);
        return engine::Promise<void>::Resolved();
    }

    std::vector<std::string> Opened;
};

class MapObjectWishDecorTest : public test::ServiceSceneFixture {
protected:
    static constexpr int TREE = 700;
    static constexpr int WHEEL = 701;
    static constexpr int TREE_ID = 60;
    static constexpr int WHEEL_ID = 61;

    MapObjectWishDecorTest()
    {
        // Two entities that differ in their "#id" and in no_box, which only the wheel carries; the
        // last test reads that difference through IgnoreBoxGfx.
        CatalogueFixture::Load({{"entity.json", R"({"wish_tree": {
            "700": {"id": 700, "#id": "adecor_tree", "lvls": {"1": {}}},
            "701": {"id": 701, "#id": "adecor_wheelrunning", "no_box": 1, "lvls": {"1": {}}}}})"}});
        // The child named "gift" is the mark that IsGiftIcon looks for, so renaming it here makes
        // each gift check fail.
        AddArt("Panels/WishTreeGiftBubble", [](engine::GameObject& root) {
            root.AddComponent<BasicButton>();
            engine::GameObject::Create("gift", &root);
        });
        // _decors is ready here although it is declared last: its member initializer runs before
        // the constructor's body.
        MapObjectWishes::SetInstance(std::make_unique<DecorWishes>(_decors));
    }
    // Both services are installed globally and outlive the fixture, so they are taken out here;
    // otherwise the next test would still meet this one's decors and recorded windows.
    ~MapObjectWishDecorTest() override
    {
        MapObjectWishes::SetInstance(nullptr);
        WishDecorWindows::Use(nullptr);
    }

    // The decor enters the map before Put places the object, so a lookup made while the object is
    // being created already finds it. The cell follows from the id: 60 stands at (24, 68) and 61
    // at (25, 68), so the two never share a cell.
    std::shared_ptr<UserWishDecor> AddDecor(int id, int entity)
    {
        auto decor = std::make_shared<UserWishDecor>(id, 1);
        (*_decors)[id] = decor;
        Put(id, entity, IsoCell{24 + id - TREE_ID, 68});
        return decor;
    }
    // The state is written before the event is sent, since a listener that reads the decor must
    // see the new value. The frames afterwards let work that is finished over later frames take
    // effect before the caller checks it.
    void Change(const std::shared_ptr<UserWishDecor>& decor, State state)
    {
        decor->State = state;
        EventController::TriggerEvent(UserEvents::WishDecorUpdated(decor));
        Frames(3);
    }
    // The handle may be empty or its icon destroyed, so it is tested before the search for the
    // child.
    static bool IsGiftIcon(const MapObjectWishDecor& decor) { return decor._alarmIcon.IsAlive() && decor._alarmIcon->Find("gift") != nullptr; }

private:
    std::shared_ptr<std::map<int, std::shared_ptr<UserWishDecor>>> _decors = std::make_shared<std::map<int, std::shared_ptr<UserWishDecor>>>();
};

// The rows run on one decor, so their order matters: each starts from the icon the previous one
// left. The second CanGetGift follows End, which proves that a gift icon can be made again after
// the icon was removed.
TEST_F(MapObjectWishDecorTest, TheIconFollowsTheDecorsState)
{
    auto decor = AddDecor(TREE_ID, TREE);
    auto& tree = ShownAs<MapObjectWishDecor>(TREE_ID);
    EXPECT_EQ(tree.SceneClass, "MapObjectWishDecor");
    struct Case {
        State state;
        AlarmType type;
        bool gift;
    };
    const std::vector<Case> cases{
        {State::CanChooseGift, AlarmType::Alarm, false},
        {State::NeedRestart, AlarmType::Alarm, false},
        {State::CanGetGift, AlarmType::Gift, true},
        {State::End, AlarmType::None, false},
        {State::CanGetGift, AlarmType::Gift, true},
        {State::Normal, AlarmType::None, false},
    };
    for (const Case& c : cases) {
        // Used for comparison only and never dereferenced, because the change below may destroy
        // this icon.
        const engine::GameObject* before = tree._alarmIcon.Get();
        Change(decor, c.state);
        EXPECT_EQ(tree._alarmType, c.type) << static_cast<int>(c.state);
        EXPECT_EQ(tree._alarmIcon.IsAlive(), c.type != AlarmType::None) << static_cast<int>(c.state);
        EXPECT_EQ(IsGiftIcon(tree), c.gift) << static_cast<int>(c.state);
        if (c.state == State::NeedRestart) {
            EXPECT_EQ(tree._alarmIcon.Get(), before) << "the alarm icon stays from choosing to restarting";
        }
    }
}

TEST_F(MapObjectWishDecorTest, TheDecorWorksOnlyInTheNormalStateAndPlaysNothingOfItsOwnBeforeTheFirstChange)
{
    auto decor = AddDecor(TREE_ID, TREE);
    // Recording starts before any change, so a clip started by the first frames would show up as
    // well.
    test::PlayRecorder& plays = RecordPlays(Shown(TREE_ID), {"work", "idle"});
    Frames(3);
    EXPECT_TRUE(plays.Played.empty()) << "still normal: the art's own animation stays";

    Change(decor, State::CanChooseGift);
    Change(decor, State::CanGetGift);
    Change(decor, State::Normal);
    // Three changes give two plays: going from CanChooseGift to CanGetGift does not start the idle
    // loop a second time.
    EXPECT_EQ(plays.Played, (std::vector<std::string>{"idle loop", "work loop"}));
}

TEST_F(MapObjectWishDecorTest, AStateChangeWhileTheIconIsOnItsWayIsCheckedWhenItArrives)
{
    // Set before the decor exists, so that even the first icon request is held back.
    Panels->HoldSpawns = true;
    auto decor = AddDecor(TREE_ID, TREE);
    auto& tree = ShownAs<MapObjectWishDecor>(TREE_ID);
    Change(decor, State::CanChooseGift);
    ASSERT_EQ(Panels->Held.size(), 1u);

    Change(decor, State::CanGetGift);
    // Spawns counts each request, held or not, so a repeated request would show here as 2.
    EXPECT_EQ(Panels->Spawns, 1) << "no second icon while one is on its way";

    // This bubble is an ordinary alarm without a "gift" child. HoldSpawns is still on, so a
    // further SpawnAlarmPanel would stay pending; the gift icon expected below can come neither
    // from this bubble nor from that call.
    auto& alarm = engine::GameObject::Create("InfoBubble", &tree.GetGameObject());
    alarm.AddComponent<BasicButton>();
    Panels->Held.front().Resolve(MapObjectPanels::Panel(&alarm));
    Frames(3);
    EXPECT_EQ(tree._alarmType, AlarmType::Gift);
    EXPECT_TRUE(IsGiftIcon(tree)) << "the late state gets its icon";
}

TEST_F(MapObjectWishDecorTest, TheRunningWheelRunsTheAnimalOfTheChosenBox)
{
    Features->CoteItem = EGG;
    Features->CoteAnimal = "cow";
    auto decor = AddDecor(WHEEL_ID, WHEEL);
    auto& wheel = ShownAs<MapObjectRunningWheel>(WHEEL_ID);
    const auto box = [](std::optional<int> item) {
        WishDecorBox made;
        if (item.has_value()) {
            made.Items = ItemCount(*item, 1);
        }
        return made;
    };
    // Box 1 holds the cote's item and so gives the cote's animal, "walk_cow". Box 2 holds
    // something else and falls back to "walk_chiken". Box 3 is empty and box 9 does not exist, and
    // both leave the wheel at "idle", like no selection at all.
    decor->Boxes = {{1, box(EGG)}, {2, box(COINS)}, {3, box(std::nullopt)}};
    struct Case {
        std::optional<int> selected;
        std::string clip;
    };
    const std::vector<Case> cases{
        {std::nullopt, "idle"},
        {1, "walk_cow"},
        {2, "walk_chiken"},
        {3, "idle"},
        {9, "idle"},
    };
    for (const Case& c : cases) {
        decor->Selected = c.selected;
        // The state stays Normal throughout; the event is sent so that the wheel reads the new
        // selection.
        Change(decor, State::Normal);
        EXPECT_EQ(wheel.GetAnimalAnimName(), c.clip) << c.selected.value_or(0);
        EXPECT_EQ(wheel._lastAnimationClip, c.clip);
    }
}

TEST_F(MapObjectWishDecorTest, ATapOpensTheWindowOfTheDecorsModel)
{
    auto windows = std::make_shared<RecordingDecorWindows>();
    WishDecorWindows::Use(windows);
    auto tree = AddDecor(TREE_ID, TREE);
    auto wheel = AddDecor(WHEEL_ID, WHEEL);
    // Both decors get the same times and selection, so the differing windows cannot come from
    // these values.
    for (const auto& decor : {tree, wheel}) {
        decor->EndTime = GameTime::Now() + 1000;
        decor->RestartTime = GameTime::Now() + 100;
        decor->Selected = 1;
    }
    ShownAs<MapObjectWishDecor>(TREE_ID).OnClick();
    ShownAs<MapObjectWishDecor>(WHEEL_ID).OnClick();
    Frames(3);
    EXPECT_EQ(windows->Opened, (std::vector<std::string>{"WishTreeWindow", "RunningWheelWindow"}));
    EXPECT_FALSE(tree->IgnoreBoxGfx());
    EXPECT_TRUE(wheel->IgnoreBoxGfx()) << "read through the decor's scene object";
}

} // namespace
