// The circus tutorial on the player's farm: the camera jump with the player's
// character placed before the circus, the three farm phrases and the hand on
// it; nothing when the circus has gone by then; the circus window locked and
// kept open through its six phrases, with the hand on the first poster, or,
// when that poster leads nowhere, freed with the lesson saved; and the poster
// window's save, with or without those phrases.

#include "game/Tutors/Events/FlowerTutorsFixture.h"

#include "Map/MapObjects/MapObjectStoryOfferCircus.h"
#include "Tutors/Events/CircusTutor.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Offers/Circus/StoryOfferCircusPosterWindow.h"
#include "UI/Screens/StoryOffers/StoryOfferCircusWindow.h"
#include "User/Offers/UserStoryOfferCircus.h"

#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// The offer's id is both the key of its section and its "id" field. It must be the same in
// AddCircus's update and in the lookup that follows.
constexpr int CIRCUS_OFFER = 1625;
constexpr int PLOT = 1185;
// LoadPlot writes this cell into the map row, so the plot stands at x 30, y 70.
constexpr IsoCell PLOT_CELL{30, 70};

class CircusTutorTest : public test::FlowerTutorsFixture {
protected:
    // Entity 900 is what LoadPlot's map row refers to. Without it in the catalogue the row would
    // name an unknown entity.
    CircusTutorTest()
        : FlowerTutorsFixture(R"({"decor": {"900": {"id": 900, "#id": "story_offer_object", "lvls": {"1": {}}}}})")
    {
    }

    // An active first task has its island behind it; an empty status leaves the island ahead.
    std::shared_ptr<UserStoryOfferCircus> AddCircus(const std::string& firstStatus = "active")
    {
        // The task's status decides which way the lesson goes: "active" for task 1 puts island 101
        // behind the player, and "" leaves it ahead. Calling this again with another status
        // updates the same offer id.
        nlohmann::ordered_json section{{std::to_string(CIRCUS_OFFER), {{"id", CIRCUS_OFFER}, {"type", "circus"},
            {"tm", GameTime::Now() + 600}, {"task", {{"1", {{"status", firstStatus}, {"island", 101}}}}}}}};
        // The flag passed here goes with the one in GetById below; the flower offers use false in
        // both places.
        Game::User->Offers->Update(&section, true);
        EventController::TriggerEvent(UserEvents::UserOffersUpdated{});
        Frames(3);
        auto circus = std::dynamic_pointer_cast<UserStoryOfferCircus>(Game::User->Offers->GetById(CIRCUS_OFFER, true));
        // A failed cast gives null, which Added ignores, so the caller receives null and has to
        // check it if it matters.
        Added(circus.get());
        return circus;
    }
    // Call this before AddCircus, so that the building finds its plot when the offer arrives. The
    // assertion at the end leaves this helper alone and does not stop the calling test.
    void LoadPlot()
    {
        SetFarm(R"({"map": [[)" + std::to_string(PLOT) + ", 900, " + std::to_string(PLOT_CELL.x) + ", "
            + std::to_string(PLOT_CELL.y) + ", 0]]}");
        Frames(3);
        ASSERT_NE(Home().GetStoryOfferMapObject(), nullptr) << "the shown farm takes the plot";
    }
    // The offer makes the tutorial once it has placed its building; without a plot the test does.
    static CircusTutor* Running() { return dynamic_cast<CircusTutor*>(AbstractTutor::GetTutorByKey(CircusTutor::KEY)); }
    // Returns the tutorial registered under the key, whoever made it. The second lookup is
    // deliberate: a tutorial that ended in its own constructor is not registered, and the caller
    // then gets null.
    CircusTutor* StartTutor()
    {
        if (Running() == nullptr) {
            // Kept in a member because the raw pointer returned below does not own the tutorial.
            _tutor = std::make_shared<CircusTutor>();
        }
        return Running();
    }
    // The hand is looked up by name under the target, so this works for hands attached to what
    // they point at. The circus window's hand needs PointsAt instead.
    static bool HasHand(engine::GameObject& target) { return target.Find(TutorHand::HAND_NAME) != nullptr; }
    // The window keeps its hand beside the progress, standing where it was made.
    static bool PointsAt(const TutorHand& hand, const engine::GameObject& target)
    {
        // Positions are compared in x and y with a tolerance below one unit, and z is ignored. A
        // hand at x 10.4 matches a target at x 10, one at x 11 does not.
        const engine::Vector3 at = hand.GetTransform().Position();
        const engine::Vector3 to = target.GetTransform().Position();
        return std::abs(at.x - to.x) < 1.0f && std::abs(at.y - to.y) < 1.0f;
    }

    // Set when a test has to make the tutorial itself; it stays empty when the offer's building
    // has made one.
    std::shared_ptr<CircusTutor> _tutor;
};

TEST_F(CircusTutorTest, TheCameraJumpsToTheCircusThePlayerStandsBeforeItAndAHandEndsTheFarmPhrases)
{
    LoadPlot();
    AddCircus();
    ASSERT_TRUE(UntilPhrase()) << "the circus's building starts its tutorial";
    auto* circus = dynamic_cast<MapObjectStoryOfferCircus*>(Home().GetStoryOfferMapObject());
    ASSERT_NE(circus, nullptr);
    // A circus at {30, 70} puts the player at {25, 68}.
    EXPECT_EQ(Player().Position(), (IsoCell{circus->Position().x - 5, circus->Position().y - 2}));
    EXPECT_TRUE(Held());
    EXPECT_FALSE(Locked(CircusTutor::LOCK_KEY)) << "the first phrase takes input";
    EXPECT_EQ(Dialogue()->RightPers.first, CircusTutor::HEAD_DIRECTOR);
    // PhrasesToTheEnd returns every phrase it dismissed, so this checks the order as well as that
    // no fourth phrase follows.
    EXPECT_EQ(PhrasesToTheEnd(), Texts({"offer_circus_dialog_1", "offer_circus_dialog_2", "offer_circus_dialog_3"}));
    Frames(3);
    EXPECT_TRUE(HasHand(circus->GetGameObject()));
    EXPECT_EQ(Key(std::string(CircusTutor::KEY)), 0) << "nothing is saved on the farm";
}

TEST_F(CircusTutorTest, WithoutTheCircusOnTheFarmByThenNothingHappens)
{
    // No LoadPlot comes first, so the farm has no plot for the building and StartTutor supplies
    // the tutorial.
    AddCircus();
    CircusTutor* tutor = StartTutor();
    ASSERT_NE(tutor, nullptr);
    // Held needs random walking to be off, so switching it on first makes the check below show
    // that the tutorial did not stop the character.
    Walk().SetIsRandomMoving(true);
    // The event is handed over directly with a null object, as if the circus had vanished between
    // the event and the reaction to it.
    tutor->OnCircusCreated(MapEvents::StoryOfferObjectCreated(nullptr));
    Frames(30);
    EXPECT_EQ(Dialogue(), nullptr);
    EXPECT_FALSE(Held()) << "the player's character is left alone";
    EXPECT_FALSE(Game::Locker->IsLocked());
}

TEST_F(CircusTutorTest, TheCircusWindowIsLockedThroughItsPhrasesThenPointsAtThePosterOrLetsThePlayerGo)
{
    struct Case {
        const char* Name;
        const char* FirstStatus;
        // The first poster opens its poster window, so the lesson points there and keeps the window locked.
        bool PosterLeadsOn;
    };
    // Both cases share everything up to the last phrase, and the split comes from the first task's
    // status alone.
    for (const Case& c : {Case{"the first island ahead", "", true}, Case{"the first island done", "active", false}}) {
        AddCircus(c.FirstStatus);
        // The tutorial has to be registered before the window opens, since the window is expected
        // to be locked three frames later.
        ASSERT_NE(StartTutor(), nullptr) << c.Name;
        StoryOfferCircusWindow* window = StoryOfferCircusWindow::Of(nullptr);
        ASSERT_NE(window, nullptr) << c.Name;
        Frames(3);
        EXPECT_FALSE(window->CanClose.Value()) << c.Name;
        ASSERT_NE(window->BtnClose, nullptr);
        EXPECT_FALSE(window->BtnClose->Touchable()) << c.Name;
        for (const ButtonText* bookmark : window->Bookmarks) {
            EXPECT_FALSE(bookmark->Touchable()) << c.Name;
        }
        EXPECT_EQ(PhrasesToTheEnd(),
            Texts({"offer_circus_dialog_4", "offer_circus_dialog_5", "offer_circus_dialog_6", "offer_circus_dialog_7",
                "offer_circus_dialog_8", "offer_circus_dialog_9"}))
            << c.Name;
        Frames(3);
        ASSERT_EQ(window->Posters.size(), 5u) << c.Name;
        // One hand is open in either case, so the count cannot tell them apart. The two position
        // checks below do: the first poster when it leads on, the tasks tab otherwise.
        EXPECT_EQ(TutorHand::CurrentOppenedHands(), 1) << c.Name;
        ASSERT_NE(window->tutorHand.Get(), nullptr) << c.Name;
        EXPECT_EQ(PointsAt(*window->tutorHand, window->Posters[0]->GetGameObject()), c.PosterLeadsOn) << c.Name;
        EXPECT_EQ(PointsAt(*window->tutorHand, window->Bookmarks[StoryOfferCircusWindow::BM_TASKS]->GetGameObject()),
            !c.PosterLeadsOn)
            << c.Name << ": the give hint's hand on the tasks tab";
        // The close flag, the two buttons and the saved key move together: with the poster leading
        // on they read false, false, false and 0, otherwise true, true, true and 1.
        EXPECT_EQ(window->CanClose.Value(), !c.PosterLeadsOn) << c.Name;
        EXPECT_EQ(window->BtnClose->Touchable(), !c.PosterLeadsOn) << c.Name;
        EXPECT_EQ(window->Bookmarks[StoryOfferCircusWindow::BM_TASKS]->Touchable(), !c.PosterLeadsOn) << c.Name;
        EXPECT_EQ(Key(std::string(CircusTutor::KEY)), c.PosterLeadsOn ? 0 : 1) << c.Name;
        if (c.PosterLeadsOn) {
            // The handler is called with the lesson's poster, without going through a touch on the
            // button.
            window->OnPosterClick(CircusTutor::TUTOR_POSTER);
            Frames(3);
            EXPECT_EQ(Windows->GetOpenWindow<StoryOfferCircusWindow>(), nullptr) << "the poster lets the window go";
            EXPECT_EQ(Key(std::string(CircusTutor::KEY)), 1) << "the poster window ends the lesson";
        } else {
            EXPECT_NE(window->onBookmarkChangeCallback, nullptr) << "the give hint still waits for the tasks tab";
            window->Close();
            Frames(3);
            EXPECT_EQ(Windows->GetOpenWindow<StoryOfferCircusWindow>(), nullptr) << "its close button works again";
        }
        // The second case uses the same offer id and tutorial key, so open windows, the saved key
        // and the held tutorial are all cleared. A key left at 1 would mark the lesson as already
        // done.
        Windows->CloseAllScreens();
        Frames(30);
        SetKey(std::string(CircusTutor::KEY), 0);
        _tutor.reset();
    }
}

TEST_F(CircusTutorTest, ThePosterWindowSavesTheTutorialEvenWithoutTheCircusPhrases)
{
    auto circus = AddCircus();
    ASSERT_NE(StartTutor(), nullptr);
    ASSERT_NE(circus->GetTaskById(1), nullptr);
    // The poster window is opened straight from task 1, so the circus window and its six phrases
    // never come up in this test.
    StoryOfferCircusPosterWindow* poster = StoryOfferCircusPosterWindow::Of(*circus->GetTaskById(1));
    ASSERT_NE(poster, nullptr);
    Frames(3);
    EXPECT_EQ(Key(std::string(CircusTutor::KEY)), 1);
    // _tutor still owns the object here. The null comes from the lookup by key, which shows that
    // the tutorial was taken off the list and not merely destroyed.
    EXPECT_EQ(Running(), nullptr) << "the tutorial has ended";
    ASSERT_NE(poster->BtnGo, nullptr);
    EXPECT_TRUE(HasHand(poster->BtnGo->GetGameObject()));
}

} // namespace
