// The in-window tutorials of the flower-week windows on a started game: each
// edition's seven phrases in order, the hand marker moved after each (0, 1,
// 2, 3, none, 4, none), the start action once after a frame, and the third
// edition's release of its tutorial's input lock.

#include "game/GameStartFixture.h"

#include "Core/Locker.h"
#include "UI/Screens/DialogueWindow.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW2.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW3.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW6.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Drives a window's tutorial by pressing continue on the dialogues it raises and reading the hand
// markers in between. The constructor prepares a running game; MakeOffer then puts a flower offer
// of the wanted type in the player's list, so that a window opened through its static Of has an
// event to show. Continue and ShownHand look at live state, the open dialogue and the active
// markers, so frames have to run between steps for the tutorial to move on. One test body serves
// the editions because their windows are all handled through OfferWindowFW2 pointers.
class FlowerWeekWindowTutorTest : public GameStartFixture {
protected:
    using Json = nlohmann::ordered_json;

    FlowerWeekWindowTutorTest()
    {
        BuildMainScene();
        Game::User = MakePlayer("u1");
        if (Game::User->Settings == nullptr) {
            Game::User->Settings = std::make_shared<UserSettings>();
        }
        StartGame();
        Frames(40);
    }

    static void MakeOffer(const std::string& type)
    {
        // Days are keyed "1" to "4" as text, and each stands at 0 of 2, so none is ready to be
        // taken while the tutorial runs.
        Json days = Json::object();
        for (int day = 1; day <= 4; ++day) {
            days[std::to_string(day)] = {{"cnt", 2}, {"prg", 0}};
        }
        Json section = {{"41", {{"id", 41}, {"type", type}, {"tm", 2000000000}, {"stp", 1},
                                   {"week", {{"1", {{"stm", 1}, {"task", days}}}}}}}};
        Game::User->Offers->Update(&section, false);
    }
    DialogueWindow* Shown() const { return Windows->GetOpenWindow<DialogueWindow>(); }
    void Continue()
    {
        // Rounding keeps a quotient just under a whole number from losing a frame in the cast: a
        // frame of 0.02 s would give 40 frames here and 25 after the press.
        Frames(static_cast<int>(std::lround(0.8f / FRAME)));
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(Shown(), nullptr);
        Shown()->btnContinue->OnClick().OnNext(engine::Unit{});
        Frames(static_cast<int>(std::lround(0.5f / FRAME)));
    }
    static int ShownHand(const OfferWindowFW2& window)
    {
        // The first active marker wins, so two shown at once would be reported as the lower index.
        for (std::size_t i = 0; i < window.TutorHands.size(); ++i) {
            if (window.TutorHands[i]->ActiveSelf()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

TEST_F(FlowerWeekWindowTutorTest, EachEditionSpeaksItsPhrasesAndMovesTheHandAfterEach)
{
    struct Case {
        const char* Type;
        std::function<OfferWindowFW2*()> Open;
        std::vector<std::string> Keys;
    };
    const std::vector<Case> cases = {
        {"fw2", [] { return OfferWindowFW2::Of(false); },
            {"fw2_tutor_window_1", "fw2_tutor_window_2", "fw2_tutor_window_3", "fw2_tutor_window_4", "fw2_tutor_window_5",
                "fw2_tutor_window_6", "offer_fw_tut_13"}},
        {"fw3", [] { return OfferWindowFW3::Of(false); },
            {"fw3_tutor_window_1", "fw2_tutor_window_2", "fw2_tutor_window_3", "fw2_tutor_window_4", "fw2_tutor_window_5",
                "fw3_tutor_window_6", "offer_fw_tut_13"}},
        {"fw_ny", [] { return OfferWindowFW6::Of(false); },
            {"fw6_tutor_window_1", "fw2_tutor_window_2", "fw2_tutor_window_3", "fw2_tutor_window_4", "fw2_tutor_window_5",
                "fw2_tutor_window_6", "offer_ny2_tut_10"}},
    };
    // Indexed by phrase: hands[4] is -1, so the fifth phrase hides the marker, and hands[5] is 4,
    // which is why at least five markers are required below.
    const int hands[] = {0, 1, 2, 3, -1, 4, -1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        // The offers share id 41, so each edition starts from an empty list instead of updating
        // the previous edition's record.
        Game::User->Offers = std::make_shared<UserOffers>();
        MakeOffer(c.Type);
        OfferWindowFW2* window = c.Open();
        ASSERT_NE(window, nullptr);
        Frames(30);
        ASSERT_GE(window->TutorHands.size(), 5u);
        EXPECT_EQ(ShownHand(*window), -1) << "no hand before the tutorial";
        // The test takes the lock itself, so that a release by the tutorial can be seen at the
        // end.
        Game::Locker->Lock(OfferWindowFW3::TUTOR_LOCK_KEY);
        int started = 0;
        const engine::Promise<void> tutorial = window->WindowTutor([&started] { ++started; });
        EXPECT_EQ(started, 0) << "the start waits a frame";
        for (std::size_t step = 0; step < c.Keys.size(); ++step) {
            Frames(5);
            ASSERT_NE(Shown(), nullptr) << c.Keys[step];
            EXPECT_EQ(Shown()->LastText(), Utils::Localize(c.Keys[step]));
            Continue();
            EXPECT_EQ(ShownHand(*window), hands[step]) << "after " << c.Keys[step];
        }
        EXPECT_EQ(started, 1);
        Frames(10);
        EXPECT_FALSE(tutorial.IsPending());
        // Wrapping the type in a string compares its text, not two pointers.
        EXPECT_EQ(Game::Locker->IsLockedByKey(OfferWindowFW3::TUTOR_LOCK_KEY), std::string(c.Type) != "fw3")
            << "only the third edition frees its tutorial's lock";
        // The lock is still held after "fw2" and "fw_ny", and must not reach the next case.
        Game::Locker->Unlock(OfferWindowFW3::TUTOR_LOCK_KEY, true);
        Windows->CloseAllScreens();
        Frames(40);
    }
}

} // namespace
