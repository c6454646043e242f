// The circus tutorial on the player's farm: the camera jump with the player's
// character placed before the circus, the three farm phrases and the hand on
// it; nothing when the circus has gone by then; the circus window locked and
// kept open through its six phrases, with the hand on the first poster; and
// the poster window's save, with or without those phrases.

#include "game/Tutors/Events/FlowerTutorsFixture.h"

#include "Map/MapObjects/MapObjectStoryOfferCircus.h"
#include "Tutors/Events/CircusTutor.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Offers/Circus/StoryOfferCircusPosterWindow.h"
#include "UI/Screens/StoryOffers/StoryOfferCircusWindow.h"
#include "User/Offers/UserStoryOfferCircus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int CIRCUS_OFFER = 1625;
constexpr int PLOT = 1185;
constexpr IsoCell PLOT_CELL{30, 70};

class CircusTutorTest : public test::FlowerTutorsFixture {
protected:
    CircusTutorTest()
        : FlowerTutorsFixture(R"({"decor": {"900": {"id": 900, "#id": "story_offer_object", "lvls": {"1": {}}}}})")
    {
    }

    std::shared_ptr<UserStoryOfferCircus> AddCircus()
    {
        nlohmann::ordered_json section{{std::to_string(CIRCUS_OFFER), {{"id", CIRCUS_OFFER}, {"type", "circus"},
            {"tm", GameTime::Now() + 600}, {"task", {{"1", {{"status", "active"}, {"island", 101}}}}}}}};
        Game::User->Offers->Update(&section, true);
        EventController::TriggerEvent(UserEvents::UserOffersUpdated{});
        Frames(3);
        auto circus = std::dynamic_pointer_cast<UserStoryOfferCircus>(Game::User->Offers->GetById(CIRCUS_OFFER, true));
        Added(circus.get());
        return circus;
    }
    void LoadPlot()
    {
        SetFarm(R"({"map": [[)" + std::to_string(PLOT) + ", 900, " + std::to_string(PLOT_CELL.x) + ", "
            + std::to_string(PLOT_CELL.y) + ", 0]]}");
        Frames(3);
        ASSERT_NE(Home().GetStoryOfferMapObject(), nullptr) << "the shown farm takes the plot";
    }
    // The offer makes the tutorial once it has placed its building; without a plot the test does.
    static CircusTutor* Running() { return dynamic_cast<CircusTutor*>(AbstractTutor::GetTutorByKey(CircusTutor::KEY)); }
    CircusTutor* StartTutor()
    {
        if (Running() == nullptr) {
            _tutor = std::make_shared<CircusTutor>();
        }
        return Running();
    }
    static bool HasHand(engine::GameObject& target) { return target.Find(TutorHand::HAND_NAME) != nullptr; }

    std::shared_ptr<CircusTutor> _tutor;
};

TEST_F(CircusTutorTest, TheCameraJumpsToTheCircusThePlayerStandsBeforeItAndAHandEndsTheFarmPhrases)
{
    LoadPlot();
    AddCircus();
    ASSERT_TRUE(UntilPhrase()) << "the circus's building starts its tutorial";
    auto* circus = dynamic_cast<MapObjectStoryOfferCircus*>(Home().GetStoryOfferMapObject());
    ASSERT_NE(circus, nullptr);
    EXPECT_EQ(Player().Position(), (IsoCell{circus->Position().x - 5, circus->Position().y - 2}));
    EXPECT_TRUE(Held());
    EXPECT_FALSE(Locked(CircusTutor::LOCK_KEY)) << "the first phrase takes input";
    EXPECT_EQ(Dialogue()->RightPers.first, CircusTutor::HEAD_DIRECTOR);
    EXPECT_EQ(PhrasesToTheEnd(), Texts({"offer_circus_dialog_1", "offer_circus_dialog_2", "offer_circus_dialog_3"}));
    Frames(3);
    EXPECT_TRUE(HasHand(circus->GetGameObject()));
    EXPECT_EQ(Key(std::string(CircusTutor::KEY)), 0) << "nothing is saved on the farm";
}

TEST_F(CircusTutorTest, WithoutTheCircusOnTheFarmByThenNothingHappens)
{
    AddCircus();
    CircusTutor* tutor = StartTutor();
    ASSERT_NE(tutor, nullptr);
    Walk().SetIsRandomMoving(true);
    tutor->OnCircusCreated(MapEvents::StoryOfferObjectCreated(nullptr));
    Frames(30);
    EXPECT_EQ(Dialogue(), nullptr);
    EXPECT_FALSE(Held()) << "the player's character is left alone";
    EXPECT_FALSE(Game::Locker->IsLocked());
}

TEST_F(CircusTutorTest, TheCircusWindowIsLockedThroughItsPhrasesThenPointsAtThePoster)
{
    AddCircus();
    ASSERT_NE(StartTutor(), nullptr);
    StoryOfferCircusWindow* window = StoryOfferCircusWindow::Of(nullptr);
    ASSERT_NE(window, nullptr);
    Frames(3);
    EXPECT_FALSE(window->CanClose.Value());
    ASSERT_NE(window->BtnClose, nullptr);
    EXPECT_FALSE(window->BtnClose->Touchable());
    for (const ButtonText* bookmark : window->Bookmarks) {
        EXPECT_FALSE(bookmark->Touchable());
    }
    EXPECT_EQ(PhrasesToTheEnd(),
        Texts({"offer_circus_dialog_4", "offer_circus_dialog_5", "offer_circus_dialog_6", "offer_circus_dialog_7",
            "offer_circus_dialog_8", "offer_circus_dialog_9"}));
    ASSERT_FALSE(window->Posters.empty());
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 1) << "the window's hand on the first poster";
    EXPECT_FALSE(window->CanClose.Value()) << "the poster is the way on";
    EXPECT_EQ(Key(std::string(CircusTutor::KEY)), 0);
    window->CanClose.SetValue(true);
}

TEST_F(CircusTutorTest, ThePosterWindowSavesTheTutorialEvenWithoutTheCircusPhrases)
{
    auto circus = AddCircus();
    ASSERT_NE(StartTutor(), nullptr);
    ASSERT_NE(circus->GetTaskById(1), nullptr);
    StoryOfferCircusPosterWindow* poster = StoryOfferCircusPosterWindow::Of(*circus->GetTaskById(1));
    ASSERT_NE(poster, nullptr);
    Frames(3);
    EXPECT_EQ(Key(std::string(CircusTutor::KEY)), 1);
    EXPECT_EQ(Running(), nullptr) << "the tutorial has ended";
    ASSERT_NE(poster->BtnGo, nullptr);
    EXPECT_TRUE(HasHand(poster->BtnGo->GetGameObject()));
}

} // namespace
