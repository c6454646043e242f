// The estate's helicopter pad on the farm scene: the state its first content
// update picks, the take-off and the landing played once a second with ticks
// that wait for them, the sleep bubble only while the helicopter waits, the
// taps, and the tutorial mode its panel reads.

#include "game/Map/MapObjects/ServiceSceneFixture.h"

#include "Map/MapObjects/HelicopterMapObjectProduction.h"
#include "Tutors/Estate2/PostmanTutor.h"
#include "User/Map/Production/UserMapObjectHelicopterProduction.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Opened = test::RecordingMapObjectPanels::Opened;
using State = HelicopterMapObjectProduction::StateEnum;

// Notes each animation; a looping one starts at once, one played once lasts until the test ends it.
class HeldPlays : public test::PlayRecorder {
public:
    // Each call is noted before it is answered. A looping animation gets a settled promise, so
    // code that waits on it goes on; a one-shot gets a pending one that EndOnce() settles.
    // Play("st_0-1", false) notes "st_0-1" and stays open, Play("st_1", true) notes "st_1 loop"
    // and is over at once.
    engine::Promise<void> Play(const std::string& animation, bool loop) override
    {
        Played.push_back(animation + (loop ? " loop" : ""));
        if (loop) {
            return engine::Promise<void>::Resolved();
        }
        Playing.emplace_back();
        return Playing.back();
    }
    void EndOnce()
    {
        // ASSERT_FALSE leaves only this helper, not the calling test, which runs on with the
        // failure recorded.
        ASSERT_FALSE(Playing.empty());
        // The oldest pending play ends first, so several of them would end in the order they
        // began.
        Playing.front().Resolve();
        Playing.erase(Playing.begin());
    }

    std::vector<engine::Promise<void>> Playing;
};

class HelicopterMapObjectProductionTest : public test::ServiceSceneFixture {
protected:
    static constexpr int PAD = 710;
    static constexpr int PAD_ID = 80;
    static constexpr IsoCell CELL{26, 66};

    HelicopterMapObjectProductionTest()
    {
        // Level 1 gives the pad one slot, the Slots[0] that the tests write to, and contract 30 is
        // the one the saved record with "cid" 30 refers to.
        CatalogueFixture::Load({{"entity.json", R"({"helicopter": {"710": {"id": 710, "#id": "object_helicopter_estate",
            "type": "helicopter", "contrs": [30], "lvls": {"1": {"slots": 1}}}}})"}});
        AddArt("Entities/object_helicopter_estate", [](engine::GameObject&) {});
        AddArt("Panels/ZzzBubble", [](engine::GameObject&) {});
        Game::User->IsEstate2Enabled = true;
        Config().LEVEL_NEED_ESTATE_2 = 5;
        Game::User->Settings = std::make_shared<UserSettings>();
        // At step 3 without the fake helicopter IsTutor() is false and taps work, so each test
        // starts outside the tutorial and lowers the step itself where it needs to.
        Game::User->Settings->SetInt(PostmanTutor::TUTOR_KEY, 3);
    }
    ~HelicopterMapObjectProductionTest() override { Game::User->IsEstate2Enabled = false; }

    // The default record holds no slot in work, so the pad comes up idle. The frames let its
    // content be built before a test reads Pad().
    void PutPad(const std::string& record = R"({"c": 1})")
    {
        Put(PAD_ID, PAD, CELL, record);
        Frames(3);
    }
    static HelicopterMapObjectProduction& Pad() { return ShownAs<HelicopterMapObjectProduction>(PAD_ID); }
    static UserMapObjectHelicopterProduction& Model()
    {
        // A cast to a reference throws std::bad_cast if the record became another kind of model,
        // so a wrong type cannot pass unnoticed.
        return dynamic_cast<UserMapObjectHelicopterProduction&>(*Farm()[PAD_ID]);
    }
    // Call it after PutPad(), since it needs the shown pad. What the pad played while being placed
    // is not in the list, which is why the expected lists start with a flight and not with the
    // first idle loop.
    static HeldPlays& HoldPlays()
    {
        auto& recorder = Pad().GetGameObject().AddComponent<HeldPlays>();
        Pad().AnimationController = &recorder;
        return recorder;
    }
    // Writes the slot directly with an absolute end time: 300 means it is busy for five more
    // minutes.
    static void StartDelivery(std::int64_t seconds) { Model().Slots[0]->Update(Wheat(), GameTime::Now() + seconds); }
    static void StopDelivery() { Model().Slots[0]->Update(nullptr, 0); }
};

TEST_F(HelicopterMapObjectProductionTest, TheHelicopterTakesOffWhileProducingAndLandsWhenItStops)
{
    PutPad();
    EXPECT_EQ(Pad().SceneClass, "HelicopterMapObjectProduction");
    EXPECT_EQ(Pad().CurrentState(), State::Idle);
    EXPECT_TRUE(Pad().SleepIcon().IsAlive()) << "it waits on the pad";
    HeldPlays& plays = HoldPlays();

    StartDelivery(300);
    // One tick finds the slot busy while the state is still Idle, and that difference starts the
    // take-off.
    Later(1);
    EXPECT_EQ(Pad().CurrentState(), State::FlyOut);
    EXPECT_FALSE(Pad().SleepIcon().IsAlive()) << "the bubble goes as it leaves";
    Later(1);
    EXPECT_EQ(plays.Played, (std::vector<std::string>{"st_0-1"})) << "ticks wait for the take-off";

    // Ending the take-off leads to Work and its looping animation. The recorder settles the loop
    // at once, so IsPlayingAnimation() is false again and ticks can act.
    plays.EndOnce();
    Frames(2);
    EXPECT_EQ(Pad().CurrentState(), State::Work);
    EXPECT_FALSE(Pad().IsPlayingAnimation());

    StopDelivery();
    Later(1);
    EXPECT_EQ(Pad().CurrentState(), State::FlyIn);
    // The slot is already free here, but the state is FlyIn and not Idle, so a free slot alone
    // must not bring the bubble back.
    Later(1);
    EXPECT_FALSE(Pad().SleepIcon().IsAlive()) << "ticks wait for the landing: no bubble while it lands";
    plays.EndOnce();
    Frames(2);
    EXPECT_EQ(Pad().CurrentState(), State::Idle);
    Later(1);
    EXPECT_TRUE(Pad().SleepIcon().IsAlive()) << "back on the pad, asleep";
    // One full cycle is two one-shots, each followed by its loop. A flight started twice by a
    // waiting tick would add an entry.
    EXPECT_EQ(plays.Played, (std::vector<std::string>{"st_0-1", "st_1 loop", "st_1-0", "st_0 loop"}));
}

TEST_F(HelicopterMapObjectProductionTest, ProductionThatStartsAndStopsWithinATickPlaysNoTakeOff)
{
    PutPad();
    HeldPlays& plays = HoldPlays();
    StartDelivery(300);
    // No time passes between the two calls, so the next tick sees a free slot and an idle pad,
    // with nothing to change.
    StopDelivery();
    Later(1);
    EXPECT_EQ(Pad().CurrentState(), State::Idle);
    EXPECT_TRUE(plays.Played.empty());
}

TEST_F(HelicopterMapObjectProductionTest, AWorkingPadStartsAwayAndLaterContentUpdatesKeepTheState)
{
    // The saved slot ends 300 s from now, so it is still running at the first content update and
    // the pad starts in Work without passing through FlyOut.
    PutPad(R"({"c": 1, "slot": [{"id": 1, "cid": 30, "tm": )" + std::to_string(GameTime::Now() + 300) + "}]}");
    EXPECT_EQ(Pad().CurrentState(), State::Work);
    EXPECT_FALSE(Pad().SleepIcon().IsAlive());
    HeldPlays& plays = HoldPlays();
    StopDelivery();
    Later(1);
    ASSERT_EQ(Pad().CurrentState(), State::FlyIn);

    // The landing is still pending and the slot is free. Picking the state again would give Idle
    // here, so FlyIn shows that the update left it alone.
    Pad().UpdateContent();
    Frames(3);
    EXPECT_EQ(Pad().CurrentState(), State::FlyIn) << "the first look is chosen once";
    EXPECT_EQ(plays.Played, (std::vector<std::string>{"st_1-0"}));
}

TEST_F(HelicopterMapObjectProductionTest, ATapCollectsWhatIsReadyElseOpensThePanelAndNeedsTheEstateHelicopter)
{
    PutPad();
    // The argument of OnClick() comes back as the last field of the opened panel, 2 here and 0 for
    // the call without one.
    Pad().OnClick(2);
    Pad().OnClick();
    EXPECT_EQ(PanelsOpened(), (std::vector<Opened>{{PAD_ID, "HelicopterProduction", 2}, {PAD_ID, "HelicopterProduction", 0}}));

    PanelsOpened().clear();
    // An end time one second in the past makes the delivery ready without waiting for a tick.
    Model().Slots[0]->Update(Wheat(), GameTime::Now() - 1);
    Pad().OnClick();
    EXPECT_TRUE(Model().Slots[0]->IsFree()) << "the ready delivery is collected";
    EXPECT_EQ(HeldWheat(), 2);
    EXPECT_TRUE(PanelsOpened().empty()) << "a collect opens no panel";

    // The slot is free again, as at the first tap that opened the panel, so the tutorial step
    // alone makes this tap do nothing.
    Game::User->Settings->SetInt(PostmanTutor::TUTOR_KEY, 1);
    Pad().OnClick();
    EXPECT_TRUE(PanelsOpened().empty()) << "before the postman tutorial has begun";
}

TEST_F(HelicopterMapObjectProductionTest, ThePadIsInTutorialModeUntilThePostmanTutorialReachesItsHelicopterStep)
{
    struct Case {
        int Step;
        bool Fake;
        bool Tutor;
    };
    // Steps 0 and 2 lie below the limit and 3 reaches it, but the fake helicopter keeps tutorial
    // mode on even at step 3.
    const std::vector<Case> cases = {{0, false, true}, {2, false, true}, {3, false, false}, {3, true, true}};
    PutPad();
    for (const Case& item : cases) {
        SCOPED_TRACE(std::to_string(item.Step) + (item.Fake ? " with the fake helicopter" : ""));
        Game::User->Settings->SetInt(PostmanTutor::TUTOR_KEY, item.Step);
        Game::User->FakeHelicopter = item.Fake;
        EXPECT_EQ(Pad().IsTutor(), item.Tutor);
    }
    // The fixture's destructor lowers only IsEstate2Enabled, so this flag is put back here.
    Game::User->FakeHelicopter = false;
}

} // namespace
