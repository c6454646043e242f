// The community race on the sample farm against the development server: the
// HUD's racing button opens the racing window on the tasks tab, a tap on a
// board slot and on take sends the task ("cmmnttskinit"), and the rating
// bookmark shows the rating tab with each community's animal in its lane,
// where the community's emblem opens its card.
// Headless screenshots of both tabs and the card. A board slot still resting
// shows its wait, and two taps on its speed-up pay crystals for it ("cmmnttskup").

#include "integration/ScreenScriptFixture.h"

#include "integration/DevServerFixture.h"
#include "integration/FarmScriptRun.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Map/MapBase.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudCenterTaskNotify.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/RacingCommunityEmblemHint.h"
#include "UI/Screens/Racing/RacingRatingClip.h"
#include "UI/Screens/Racing/RacingRatingItemView.h"
#include "UI/Screens/Racing/RacingTaskNewItemView.h"
#include "UI/Screens/Racing/RacingTasksContentView.h"
#include "UI/Screens/Racing/RacingTasksImplementersContent.h"
#include "UI/Screens/Racing/RacingTaskItemViewChoosable.h"
#include "UI/Screens/Racing/RacingWindow.h"
#include "UI/Screens/Community/CommunityWindow.h"
#include "UI/Screens/Rating/InternalRatingWindow.h"
#include "UI/Screens/Rating/RacingInternalRatingItemView.h"
#include "UI/Screens/Community/CommunityEmblemView.h"
#include "UI/Screens/Racing/RacingCommunityEmblemPlace.h"
#include "User/Communities/CommunitiesEmblem.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Racing/RacingCommunity.h"
#include "User/Racing/RacingTask.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <string>
#include <vector>

namespace {

class RacingWindowScriptTest : public ScreenScriptFixture {
protected:
    RacingWindowScriptTest() : ScreenScriptFixture("racing-window") {}
};

TEST_F(RacingWindowScriptTest, TheRacingButtonOpensTheTasksWhereATaskIsTakenThenTheRating)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    ASSERT_NE(Game::Map(), nullptr);
    EXPECT_NE(Game::Map()->GetObjectByEntityModelId("Mine"), nullptr) << "the board's mine task has its object on the farm";
    GameInputScriptView view;
    ASSERT_TRUE(Play(*host, view, "wait 1\ntap-ui btnRacing\nwait 2\n"));
    RacingWindow* window = Open<RacingWindow>();
    ASSERT_NE(window, nullptr) << "the HUD's racing button opens the window";
    EXPECT_EQ(window->CurrentBookmark, RacingWindow::BOOKMARK_TASKS);
    ASSERT_TRUE(window->tasksContent && window->tasksContent->GetGameObject().ActiveInHierarchy()) << "on the tasks tab";

    const std::filesystem::path tasks = std::filesystem::temp_directory_path() / "a155_racing_tasks.png";
    ASSERT_TRUE(Play(*host, view, "tap-ui slot_1\nwait 1\nscreenshot " + tasks.string() + "\ntap-ui btnInit\nwait 2\n"));
    ASSERT_NE(window->tasksContent->CurrentTask.Value(), nullptr);
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("cmmnttskinit").empty(); })) << "take sends the slot's task";
    EXPECT_EQ(Sent("cmmnttskinit").front().value("id", 0), 1);

    const std::filesystem::path rating = std::filesystem::temp_directory_path() / "a155_racing_rating.png";
    ASSERT_TRUE(Play(*host, view, "tap-ui bookmark_1\nwait 1\nscreenshot " + rating.string() + "\n"));
    EXPECT_EQ(window->CurrentBookmark, RacingWindow::BOOKMARK_RATING);
    EXPECT_TRUE(window->ratingContent && window->ratingContent->ActiveInHierarchy());
    // Every lane shows its community's animal, here the tile naming it.
    ASSERT_TRUE(window->ratingClip);
    std::vector<engine::Handle<RacingRatingItemView>> lanes = window->ratingClip->OtherCommunities;
    lanes.push_back(window->ratingClip->MyCommunityClip);
    EXPECT_EQ(lanes.size(), 3u);
    for (const auto& lane : lanes) {
        ASSERT_TRUE(lane && lane->animalAnimContainer);
        const auto* picture = lane->animalAnimContainer->GetComponent<engine::Image>();
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->GetSprite()) << "the animal of " << lane->Community->Name;
    }

    // The own community's emblem beside the track opens its card.
    const std::filesystem::path card = std::filesystem::temp_directory_path() / "a155_racing_card.png";
    ASSERT_TRUE(Play(*host, view, "tap-ui btnShowInfoPanel\nwait 1\nscreenshot " + card.string() + "\n"));
    HintBuilder* hints = HintBuilder::Current();
    auto* shown = hints != nullptr ? dynamic_cast<RacingCommunityEmblemHint*>(hints->CurrentHint()) : nullptr;
    ASSERT_NE(shown, nullptr) << "the emblem opens the community's card";
    ASSERT_NE(shown->Community(), nullptr);
    EXPECT_EQ(shown->Community()->Cid, "7");
    EXPECT_FALSE(shown->btn_visit->GetGameObject().ActiveSelf()) << "no visit to the player's own community";
    // Its details ask the server again; the answer must not keep the player's record alive at exit.
    ASSERT_TRUE(Play(*host, view, "tap-ui btn_details\nwait 2\n"));
}

TEST_F(RacingWindowScriptTest, ARestingSlotShowsItsWaitAndTwoTapsOnSpeedUpPayForIt)
{
    Screen screen = LoadAt({1280, 720});
    engine::EngineHost* host = screen.Host.get();
    GameInputScriptView view;
    ASSERT_TRUE(Play(*host, view, "wait 1\ntap-ui btnRacing\nwait 2\ntap-ui slot_2\nwait 1.5\ntap-ui slot_9\nwait 1.5\n"));
    // A tapped slot keeps the colour of its task's weight (2: green) once the press has faded.
    {
        RacingWindow* shown = Open<RacingWindow>();
        ASSERT_NE(shown, nullptr);
        engine::GameObject* tapped = WindowLayout::Node(shown->GetGameObject(), "slot_2");
        const auto* slot = tapped != nullptr ? tapped->GetComponent<RacingTaskNewItemView>() : nullptr;
        ASSERT_TRUE(slot != nullptr && slot->colorBack);
        EXPECT_EQ(slot->colorBack->GetColor(), engine::Color(0, 1, 0, 1));
    }
    ASSERT_TRUE(Play(*host, view,
        "wait-text unavailable_task_title Task on its way\n"
        "tap-ui speedupButton\nwait 0.5\ntap-ui speedupButton\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("cmmnttskup").empty(); })) << "the second tap pays for the slot";
    const engine::json::Value sent = Sent("cmmnttskup").front();
    EXPECT_EQ(sent.value("id", 0), 9);
    // 15 minutes of the league's 10-minute cooldown at 5 crystals, less the seconds of the start.
    EXPECT_GE(sent.value("c", 0), 7);
    EXPECT_LE(sent.value("c", 0), 8);
    EXPECT_FALSE(sent.contains("ticket")) << "no race ticket is held";
    ASSERT_TRUE(Play(*host, view, "wait 2\n"));
    RacingWindow* window = Open<RacingWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->tasksContent->task_desc->ActiveSelf()) << "the slot, available now, shows its task";
}

// Mira has finished one task and runs her second: the board's top shows her at
// work on it, the newest of her tasks.
TEST_F(RacingWindowScriptTest, AMemberAtWorkShowsOverTheBoardWithHerRunningTask)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, "wait 1\ntap-ui buttons/btnRacing\nwait 2\n"));
    const RacingWindow* window = Open<RacingWindow>();
    ASSERT_TRUE(window != nullptr && window->tasksContent && window->tasksContent->implementersContent);
    const auto& atWork = window->tasksContent->implementersContent->Items();
    ASSERT_EQ(atWork.size(), 1u);
    ASSERT_TRUE(atWork.front() && atWork.front()->Task);
    EXPECT_EQ(atWork.front()->Task->ImplementerId, "9001");
    EXPECT_EQ(atWork.front()->Task->Id, 2);
}

// The player, an elder, removes an open board task for the community: after
// the question the slot rests, with no error from the server.
TEST_F(RacingWindowScriptTest, AnEldersRemovalOfABoardTaskLetsTheSlotRest)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view,
        "wait 1\ntap-ui buttons/btnRacing\nwait 2\ntap-ui slot_2\nwait 1\ntap-ui btnRemove\nwait 1\n"
        "tap-ui InfoScreen/Content/Panel/buttons/btn0\nwait 2\nwait-text unavailable_task_title Task on its way\n"));
    ASSERT_EQ(Sent("cmmnttskgldel").size(), 1u);
    EXPECT_EQ(Sent("cmmnttskgldel").front().value("id", 0), 2);
    EXPECT_FALSE(view.UiElementText("InfoScreen").has_value()) << "no error window";
    EXPECT_NE(Open<RacingWindow>(), nullptr);
}

// Every kind of task on the sample board, the dynamic ones (feeding, dynamite)
// included, is named on its card in words, never by its text's key.
TEST_F(RacingWindowScriptTest, EveryOpenSlotsCardNamesItsTaskInWords)
{
    Screen screen = LoadAt({1280, 720});
    engine::EngineHost* host = screen.Host.get();
    GameInputScriptView view;
    ASSERT_TRUE(Play(*host, view, "wait 1\ntap-ui buttons/btnRacing\nwait 2\n"));
    ASSERT_NE(Open<RacingWindow>(), nullptr);
    for (int slot = 1; slot <= 12; ++slot) {
        ASSERT_TRUE(Play(*host, view, "tap-ui slot_" + std::to_string(slot) + "\nwait 1\n"));
        const RacingTasksContentView* tasks = Open<RacingWindow>()->tasksContent.Get();
        ASSERT_NE(tasks, nullptr);
        if (!tasks->task_desc->ActiveSelf()) {
            continue; // a resting slot shows its wait, not its task
        }
        for (const engine::Text* text : {tasks->task_desk_title.Get(), tasks->task_desk_nomenclature.Get()}) {
            ASSERT_NE(text, nullptr);
            EXPECT_FALSE(text->GetText().empty()) << "slot " << slot;
            EXPECT_EQ(text->GetText().find('@'), std::string::npos) << "slot " << slot << ": " << text->GetText();
        }
    }
    const std::string shot = (std::filesystem::temp_directory_path() / "racing_dynamic_task_card.png").string();
    ASSERT_TRUE(Play(*host, view, "tap-ui slot_6\nwait 1\nscreenshot " + shot + "\n"));
}

// The track shows each community of the race under its own emblem; a rival's
// card names its members by the names the server knows and visits it.
TEST_F(RacingWindowScriptTest, EachCommunityShowsItsEmblemAndARivalsCardLeadsToItsMembersAndItsHouse)
{
    Screen screen = LoadAt({1280, 720});
    engine::EngineHost* host = screen.Host.get();
    GameInputScriptView view;
    const std::string track = (std::filesystem::temp_directory_path() / "racing_track_emblems.png").string();
    ASSERT_TRUE(Play(*host, view, "wait 1\ntap-ui buttons/btnRacing\nwait 2\ntap-ui bookmark_1\nwait 1.5\nscreenshot " + track + "\n"));
    RacingWindow* window = Open<RacingWindow>();
    ASSERT_TRUE(window != nullptr && window->ratingClip);
    RacingRatingClip& clip = *window->ratingClip;
    ASSERT_TRUE(clip.myEmblem && clip.myEmblem->emblem && clip.myEmblem->emblem->Emblem);
    EXPECT_EQ(clip.myEmblem->emblem->Emblem->BackId, 18) << "the player's community keeps its own emblem on the track";
    ASSERT_EQ(clip.OtherEmblems.size(), 2u);
    std::vector<int> backs{clip.myEmblem->emblem->Emblem->BackId};
    for (const auto& place : clip.OtherEmblems) {
        ASSERT_TRUE(place && place->emblem && place->emblem->Emblem);
        backs.push_back(place->emblem->Emblem->BackId);
    }
    EXPECT_NE(backs[0], backs[1]);
    EXPECT_NE(backs[1], backs[2]);
    EXPECT_NE(backs[0], backs[2]);

    // The leading rival, Hill Farmers: its card's details list its member by name.
    const auto rival = GameInputScriptView::ScreenRect(clip.OtherEmblems.front()->btnShowInfoPanel->GetGameObject());
    ASSERT_TRUE(rival.has_value());
    const std::string at = std::to_string(static_cast<int>(rival->Center().x)) + " " + std::to_string(static_cast<int>(rival->Center().y));
    ASSERT_TRUE(Play(*host, view, "tap " + at + "\nwait 1\ntap-ui btn_details\nwait 2\n"));
    ASSERT_FALSE(Sent("cmmntraceinfo").empty());
    EXPECT_EQ(Sent("cmmntraceinfo").back().value("id", ""), "8");
    const InternalRatingWindow* members = Open<InternalRatingWindow>();
    ASSERT_NE(members, nullptr) << "the details open the community's members";
    // Each member's points, the horse's 20% included, add up to the community's 84 on the track.
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& row : members->all) {
        if (row && row->uname && row->score) {
            rows.emplace_back(row->uname->GetText(), row->score->GetText());
        }
    }
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::string>>{{"Tom", "84"}}));

    ASSERT_TRUE(Play(*host, view, "key Escape\nwait 1\ntap " + at + "\nwait 1\ntap-ui btn_visit\nwait 2\n"));
    ASSERT_FALSE(Sent("cmmntinfo").empty());
    EXPECT_EQ(Sent("cmmntinfo").back().value("id", ""), "8");
    ASSERT_TRUE(UntilAnswered([] { return Open<CommunityWindow>() != nullptr; })) << "the visit opens Hill Farmers' house";
}

class RacingFlowerExpiredScriptTest : public ScreenScriptFixture {
protected:
    RacingFlowerExpiredScriptTest() : ScreenScriptFixture("racing-flower-expired", "racing-flower-task-expired") {}
};

// A flower task past its relay time is removed for the community once, and its
// slot then shows a plain task in its weight's colour.
TEST_F(RacingFlowerExpiredScriptTest, TheExpiredFlowerTaskIsRemovedOnceAndItsSlotTurnsPlain)
{
    Screen screen = LoadAt({1280, 720});
    engine::EngineHost* host = screen.Host.get();
    GameInputScriptView view;
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("cmmnttskgldel").empty(); })) << "the expired flower task is removed";
    const engine::json::Value sent = Sent("cmmnttskgldel").front();
    EXPECT_EQ(sent.value("id", 0), 3);
    EXPECT_EQ(sent.value("uniq_id", ""), "dev_flower_3");
    const std::string shot = (std::filesystem::temp_directory_path() / "racing_flower_expired.png").string();
    ASSERT_TRUE(Play(*host, view, "wait 4\ntap-ui buttons/btnRacing\nwait 2\nscreenshot " + shot + "\n"));
    EXPECT_EQ(Sent("cmmnttskgldel").size(), 1u) << "the server's answer ends the flower task for good";
    RacingWindow* window = Open<RacingWindow>();
    ASSERT_NE(window, nullptr);
    engine::GameObject* node = WindowLayout::Node(window->GetGameObject(), "slot_3");
    const auto* slot = node != nullptr ? node->GetComponent<RacingTaskNewItemView>() : nullptr;
    ASSERT_TRUE(slot != nullptr && slot->colorBack);
    EXPECT_EQ(slot->colorBack->GetColor(), RacingTask::COLORS[0]) << "slot 3's task weighs 0";
}

class RacingTaskDoneScriptTest : public ScreenScriptFixture {
protected:
    RacingTaskDoneScriptTest() : ScreenScriptFixture("racing-task-done", "racing-task-done") {}
};

// The player's own task reported at its count is ended once, and its points
// count for the community: its 30 and the animal's 50 % of them (45 for the
// running level, 5 for the race hat).
TEST_F(RacingTaskDoneScriptTest, AnOwnTaskAtItsCountIsEndedOnceAndItsPointsCount)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("cmmnttskend").empty(); })) << "the done task is ended";
    ASSERT_TRUE(Play(*screen.Host, view, "wait 2\ntap-ui buttons/btnRacing\nwait 2\nwait-text coins_count 85\n"));
    EXPECT_EQ(Sent("cmmnttskend").size(), 1u);
    const RacingWindow* window = Open<RacingWindow>();
    ASSERT_TRUE(window != nullptr && window->place);
    EXPECT_NE(window->place->GetText().find('1'), std::string::npos) << "85 points lead Hill Farmers' 84: " << window->place->GetText();
}

class RacingTaskFailedScriptTest : public ScreenScriptFixture {
protected:
    RacingTaskFailedScriptTest() : ScreenScriptFixture("racing-task-failed", "racing-task-failed") {}
};

// The task the player took last ran out while away: the load tells so.
TEST_F(RacingTaskFailedScriptTest, TheLoadTellsThatTheLastTaskFailed)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, "wait 2\n"));
    const HudCenterTaskNotify* notice = Game::HUD != nullptr ? Game::HUD->CenterTaskNotify() : nullptr;
    ASSERT_TRUE(notice != nullptr && notice->desc);
    EXPECT_TRUE(notice->GetGameObject().ActiveSelf());
    EXPECT_EQ(notice->desc->GetText(), Game::Localize("racing_notifi_filed", {"Egg"}));
}

class RacingOverScriptTest : public ScreenScriptFixture {
protected:

    RacingOverScriptTest() : ScreenScriptFixture("racing-over", "racing-over-uncounted") {}
};

// After the race the race button counts the result, shows it, and its prize
// is taken before the race window opens again.
TEST_F(RacingOverScriptTest, TheRaceButtonCountsTheResultThenThePrizeIsTakenAndTheWindowOpens)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, "wait 2\ntap-ui buttons/btnRacing\nwait-ui RacingResultRewardWindow\nwait 1\ncheck-window RacingResultRewardWindow\n"));
    EXPECT_EQ(Sent("cmmntgenrwrd").size(), 1u);
    EXPECT_EQ(Open<RacingWindow>(), nullptr) << "the result comes before the race window";
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui btn\nwait-ui YouGotItemsWindow/Content/Panel/getRwdBtn\n"));
    EXPECT_EQ(Sent("cmmntrwrd").size(), 1u);
    ASSERT_TRUE(Play(*screen.Host, view, "wait 1\ntap-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 3\n"));
    EXPECT_NE(Open<RacingWindow>(), nullptr) << "the race window follows the prize";
    EXPECT_EQ(Sent("cmmntgenrwrd").size(), 1u) << "a counted race is not counted again";
}

class RacingTasksUsedScriptTest : public ScreenScriptFixture {
protected:
    RacingTasksUsedScriptTest() : ScreenScriptFixture("racing-tasks-used", "racing-tasks-used") {}
};

// With every allowed task done, an open slot offers one more slot, which two
// taps on its price buy; the slot's task can then be taken.
TEST_F(RacingTasksUsedScriptTest, TwoTapsOnTheOfferBuyOneMoreTaskSlot)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view,
        "wait 2\ntap-ui buttons/btnRacing\nwait 2\ntap-ui slot_2\nwait 1\nwait-text available_count_count 0/3\n"
        "wait-ui count_expired_btn_add\ntap-ui count_expired_btn_add\nwait 0.5\ntap-ui count_expired_btn_add\nwait 2\n"
        "wait-text available_count_count 1/4\n"));
    EXPECT_EQ(Sent("cmmnttskbuy").size(), 1u);
    const RacingWindow* window = Open<RacingWindow>();
    ASSERT_TRUE(window != nullptr && window->tasksContent);
    EXPECT_TRUE(window->tasksContent->task_desc->ActiveSelf()) << "the slot's task shows again";
    EXPECT_FALSE(window->tasksContent->count_expired->ActiveSelf());
}

class RacingTicketScriptTest : public ScreenScriptFixture {
protected:
    RacingTicketScriptTest() : ScreenScriptFixture("racing-ticket-speed-up", "racing-ticket-speed-up") {}
};

// A held race ticket pays for a resting slot: the offer shows the ticket beside
// its own button, and two taps spend it.
TEST_F(RacingTicketScriptTest, TwoTapsOnSpeedUpSpendTheRaceTicket)
{
    Screen screen = LoadAt({1024, 768});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view,
        "wait 1\ntap-ui buttons/btnRacing\nwait 2\ntap-ui slot_9\nwait 1.5\nwait-text ticketsCount 1/1\n"));
    const auto speedUp = view.UiElementScreenRect("speedupButton");
    ASSERT_TRUE(speedUp.has_value());
    const auto apart = [](const engine::Rect& a, const engine::Rect& b) {
        return a.XMax() <= b.x || b.XMax() <= a.x || a.YMax() <= b.y || b.YMax() <= a.y;
    };
    for (const char* beside : {"ticketHelpButton", "ticketImage", "ticketsCount"}) {
        const auto shown = view.UiElementScreenRect(beside);
        ASSERT_TRUE(shown.has_value()) << beside;
        EXPECT_TRUE(apart(*shown, *speedUp)) << beside << " lies under the speed-up button";
    }
    const RacingTasksContentView* tasks = Open<RacingWindow>()->tasksContent.Get();
    ASSERT_TRUE(tasks != nullptr && tasks->ticketImage);
    for (engine::GameObject* icon : tasks->ticketImage->Children()) {
        const auto drawn = GameInputScriptView::ScreenRect(*icon);
        const auto place = GameInputScriptView::ScreenRect(*tasks->ticketImage);
        ASSERT_TRUE(drawn && place);
        EXPECT_LE(drawn->width, place->width + 1) << "the ticket's icon keeps to its place";
    }
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui speedupButton\nwait 0.5\ntap-ui speedupButton\nwait 2\n"));
    ASSERT_EQ(Sent("cmmnttskup").size(), 1u);
    EXPECT_EQ(Sent("cmmnttskup").front().value("ticket", 0), 1);
    EXPECT_EQ(Sent("cmmnttskup").front().value("id", 0), 9);
    EXPECT_TRUE(tasks->task_desc->ActiveSelf()) << "the slot's task shows";
}

} // namespace
