// The self-saving tutorials: one live instance per class, the record under
// their key, the hooks in order, and freeing by key or key mask.

#include "Game.h"
#include "Tutors/AbstractTutor.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Small tutor classes with different keys are started, disposed and freed to check the static
// registry of running tutors, the saved record in the user's settings and the order of the hooks.
// This list collects the hook calls of ForestTutorA and the end callback in one sequence. A tutor
// enters the registry on Start, not on construction, and leaves it when it is disposed or
// destroyed. The registry and the user are global, so the fixture sets up and clears them around
// each test.
std::vector<std::string> TutorListenerCalls;

// The key can be changed per instance, which lets a test have two tutors of one class under
// different keys.
class ForestTutorA : public AbstractTutor {
public:
    explicit ForestTutorA(std::string key = "forest_a") : AbstractTutor(std::move(key)) {}
    std::string ToString() const override { return "ForestTutorA"; }

protected:
    void AddListeners() override { TutorListenerCalls.push_back("add " + KeyToSave); }
    void RemoveListeners() override { TutorListenerCalls.push_back("remove " + KeyToSave); }
};

// The key holds "forest_" in the middle, so a mask that matched only the start of a key would miss
// it.
class ForestTutorB : public AbstractTutor {
public:
    ForestTutorB() : AbstractTutor("party_forest_b") {}
    std::string ToString() const override { return "ForestTutorB"; }
};

// The key has no "forest_" in it, so this tutor must survive when that mask is freed.
class SubTutor : public AbstractTutor {
public:
    SubTutor() : AbstractTutor("sub_run") {}
    std::string ToString() const override { return "SubTutor"; }
};

class AbstractTutorTest : public ::testing::Test {
protected:
    AbstractTutorTest()
    {
        // The list outlives a test, so it is emptied before the next one compares it.
        TutorListenerCalls.clear();
        Game::User = std::make_shared<UserData>();
        Game::User->Settings = std::make_shared<UserSettings>();
    }
    ~AbstractTutorTest() override
    {
        // Tutors are freed while the user still exists, because their records are kept in the
        // user's settings.
        AbstractTutor::FreeAllTutors();
        Game::User.reset();
    }
    static int Saved(const std::string& key) { return Game::User->Settings->GetInt(key); }
};

TEST_F(AbstractTutorTest, ASecondInstanceOfALiveClassSeesItAtOnce)
{
    ForestTutorA first;
    ForestTutorA second("forest_other");
    // Constructing a tutor does not make its class active; that takes a Start.
    EXPECT_FALSE(second.IsAlreadyActive());
    first.Start();
    // The second tutor has another key, so the match is made by class and not by key.
    EXPECT_TRUE(second.IsAlreadyActive()) << "before it starts";
    EXPECT_EQ(AbstractTutor::GetTutorByKey("forest_a"), &first);
    EXPECT_TRUE(AbstractTutor::IsAlreadyActiveByKey("forest_a"));
    // A lookup by key needs the whole key: "forest" does not find "forest_a".
    EXPECT_FALSE(AbstractTutor::IsAlreadyActiveByKey("forest"));
    first.Dispose(false);
    EXPECT_FALSE(second.IsAlreadyActive());
}

TEST_F(AbstractTutorTest, ADuplicateEndingAtOnceLeavesTheRunningOneRegistered)
{
    ForestTutorA running;
    running.Start();
    ForestTutorA duplicate;
    // The duplicate shares class and key with the running tutor but was never started. Its
    // disposal must remove only its own entry, and it has none.
    duplicate.Dispose(false);

    EXPECT_EQ(AbstractTutor::GetTutorByKey("forest_a"), &running);
    EXPECT_TRUE(ForestTutorA().IsAlreadyActive()) << "a third instance must still see the running one";
}

TEST_F(AbstractTutorTest, ATutorFreedWithoutDisposeLeavesTheRegistry)
{
    {
        // The inner block destroys the tutor without a Dispose. The registry hands out plain
        // pointers, so an entry left behind would point to a dead object.
        ForestTutorA freed;
        freed.Start();
        ASSERT_TRUE(AbstractTutor::IsAlreadyActiveByKey("forest_a"));
    }
    EXPECT_EQ(AbstractTutor::GetTutorByKey("forest_a"), nullptr);
    EXPECT_EQ(AbstractTutor::ActiveCount(), 0u);
    ForestTutorA next;
    EXPECT_FALSE(next.IsAlreadyActive());
}

TEST_F(AbstractTutorTest, WasTutorReadsTheSettingAboveZero)
{
    const struct {
        // An empty optional stands for a setting that was never written, a different case from a
        // stored 0.
        std::optional<int> value;
        bool was;
    } cases[] = {{std::nullopt, false}, {0, false}, {-1, false}, {1, true}, {3, true}};
    for (const auto& c : cases) {
        // New settings for each row keep the value of the row before from being read when this one
        // sets nothing.
        Game::User->Settings = std::make_shared<UserSettings>();
        if (c.value) {
            Game::User->Settings->SetInt("forest_a", *c.value);
        }
        EXPECT_EQ(ForestTutorA().WasTutor(), c.was) << (c.value ? *c.value : -99);
    }
}

TEST_F(AbstractTutorTest, DisposeRunsTheCallbackFirstAndSavesOnlyWhenAsked)
{
    ForestTutorA tutor;
    tutor.OnEndCallback = [&tutor] { TutorListenerCalls.push_back(std::string("end, saved ") + (tutor.WasTutor() ? "yes" : "no")); };
    tutor.Start();
    tutor.Start();
    tutor.Dispose(true);
    // Each Start removes the listeners before adding them, so two starts give remove, add, remove,
    // add and leave one subscription. Dispose then runs the callback, which still sees "no"
    // because the record is written after it, and removes the listeners last.
    EXPECT_EQ(TutorListenerCalls, (std::vector<std::string>{"remove forest_a", "add forest_a", "remove forest_a", "add forest_a",
                         "end, saved no", "remove forest_a"}))
        << "starting twice never subscribes twice";
    EXPECT_TRUE(tutor.Disposed);
    EXPECT_EQ(Saved("forest_a"), 1);

    ForestTutorA unsaved("forest_unsaved");
    unsaved.Start();
    unsaved.Dispose(false);
    EXPECT_EQ(Saved("forest_unsaved"), 0);
    // Both tutors still exist at this point, so it is Dispose and not destruction that took them
    // out of the registry.
    EXPECT_EQ(AbstractTutor::ActiveCount(), 0u);
}

TEST_F(AbstractTutorTest, FreeingByKeyMaskEndsEveryMatchUnrecorded)
{
    ForestTutorA forest;
    ForestTutorB partyForest;
    SubTutor sub;
    // The three tutors are of different classes, so none of them counts as a duplicate of another.
    for (AbstractTutor* tutor : std::initializer_list<AbstractTutor*>{&forest, &partyForest, &sub}) {
        tutor->Start();
    }
    AbstractTutor::FreeActiveTutorByKeyMask("forest_", false);
    EXPECT_TRUE(forest.Disposed);
    EXPECT_TRUE(partyForest.Disposed) << "the mask may stand anywhere in the key";
    EXPECT_FALSE(sub.Disposed);
    // The flag false ends the tutors without a record, so both keys still read 0 and the tutorials
    // can be shown again.
    EXPECT_EQ(Saved("forest_a") + Saved("party_forest_b"), 0);

    AbstractTutor::FreeActiveTutorByKey("nothing", true);
    AbstractTutor::FreeActiveTutorByName("Nobody", true);
    EXPECT_FALSE(sub.Disposed) << "no match is silent";
    // The same kind of call with the full key and true ends the tutor and writes 1 under its key.
    AbstractTutor::FreeActiveTutorByKey("sub_run", true);
    EXPECT_TRUE(sub.Disposed);
    EXPECT_EQ(Saved("sub_run"), 1);
}

} // namespace
