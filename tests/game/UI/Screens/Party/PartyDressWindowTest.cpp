// The party's dressing room: dressing with enough coupons, the beauty salon
// for the missing ones unless some are still flying in, the result phrase,
// the premium star that adds no party progress, and the first tutorial.

#include "game/UI/Screens/Party/PartyWorkshopFixture.h"

#include "Tutors/Party/PartyTutorHawaii.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/Party/BeautySaloonPlayWindow.h"
#include "UI/Screens/Party/PartyDressWindow.h"
#include "UI/Screens/Storage/IconTextView.h"
#include "User/Offers/Party/BattlePass.h"
#include "User/Offers/Party/PartyGuest.h"
#include "User/Offers/Party/PartyProgress.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/scene/Resources.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// Runs the dressing flow in simulated time: a test gives the player coupons, adds a guest with a
// clothes task, opens the window on it, calls Apply and steps the clock to the moment it wants to
// check. Apply begins a timed show, and the piece is put on 0.35 s later, so the tests look at the
// task, the guest and the queued actions after that. Close then leaves the screen free for the
// next round.
class PartyDressWindowTest : public test::PartyWorkshopFixture {
protected:
    PartyDressWindowTest()
    {
        // The salon gets a bare template with just a rect transform and a canvas group, enough for
        // it to open here. The destructor clears the registry, which is shared and would otherwise
        // carry the entry into other tests.
        engine::Resources::Register("Windows/BeautySaloonPlayWindow", [](engine::GameObject& root) {
            engine::RectTransform::Ensure(root);
            root.AddComponent<engine::CanvasGroup>();
        });
        Party->Progress->NeedStars = 20;
    }
    ~PartyDressWindowTest() override { engine::Resources::Clear(); }

    // Each call adds another guest to the party, with the next number as its id and one task: a
    // straw hat for 5 coupons. The guest is attached to the task by Init and kept alive by the
    // party's list.
    std::shared_ptr<GuestTask> ClothesTask(const std::string& modelId = "guest_lani")
    {
        auto guest = std::make_shared<PartyGuest>(static_cast<int>(Party->AllGuests.size()) + 1, Party.get());
        guest->ModelId = modelId;
        auto task = std::make_shared<GuestTask>();
        task->Type = GuestTask::Clothes;
        task->TaskClothes.insert_or_assign("hat", "straw");
        task->Price = {ItemCount(PARTY_COUPON, 5)};
        guest->SubTasks.push_back(task);
        task->Init(guest.get());
        Party->AllGuests.push_back(guest);
        return task;
    }
    // A null task is allowed and opens the room with nobody to dress. The extra frames let the
    // opening settle before a test reads the window.
    PartyDressWindow* Open(const std::shared_ptr<GuestTask>& task)
    {
        auto* window = Windows->ScreenChange<PartyDressWindow>(false, [task](PartyDressWindow& opened) { opened.Init(task); }, true);
        Frames(3);
        return window;
    }
    // The window can refuse to close while CanClose is false, so it is set first. The 40 frames
    // let the closing run out before another window opens.
    void Close(PartyDressWindow* window)
    {
        window->CanClose.SetValue(true);
        window->Close();
        Frames(40);
    }
    // Counts the finished subtasks among the actions. Tests clear Queued before Apply so that only
    // the dressing under test is counted.
    int SubtaskEnds() const
    {
        const auto actions = Actions();
        return static_cast<int>(std::count(actions.begin(), actions.end(), "story_action_subtask_end"));
    }
};

TEST_F(PartyDressWindowTest, ShortOfCouponsTheSalonAsksForTheMissingOnesUnlessSomeAreStillFlyingIn)
{
    struct Case {
        const char* what;
        int held, flying;
        int salonNeed;
        bool dressed;
    };
    // The price is 5. Holding 5 dresses the guest; 3 held with 2 in flight neither dresses nor
    // opens the salon; 3 alone opens it for the missing 5 - 3 = 2.
    const Case cases[] = {
        {"enough", 5, 0, 0, true},
        {"some still flying", 3, 2, 0, false},
        {"short", 3, 0, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The total includes the coupons in flight, and OnDropStart then marks that part as not
        // yet landed. In the second case the player owns 5 but has only 3 to spend.
        Hold({{PARTY_COUPON, c.held + c.flying}});
        if (c.flying > 0) {
            Items().OnDropStart(ItemCount(PARTY_COUPON, c.flying), 1);
        }
        const auto task = ClothesTask();
        PartyDressWindow* window = Open(task);
        Queued.clear();
        window->Apply();
        Seconds(0.5f);
        auto* salon = Windows->GetOpenWindow<BeautySaloonPlayWindow>();
        // No open salon counts as a need of 0, so one comparison covers both outcomes.
        EXPECT_EQ(salon != nullptr ? salon->NeedItems().Count : 0, c.salonNeed);
        EXPECT_EQ(task->IsCompleted, c.dressed) << "0.35 s after the button";
        EXPECT_EQ(SubtaskEnds(), c.dressed ? 1 : 0);
        if (salon != nullptr) {
            salon->Close();
        }
        // Lands the flying coupons again so that they don't count as in flight in the next case.
        if (c.flying > 0) {
            Items().OnDropFinish(ItemCount(PARTY_COUPON, c.flying), 1);
        }
        Seconds(2.0f);
        Close(window);
    }
}

TEST_F(PartyDressWindowTest, WithNobodyWaitingOnlyTheEmptyBubbleShowsAndItSaysSo)
{
    // The empty room comes first, before any guest has been added to the party.
    for (const bool waiting : {false, true}) {
        SCOPED_TRACE(waiting ? "a guest waits" : "nobody waits");
        PartyDressWindow* window = Open(waiting ? ClothesTask() : nullptr);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->emptyBubble->ActiveSelf(), !waiting);
        EXPECT_EQ(window->dressBubblePrice->GetGameObject().ActiveSelf(), waiting) << "the price goes with the wanted piece";
        const auto* nobody = Utils::GetChildComponentByName<engine::Text>(*window->emptyBubble, "text");
        ASSERT_NE(nobody, nullptr);
        EXPECT_EQ(nobody->GetText(), Utils::Localize("party_dress_nobody_waits"));
        Close(window);
    }
}

// The labels of the shown stand-in tiles in the guest's place.
std::vector<std::string> FigureTiles(const PartyDressWindow& window)
{
    std::vector<std::string> labels;
    for (const engine::GameObject* child : window.persContainer->Children()) {
        const auto* image = child->GetComponent<engine::Image>();
        const auto standIn = child->ActiveSelf() && image != nullptr && image->GetSprite()
            ? engine::SpriteStandIn::FromPath(image->GetSprite()->PicturePath)
            : std::nullopt;
        if (standIn) {
            labels.push_back(standIn->Label);
        }
    }
    return labels;
}

TEST_F(PartyDressWindowTest, AGuestWithoutFigureArtStandsThereNamedAndGivesWayToTheNextOne)
{
    const auto lani = ClothesTask("guest_lani");
    const auto kai = ClothesTask("guest_kai");
    PartyDressWindow* window = Open(lani);
    ASSERT_NE(window, nullptr);
    const auto laniTiles = FigureTiles(*window);
    ASSERT_EQ(laniTiles.size(), 1u) << "the place between the stylist and the button is not left empty";

    // Switches guests inside the open window. Finding exactly one tile afterwards means the first
    // guest's tile is gone or hidden, not merely covered.
    window->TaskClick(kai);
    Frames(3);
    const auto kaiTiles = FigureTiles(*window);
    ASSERT_EQ(kaiTiles.size(), 1u) << "one guest stands there at a time";
    EXPECT_NE(kaiTiles.front(), laniTiles.front()) << "the tile names the guest shown";

    window->TaskClick(nullptr);
    Frames(3);
    EXPECT_TRUE(FigureTiles(*window).empty()) << "nobody to dress, nobody shown";
    Close(window);
}

// Repeats the dressing and gathers the phrases in a set, which drops repeats. If the three are
// equally likely, twelve draws all give the same one about once in 177147 runs, so asking for two
// different phrases is a stable check.
TEST_F(PartyDressWindowTest, TheResultPhraseIsOneOfThree)
{
    std::set<std::string> phrases;
    for (int run = 0; run < 12; ++run) {
        // Each dressing spends the 5 coupons, so they are given again for every run.
        Hold({{PARTY_COUPON, 5}});
        PartyDressWindow* window = Open(ClothesTask());
        window->Apply();
        Seconds(1.5f);
        // Read 1.5 s in, while the result is on show; the further second lets the show move on
        // before the window is closed.
        phrases.insert(window->resultBubble->Text());
        Seconds(1.0f);
        Close(window);
    }
    const std::set<std::string> allowed = {Utils::Localize("party_dress_result_1"), Utils::Localize("party_dress_result_2"),
        Utils::Localize("party_dress_result_3")};
    for (const std::string& phrase : phrases) {
        EXPECT_EQ(allowed.count(phrase), 1u) << phrase;
    }
    EXPECT_GE(phrases.size(), 2u) << "drawn, not fixed";
}

// The pass's star is stored as soon as Apply is called, while the counter on the bar waits for the
// star's flight. Checking the pass again at the end shows that the landing doesn't add a second
// one.
TEST_F(PartyDressWindowTest, APremiumDressingAddsAPassStarAndACounterStarButNoPartyProgress)
{
    Premium->Premium = true;
    Hold({{PARTY_COUPON, 5}});
    PartyDressWindow* window = Open(ClothesTask());
    window->Apply();
    EXPECT_EQ(Party->BattlePass->Stars.Value(), 1) << "at once";
    EXPECT_EQ(Bar->lastCount, 0);
    Seconds(3.0f);
    EXPECT_EQ(Bar->lastCount, 1) << "when the star lands";
    EXPECT_EQ(Party->Progress->Stars, 0);
    EXPECT_EQ(Party->BattlePass->Stars.Value(), 1);
}

TEST_F(PartyDressWindowTest, AWindowGoneDuringTheShowStillDressesTheGuestAndCompletesTheTask)
{
    Hold({{PARTY_COUPON, 5}});
    const auto task = ClothesTask();
    PartyDressWindow* window = Open(task);
    Queued.clear();
    window->Apply();
    Frames(2);
    // Only two frames have passed, well short of the 0.35 s, so the window is gone before the
    // piece is due. The checks therefore go through the task and its guest and never touch the
    // window.
    engine::Object::Destroy(&window->GetGameObject());
    Seconds(0.5f);
    const PartyGuest* guest = task->PartyGuest;
    ASSERT_NE(guest, nullptr);
    const auto hat = guest->Clothes.find("hat");
    ASSERT_NE(hat, guest->Clothes.end()) << "the piece is put on 0.35 s after the button";
    EXPECT_EQ(hat->second, "straw");
    EXPECT_TRUE(task->IsCompleted);
    EXPECT_EQ(SubtaskEnds(), 1);
}

TEST_F(PartyDressWindowTest, TheFirstTutorialClosesTheWindowTwoSecondsAfterTheDressingHasPlayed)
{
    Game::User->Settings = std::make_shared<UserSettings>();
    Party->Tutor = std::make_shared<PartyTutorHawaii>();
    Hold({{PARTY_COUPON, 5}});
    PartyDressWindow* window = Open(ClothesTask());
    // Without a pending tutorial step the window would have no reason to close by itself, so the
    // test stops here if there is none.
    ASSERT_TRUE(Party->Tutor->NeedTutor(PartyDressWindow::Dress1));
    bool played = false;
    bool closed = false;
    window->ApplyPromise.Then([&played] { played = true; });
    window->ClosePromise().Then([&closed] { closed = true; });
    window->Apply();
    // The limit of 200 frames turns a show that never ends into a failure instead of an endless
    // loop.
    for (int frame = 0; frame < 200 && !played; ++frame) {
        Frame();
    }
    ASSERT_TRUE(played) << "the show plays through";
    // The two waits bracket the lock: at 1.9 s the window must still be open, and at 2.2 s it must
    // have closed. Only the flags are read, since the window may be gone by then.
    Seconds(1.9f);
    EXPECT_FALSE(closed) << "input stays locked for 2 s";
    Seconds(0.3f);
    EXPECT_TRUE(closed);
}

} // namespace
