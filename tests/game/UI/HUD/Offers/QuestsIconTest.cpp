/*
 * Follows the quests icon from the controller's sync, which puts it on the left panel, to the
 * messages it plays. QuestSetStub holds what the player's quests answer, and the icon learns of
 * changes when one of the set's events is invoked. The fixture builds a HUD content with both
 * panels and a controller and gives the stub to Game::User before Init. Two later tests bypass the
 * controller and give data to an icon directly, to look at its first messages and its bubble
 * alone.
 */
#include "game/UI/HUD/Offers/OffersFixture.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/HudContent.h"
#include "UI/HUD/Offers/OfferIconProgressGO.h"
#include "UI/HUD/Offers/OffersPanel.h"
#include "UI/HUD/Offers/QuestsIcon.h"
#include "UI/OffersController.h"
#include "User/Quests/UserQuestsAbstract.h"
#include "User/Quests/UserQuestsIcon.h"
#include "User/UserData.h"

#include "engine/core/Unit.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <limits>

namespace test {
namespace {

// The two flags are what the icon and its data ask about, and changing them alone tells nobody.
// The counters listen to the set's own events, so they show how often news was announced, whoever
// invoked it.
class QuestSetStub : public UserQuestsAbstract {
public:
    bool ToShow = true, Done = false;
    int News = 0, Finished = 0;
    QuestSetStub()
    {
        EventsNew.Add([this] { ++News; });
        FinishedEvent.Add([this] { ++Finished; });
    }
    bool HasQuestsToShow() const override { return ToShow; }
    bool HasQuestsDone() const override { return Done; }
};

class QuestsIconTest : public OffersFixture {
protected:
    QuestsIconTest()
    {
        // Registered before the controller exists, so the template is there by the first sync. It
        // has no time label, and the state test expects the icon's timeText to stay null.
        engine::Resources::Register(std::string(UserQuestsIcon::ICON_TEMPLATE), [](engine::GameObject& root) {
            engine::RectTransform::Ensure(root);
            auto& icon = root.AddComponent<QuestsIcon>();
            icon.button = &root.AddComponent<BasicButton>();
            icon.questsNoDone = &engine::GameObject::Create("questsNoDone", &root);
            icon.questsHasDone = &engine::GameObject::Create("questsHasDone", &root);
        });
        HudContent& content = ContentNode->AddComponent<HudContent>();
        Hud->Content = &content;
        engine::GameObject& node = engine::GameObject::Create("offersController", ContentNode);
        Controller = &node.AddComponent<OffersController>();
        content.offersController = Controller;
        Controller->panelLeft = &MakePanel(OffersPanelType::Left);
        Controller->panelRight = &MakePanel(OffersPanelType::Right);
        // The set must be the player's before Init and the first sync, since the controller is
        // given no quests of its own. Quests is already built here, because member initializers
        // run before the constructor body.
        Game::User->Quests = Quests;
        Controller->Init();
    }

    // Takes the content out of the HUD before the base fixture is torn down.
    ~QuestsIconTest() override { Hud->Content = {}; }

    // Searches the left panel by data pointer. The result is null both when there is no icon and
    // when the icon is of another kind, because the cast passes a null through.
    QuestsIcon* ShownIcon() const
    {
        return dynamic_cast<QuestsIcon*>(Controller->panelLeft->GetIconByData(Quests->UserQuestsIcon().get()));
    }

    // Shared with Game::User, so the set lives until both owners have let go.
    std::shared_ptr<QuestSetStub> Quests = std::make_shared<QuestSetStub>();
    OffersController* Controller = nullptr;
};

TEST_F(QuestsIconTest, TheSyncGivesThePlayersQuestsAnIconOnTheirPanelWhileTheyHaveQuestsToShow)
{
    Controller->OnUpdate();
    QuestsIcon* icon = ShownIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(OffersController::GetQuestsIcon(), icon);
    EXPECT_EQ(OffersController::GetUserQuestsIcon(), Quests->UserQuestsIcon()) << "one data object for the set";
    EXPECT_TRUE(Controller->panelRight->All().empty()) << "only on the quests' own panel";
    Controller->OnUpdate();
    EXPECT_EQ(Controller->panelLeft->All().size(), 1u) << "a second sync adds no second icon";

    // The timer tick removes nothing here, because the quests data reports the largest 64-bit
    // value as its time left.
    Controller->OnTimer();
    EXPECT_EQ(ShownIcon(), icon) << "the quests icon never times out";

    // The record has to exist before the tap, so that the warning falls within it.
    LogRecord log;
    icon->Button()->onClick().OnNext(engine::Unit{});
    const auto warnings = log.Texts(engine::LogLevel::Warning);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "[Offers] No window QuestsScreen for the quests"), warnings.end())
        << "a tap asks for the quests window, which this build refuses";

    // The flag takes effect at the next sync; a second of frames then lets the icon leave the
    // panel.
    Quests->ToShow = false;
    Controller->OnUpdate();
    Seconds(1);
    EXPECT_EQ(ShownIcon(), nullptr);
    EXPECT_EQ(OffersController::GetQuestsIcon(), nullptr);
}

TEST_F(QuestsIconTest, TheIconShowsTheQuestsStateAndPulsesWhileAQuestIsDone)
{
    Controller->OnUpdate();
    QuestsIcon* icon = ShownIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->questsNoDone->ActiveSelf());
    EXPECT_FALSE(icon->questsHasDone->ActiveSelf());
    EXPECT_FALSE(icon->IsPulsing());
    EXPECT_EQ(icon->timeText.Get(), nullptr);

    // The icon keeps its old look until EventsUpdated is invoked, so each change of state below
    // comes as a pair: set the flag, then invoke.
    Quests->Done = true;
    Quests->EventsUpdated.Invoke();
    EXPECT_TRUE(icon->questsHasDone->ActiveSelf());
    EXPECT_FALSE(icon->questsNoDone->ActiveSelf());
    EXPECT_TRUE(icon->IsValid());
    EXPECT_TRUE(icon->IsPulsing());
    // The pulse has started but no frame has run since, so this is still the scale at rest. Half a
    // second later the icon has to be at PULSE_SCALE times that value.
    const float rest = icon->GetGameObject().GetTransform().LocalScale().x;
    Seconds(0.5f);
    EXPECT_NEAR(icon->GetGameObject().GetTransform().LocalScale().x, rest * QuestsIcon::PULSE_SCALE, 0.01f);
    Quests->EventsUpdated.Invoke();
    EXPECT_TRUE(icon->IsPulsing()) << "a running pulse goes on";

    Quests->Done = false;
    Quests->EventsUpdated.Invoke();
    // Stopping must also restore the scale, or the icon would stay at whatever size the pulse had
    // reached.
    EXPECT_FALSE(icon->IsPulsing());
    EXPECT_FLOAT_EQ(icon->GetGameObject().GetTransform().LocalScale().x, rest) << "stopped at rest";

    Quests->ToShow = false;
    Quests->EventsUpdated.Invoke();
    EXPECT_FALSE(icon->GetGameObject().ActiveSelf()) << "nothing to show hides the icon itself";
}

TEST_F(QuestsIconTest, AnIconMadeAfterTheLoadPlaysTheSetsNewsAtOnce)
{
    struct Case {
        const char* Name;
        bool ToShow, Done, InvokeProgress;
        int News, Finished;
    };
    // A done quest outranks quests to show: with both flags true only FinishedEvent is invoked,
    // and with ToShow alone only EventsNew. With InvokeProgress false nothing is announced,
    // although both flags are set.
    for (const Case& c : {Case{"a done quest", true, true, true, 0, 1}, Case{"quests to show", true, false, true, 1, 0},
             Case{"nothing to show", false, false, true, 0, 0}, Case{"made before the load", true, true, false, 0, 0}}) {
        SCOPED_TRACE(c.Name);
        // A new set for every case, so both counters start at 0.
        auto quests = std::make_shared<QuestSetStub>();
        quests->ToShow = c.ToShow;
        quests->Done = c.Done;
        engine::GameObject& root = engine::GameObject::Create("icon", ContentNode);
        auto& icon = root.AddComponent<QuestsIcon>();
        icon.SetData(quests->UserQuestsIcon(), c.InvokeProgress);
        EXPECT_EQ(quests->News, c.News);
        EXPECT_EQ(quests->Finished, c.Finished);
        EXPECT_EQ(icon.UserQuests(), quests);
    }
}

// The strip plays one message at a time: the first is shown, the others wait their turn.
TEST_F(QuestsIconTest, TheSetsNewsSlidesOutOnTheIconsStripAndADoneQuestGoneByItsTurnIsNotTold)
{
    // The icon is put together by hand, with a bubble that has an arrow and its two markers.
    // SetData comes last, when the icon already has the strip its messages go to.
    engine::GameObject& root = engine::GameObject::Create("icon", ContentNode);
    auto& icon = root.AddComponent<QuestsIcon>();
    engine::GameObject& strip = engine::GameObject::Create("progressGO", &root);
    engine::RectTransform::Ensure(strip);
    auto& bubble = strip.AddComponent<OfferIconProgressGO>();
    bubble.arrow = &engine::RectTransform::Ensure(engine::GameObject::Create("arrow", &strip));
    bubble.startPos = &engine::GameObject::Create("startPos", &strip).GetTransform();
    bubble.targetPos = &engine::GameObject::Create("targetPos", &strip).GetTransform();
    icon.progressGO = &strip;
    icon.SetData(Quests->UserQuestsIcon());

    // Nothing is playing yet, so this message is shown at once. The two that follow find the strip
    // busy and wait, which makes the queue 2.
    Quests->ProgressEvent.Invoke();
    EXPECT_EQ(bubble.CurrentKey(), "quest_alarm_progress");
    Quests->EventsNew.Invoke();
    Quests->Done = true;
    Quests->FinishedEvent.Invoke();
    EXPECT_EQ(bubble.QueuedCount(), 2u);
    // Steps one frame at a time until the wanted key is shown or the bubble stops playing, with
    // 2000 frames as the limit. If the key does not come up, the result is whatever is shown at
    // the end, which is empty once the bubble has run dry.
    const auto playUntil = [&](const std::string& key) {
        for (int frame = 0; frame < 2000 && bubble.CurrentKey() != key && bubble.IsPlaying(); ++frame) {
            Frames(1);
        }
        return bubble.CurrentKey();
    };
    EXPECT_EQ(playUntil("quest_alarm_new"), "quest_alarm_new");
    // The finished message is already queued, so the icon must ask again when its turn comes. With
    // Done false by then, the message is dropped and the strip falls silent.
    Quests->Done = false;
    EXPECT_EQ(playUntil("quest_alarm_complete"), "") << "the quest handed in meanwhile is not announced as done";
    EXPECT_EQ(bubble.QueuedCount(), 0u);
}

TEST_F(QuestsIconTest, TheQuestsDataLivesOnlyAsLongAsItsSetLooksBack)
{
    const std::shared_ptr<UserQuestsIcon> data = Quests->UserQuestsIcon();
    EXPECT_TRUE(data->NeedShowIcon());
    EXPECT_EQ(data->TimeLeft(), std::numeric_limits<std::int64_t>::max());
    // Both owners have to let go before the set is destroyed. The data object is kept by the local
    // pointer, so it outlives its set and must answer without it.
    Game::User->Quests.reset();
    Quests.reset();
    EXPECT_EQ(data->UserQuests(), nullptr);
    EXPECT_FALSE(data->NeedShowIcon()) << "a set that is gone has nothing to show";
}

} // namespace
} // namespace test
