// An estate skin object: its binding to a group bubble from the server's rows
// (0 keeps, -1 unbinds, a new id rebinds) with the hub's removed and added
// events, its class names by level, what it writes back, and its interactive
// state kept by the map.

#include "game/User/Estate/EstateFixture.h"

#include "Network/Queries/ServerObjects/Map/ServerUserMapObject.h"
#include "User/Estate/UserEstateSkinComponent.h"
#include "User/Estate/UserMapEstateBubbleComponent.h"
#include "User/Estate/UserMapEstateEventsComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Puts one skin object, the sofa with id 20, on an estate map beside two bubbles (5 and 7) and a
// wall (9). Tests bind the sofa to one of these ids, by the setter or by a server row, and read
// back the binding, names and states. The map's event hub writes each removed or added binding
// into Raised, in the order raised.
class UserEstateSkinComponentTest : public test::EstateFixture {
protected:
    static constexpr int SOFA = 20;

    UserEstateSkinComponentTest()
    {
        // Levels 1, 2 and 4; level 4 shows level 2's picture.
        auto bubble = EstateEntity(1, "bubble", {{1, -1}, {2, -1}, {4, 2}});
        // Bubbles 5 and 7 share one entity and so one level table, which means that rebinding
        // between them changes the id and not the levels.
        Place(Estate(), 5, bubble);
        Place(Estate(), 7, bubble);
        // The wall gives a bound id whose object exists but has no bubble component, a different
        // case from an id with no object.
        Place(Estate(), 9, EstateEntity(2, "wall"));
        sofa = Place(Estate(), SOFA, EstateEntity(10, "estate", {}, "sofa"));
        events = Estate().GetUserMapComponent<UserMapEstateEventsComponent>();
        // The handlers capture this and call Skin(), so the sofa must be on the map before
        // anything is raised.
        removed = events->bubbleRemoved.Subscribe([this](UserEstateSkinComponent& skin) { Record("removed", skin); });
        added = events->bubbleAdded.Subscribe([this](UserEstateSkinComponent& skin) { Record("added", skin); });
    }

    UserEstateSkinComponent& Skin() const { return *sofa->GetUserMapComponent<UserEstateSkinComponent>(); }
    void Record(const std::string& what, UserEstateSkinComponent& skin)
    {
        // The suffix makes the comparison with the expected events fail if the hub passes a
        // component other than the sofa's own.
        Raised.push_back(what + (&skin == &Skin() ? "" : " (another component)"));
    }

    std::shared_ptr<UserMapObjectEstate> sofa;
    UserMapEstateEventsComponent* events = nullptr;
    engine::Disposable removed;
    engine::Disposable added;
    std::vector<std::string> Raised;
};

TEST_F(UserEstateSkinComponentTest, ARowRebindsRemovedThenAddedKeepsOnZeroAndAlwaysTakesTheWaitTime)
{
    struct Case {
        const char* Name;
        int BoundTo;
        const char* Row;
        int Expected;
        std::vector<std::string> Events;
        float WaitTime;
    };
    // For the fourth row the sofa starts bound to 5 and the row names 7, so 5 is given up first
    // and 7 taken second: removed, then added. From -1 there is nothing to give up, so only added
    // is raised.
    const std::vector<Case> cases = {
        {"0 keeps the binding, an absent wait is 0", 5, R"({"bubble": 0})", 5, {}, 0.0f},
        {"no key is 0 too", 5, R"({"wait": 1.5})", 5, {}, 1.5f},
        {"-1 unbinds once", 5, R"({"bubble": -1, "wait": 2})", -1, {"removed"}, 2.0f},
        {"a new bubble rebinds", 5, R"({"bubble": 7})", 7, {"removed", "added"}, 0.0f},
        {"a first binding only adds", -1, R"({"bubble": 5})", 5, {"added"}, 0.0f},
        {"-1 on an unbound object raises nothing", -1, R"({"bubble": -1})", -1, {}, 0.0f},
    };
    for (const Case& c : cases) {
        Skin().SetGroupBubbleId(c.BoundTo);
        // 9 is none of the expected waits, so a row without the wait key must really overwrite it
        // with 0 for the check to pass.
        Skin().SetWaitTime(9.0f);
        // Cleared after the setup calls, so that only what the row itself raises is compared.
        Raised.clear();
        sofa->Update(engine::json::FromText<ServerUserMapObject>(c.Row).value());
        EXPECT_EQ(Skin().GroupBubbleId(), c.Expected) << c.Name;
        EXPECT_EQ(Raised, c.Events) << c.Name;
        EXPECT_EQ(Skin().WaitTime, c.WaitTime) << c.Name;
    }
}

TEST_F(UserEstateSkinComponentTest, WithoutTheEventsHubARowStillRebinds)
{
    // The events member dangles from here on, so this test must not touch it.
    Estate().DestroyComponent<UserMapEstateEventsComponent>();
    Skin().SetGroupBubbleId(5);
    sofa->Update(engine::json::FromText<ServerUserMapObject>(R"({"bubble": 7})").value());
    EXPECT_EQ(Skin().GroupBubbleId(), 7);
    EXPECT_EQ(Skin().GetGroupBubble(), Estate()[7]->GetUserMapComponent<UserMapEstateBubbleComponent>());
}

TEST_F(UserEstateSkinComponentTest, ClassNamesCarryTheShowIdOfTheBubblesLevelAndNoSuffixBelowLevel1)
{
    struct Case {
        int BoundTo;
        bool IsAdditional;
        int Level;
        const char* Expected;
    };
    // The name is built from the skin's name, then _a for the additional picture, then the number
    // to show. Level 4 is looked up in the table {1: -1, 2: -1, 4: 2} and gives sofa_2, while
    // level 1 has -1 and keeps its own number, sofa_1.
    const std::vector<Case> cases = {
        {5, false, 0, "sofa"},
        {5, true, -1, "sofa_a"},
        {5, false, 1, "sofa_1"},
        {5, true, 1, "sofa_a_1"},
        {5, false, 4, "sofa_2"},   // shown as level 2
        {5, false, 3, "sofa_3"},   // not in the bubble's table: as it is
        {-1, false, 4, "sofa_4"},  // no bubble: nothing to replace
        {9, false, 4, "sofa_4"},   // object 9 has no bubble component
        {42, false, 4, "sofa_4"},  // no object 42
    };
    for (const Case& c : cases) {
        Skin().SetGroupBubbleId(c.BoundTo);
        EXPECT_EQ(Skin().GetClassName(c.IsAdditional, c.Level), c.Expected) << c.BoundTo << " level " << c.Level;
    }
}

TEST_F(UserEstateSkinComponentTest, TheAssetPathFollowsTheBubblesCurrentLevel)
{
    // Without a levels component there is nowhere to read a current level from, so the path falls
    // back to the bare name even though the sofa is bound.
    Estate().DestroyComponent<IUserMapLevelsComponent>();
    Skin().SetGroupBubbleId(5);
    EXPECT_EQ(Skin().GetAssetPath(), "Entities/sofa") << "no levels on the map: level 0";

    auto& levels = Substitute<test::FakeEstateLevels, IUserMapLevelsComponent>(Estate());
    levels.Level[5] = 4;
    EXPECT_EQ(Skin().GetAssetPath(), "Entities/sofa_2");
    EXPECT_EQ(Skin().GetClassName(true), "sofa_a_2");
    // The ByLevel calls use their argument and not the current level: the map says 4 here, yet
    // level 1 is named.
    EXPECT_EQ(Skin().StaticAssetPathByLevel(1), "Entities/sofa_1");
    EXPECT_EQ(Skin().AdditionalAssetPathByLevel(1), "Entities/sofa_a_1");
    levels.Level[5] = 2;
    EXPECT_EQ(Skin().GetAssetPath(), "Entities/sofa_2");
    // Levels 4 and 2 give the same path, so the id is what shows that the level really moved from
    // 4 to 2.
    EXPECT_EQ(Skin().GetEstateLevel()->Id, 2);
}

TEST_F(UserEstateSkinComponentTest, ABubbleThatLeftTheMapIsNotServedFromTheCache)
{
    Skin().SetGroupBubbleId(7);
    // This first read matters: it lets the component remember bubble 7, so the read after the
    // removal can catch a stale pointer.
    ASSERT_NE(Skin().GetGroupBubble(), nullptr);
    Estate().SetMapObject(7, nullptr);
    EXPECT_EQ(Skin().GetGroupBubble(), nullptr);
}

TEST_F(UserEstateSkinComponentTest, WritesTheBindingAndTheWaitOnlyWhenSet)
{
    ServerUserMapObject untouched;
    // The fixture placed the sofa without a binding or a wait, so the row must stay equal to an
    // empty one.
    Skin().ToObject(untouched);
    EXPECT_EQ(untouched, ServerUserMapObject{});

    Skin().SetGroupBubbleId(5);
    Skin().SetWaitTime(1.5f);
    ServerUserMapObject written;
    Skin().ToObject(written);
    EXPECT_EQ(written.BubbleId, 5);
    EXPECT_EQ(written.WaitTime, 1.5f);
}

TEST_F(UserEstateSkinComponentTest, TheInteractiveStateIsKeptByTheMapUnderTheObjectsId)
{
    Estate().DestroyComponent<IUserMapInteractiveStatesComponent>();
    Skin().SetInteractiveState(3);
    EXPECT_EQ(Skin().InteractiveState(), 0) << "no states on the map: nothing kept";

    auto& states = Substitute<test::FakeInteractiveStates, IUserMapInteractiveStatesComponent>(Estate());
    Skin().SetInteractiveState(3);
    // The key is the sofa's own id, 20, not the id of a bubble it may be bound to.
    EXPECT_EQ(states.States, (std::map<int, int>{{SOFA, 3}}));
    EXPECT_EQ(Skin().InteractiveState(), 3);
}

} // namespace
