// The party's tutorials played by an input script against the development
// server on the sample party island. With nothing of the Hawaii tutorial
// saved, the first visit pans over the island under the letterbox, saves its
// first flag alone ("flash" with "party1_tutor" 1) and brings the host's first
// line on the first guest; the second guest's lines open the bar on his drink,
// whose cooking lesson and serving lead on to the totem. The party forest's
// tutorial, resumed at its tool step, holds the forest window with only that
// step's tool usable, and played on to the first chest saves each step and
// closes the window. Not started,
// it is reached through the hint of a pineapple the player lacks, in the
// kitchen or in the bar's own tutorial on the Hawaii tutorial's second guest;
// in the forest the first tool dragged onto the grass the finger shows clears
// it and saves the first step alone. The kitchen's and the bar's cooked dish
// waits on the table clear of the side buttons. Headless screenshots.

#include "integration/PartyIslandScriptFixture.h"

#include "integration/FarmScriptRun.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectPartyGuest.h"
#include "Map/MapParty.h"
#include "Tutors/Party/PartyForestStartTutor.h"
#include "Tutors/Party/PartyTutor.h"
#include "Tutors/TutorController.h"
#include "UI/OffersController.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "UI/Screens/MiniGames/ForestGame/ForestBoostOnPanel.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestFieldCellView.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGame.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameFieldView.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameView.h"
#include "UI/Screens/Party/Forest/PartyForestWindow.h"
#include "UI/Screens/Party/Forest/PartyForestWindowGameView.h"
#include "Tutors/Party/PartyTutorHawaii.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/DialogueWindow.h"
#include "UI/Screens/Party/PartyDrinkWindow.h"
#include "UI/Screens/Party/PartyKitchenWindow.h"
#include "UI/Screens/Party/PartyLeaderboardWindow.h"
#include "UI/Screens/Party/Guests/PartyMainGuestWindow.h"
#include "UI/Screens/Party/PartyPremiumPassWindow.h"
#include "Static/Shop/ShopItemItem.h"
#include "UI/Screens/LetterboxScreen.h"
#include "UI/Screens/Tutors/LineTutorWindow.h"
#include "Utils/Utils.h"

#include "engine/render/EngineHost.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "engine/scene/SpriteStandIn.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The sample party island in a scenario that sets one of its tutorials' keys.
class PartyTutorScriptFixture : public PartyIslandScriptFixture {
protected:
    PartyTutorScriptFixture(const std::string& name, const std::string& scenario) : PartyIslandScriptFixture(name, scenario) {}

    // The host's two lines on a guest, each continued as a player taps on.
    ::testing::AssertionResult ContinueTheHostsTwoLines()
    {
        const std::string next = CONTINUE;
        return Play("wait-ui " + next + "\nwait 1\ntap-ui " + next + "\nwait 2\nwait-ui " + next + "\nwait 1\ntap-ui " + next
                + "\nwait 2\n");
    }

    std::vector<int> SavedHawaiiFlags() const { return SentSetting(std::string(PartyTutorHawaii::KEY)); }

    // The cooked dish waits on the workshop's table, clear of its side buttons.
    void ExpectDishClearOfSideButtons(const std::string& workshop) const
    {
        const std::optional<engine::Rect> dish = _view.UiElementScreenRect("dishTarget/PartyKitchenTableElement");
        ASSERT_TRUE(dish.has_value()) << "the dish waits on the table";
        for (const char* button : {"seaBtn", "forestBtn", "storageBtn"}) {
            const std::optional<engine::Rect> side = _view.UiElementScreenRect(workshop + "/Content/Panel/" + button);
            ASSERT_TRUE(side.has_value()) << button;
            const bool apart = dish->x + dish->width <= side->x || side->x + side->width <= dish->x
                || dish->y + dish->height <= side->y || side->y + side->height <= dish->y;
            EXPECT_TRUE(apart) << "the dish lies under " << button;
        }
    }

    static constexpr const char* CONTINUE = "bubble/btnContinue";

    // Who a window's lesson line shows as speaking, read off its head's stand-in.
    static std::string LessonSpeaker()
    {
        const LineTutorWindow* lesson = Open<LineTutorWindow>();
        for (const auto& clip : lesson != nullptr ? lesson->Clips : std::vector<engine::Handle<LineTutorClip>>{}) {
            if (clip && clip->GetGameObject().ActiveInHierarchy() && clip->Image && clip->Image->GetSprite()) {
                const auto head = engine::SpriteStandIn::FromPath(clip->Image->GetSprite()->PicturePath);
                return head ? head->Label : std::string();
            }
        }
        return {};
    }
};

// The Hawaii party's tutorial not started.
class PartyTutorScriptTest : public PartyTutorScriptFixture {
protected:
    PartyTutorScriptTest() : PartyTutorScriptFixture("party-tutor", "hawaii-party-tutorial") {}
};

TEST_F(PartyTutorScriptTest, TheFirstVisitPansOverTheIslandSavesItAloneAndTheHostMeetsTheFirstGuest)
{
    ASSERT_TRUE(ToIslandAt({1920, 1080}));

    const std::filesystem::path pan = "/tmp/h175t_hawaii_pan.png";
    ASSERT_TRUE(Play("wait 3\nscreenshot " + pan.string() + "\n"));
    EXPECT_TRUE(LetterboxScreen::IsOn()) << "the opening pan runs under the letterbox";
    EXPECT_TRUE(SavedHawaiiFlags().empty()) << "nothing saved during the pan";

    ASSERT_TRUE(RunUntil([] { return PartyTutor::currentDialogue.IsAlive(); })) << "the host speaks after the pan";
    ASSERT_TRUE(UntilAnswered([this] { return !SavedHawaiiFlags().empty(); }));
    EXPECT_EQ(SavedHawaiiFlags(), std::vector<int>{1}) << "the pan's flag, alone";
    EXPECT_FALSE(LetterboxScreen::IsOn());

    const std::filesystem::path line = "/tmp/h175t_hawaii.png";
    ASSERT_TRUE(Play("wait 1\nscreenshot " + line.string() + "\n"));
    const DialogueWindow* dialogue = PartyTutor::currentDialogue.Get();
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(dialogue->LeftPers.first, "leya_normal");
    EXPECT_TRUE(render_test::Image(line).Loaded());
    EXPECT_TRUE(render_test::Image(pan).Loaded());
}

// The first guest's dish held: after the host's line on it, the second guest's
// two lines open the bar on his coconut punch, whose pineapples are held; the
// bar's cooking lesson mixes and takes it, the host's line on serving hands it
// over, and the run saves each guest's steps in turn before it moves on to the
// totem, whose line opens the premium pass.
TEST_F(PartyTutorScriptTest, TheSecondGuestsLinesOpenTheBarOnHisDrinkAndTheRunGoesOnToThePass)
{
    static constexpr int COCONUT_PUNCH = 1761;
    ASSERT_TRUE(ToIslandAt({1024, 768}));
    const std::string next = CONTINUE;
    ASSERT_TRUE(Play("wait-ui " + next + "\nwait 1\ntap-ui " + next + "\nwait 1\n")) << "the first guest's dish is ready";
    ASSERT_TRUE(ContinueTheHostsTwoLines()) << "the second guest's two lines";

    ASSERT_TRUE(RunUntil([] { return Open<PartyDrinkWindow>() != nullptr; })) << "the host's lines open the bar";
    const PartyDrinkWindow* bar = Open<PartyDrinkWindow>();
    ASSERT_NE(bar->currentItem, nullptr) << "on a drink the bar mixes";
    EXPECT_EQ(bar->currentItem->ItemId(), COCONUT_PUNCH);

    const std::filesystem::path cook = "/tmp/h17z_hawaii_bar_cook.png";
    ASSERT_TRUE(Play("wait-ui locker/cookBtn\nwait 1\nscreenshot " + cook.string() + "\n"));
    EXPECT_EQ(LessonSpeaker(), Utils::Localize("director_party1")) << "the bar's lesson speaks with the host's own name";
    ASSERT_TRUE(Play("tap-ui locker/cookBtn\nwait-ui locker/takeDishBtn\nwait 1\ntap-ui locker/takeDishBtn\nwait-ui " + next
            + "\nwait 1\ntap-ui " + next + "\n"))
        << "the cooking lesson, then the line on serving";
    ASSERT_TRUE(UntilAnswered([this] { return SavedHawaiiFlags().size() >= 4; }));
    EXPECT_EQ(SavedHawaiiFlags(), (std::vector<int>{1, 3, 7, 15})) << "the pan, then each guest's steps in turn";

    const std::filesystem::path totem = "/tmp/h17z_hawaii_totem.png";
    ASSERT_TRUE(Play("wait-ui " + next + "\nwait 1\nscreenshot " + totem.string() + "\n"));
    const DialogueWindow* line = PartyTutor::currentDialogue.Get();
    ASSERT_NE(line, nullptr);
    std::string idol = Utils::Localize("story_entity_party_totem");
    idol[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(idol[0])));
    EXPECT_NE(line->LastText().find(idol), std::string::npos) << "the host names the totem as the map shows it: " << line->LastText();
    ASSERT_TRUE(Play("tap-ui " + next + "\nwait 2\n"));
    EXPECT_NE(Open<PartyPremiumPassWindow>(), nullptr) << "the totem's line opens the premium pass";
    EXPECT_TRUE(render_test::Image(cook).Loaded());
    EXPECT_TRUE(render_test::Image(totem).Loaded());
}

// The Hawaii tutorial seen but for its leaderboard, the pass's third row
// reached with the first two taken: taking it puts a hand on the party
// panel's leaders button, which opens the party room, where the host's two
// lines close the tutorial.
class PartyLeadersTutorScriptTest : public PartyTutorScriptFixture {
protected:
    PartyLeadersTutorScriptTest() : PartyTutorScriptFixture("party-leaders-tutor", "hawaii-party-tutorial-leaders") {}
};

TEST_F(PartyLeadersTutorScriptTest, TakingThePasssThirdRowPointsAtTheLeadersWhoseRoomBringsTheHostsLines)
{
    ASSERT_TRUE(ToIslandAt({1280, 720}));
    const auto leadersHand = [] {
        const std::shared_ptr<UserStoryOfferParty> party = OffersController::GetStoryOfferParty();
        const auto* tutor = party != nullptr ? dynamic_cast<const PartyTutorHawaii*>(party->Tutor.get()) : nullptr;
        return tutor != nullptr && tutor->leadersHand.IsAlive();
    };
    const std::string third =
        "PartyPremiumPassWindow/Content/Panel/scrollViewAdvanced/scrollContent/PartyPassLineRow[3]/container/"
        "PartyPremiumPassElementGroup/normalElement/button";
    ASSERT_TRUE(Play("wait 2\nwait-ui rightBottomButtons/battlePassBtn\ntap-ui rightBottomButtons/battlePassBtn\nwait-ui "
            + third + "\nwait 1\n"));
    EXPECT_FALSE(leadersHand()) << "no hand before the third row is taken";
    ASSERT_TRUE(Play("tap-ui " + third + "\nwait 4\ntap-ui PartyPremiumPassWindow/Content/Panel/closeButton\nwait 2\n"));
    ASSERT_TRUE(RunUntil(leadersHand)) << "the taken row puts a hand on the leaders button";

    const std::filesystem::path hand = "/tmp/h17z_hawaii_leaders_hand.png";
    const std::string next = CONTINUE;
    ASSERT_TRUE(Play("screenshot " + hand.string() + "\ntap-ui leadersBtn\nwait-ui " + next + "\nwait 1\n"));
    EXPECT_NE(Open<PartyLeaderboardWindow>(), nullptr) << "the leaders button opens the party room";
    EXPECT_FALSE(leadersHand()) << "the room closes the hand";
    EXPECT_TRUE(SavedHawaiiFlags().empty()) << "nothing saved before the host's lines";
    ASSERT_TRUE(Play("tap-ui " + next + "\nwait-ui " + next + "\nwait 1\ntap-ui " + next + "\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !SavedHawaiiFlags().empty(); }));
    EXPECT_EQ(SavedHawaiiFlags(), std::vector<int>{2047}) << "the leaderboard's flag joins the others";
    EXPECT_TRUE(render_test::Image(hand).Loaded());
}

// The Hawaii tutorial seen but for its main guest, the party two stars short
// of him: a given wish brings the chief, and the host introduces him, points
// at his icon on the party panel, opens his window and, once it is closed,
// speaks again; the chief then walks to his place.
class PartyMainGuestTutorScriptTest : public PartyTutorScriptFixture {
protected:
    PartyMainGuestTutorScriptTest() : PartyTutorScriptFixture("party-main-guest-tutor", "hawaii-party-tutorial-main-guest") {}
};

TEST_F(PartyMainGuestTutorScriptTest, TheChiefsArrivalBringsTheHostsLinesAndHisWindow)
{
    ASSERT_TRUE(ToIslandAt({1024, 768}));
    const std::string next = CONTINUE;
    ASSERT_TRUE(Play("wait-ui PartyGuestBubbleSmall/button\nwait 1\ntap-ui PartyGuestBubbleSmall/button\n"
            "wait-ui PartyGuestBubbleBig/button\nwait 1\ntap-ui PartyGuestBubbleBig/button\nwait-ui " + next + "\nwait 1\n"));
    EXPECT_EQ(Open<PartyMainGuestWindow>(), nullptr) << "the host speaks before his window";
    const auto chiefAlpha = [] {
        auto* map = dynamic_cast<MapParty*>(Game::Map());
        engine::Promise<MapObjectPartyGuest*> chief = map != nullptr ? map->GetGuest(-1) : engine::Promise<MapObjectPartyGuest*>();
        return chief.IsResolved() && chief.Result() != nullptr ? chief.Result()->Alpha() : -1.0f;
    };
    EXPECT_EQ(chiefAlpha(), 0.0f) << "the chief is still on the way, unseen";

    const std::filesystem::path icon = "/tmp/h17z_hawaii_main_guest_icon.png";
    ASSERT_TRUE(Play("tap-ui " + next + "\nwait-ui " + next + "\nwait 1\nscreenshot " + icon.string() + "\ntap-ui " + next
            + "\nwait 2\n"));
    ASSERT_NE(Open<PartyMainGuestWindow>(), nullptr) << "the second line opens the chief's window";
    EXPECT_TRUE(SavedHawaiiFlags().empty()) << "nothing saved while his window is open";
    ASSERT_TRUE(Play("tap-ui PartyMainGuestWindow/Content/Panel/closeButton\nwait-ui " + next + "\nwait 1\ntap-ui " + next
            + "\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !SavedHawaiiFlags().empty(); }));
    EXPECT_EQ(SavedHawaiiFlags(), std::vector<int>{2047}) << "the main guest's flag joins the others";
    EXPECT_EQ(chiefAlpha(), 1.0f) << "shown once the camera has reached him";
    EXPECT_TRUE(render_test::Image(icon).Loaded());
}

// The party forest's first map, opened from the party panel's forest button
// with the tutorial's first step saved (the button shows only then): the run
// resumes at its tool step, with its line, the finger on the third tool and
// the window held.
class PartyForestTutorScriptTest : public PartyTutorScriptFixture {
protected:
    PartyForestTutorScriptTest() : PartyTutorScriptFixture("party-forest-tutor", "party-forest-tutorial-tool") {}
    std::vector<int> SavedForestSteps() const { return SentSetting(std::string(PartyForestStartTutor::KEY)); }

    // The party's icon, then the party panel's forest button, as a player goes.
    void TapTheForestButtonAt(ScreenSize size)
    {
        ASSERT_TRUE(ToIslandAt(size));
        ASSERT_TRUE(Play("wait 2\nwait-ui forestBtn\ntap-ui forestBtn\nwait 1\n"));
    }
};

TEST_F(PartyForestTutorScriptTest, TheResumedRunHoldsTheWindowWithOnlyTheStepsToolUsable)
{
    ASSERT_NO_FATAL_FAILURE(TapTheForestButtonAt({1920, 1080}));
    // The forest opens on the server's answer, and its tutorial resumes once its tools are laid out.
    EXPECT_TRUE(RunUntil([] {
        const PartyForestWindow* open = Open<PartyForestWindow>();
        return open != nullptr && open->gameView != nullptr && open->gameView->BoostsOnPanel.size() > 2
            && Game::Tutor() != nullptr && Game::Tutor()->TutorsHasType<PartyForestStartTutor>();
    }));
    PartyForestWindow* forest = Open<PartyForestWindow>();
    ASSERT_NE(forest, nullptr) << "the forest button opens the party forest";
    ASSERT_TRUE(Game::Tutor() != nullptr && Game::Tutor()->TutorsHasType<PartyForestStartTutor>());
    EXPECT_FALSE(forest->CanClose.Value()) << "the tutorial holds the window";
    EXPECT_TRUE(forest->helpBtn->Locked);

    const std::filesystem::path shot = "/tmp/h175t_forest.png";
    ASSERT_TRUE(Play("wait 1\nscreenshot " + shot.string() + "\nkey Escape\nwait 1\n"));
    EXPECT_EQ(Open<PartyForestWindow>(), forest) << "the back key does not close a held window";
    ASSERT_GT(forest->gameView->BoostsOnPanel.size(), 2u);
    const auto& tools = forest->gameView->BoostsOnPanel;
    EXPECT_TRUE(tools[0]->IsLocked());
    EXPECT_TRUE(tools[1]->IsLocked());
    EXPECT_FALSE(tools[2]->IsLocked()) << "only the step's tool";
    EXPECT_TRUE(SavedForestSteps().empty()) << "the step waits for its tool";
    EXPECT_TRUE(render_test::Image(shot).Loaded());
}

// The resumed run played to its end on the server's first map, as a player
// follows the finger and the hand: each action saves its step alone, a tap on
// a cell the step does not point at takes nothing, and the first chest's start
// closes the window. The board opens on server column 1 at x 435, 150 pixels a
// column; rows 1 to 5 at y 290, 396, 501, 607 and 712; the tools' buttons at
// (260, 315), (260, 501) and (260, 689).
TEST_F(PartyForestTutorScriptTest, TheResumedRunFollowedToTheFirstChestSavesEachStepAndClosesTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(TapTheForestButtonAt({1920, 1080}));
    ASSERT_TRUE(Play("wait 3\n"));
    ASSERT_NE(Open<PartyForestWindow>(), nullptr) << "the forest button opens the party forest";

    struct Action {
        const char* What;
        const char* Script;
    };
    const Action actions[] = {
        {"the third tool onto (2, 4)", "drag 260 689 585 607 0.6\nwait 3\n"},
        {"the candy at (3, 3)", "tap 735 501\nwait 3\n"},
        {"the candy at (2, 3)", "tap 585 501\nwait 3\n"},
        {"the second tool onto (4, 4)", "drag 260 501 885 607 0.6\nwait 3\n"},
        {"the first tool onto (5, 3)", "drag 260 315 1035 501 0.6\nwait 3\n"},
        {"the candy at (4, 3)", "tap 885 501\nwait 3\n"},
    };
    ASSERT_TRUE(RunUntil([] { return Open<LineTutorWindow>() != nullptr; }));
    EXPECT_EQ(LineText(), "Candies hide under the bushes. Use the dynamite here.") << "the line names the tool the finger drags";
    std::vector<int> expected;
    for (std::size_t k = 0; k < std::size(actions); ++k) {
        if (k == 1) {
            // The candy the first map leaves at (1, 3) lies outside the step.
            ASSERT_TRUE(Play("wait 1\ntap 435 501\nwait 2\n"));
            EXPECT_TRUE(Sent("party_forest_map_reward").empty()) << "a blocked cell gives nothing";
        }
        ASSERT_TRUE(Play(std::string("wait 1\n") + actions[k].Script)) << actions[k].What;
        expected.push_back(static_cast<int>(k) + 2);
        ASSERT_TRUE(UntilAnswered([&] { return SavedForestSteps().size() == expected.size(); })) << actions[k].What;
        EXPECT_EQ(SavedForestSteps(), expected) << actions[k].What;
    }
    const auto cleans = Sent("party_forest_map_clean");
    ASSERT_EQ(cleans.size(), 3u);
    EXPECT_EQ(cleans[0].value("tool", 0), 3);
    EXPECT_EQ(cleans[1].value("tool", 0), 2);
    EXPECT_EQ(cleans[2].value("tool", 0), 1);
    const auto rewards = Sent("party_forest_map_reward");
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0].value("c", 0), 3);
    EXPECT_EQ(rewards[1].value("c", 0), 2);
    EXPECT_EQ(rewards[2].value("c", 0), 4);

    ASSERT_TRUE(Play("wait 1\ntap-ui leftBtn\nwait 2\n"));
    ASSERT_TRUE(Open<PartyForestWindow>() != nullptr && Open<PartyForestWindow>()->IsAtKeysView()) << "the hand's button";
    const std::filesystem::path shot = "/tmp/party_forest_tutor_chest.png";
    ASSERT_TRUE(Play("wait 1\nscreenshot " + shot.string() + "\ntap-ui btnStart\nwait 3\n"));
    expected.push_back(8);
    ASSERT_TRUE(UntilAnswered([&] { return SavedForestSteps().size() == expected.size(); }));
    EXPECT_EQ(SavedForestSteps(), expected) << "all eight steps";
    ASSERT_EQ(Sent("party_forest_chest").size(), 1u) << "the press starts the chest too";
    EXPECT_EQ(Sent("party_forest_chest")[0].value("chest", 0), 1);
    EXPECT_TRUE(RunUntil([] { return Open<PartyForestWindow>() == nullptr; })) << "the run closes the forest";
    EXPECT_FALSE(Game::Tutor()->TutorsHasType<PartyForestStartTutor>());
    EXPECT_TRUE(render_test::Image(shot).Loaded());
}

// The forest's tutorial not started and no pineapple held. The forest button
// shows only once the first step is saved, so a first visit reaches the forest
// through the hint of a pineapple that a workshop's dish lacks.
class PartyForestFirstVisitFixture : public PartyTutorScriptFixture {
protected:
    PartyForestFirstVisitFixture(const std::string& name, const std::string& scenario) : PartyTutorScriptFixture(name, scenario) {}
    std::vector<int> SavedForestSteps() const { return SentSetting(std::string(PartyForestStartTutor::KEY)); }

    // The centre of a UI element, as the script counts pixels (from the top left).
    static engine::Vector2 ScriptPoint(const engine::RectTransform& rect)
    {
        const auto corners = rect.WorldCorners();
        const engine::Canvas* canvas = rect.GetComponentInParent<engine::Canvas>();
        const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        const engine::Vector2 point = canvas != nullptr ? canvas->WorldToScreenPoint(centre) : centre.XY();
        return {point.x, static_cast<float>(engine::Screen::Height()) - point.y};
    }

    // With the forest open at its first step: only the first tool is usable
    // and the finger shows it onto the grass at (2, 1); dragged there, it
    // clears the cell, and the step is saved alone.
    void PlayTheFirstStep(const std::filesystem::path& shot)
    {
        PartyForestWindow* forest = Open<PartyForestWindow>();
        ASSERT_NE(forest, nullptr) << "the hint's button opens the party forest";
        ASSERT_TRUE(RunUntil([] {
            const PartyForestStartTutor* tutor = Game::Tutor() != nullptr ? Game::Tutor()->GetTutor<PartyForestStartTutor>() : nullptr;
            return tutor != nullptr && tutor->tutorFinger.IsAlive();
        })) << "the first step's finger shows";
        EXPECT_FALSE(forest->CanClose.Value());
        const auto& tools = forest->gameView->BoostsOnPanel;
        ASSERT_GT(tools.size(), 2u);
        EXPECT_FALSE(tools[0]->IsLocked()) << "the first tool clears the grass";
        EXPECT_TRUE(tools[1]->IsLocked());
        EXPECT_TRUE(tools[2]->IsLocked());

        ASSERT_TRUE(Play("wait 1\nscreenshot " + shot.string() + "\n"));
        ForestGameFieldView* field = forest->gameView->forestGame->View->gameFieldView;
        ForestFieldCellView* grass = field != nullptr ? field->GetCellByServerColRow(2, 1) : nullptr;
        ASSERT_NE(grass, nullptr);
        const auto* cell = grass->GetComponent<engine::RectTransform>();
        ASSERT_NE(cell, nullptr);
        const std::optional<engine::Rect> tool = _view.UiElementScreenRect("gameView/boostPanel/boost1");
        ASSERT_TRUE(tool.has_value());
        const engine::Vector2 from{tool->x + tool->width / 2, tool->y + tool->height / 2};
        const engine::Vector2 to = ScriptPoint(*cell);
        ASSERT_GT(to.x - from.x, static_cast<float>(ForestBoostOnPanel::DELTA_X_TO_STAGE)) << "a tool starts on a rightward drag";
        ASSERT_TRUE(Play("drag " + std::to_string(from.x) + " " + std::to_string(from.y) + " " + std::to_string(to.x) + " "
                + std::to_string(to.y) + " 0.6\nwait 3\n"));

        ASSERT_TRUE(UntilAnswered([this] { return !Sent("party_forest_map_clean").empty(); }));
        const auto cleans = Sent("party_forest_map_clean");
        ASSERT_EQ(cleans.size(), 1u);
        EXPECT_EQ(cleans[0].value("c", 0), 2) << cleans[0].dump();
        EXPECT_EQ(cleans[0].value("tool", 0), 1) << cleans[0].dump();
        EXPECT_FALSE(cleans[0].contains("r")) << "row 1 counts from 0 as 0, which is left out: " << cleans[0].dump();
        ASSERT_TRUE(UntilAnswered([this] { return !SavedForestSteps().empty(); }));
        EXPECT_EQ(SavedForestSteps(), std::vector<int>{1}) << "the first step, alone";
        EXPECT_TRUE(render_test::Image(shot).Loaded());
    }
};

// The Hawaii tutorial done: the kitchen's poke bowl lacks its pineapple.
class PartyForestFromKitchenScriptTest : public PartyForestFirstVisitFixture {
protected:
    PartyForestFromKitchenScriptTest() : PartyForestFirstVisitFixture("party-forest-kitchen", "party-forest-pineapple-hint") {}
};

TEST_F(PartyForestFromKitchenScriptTest, ThePineappleHintLeadsToTheForestWhereTheFirstToolClearsTheFingersCell)
{
    ASSERT_TRUE(ToIslandAt({1920, 1080}));
    ASSERT_TRUE(Play("wait 3\nwait-ui rightBottomButtons/battlePassBtn\n")) << "the party panel shows";
    EXPECT_FALSE(_view.UiElementScreenRect("forestBtn").has_value()) << "no forest button before the first step";

    // The kitchen stands at cells 3..4 of the island; its first dish takes a
    // pineapple, first on the table.
    const std::string ingredient = "tableContenet/PartyKitchenTableElement";
    ASSERT_TRUE(Play("tap-cell 4 4\nwait-ui " + ingredient + "\nwait 1\ntap-ui " + ingredient
            + "\nwait-ui TextHintBtnBubble/button\nwait 1\n"));
    EXPECT_TRUE(Play("wait-text TextHintBtnBubble/desc Found in the party forest\n"))
        << "the hint tells where the pineapple comes from";
    ASSERT_TRUE(Play("tap-ui TextHintBtnBubble/button\nwait 4\n"));
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstStep("/tmp/h178i_forest_kitchen.png"));
}

// The Hawaii tutorial at its second guest, whose first wish is a coconut punch
// (two pineapples) that the player does not hold: the host's lines lead to the
// bar, whose own tutorial points at the missing pineapple and its hint's button.
class PartyForestFromBarTutorialScriptTest : public PartyForestFirstVisitFixture {
protected:
    PartyForestFromBarTutorialScriptTest() : PartyForestFirstVisitFixture("party-forest-bar", "party-forest-bar-tutorial") {}
};

TEST_F(PartyForestFromBarTutorialScriptTest, TheSecondGuestsBarTutorialLeadsToTheForestsFirstStep)
{
    ASSERT_TRUE(ToIslandAt({1920, 1080}));
    ASSERT_TRUE(ContinueTheHostsTwoLines());
    ASSERT_NE(Open<PartyDrinkWindow>(), nullptr) << "the host's lines open the bar";

    const std::string ingredient = "locker/PartyKitchenTableElement";
    ASSERT_TRUE(Play("wait-ui " + ingredient + "\nwait 1\ntap-ui " + ingredient
            + "\nwait-ui TextHintBtnBubble/button\nwait 1\ntap-ui TextHintBtnBubble/button\nwait 4\n"));
    EXPECT_TRUE(RunUntil([] { return Open<PartyDrinkWindow>() == nullptr; })) << "the bar's tutorial closes the bar";
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstStep("/tmp/h178i_forest_tut.png"));
}

// The Hawaii tutorial's first guest waits for a poke bowl the player lacks,
// its pineapple and tuna held: the host's lines open the kitchen on the bowl,
// held by its tutorial, whose cook button cooks it ("itembuy"); the bowl waits
// on the table clear of the side buttons, and taking it closes the kitchen.
class PartyKitchenTutorScriptTest : public PartyTutorScriptFixture {
protected:
    static constexpr int POKE_BOWL = 1760;
    static constexpr int POKE_BOWL_ENTRY = 1581;
    PartyKitchenTutorScriptTest() : PartyTutorScriptFixture("party-kitchen-tutor", "party-kitchen-tutorial") {}
};

TEST_F(PartyKitchenTutorScriptTest, TheHostsLinesOpenTheKitchenWhoseCookAndTakeButtonsLeadOnAndCloseIt)
{
    ASSERT_TRUE(ToIslandAt({1024, 768}));
    ASSERT_TRUE(ContinueTheHostsTwoLines());
    const PartyKitchenWindow* kitchen = Open<PartyKitchenWindow>();
    ASSERT_NE(kitchen, nullptr) << "the host's lines open the kitchen";
    ASSERT_NE(kitchen->currentItem, nullptr);
    EXPECT_EQ(kitchen->currentItem->ItemId(), POKE_BOWL) << "on the guest's dish";

    const std::string held = "/tmp/h17k_kitchen_tutor.png";
    ASSERT_TRUE(Play("wait-ui locker/cookBtn\nwait 1\nscreenshot " + held + "\n"));
    EXPECT_FALSE(kitchen->CanClose.Value());
    EXPECT_FALSE(_view.UiElementScreenRect("PartyKitchenWindow/Content/Panel/closeButton").has_value())
        << "a held kitchen shows no close button under the host's lines";

    const std::string cooked = "/tmp/h17k_kitchen_dish.png";
    ASSERT_TRUE(Play("tap-ui locker/cookBtn\nwait-ui locker/takeDishBtn\nwait 1\nscreenshot " + cooked + "\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("itembuy").empty(); }));
    const std::vector<engine::json::Value> bought = Sent("itembuy");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought.front()["buys"][0].value("id", 0), POKE_BOWL_ENTRY) << bought.front().dump();
    ASSERT_NO_FATAL_FAILURE(ExpectDishClearOfSideButtons("PartyKitchenWindow"));
    EXPECT_FALSE(_view.UiElementScreenRect("dishTarget/PartyKitchenTableElement/countBack").has_value())
        << "the bowl carries no empty count tag";

    ASSERT_TRUE(Play("tap-ui locker/takeDishBtn\nwait 3\n"));
    EXPECT_TRUE(RunUntil([] { return Open<PartyKitchenWindow>() == nullptr; })) << "taking the bowl closes the kitchen";
    EXPECT_TRUE(render_test::Image(held).Loaded());
    EXPECT_TRUE(render_test::Image(cooked).Loaded());
}

// The Hawaii tutorial's second guest wishes for a coconut punch the player
// lacks, its pineapples held: the host opens the bar on it, whose cook button
// mixes it; the punch waits on the bar's table as the kitchen's dish does.
class PartyBarTutorScriptTest : public PartyTutorScriptFixture {
protected:
    PartyBarTutorScriptTest() : PartyTutorScriptFixture("party-bar-tutor", "party-bar-cook-tutorial") {}
};

TEST_F(PartyBarTutorScriptTest, TheMixedPunchWaitsOnTheTableClearOfTheSideButtons)
{
    ASSERT_TRUE(ToIslandAt({1024, 768}));
    ASSERT_TRUE(Play("wait-ui locker/cookBtn/TutorHand\nwait 1\ntap-ui locker/cookBtn\nwait-ui locker/takeDishBtn/TutorHand\nwait 1\n"));
    ASSERT_NE(Open<PartyDrinkWindow>(), nullptr) << "the host opens the bar";
    ExpectDishClearOfSideButtons("PartyDrinkWindow");
}

} // namespace
