// The components of the farm and of its objects: the rank table that orders
// them, attaching once, look-ups by base class, removal, the click walk over a
// snapshot, the gate that holds an object's content back and the lock keys.

#include "game/Map/MapSceneFixture.h"

#include "Map/Components/AllowUpdateContentComponent.h"
#include "Map/Components/MapAbstractComponent.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/Components/MapObjectAbstractComponent.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The test components and the content probe write here through Note, and the tests compare the
// lines. The pointer aims at the running fixture's Log, set in its constructor and cleared in its
// destructor.
std::vector<std::string>* ComponentLog = nullptr;

// The scene outlives the test's log: what goes at teardown is not noted.
void Note(const std::string& line)
{
    if (ComponentLog != nullptr) {
        ComponentLog->push_back(line);
    }
}

// Logs its life under its class name; test classes named after ranked ones take their ranks.
class LoggedComponent : public MapObjectAbstractComponent {
public:
    // Starts false and is expected to become true, so a Create that never ran shows up as a
    // failure.
    bool FoundItselfOnCreate = false;
    // OnClick returns this. False consumes the click, so components ranked after this one do not
    // get it.
    bool Pass = true;
    std::function<void()> OnClicked;

    void Create() override
    {
        MapObjectAbstractComponent::Create();
        // The look-up goes by the common base, so it would also find another logged component on
        // the same object. The flag tells something only for the first one attached.
        FoundItselfOnCreate = MapObject->GetMapComponent<LoggedComponent>() != nullptr;
        Note("create " + ComponentName());
    }
    void UpdateAfterContent() override { Note("content " + ComponentName()); }
    void Destroy() override
    {
        MapObjectAbstractComponent::Destroy();
        Note("destroy " + ComponentName());
    }
    bool OnClick() override
    {
        Note("click " + ComponentName());
        // The click is noted before the callback runs, so the line is in the log even when the
        // callback changes the object's components.
        if (OnClicked) {
            OnClicked();
        }
        return Pass;
    }
};

namespace ranked {
// Ranks go by the bare class name, without the namespace. These classes can therefore share names
// with the game's own components and take their places in the rank table without their behaviour.
class MapObjectUnderCloudComponent : public LoggedComponent {};
class MapObjectRemoveTaskComponent : public LoggedComponent {};
class MapObjectClickComponent : public LoggedComponent {};
class StoryObjectJungleComponent : public LoggedComponent {};
class MapObjectProductionAbstractComponent : public LoggedComponent {};
// Derives from a class whose name is listed but has a name that is not, to show that a rank is not
// inherited.
class MapObjectProductionComponent : public MapObjectProductionAbstractComponent {};
class UnlistedComponent : public LoggedComponent {};

} // namespace ranked

class ContentGate : public AllowUpdateContentComponent {};

// Notes each content build instead of loading art.
class ContentProbe : public MapObject {
public:
    void CreateContent(const std::string&) override { Note("content built"); }
};

class LoggedMapComponent : public MapAbstractComponent {
public:
    // The reverse of the object component's flag: it starts true and is expected to turn false,
    // which proves that Create ran and that the look-up found nothing.
    bool FoundItselfOnCreate = true;

    void Create() override { FoundItselfOnCreate = Map->GetMapComponent<LoggedMapComponent>() != nullptr; }
    void Destroy() override
    {
        MapAbstractComponent::Destroy();
        Note("destroy " + ComponentName());
    }
};

namespace ranked {
class MapLockZonesComponent : public LoggedMapComponent {};
class MapDeferredsComponent : public LoggedMapComponent {};
} // namespace ranked

class MapComponentsTest : public test::MapSceneFixture {
protected:
    MapComponentsTest()
    {
        // Set before the farm loads, so that anything a logged component does from then on is
        // noted.
        ComponentLog = &Log;
        SetFarm(R"({"map":[[1,100,20,66,0]]})");
        EXPECT_TRUE(Load(Farm()));
        Frames(2);
    }
    // A derived destructor runs before its members and base go. The pointer is therefore cleared
    // while Log still exists, and the fixture's teardown cannot write to a destroyed vector.
    ~MapComponentsTest() override { ComponentLog = nullptr; }

    static std::vector<std::string> Names(const std::vector<MapObjectAbstractComponent*>& components)
    {
        std::vector<std::string> names;
        for (const auto* component : components) {
            names.push_back(component->ComponentName());
        }
        return names;
    }
    // Returns the lines that start with the prefix and then empties the whole log, including lines
    // that did not match. A check that follows sees only what happened after this call.
    std::vector<std::string> Taken(const std::string& prefix)
    {
        std::vector<std::string> taken;
        // Searching backwards from position 0 can match only at the very start, so "click" picks
        // "click UnlistedComponent" but not "destroy MapObjectClickComponent".
        std::copy_if(Log.begin(), Log.end(), std::back_inserter(taken),
            [&prefix](const std::string& line) { return line.rfind(prefix, 0) == 0; });
        Log.clear();
        return taken;
    }

    std::vector<std::string> Log;
};

} // namespace

TEST_F(MapComponentsTest, ObjectComponentsRankByTheirExactClassAndUnlistedOnesComeLast)
{
    MapObject& bench = Shown(1);
    // The attach order differs from the expected rank order, so a list that merely kept the order
    // of attaching would fail.
    bench.AddMapComponent<ranked::UnlistedComponent>();
    bench.AddMapComponent<ranked::StoryObjectJungleComponent>();
    bench.AddMapComponent<ranked::MapObjectProductionComponent>();
    bench.AddMapComponent<ranked::MapObjectUnderCloudComponent>();
    bench.AddMapComponent<ranked::MapObjectClickComponent>();
    bench.AddMapComponent<ranked::MapObjectRemoveTaskComponent>();

    std::vector<std::string> order = Names(bench.GetAllMapComponents());
    ASSERT_EQ(order.size(), 6U);
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 4),
        (std::vector<std::string>{"MapObjectUnderCloudComponent", "MapObjectRemoveTaskComponent",
            "MapObjectClickComponent", "StoryObjectJungleComponent"}));
    // The last two both rank as unlisted and their order between themselves is not promised, so
    // they are sorted before comparing.
    std::sort(order.begin() + 4, order.end());
    EXPECT_EQ(std::vector<std::string>(order.begin() + 4, order.end()),
        (std::vector<std::string>{"MapObjectProductionComponent", "UnlistedComponent"}))
        << "a class derived from a listed one ranks as unlisted";
    EXPECT_EQ(bench.GetMapComponent<ranked::MapObjectProductionAbstractComponent>()->Priory(), -1);
    EXPECT_EQ(bench.GetMapComponent<ranked::MapObjectUnderCloudComponent>()->Priory(), 10);
}

TEST_F(MapComponentsTest, AttachingAgainReturnsTheSameComponentAndLookUpsFindDerivedOnes)
{
    MapObject& bench = Shown(1);
    auto& production = bench.AddMapComponent<ranked::MapObjectProductionComponent>();

    // Asking for the same class, or for a base of it, gives back the component already attached.
    // Three attach calls thus leave a single "create" line.
    EXPECT_EQ(&bench.AddMapComponent<ranked::MapObjectProductionComponent>(), &production);
    EXPECT_EQ(&bench.AddMapComponent<ranked::MapObjectProductionAbstractComponent>(), &production) << "a base finds the derived one";
    EXPECT_EQ(Taken("create"), std::vector<std::string>{"create MapObjectProductionComponent"});
    EXPECT_TRUE(production.FoundItselfOnCreate) << "an object's component is listed before it is created";
    EXPECT_EQ(production.MapObject, &bench);
    EXPECT_EQ(production.Map(), Game::Map());
    EXPECT_EQ(production.UserMapObject(), bench.UserMapObject.get());
    // The null pointer only carries the type to look for, and the call reports whether such a
    // component is attached.
    ranked::MapObjectClickComponent* click = nullptr;
    EXPECT_FALSE(bench.HasMapComponent(click));
    EXPECT_TRUE(bench.HasMapComponent<LoggedComponent>());
}

TEST_F(MapComponentsTest, RemovalDestroysOnceAndLeavesOthersAlone)
{
    MapObject& bench = Shown(1);
    bench.AddMapComponent<ranked::MapObjectClickComponent>();
    Log.clear();

    bench.RemoveMapComponent<ranked::UnlistedComponent>();
    bench.RemoveMapComponent(nullptr);
    EXPECT_TRUE(Log.empty()) << "nothing attached, nothing removed";

    // Removal looks up by base class too, so naming LoggedComponent takes off the click component.
    bench.RemoveMapComponent<LoggedComponent>();
    EXPECT_EQ(Log, std::vector<std::string>{"destroy MapObjectClickComponent"});
    EXPECT_TRUE(bench.GetAllMapComponents().empty());
}

TEST_F(MapComponentsTest, TheClickWalkSkipsAComponentRemovedDuringItAndStopsAtOneThatConsumes)
{
    struct Case {
        const char* Name;
        bool CloudPasses;
        bool CloudRemovesClick;
        std::vector<std::string> Clicks;
    };
    const std::vector<Case> cases = {
        {"all pass", true, false,
            {"click MapObjectUnderCloudComponent", "click MapObjectClickComponent", "click UnlistedComponent"}},
        {"the first consumes", false, false, {"click MapObjectUnderCloudComponent"}},
        {"the first removes the next", true, true,
            {"click MapObjectUnderCloudComponent", "click UnlistedComponent"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MapObject& bench = Shown(1);
        bench.AddMapComponent<ranked::UnlistedComponent>();
        bench.AddMapComponent<ranked::MapObjectClickComponent>();
        auto& cloud = bench.AddMapComponent<ranked::MapObjectUnderCloudComponent>();
        cloud.Pass = c.CloudPasses;
        if (c.CloudRemovesClick) {
            // The click component is removed while the walk is under way, after the walk has
            // started with the cloud. It must be skipped, while the unlisted one behind it still
            // gets its click.
            cloud.OnClicked = [&bench] { bench.RemoveMapComponent<ranked::MapObjectClickComponent>(); };
        }
        Log.clear();

        bench.SimulateClick();
        // In the third case the log also holds a "destroy" line from the removal. Taking lines by
        // prefix leaves it out of the comparison.
        EXPECT_EQ(Taken("click"), c.Clicks);
        // The cases share one object. Without this clean-up the next attach would return the old
        // components, along with the Pass and OnClicked of the case before.
        for (auto* component : bench.GetAllMapComponents()) {
            bench.RemoveMapComponent(component);
        }
    }
}

TEST_F(MapComponentsTest, MapComponentsRankLockZonesFirstAreCreatedBeforeListedAndGoWithTheMap)
{
    MapBase& map = *Game::Map();
    // The farmer's figure attaches the real cut-scene component; the ranking is shown without it.
    map.DestroyComponent<::MapDeferredsComponent>();
    // Attached before the lock zones on purpose: the lock zones must still come first in the list,
    // which then has to be due to rank.
    auto& deferreds = map.AddMapComponent<ranked::MapDeferredsComponent>();
    map.AddMapComponent<ranked::MapLockZonesComponent>();

    EXPECT_FALSE(deferreds.FoundItselfOnCreate) << "a map's component is created before it is listed";
    EXPECT_EQ(&map.AddMapComponent<ranked::MapDeferredsComponent>(), &deferreds);
    ASSERT_EQ(map.GetAllMapComponents().size(), 2U);
    EXPECT_EQ(map.GetAllMapComponents().front()->ComponentName(), "MapLockZonesComponent");
    EXPECT_EQ(deferreds.Map, &map);

    map.DestroyComponent<ranked::MapDeferredsComponent>();
    // The second call finds nothing to destroy, so the log still holds a single line.
    map.DestroyComponent<ranked::MapDeferredsComponent>();
    EXPECT_EQ(Log, std::vector<std::string>{"destroy MapDeferredsComponent"});
    Log.clear();

    engine::Object::Destroy(&map.GetGameObject());
    // Destroying a game object takes effect with the frame, so the map's remaining component is
    // noted only after this.
    Frame();
    EXPECT_EQ(Log, std::vector<std::string>{"destroy MapLockZonesComponent"});
}

TEST_F(MapComponentsTest, AContentGateHoldsTheArtUntilAllowedAndRebuildsItAFrameAfterItGoes)
{
    auto& probe = engine::GameObject::Create("probe").AddComponent<ContentProbe>();
    // The probe is a separate object that borrows the bench's model, so content builds of the real
    // bench do not mix with its log.
    probe.UserMapObject = Shown(1).UserMapObject;
    auto& gate = probe.AddMapComponent<ContentGate>();
    Log.clear();

    EXPECT_FALSE(probe.CanUpdateContent());
    // Calling for an update while the gate is closed builds nothing. The build comes later, when
    // the gate is opened or removed.
    probe.UpdateContent();
    EXPECT_TRUE(Log.empty()) << "the gate holds the content back";

    gate.SetAllow(true);
    EXPECT_EQ(Taken("content"), std::vector<std::string>{"content built"}) << "allowing rebuilds at once";
    gate.SetAllow(true);
    EXPECT_TRUE(Log.empty()) << "an unchanged value does nothing";

    // The gate is closed again before it is removed, so the build that follows comes from its
    // removal and not from an open gate.
    gate.SetAllow(false);
    probe.RemoveMapComponent(&gate);
    EXPECT_TRUE(probe.CanUpdateContent());
    EXPECT_TRUE(Log.empty());
    Frame();
    EXPECT_EQ(Taken("content"), std::vector<std::string>{"content built"}) << "the frame after the gate went";
}

TEST_F(MapComponentsTest, AnObjectTakesTapsOnlyWithoutLockKeysOrWithTheLockSwitchedOff)
{
    struct Step {
        const char* Name;
        std::function<void(MapObjectLockKeysComponent&)> Do;
        bool Tappable;
    };
    // The steps run in order on one component and keep its keys. A key added twice is held once,
    // so one removal frees the object. After "static" goes, "pers" is still held and the object
    // stays locked.
    const std::vector<Step> steps = {
        {"one key", [](auto& locks) { locks.AddKey("lock_action"); }, false},
        {"the same key again", [](auto& locks) { locks.AddKey("lock_action"); }, false},
        {"removed once", [](auto& locks) { locks.RemoveKey("lock_action"); }, true},
        {"a key not held removed", [](auto& locks) { locks.RemoveKey("removed"); }, true},
        {"two keys", [](auto& locks) { locks.AddKey("static"); locks.AddKey("pers"); }, false},
        {"switched off", [](auto& locks) { locks.SetIsOff(true); }, true},
        {"switched on again", [](auto& locks) { locks.SetIsOff(false); }, false},
        {"one of two removed", [](auto& locks) { locks.RemoveKey("static"); }, false},
    };
    MapObject& bench = Shown(1);
    auto& locks = bench.AddMapComponent<MapObjectLockKeysComponent>();
    for (const Step& step : steps) {
        step.Do(locks);
        EXPECT_EQ(bench.IsTouchAvailable(), step.Tappable) << step.Name;
    }

    // The key "pers" is still held at this point, so the object becomes tappable only because the
    // component itself is gone.
    bench.RemoveMapComponent(&locks);
    EXPECT_TRUE(bench.IsTouchAvailable()) << "the keys go with the component";
}
