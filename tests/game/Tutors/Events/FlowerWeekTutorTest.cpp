// The flower-week tutors on the player's farm: when a tutor starts, idles or
// ends at its construction; the opening's wait for the windows, its input
// lock around the cut scene and its hand-over to the event window; the cut
// scene and the lock freed after a failure; the phrase helper's portraits; and
// the chapter scripts, with the fourth event's animations and its last
// chapter between two characters.

#include "game/Tutors/Events/FlowerTutorsFixture.h"

#include "Map/MapObjects/Flower4Pers.h"
#include "Tutors/Events/FW2Tutor.h"
#include "Tutors/Events/FW3Tutor.h"
#include "Tutors/Events/FW4Tutor.h"
#include "Tutors/Events/FW5Tutor.h"
#include "Tutors/Events/FW6Tutor.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW2.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW4.h"
#include "User/Offers/Flowers/UserOfferFlowers2.h"
#include "User/Offers/Flowers/UserOfferFlowers3.h"
#include "User/Offers/Flowers/UserOfferFlowers4.h"
#include "User/Offers/Flowers/UserOfferFlowers5.h"
#include "User/Offers/Flowers/UserOfferFlowers6.h"
#include "Utils/AnimationController/AnimationController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Notes the building's animations; each ends at once.
class ChapterAnimations : public AnimationController {
public:
    // Names in the order they were asked for, so a test can compare the whole sequence and catch
    // an extra or missing animation.
    std::vector<std::string> Played;
    // The loop flag is ignored and the promise is already resolved, so a script that waits for one
    // animation before the next moves on without waiting for real playback.
    engine::Promise<void> Play(const std::string& animation, bool /*loop*/) override
    {
        Played.push_back(animation);
        return engine::Promise<void>::Resolved();
    }
};

class FlowerWeekTutorTest : public test::FlowerTutorsFixture {
protected:
    // These handles are static and outlive the test, so they are emptied to keep the next one from
    // starting with a dialogue of this scene. This body runs before the base destructor closes the
    // windows.
    ~FlowerWeekTutorTest() override
    {
        FW2Tutor::currentDialogue = {};
        FW3Tutor::currentDialogue = {};
        FW4Tutor::currentDialogue = {};
        FW5Tutor::currentDialogue = {};
        FW6Tutor::currentDialogue = {};
    }

    // Needs a running event with its host on the farm, as Host() is used unchecked. The recorder
    // belongs to the host's game object, so the returned reference lasts as long as the host does.
    ChapterAnimations& RecordAnimations()
    {
        auto& recorder = Host()->GetGameObject().AddComponent<ChapterAnimations>();
        Host()->BuildingAnimation = engine::Handle<AbstractAnimationController>(&recorder);
        return recorder;
    }
};

// Three outcomes are told apart by two flags: ended is Disposed, started is registered, and idle
// is neither. Idling occurs when the farm or the player is not the right one.
TEST_F(FlowerWeekTutorTest, TheConstructorStartsIdlesOrEndsTheTutorByFarmKeyAndOffer)
{
    struct Case {
        const char* Name;
        std::function<void()> Setup;
        bool Disposed;
        bool Registered;
        int Key;
    };
    // Two cases damage the global state, one by changing the uid and one by dropping the player.
    // Both originals are kept here so that they can be put back.
    const std::string uid = Game::User->Uid();
    std::shared_ptr<UserData> user = Game::User;
    // The order of the cases matters: all of them work on the same player data, so "no offer" has
    // to come before the first case that adds one.
    const Case cases[] = {
        {"no offer", [] {}, true, false, 0},
        {"another player's farm", [this] { AddOffer<UserOfferFlowers2>("fw2", 0); Game::User->RegisterData->Uid = "friend"; },
            false, false, 0},
        {"no player", [] { Game::User.reset(); }, false, false, 0},
        {"the key is set", [] { SetKey(FW2Tutor::KEY, 1); }, true, false, 1},
        {"the event has started", [this] { AddOffer<UserOfferFlowers2>("fw2", 1); }, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The character starts out held, so that the release made by a disposal shows. If it
        // started free, the last check could not tell a release from no action.
        Walk().SetIsRandomMoving(false);
        Player().SetIsTouchAvailable(false);
        c.Setup();
        // The constructor makes the whole decision, so the case's state has to be in place before
        // this line and is needed no longer than that.
        FW2Tutor tutor;
        // Restored before the checks, because Key reads the settings through Game::User, which "no
        // player" has emptied.
        Game::User = user;
        Game::User->RegisterData->Uid = uid;
        EXPECT_EQ(tutor.Disposed, c.Disposed);
        EXPECT_EQ(tutor.IsAlreadyActive(), c.Registered);
        Frames(60);
        EXPECT_FALSE(CutScene()) << "no opening plays";
        EXPECT_EQ(Key(FW2Tutor::KEY), c.Key) << "nothing is saved";
        EXPECT_EQ(!Held(), c.Disposed) << "a disposal lets the player's character go";
        // Takes the tutor off the list and clears the key, since a leftover of either could decide
        // the next case in place of its own setup.
        AbstractTutor::FreeAllTutors();
        SetKey(FW2Tutor::KEY, 0);
    }
}

TEST_F(FlowerWeekTutorTest, TheOpeningWaitsForTheWindowsAndLocksInputAroundItsPhrasesUntilTheWindowsTutorial)
{
    // Step 0 means the event has not started, which is what lets the opening play. At step 1 the
    // tutor registers without one.
    auto offer = AddOffer<UserOfferFlowers2>("fw2", 0);
    ASSERT_NE(Host(), nullptr);
    // The blocking window has to be up before the tutor is started, or the opening could begin
    // before there is anything to wait for.
    LineTutorWindow* blocking = Block();
    ASSERT_NE(blocking, nullptr);
    ASSERT_NE(Tutor, nullptr);
    auto tutor = std::make_shared<FW2Tutor>();
    Tutor->AddTutorAndStart(tutor);
    Frames(60);
    EXPECT_FALSE(CutScene()) << "an open window holds the opening back";
    EXPECT_TRUE(Host()->GetGameObject().ActiveSelf());

    Unblock(*blocking);
    // The lock is already free again once a phrase is on screen, so it cannot be checked
    // afterwards. UntilPhrase looks at it on every frame and keeps the result in LockWasHeld.
    ASSERT_TRUE(UntilPhrase(900, FW2Tutor::KEY));
    EXPECT_TRUE(LockWasHeld) << "the appearance plays under the tutor's lock";
    EXPECT_FALSE(Locked(FW2Tutor::KEY)) << "the phrases take input";
    EXPECT_TRUE(CutScene());
    EXPECT_TRUE(Host()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Player().Position(), (IsoCell{Host()->Position().x - 1, Host()->Position().y}));
    EXPECT_TRUE(Held());
    EXPECT_EQ(Phrase(), Text("fw2_tutor_start_1"));
    EXPECT_EQ(Dialogue()->RightPers.first, "museum_neutral");

    // The window opens without a step command once the event has started.
    offer->CurStep = 1;
    // The opening has four phrases. Continue runs three frames after each click, so the next check
    // sees the state shortly after the fourth is dismissed, before the event window is up.
    for (int phrase = 0; phrase < 4; ++phrase) {
        Continue();
    }
    EXPECT_TRUE(Locked(FW2Tutor::KEY)) << "locked again from the wait before the window";
    Frames(60);
    ASSERT_NE(Windows->GetOpenWindow<OfferWindowFW2>(), nullptr);
    EXPECT_FALSE(Locked(FW2Tutor::KEY)) << "the window's own tutorial takes input";
    ASSERT_NE(Dialogue(), nullptr);
    EXPECT_EQ(Phrase(), Text("fw2_tutor_window_1"));
    EXPECT_EQ(Dialogue()->LeftPers.first, "museum_neutral") << "a monologue at the default emotion stands left";
    EXPECT_TRUE(Dialogue()->RightPers.first.empty());
    EXPECT_TRUE(CutScene()) << "the cut scene lasts until the window closes";
    EXPECT_TRUE(tutor->IsAlreadyActive()) << "the opening ends without disposing the tutor";
}

// Either failure must leave the same state behind: the promise rejected with the original error,
// the input free, the cut scene over and no dialogue.
TEST_F(FlowerWeekTutorTest, AFailedCutSceneStillEndsItAndFreesTheInput)
{
    struct Case {
        const char* Name;
        std::function<void()> Break;
        const char* Error;
    };
    const Case cases[] = {
        {"the character goes during the wait", [] { Host()->RemoveFromParent(); }, FlowerWeekTutor::PERS_DESTROYED},
        {"its appearance fails",
            [this] { PutFailingHost(); },
            "no walk"},
    };
    // With the event at step 1 the constructor registers the tutor but plays nothing, so the test
    // can call TutorStart itself and catch its error.
    AddOffer<UserOfferFlowers2>("fw2", 1);
    FW2Tutor tutor;
    ASSERT_TRUE(tutor.IsAlreadyActive());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string error;
        // The cases break at different moments. A failing host has to stand there before the
        // start, while the removal must hit a tutor that is already waiting. The choice compares
        // the case's name, so renaming the case means changing this text too.
        const bool replaced = std::string(c.Name) == "its appearance fails";
        if (replaced) {
            c.Break();
        }
        // The handler writes into `error` by reference, which works because the 120 frames below
        // run inside the same pass of the loop.
        tutor.TutorStart().Done([] {}, [&error](const std::exception_ptr& failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& e) {
                error = e.what();
            }
        });
        // Stops at the first locked frame, at most ten frames in, so that the removal lands inside
        // the wait and not after the appearance has begun.
        for (int frame = 0; frame < 10 && !Locked(FW2Tutor::KEY); ++frame) {
            Frame();
        }
        EXPECT_TRUE(Locked(FW2Tutor::KEY));
        if (!replaced) {
            c.Break();
        }
        // Long enough for the failure to travel through the tutor's steps and for its cleanup to
        // run before the state is read.
        Frames(120);
        EXPECT_EQ(error, c.Error);
        EXPECT_FALSE(Locked(FW2Tutor::KEY));
        EXPECT_FALSE(CutScene());
        EXPECT_EQ(Dialogue(), nullptr);
    }
}

TEST_F(FlowerWeekTutorTest, APhraseShowsTheDefaultEmotionAndAsAMonologueTheCharacterStandsLeftAlone)
{
    struct Case {
        const char* Type;
        std::function<engine::Promise<void>(bool monologue)> Show;
        const char* Picture;
    };
    // Adapts the helpers with five parameters to one signature. The empty emotion asks for the
    // event's default one. FW6 takes a sixth argument and therefore has its own lambda in the
    // table.
    const auto show = [](auto fn) { return [fn](bool monologue) { return fn("line", true, std::nullopt, false, monologue); }; };
    const Case cases[] = {
        {"fw2", show(&FW2Tutor::ShowDialogue), "museum_neutral"},
        {"fw3", show(&FW3Tutor::ShowDialogue), "missfarm0_normal"},
        {"fw4", show(&FW4Tutor::ShowDialogue), "vlublenniyarheolog_normal"},
        {"fw5", show(&FW5Tutor::ShowDialogue), "smotritel_zooparka_radost"},
        {"fw_ny", [](bool monologue) { return FW6Tutor::ShowDialogue("line", true, std::nullopt, false, monologue, false); },
            "santa_neutral"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        // Every flower offer of the fixture has id 40, so the previous type's offer is removed
        // first, which also gives the run without an offer.
        Game::User->Offers->All.clear();
        const bool needsOffer = std::string(c.Type) != "fw2";
        bool rejected = false;
        // The flag is read on the next line with no frame between, so the rejection has to be
        // there as soon as the helper returns.
        c.Show(false).Catch([&rejected](const std::exception_ptr&) { rejected = true; });
        EXPECT_EQ(rejected, needsOffer) << "from the third event on, no offer shows nothing";
        EXPECT_EQ(Dialogue() != nullptr, !needsOffer);
        // The "fw2" type has opened a dialogue even without an offer. It is closed fully here, so
        // that the phrase below has to open a new one.
        Windows->CloseAllScreens();
        Frames(30);

        // The base type is enough for the cast in AddOffer, so one call serves all five event
        // types.
        AddOffer<UserOfferFlowers>(c.Type, 1);
        c.Show(false).Done();
        ASSERT_NE(Dialogue(), nullptr) << "a closed window is not reused";
        EXPECT_EQ(Dialogue()->RightPers.first, c.Picture);
        // Outside a monologue two characters are on screen, the event's on the right and the
        // player on the left. The monologue further down moves the first to the left and leaves
        // the right empty.
        EXPECT_EQ(Dialogue()->LeftPers, FlowerWeekTutorHelpers::PlayerPers());
        Continue();
        c.Show(true).Done();
        ASSERT_NE(Dialogue(), nullptr);
        EXPECT_EQ(Dialogue()->LeftPers.first, c.Picture);
        EXPECT_TRUE(Dialogue()->RightPers.first.empty());
        Windows->CloseAllScreens();
        Frames(30);
    }
}

TEST_F(FlowerWeekTutorTest, TheFourthEventsOpeningSkipsKeysTwoAndFour)
{
    // Step 1 keeps the opening from starting by itself, so the phrases collected below come from
    // the direct call to FirstTutor.
    AddOffer<UserOfferFlowers4>("fw4", 1);
    FW4Tutor tutor;
    tutor.FirstTutor().Done();
    EXPECT_EQ(PhrasesToTheEnd(), Texts({"fw4_tutor_start_1", "fw4_tutor_start_3", "fw4_tutor_start_5", "fw4_tutor_start_6"}));
}

TEST_F(FlowerWeekTutorTest, TheFourthEventsLastChapterIsBetweenTwoCharactersWithTheNextAnimationAndNoWindow)
{
    AddOffer<UserOfferFlowers4>("fw4", 1);
    ASSERT_NE(FW4Tutor::GetFlowerPers(), nullptr);
    // The recorder must replace the building's animation before the chapter starts, because the
    // first two animations are played before the first phrase appears.
    ChapterAnimations& animations = RecordAnimations();
    bool resolved = false;
    FW4Tutor::TutorWindowByTask(4).Done([&resolved] { resolved = true; });
    ASSERT_TRUE(UntilPhrase(300));
    EXPECT_EQ(Phrase(), Text("fw4_tutor_4_1"));
    EXPECT_EQ(Dialogue()->LeftPers.first, "vlublenniyarheolog_radostniy");
    EXPECT_EQ(Dialogue()->RightPers.first, "mila2_normal");
    // A chapter plays the transition and then the state it leads to: chapter 4 goes through
    // "st_4-5" to "st_5", and its second phrase adds "st_5-6" and "st_6".
    EXPECT_EQ(animations.Played, (std::vector<std::string>{"st_4-5", "st_5"}));

    Continue();
    EXPECT_EQ(Phrase(), Text("fw4_tutor_4_2"));
    // Without a click these frames must change nothing, which shows that the end of the animations
    // does not push the dialogue forward.
    Frames(120);
    EXPECT_EQ(Phrase(), Text("fw4_tutor_4_2")) << "the third phrase waits for the player";
    EXPECT_EQ(animations.Played, (std::vector<std::string>{"st_4-5", "st_5", "st_5-6", "st_6"}))
        << "the next animation plays with the second phrase";
    EXPECT_EQ(Dialogue()->LeftPers.first, "vlublenniyarheolog_radostniy") << "the player is not shown";
    Continue();
    EXPECT_EQ(Phrase(), Text("fw4_tutor_4_3"));
    Continue();
    // The chapter's promise is checked after the last dialogue has had time to close.
    Frames(30);
    EXPECT_TRUE(resolved);
    EXPECT_EQ(Windows->GetOpenWindow<OfferWindowFW4>(), nullptr) << "the last chapter reopens no window";
}

TEST_F(FlowerWeekTutorTest, PicturesFollowTheWeeksAndTheElf)
{
    AddOffer<UserOfferFlowers3>("fw3", 1);
    FW3Tutor third;
    third.FirstTutor().Done();
    ASSERT_TRUE(UntilPhrase(5));
    EXPECT_EQ(Dialogue()->RightPers.first, "missfarm0_normal") << "no week complete yet";
    Windows->CloseAllScreens();
    Frames(30);

    // The new event reuses the id of the third one with another type, so the old offer is cleared
    // before it is added.
    Game::User->Offers->All.clear();
    AddOffer<UserOfferFlowers6>("fw_ny", 1);
    ASSERT_NE(FW6Tutor::GetFlowerPers(), nullptr);
    FW6Tutor::TutorWindowByTask(2).Done();
    // Chapter 2 of this event opens with the elf and goes back to Santa at the next phrase, so the
    // name and picture are read before Continue.
    ASSERT_TRUE(UntilPhrase(5));
    EXPECT_EQ(Dialogue()->RightPers.first, "elff_surprise");
    EXPECT_EQ(Dialogue()->RightPers.second, Text("elff"));
    Continue();
    EXPECT_EQ(Dialogue()->RightPers.first, "santa_neutral") << "then Santa again";
}

TEST_F(FlowerWeekTutorTest, ChaptersWithoutAScriptResolveAtOnceButTheLaterEventsNeedTheirCharacter)
{
    struct Case {
        const char* Name;
        std::function<engine::Promise<void>(int)> Helper;
        bool NeedsCharacter;
    };
    const Case cases[] = {
        {"FW2", &FW2Tutor::TutorWindowByTask, false},
        {"FW3", &FW3Tutor::TutorWindowByTask, false},
        {"FW4", &FW4Tutor::TutorWindowByTask, true},
        {"FW5", &FW5Tutor::TutorWindowByTask, true},
        {"FW6", &FW6Tutor::TutorWindowByTask, true},
        {"FW6 week start", &FW6Tutor::TutorWindowByWeekStart, true},
    };
    // The character comes with an offer and none has been added, so the helpers that need one must
    // reject, whatever chapter they are given.
    ASSERT_EQ(Host(), nullptr) << "no event runs";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const int chapter : {0, 5}) {
            const engine::Promise<void> shown = c.Helper(chapter);
            // Both states are checked because a promise still pending is neither: for FW2 it must
            // read false and true, for FW4 true and false.
            EXPECT_EQ(shown.IsRejected(), c.NeedsCharacter);
            EXPECT_EQ(shown.IsResolved(), !c.NeedsCharacter);
        }
        EXPECT_EQ(Dialogue(), nullptr);
    }
    // The offer brings its character along, so the helper that rejected in the loop now gets past
    // that check and resolves for want of a script.
    AddOffer<UserOfferFlowers6>("fw_ny", 1);
    EXPECT_TRUE(FW6Tutor::TutorWindowByWeekStart(1).IsResolved()) << "the first week has no start dialogue";
}

} // namespace
