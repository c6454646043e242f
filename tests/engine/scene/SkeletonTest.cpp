/*
 * Plays a small mill skeleton and compares the exact order of what its handlers report. SetUp
 * parses the description, puts it on an object and subscribes handlers that write to Seen. Play
 * then advances in equal steps and adds a marker after each, so an entry standing before "/3" was
 * raised during the third step. Further tests cover bone positions, skins, refused names and
 * tracks, frame-driven playback and malformed data.
 */
#include "SceneTestSupport.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/SkeletonAnimation.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

using engine::GameObject;
using engine::SkeletonAnimation;
using engine::SkeletonData;
using engine::TrackEntry;
using engine::Vector3;

namespace {

// Some entries are broken on purpose: "orphan" names a parent that does not exist and "lost" sits
// on a missing bone. "pop" has no length, and "contr_from" leaves out y, which then counts as 0.
constexpr const char* MillDescription = R"({
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "x": 10, "y": 20},
            {"name": "panel", "parent": "body", "x": 0, "y": 100}, {"name": "contr_from", "parent": "root", "x": -30},
            {"name": "orphan", "parent": "nobody"}],
  "slots": [{"name": "wheel", "bone": "body", "attachment": "wheel"}, {"name": "roof", "bone": "panel", "attachment": "roof"},
            {"name": "lost", "bone": "missing"}],
  "skins": [{"name": "default"}, {"name": "winter", "attachments": {"roof": "roof_snow"}},
            {"name": "night", "attachments": {"roof": "roof_dark", "wheel": "wheel_lit"}}],
  "animations": [{"name": "work", "duration": 1, "events": [{"name": "grind", "time": 0.5, "int": 3, "string": "flour"}]},
                 {"name": "idle", "duration": 2},
                 {"name": "pop", "duration": 0}]
})";

class SkeletonTest : public scenetest::SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        Data = SkeletonData::Parse(MillDescription, "mill");
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // with a null skeleton.
        ASSERT_NE(Data, nullptr);
        Mill = &GameObject::Create("mill").AddComponent<SkeletonAnimation>();
        Mill->SetSkeletonData(Data);
        State = Mill->GetAnimationState();
        // These handlers belong to the state, so they hear the animations of whichever track
        // raises them. They are added before a test sets an animation, or its "start" would be
        // missed.
        State->Start.Add([this](TrackEntry& entry) { Seen.push_back("start " + entry.AnimationName()); });
        State->End.Add([this](TrackEntry& entry) { Seen.push_back("end " + entry.AnimationName()); });
        State->Complete.Add([this](TrackEntry& entry) { Seen.push_back("complete " + entry.AnimationName()); });
        State->AnimationEvent.Add([this](TrackEntry&, const SkeletonData::Event& event) {
            Seen.push_back("event " + event.Name + " " + std::to_string(event.Int) + " " + event.String);
        });
    }

    // Advances in steps and notes after which step each thing was seen.
    void Play(int steps, float seconds)
    {
        for (int step = 1; step <= steps; ++step) {
            Mill->Advance(seconds);
            Seen.push_back("/" + std::to_string(step));
        }
    }

    std::shared_ptr<const SkeletonData> Data;
    SkeletonAnimation* Mill = nullptr;
    engine::AnimationState* State = nullptr;
    std::vector<std::string> Seen;
};

TEST_F(SkeletonTest, BonesGiveLocalAndWorldPositions)
{
    Mill->GetTransform().SetLocalPosition({5, 5, 0});
    Mill->GetTransform().SetLocalScale({2, 2, 1});
    auto* skeleton = Mill->GetSkeleton();
    EXPECT_EQ(skeleton->BoneLocalPosition("panel"), (engine::Vector2{0, 100}));
    // Offsets add up along the parents: (0, 100) on top of (10, 20) gives (10, 120).
    EXPECT_EQ(skeleton->BoneSkeletonPosition("panel"), (engine::Vector2{10, 120}));
    // The object's scale comes before its position: 10 * 2 + 5 = 25 and 120 * 2 + 5 = 245.
    EXPECT_EQ(Mill->BoneWorldPosition("panel"), (Vector3{25, 245, 0}));
    EXPECT_EQ(Mill->BoneWorldPosition("contr_from"), (Vector3{-55, 5, 0}));
    // A bone whose parent is unknown gives no position, rather than one measured from the root.
    EXPECT_FALSE(Mill->BoneWorldPosition("orphan").has_value());
    EXPECT_FALSE(skeleton->HasBone("missing"));
    // Three slots are described; the one on the missing bone is dropped.
    EXPECT_EQ(skeleton->Slots().size(), 2u);
    EXPECT_EQ(skeleton->BoneName(skeleton->FindSlot("roof")->Data->Bone), "panel");
}

TEST_F(SkeletonTest, OneShotCompletesOnceWhenTimePassesItsEnd)
{
    auto entry = State->SetAnimation(0, "work", false);
    ASSERT_NE(entry, nullptr);
    int completions = 0;
    entry->Complete.Add([&completions](TrackEntry&) { ++completions; });
    // The steps end at 0.4, 0.8, 1.2, 1.6 and 2.0 seconds. The event at 0.5 falls into the second
    // step and the end at 1 into the third, after which a one-shot stays silent.
    Play(5, 0.4f);
    EXPECT_EQ(Seen, (std::vector<std::string>{"start work", "/1", "event grind 3 flour", "/2", "complete work", "/3", "/4", "/5"}));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(entry->IsComplete());
    // The animation time stops at the length of the animation although 2 seconds were played.
    EXPECT_EQ(entry->AnimationTime(), 1);
    // A finished one-shot stays current until something replaces it or clears the track.
    EXPECT_EQ(State->GetCurrent(0), entry);
}

TEST_F(SkeletonTest, LoopCompletesEveryCycle)
{
    State->SetAnimation(0, "work", true);
    Play(5, 0.4f);
    // The second cycle repeats the event at 1.5, inside the step to 1.6, and completes at 2.0 with
    // the fifth step.
    EXPECT_EQ(Seen, (std::vector<std::string>{"start work", "/1", "event grind 3 flour", "/2", "complete work", "/3",
                        "event grind 3 flour", "/4", "complete work", "/5"}));
    // Two full cycles bring it back to the start; the tolerance covers rounding, as 0.4 has no
    // exact float form.
    EXPECT_NEAR(State->GetCurrent(0)->AnimationTime(), 0, 1e-5f);
}

TEST_F(SkeletonTest, QueuedAnimationTakesOverAtTheEndWithTheRestOfTheTime)
{
    State->SetAnimation(0, "work", false);
    auto idle = State->AddAnimation(0, "idle", true, 0);
    // A delay of 0 means "when the previous animation ends", so it is turned into the length of
    // "work", 1 second.
    EXPECT_FLOAT_EQ(idle->Delay(), 1);
    Play(3, 0.4f);
    EXPECT_EQ(Seen, (std::vector<std::string>{"start work", "/1", "event grind 3 flour", "/2", "complete work", "end work",
                        "start idle", "/3"}));
    EXPECT_EQ(State->GetCurrent(0), idle);
    // The third step reaches 1.2, which is 0.2 past the end, and that rest is passed on to the
    // queued animation so no time is lost.
    EXPECT_NEAR(idle->TrackTime(), 0.2f, 1e-5f);
}

TEST_F(SkeletonTest, DelaysOnEmptyTracksAndAfterLoops)
{
    // With nothing before it on the track, the delay counts from now: at 0.4 it still waits, and
    // at 0.8 it has played 0.3.
    auto waiting = State->AddAnimation(1, "work", false, 0.5f);
    Play(1, 0.4f);
    EXPECT_FLOAT_EQ(waiting->TrackTime(), 0);
    Play(1, 0.4f);
    EXPECT_NEAR(waiting->TrackTime(), 0.3f, 1e-5f);

    auto looping = State->SetAnimation(2, "idle", true);
    looping->SetTrackTime(3);
    // For a loop, the end that counts is that of the current cycle. At 3 seconds the 2 second loop
    // is in its second cycle, which ends at 4, and -0.5 brings the start forward to 3.5.
    EXPECT_FLOAT_EQ(State->AddAnimation(2, "work", false, -0.5f)->Delay(), 3.5f);
}

TEST_F(SkeletonTest, HandlersMayStartTheNextAnimationAndTimeScalesApply)
{
    auto work = State->SetAnimation(0, "work", false);
    // The handler replaces the current entry while Advance is still working on it, so the state
    // has to cope with a changed track after raising Complete.
    work->Complete.Add([this](TrackEntry&) { State->SetAnimation(0, "idle", false); });
    State->SetTimeScale(2);
    work->SetTimeScale(0.5f);
    // The two scales multiply to 2 * 0.5 = 1, so the steps fall at the same times as without
    // scaling.
    Play(3, 0.4f);
    EXPECT_EQ(Seen, (std::vector<std::string>{"start work", "/1", "event grind 3 flour", "/2", "complete work",
                        "end work", "start idle", "/3"}));
    EXPECT_EQ(State->GetCurrent(0)->AnimationName(), "idle");
    // An animation set from a handler starts at 0 and does not receive the remaining 0.2 seconds,
    // unlike a queued one.
    EXPECT_FLOAT_EQ(State->GetCurrent(0)->TrackTime(), 0);
}

TEST_F(SkeletonTest, EmptyAnimationCompletesOnItsFirstUpdate)
{
    State->SetAnimation(0, "pop", false);
    // Steps of zero seconds show that completion does not need time to pass, and the second step
    // shows that it is not repeated.
    Play(2, 0);
    EXPECT_EQ(Seen, (std::vector<std::string>{"start pop", "complete pop", "/1", "/2"}));
}

TEST_F(SkeletonTest, UnknownAnimationsAndTracksAreRefused)
{
    EXPECT_EQ(State->SetAnimation(0, "Work", false), nullptr);
    EXPECT_EQ(State->SetAnimation(-1, "work", false), nullptr);
    EXPECT_EQ(State->AddAnimation(0, "missing", false, 0), nullptr);
    EXPECT_EQ(State->GetCurrent(7), nullptr);
    // Clearing a track that was never used does nothing, and none of the refused calls raised a
    // start.
    State->ClearTrack(7);
    EXPECT_TRUE(Seen.empty());
}

TEST_F(SkeletonTest, SkinsByNameAndCombined)
{
    auto* skeleton = Mill->GetSkeleton();
    EXPECT_FALSE(skeleton->SetSkin("summer"));
    EXPECT_EQ(skeleton->CurrentSkin(), nullptr);
    ASSERT_TRUE(skeleton->SetSkin("winter"));
    skeleton->SetSlotsToSetupPose();
    EXPECT_EQ(skeleton->FindSlot("roof")->Attachment, "roof_snow");
    // "winter" replaces only the roof, so the wheel keeps the attachment its slot names.
    EXPECT_EQ(skeleton->FindSlot("wheel")->Attachment, "wheel");

    engine::Skin custom("customSkin");
    custom.AddSkin(*Data->FindSkin("night"));
    // Both skins replace the roof and the one added later wins, giving "roof_snow". The wheel is
    // in "night" alone and is kept from there.
    custom.AddSkin(*Data->FindSkin("winter"));
    skeleton->SetSkin(custom);
    // Made transparent first, so the check below proves that the setup pose restores the tint as
    // well as the attachment.
    skeleton->FindSlot("roof")->Tint.a = 0;
    skeleton->SetSlotsToSetupPose();
    EXPECT_EQ(skeleton->CurrentSkin()->Name(), "customSkin");
    EXPECT_EQ(skeleton->FindSlot("roof")->Attachment, "roof_snow");
    EXPECT_EQ(skeleton->FindSlot("wheel")->Attachment, "wheel_lit");
    EXPECT_EQ(skeleton->FindSlot("roof")->Tint, engine::Color::White());
}

TEST_F(SkeletonTest, CompletionArrivesThroughFramesAndSurvivesItsObjectsDestruction)
{
    engine::Application application;
    application.AddHook(engine::FramePhase::Update, [] { engine::SceneManager::Update(); });
    application.AddHook(engine::FramePhase::EndOfFrame, [] { engine::SceneManager::EndOfFrame(); });
    // The Mill pointer dangles once the object is destroyed, so survival is checked through a
    // handle.
    engine::Handle<SkeletonAnimation> mill(Mill);
    auto entry = State->SetAnimation(0, "work", false);
    // The object is destroyed from inside its own animation update, so the code that raised
    // Complete must not touch the component carelessly afterwards. The entry held by this test
    // stays readable.
    entry->Complete.Add([this](TrackEntry&) { engine::Object::DestroyImmediate(&Mill->GetGameObject()); });
    for (int frame = 0; frame < 3; ++frame) {
        application.Step(0.4f);
    }
    EXPECT_FALSE(mill.IsAlive());
    EXPECT_TRUE(entry->IsComplete());
    engine::Time::Reset();
}

TEST_F(SkeletonTest, DataFilesAreReadTolerantly)
{
    EXPECT_EQ(SkeletonData::LoadFile("/nonexistent/mill.json"), nullptr);
    EXPECT_EQ(SkeletonData::Parse("not json"), nullptr);
    auto path = std::filesystem::temp_directory_path() / "scene_skeleton_test.json";
    // The stream is a temporary that closes at the end of this statement, so the file is fully
    // written before it is loaded.
    std::ofstream(path) << R"({"bones": 3, "animations": [{"name": "a", "duration": -1, "events": [{"name": "late", "time": 9}]},
                               {"name": "a", "duration": 4}, 7]})";
    auto data = SkeletonData::LoadFile(path.string());
    std::filesystem::remove(path);
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->Bones.empty());
    // The first "a" is kept; the second one and the bare 7 are dropped.
    ASSERT_EQ(data->Animations.size(), 1u);
    EXPECT_EQ(data->Animations[0].Duration, 0);
    // The length of -1 becomes 0, and the event time 9 is then limited to that length.
    EXPECT_EQ(data->Animations[0].Events[0].Time, 0);
}

} // namespace
