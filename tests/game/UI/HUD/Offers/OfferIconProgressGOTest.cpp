/*
 * Tests the message bubble of an offer icon, the row of lamps that shows progress, and the
 * controller that decides when the bubble speaks. Bubble tests queue text keys and run frames,
 * then read the arrow's position, the label and the queue. The controller tests reuse the bubble
 * fixture, so a decision is judged by the key the bubble really plays. Two times matter there:
 * frames move the bubble, while SetClock sets the clock against which the speaking interval is
 * measured.
 */
#include "game/UI/HUD/Offers/OffersFixture.h"

#include "UI/HUD/Offers/OfferIconProgressGO.h"
#include "UI/HUD/Offers/OfferIconSvetofor.h"
#include "UI/HUD/Offers/StoryOfferMetaProgressGOController.h"

#include "engine/scene/Transform.h"

#include <string>
#include <vector>

namespace test {
namespace {

// The length of one message from its start until the arrow is back at rest; tests add 0.1 s to be
// surely past it.
constexpr float MESSAGE_TIME = OfferIconProgressGO::MOVE_BACK_AT + OfferIconProgressGO::MOVE_BACK_TIME;
const engine::Vector3 REST{0, 0, 0};
const engine::Vector3 SHOWN{-80, 0, 0};

// A start test that refuses every message it is given to.
bool Refuse() { return false; }

class OfferIconProgressGOTest : public OffersFixture {
protected:
    OfferIconProgressGOTest()
    {
        engine::GameObject& root = engine::GameObject::Create("progressGO", ContentNode);
        // Inactive while the parts are made, so the bubble becomes active only after arrow, text
        // and both positions are set.
        root.SetActive(false);
        engine::RectTransform::Ensure(root);
        Bubble = &root.AddComponent<OfferIconProgressGO>();
        engine::GameObject& arrow = engine::GameObject::Create("arrow", &root);
        Bubble->arrow = &engine::RectTransform::Ensure(arrow);
        Bubble->text = &engine::GameObject::Create("text", &arrow).AddComponent<engine::Text>();
        Bubble->startPos = &engine::GameObject::Create("startPos", &root).GetTransform();
        engine::Transform& target = engine::GameObject::Create("targetPos", &root).GetTransform();
        target.SetLocalPosition(SHOWN);
        Bubble->targetPos = &target;
        root.SetActive(true);
    }

    engine::Vector3 ArrowAt() const { return Bubble->arrow->LocalPosition(); }
    std::string Label() const { return Bubble->text->GetText(); }
    // The cast cuts off the fraction, so the added half rounds to the nearest frame: a quotient of
    // 23.99 gives 24 frames and not 23.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f)); }

    // Plain pointer to a component that lives in the scene; it must not be used once its object
    // has been destroyed.
    OfferIconProgressGO* Bubble = nullptr;
};

TEST_F(OfferIconProgressGOTest, OneMessageSlidesOutStaysAndSlidesBack)
{
    Bubble->AnimationToQueue("quest_alarm_progress");
    EXPECT_EQ(Label(), "quest_alarm_progress");
    Seconds(0.4f);
    EXPECT_EQ(ArrowAt(), REST) << "the bubble waits half a second";
    // 1.7 s have now run: the half second of waiting and the whole slide out.
    Seconds(1.3f);
    EXPECT_NEAR(ArrowAt().x, SHOWN.x, 0.5f);
    EXPECT_TRUE(Bubble->arrow->GetGameObject().ActiveSelf());
    Seconds(2.5f);
    EXPECT_NEAR(ArrowAt().x, SHOWN.x, 0.5f) << "it stays until 4.5 s";
    // 0.4 + 1.3 + 2.5 = 4.2 s are spent, so this ends 0.1 s after the message does.
    Seconds(MESSAGE_TIME - 4.2f + 0.1f);
    EXPECT_NEAR(ArrowAt().x, REST.x, 0.01f);
    EXPECT_FALSE(Bubble->IsPlaying());
    EXPECT_FALSE(Bubble->arrow->GetGameObject().ActiveSelf()) << "at rest the bubble waits hidden behind its icon";
}

TEST_F(OfferIconProgressGOTest, AKeyQueuedTwicePlaysOnceUntilItHasFinished)
{
    Bubble->AnimationToQueue("quest_alarm_progress");
    Bubble->AnimationToQueue("quest_alarm_progress");
    // The first key began to play at once and left the queue, so the second is refused by
    // comparison with the playing message and not with a waiting one.
    EXPECT_EQ(Bubble->QueuedCount(), 0u) << "equal to the playing one";
    Bubble->AnimationToQueue("quest_alarm_new");
    Bubble->AnimationToQueue("quest_alarm_new");
    EXPECT_EQ(Bubble->QueuedCount(), 1u) << "equal to a waiting one";

    Seconds(MESSAGE_TIME + 0.1f);
    EXPECT_EQ(Bubble->CurrentKey(), "quest_alarm_new");
    // The other key is playing now and the queue is empty, so this one is neither playing nor
    // waiting and is accepted.
    Bubble->AnimationToQueue("quest_alarm_progress");
    EXPECT_EQ(Bubble->QueuedCount(), 1u) << "after it has played it may play again";
    Seconds(MESSAGE_TIME + 0.1f);
    EXPECT_EQ(Bubble->CurrentKey(), "quest_alarm_progress");
}

TEST_F(OfferIconProgressGOTest, AKeyWithAnotherStartTestIsAnotherMessage)
{
    Bubble->AnimationToQueue("quest_alarm_progress");
    // The key equals the playing one; only the start test differs, and that is enough to make it a
    // separate message.
    Bubble->AnimationToQueue("quest_alarm_progress", [] { return true; });
    EXPECT_EQ(Bubble->QueuedCount(), 1u);
}

TEST_F(OfferIconProgressGOTest, AMessageWhoseStartTestFailsIsDroppedWithoutMoving)
{
    Bubble->AnimationToQueue("quest_alarm_progress");
    Bubble->AnimationToQueue("quest_alarm_complete", &Refuse);
    Bubble->AnimationToQueue("quest_alarm_new");
    // One message's time is enough to reach the third key, because the refused second one takes no
    // time of its own.
    Seconds(MESSAGE_TIME + 0.1f);
    EXPECT_EQ(Bubble->CurrentKey(), "quest_alarm_new") << "the refused one is skipped at once";
    EXPECT_EQ(Bubble->QueuedCount(), 0u);

    // Lets the last message finish, so that the refused one below meets an idle bubble and is
    // tested at once.
    Seconds(MESSAGE_TIME + 0.1f);
    Bubble->AnimationToQueue("get_reward_title", &Refuse);
    EXPECT_FALSE(Bubble->IsPlaying());
    EXPECT_EQ(Label(), "get_reward_title") << "the label takes the text before the test";
    Seconds(1.0f);
    EXPECT_EQ(ArrowAt(), REST);
}

TEST_F(OfferIconProgressGOTest, HidingPausesTheMessageAndShowingGoesOnFromThere)
{
    Bubble->AnimationToQueue("quest_alarm_progress");
    // After 2 s the arrow is fully out, so a restart from the rest position would show in the
    // comparison below.
    Seconds(2.0f);
    const engine::Vector3 before = ArrowAt();
    Bubble->GetGameObject().SetActive(false);
    Bubble->AnimationToQueue("quest_alarm_new");
    // Frames run while hidden must not count towards the message, nor let the waiting one take its
    // place.
    Seconds(10.0f);
    EXPECT_EQ(Bubble->CurrentKey(), "quest_alarm_progress");

    Bubble->GetGameObject().SetActive(true);
    Frame();
    EXPECT_NEAR(ArrowAt().x, before.x, 1.0f);
    // With the 2 s before hiding and the single frame above, this ends one frame past the
    // message's length, just enough for the next to begin.
    Seconds(MESSAGE_TIME - 2.0f);
    EXPECT_EQ(Bubble->CurrentKey(), "quest_alarm_new") << "the waiting message plays once shown";
}

TEST_F(OfferIconProgressGOTest, AMessageQueuedWhileHiddenPlaysWhenShown)
{
    Bubble->GetGameObject().SetActive(false);
    Bubble->AnimationToQueue("quest_alarm_new");
    EXPECT_FALSE(Bubble->IsPlaying());
    Bubble->GetGameObject().SetActive(true);
    // Checked with no frame in between: activating the object is itself what starts the waiting
    // message.
    EXPECT_EQ(Bubble->CurrentKey(), "quest_alarm_new");
}

TEST_F(OfferIconProgressGOTest, DestroyingTheBubbleEndsItsMessages)
{
    LogRecord log;
    // The handle turns empty when its object is destroyed, so it can still be asked afterwards,
    // which the raw pointer cannot.
    const engine::Handle<OfferIconProgressGO> bubble(Bubble);
    Bubble->AnimationToQueue("quest_alarm_progress");
    Bubble->AnimationToQueue("quest_alarm_new");
    Seconds(1.0f);
    engine::Object::Destroy(&Bubble->GetGameObject());
    // Long enough for both messages to have played, so a step of the chain that still ran would
    // have had time to log an error.
    Seconds(2 * MESSAGE_TIME);
    EXPECT_FALSE(bubble);
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty()) << "the chain ends quietly";
}

class OfferIconSvetoforTest : public OffersFixture {};

TEST_F(OfferIconSvetoforTest, TheFirstLampsUpToTheCountAreLit)
{
    struct Case {
        int Count;
        std::vector<bool> Lit;
    };
    // The last case asks for 7 with only three lamps: a count above the row's length lights them
    // all and reaches past none.
    const std::vector<Case> cases{
        {0, {false, false, false}}, {2, {true, true, false}}, {3, {true, true, true}}, {7, {true, true, true}}};
    engine::GameObject& row = engine::GameObject::Create("progress", ContentNode);
    auto& lamps = row.AddComponent<OfferIconSvetofor>();
    for (int index = 0; index < 3; ++index) {
        engine::GameObject& node = engine::GameObject::Create("pipka", &row);
        auto& pipka = node.AddComponent<OfferIconSvetoforPipka>();
        pipka.Active = &engine::GameObject::Create("Active", &node);
        pipka.Inactive = &engine::GameObject::Create("Inactive", &node);
        // The order in Pipki is the order of lighting, so the first entry is the first lamp to be
        // lit.
        lamps.Pipki.emplace_back(&pipka);
    }
    for (const Case& c : cases) {
        lamps.SetProgress(c.Count);
        for (std::size_t index = 0; index < c.Lit.size(); ++index) {
            const OfferIconSvetoforPipka& pipka = *lamps.Pipki[index];
            EXPECT_EQ(pipka.IsComplete(), c.Lit[index]) << c.Count << " lamp " << index;
            EXPECT_EQ(pipka.Active->ActiveSelf(), c.Lit[index]) << c.Count << " lamp " << index;
            // Both pictures are checked because a lamp must show exactly one of them, never both
            // or neither.
            EXPECT_NE(pipka.Inactive->ActiveSelf(), c.Lit[index]) << c.Count << " lamp " << index;
        }
    }
}

class StoryOfferMetaProgressGOControllerTest : public OfferIconProgressGOTest {
protected:
    // What the bubble says for one decision, played to its end.
    std::string Decide(bool needAlarm, bool islandNeedActive, bool isGroup = false)
    {
        // The key is read right after the decision, before time can end the message. The bubble
        // then plays out, so the next decision finds it idle, and an empty key means that nothing
        // was said.
        Pacer.UpdateProgressGO(needAlarm, islandNeedActive, isGroup);
        const std::string said = Bubble->CurrentKey();
        Seconds(MESSAGE_TIME + 0.1f);
        return said;
    }

    // Built after the base fixture's constructor has run, so Bubble already points to a finished
    // component here.
    StoryOfferMetaProgressGOController Pacer{Bubble, StoryOfferMetaProgressGOController::UPDATE_TIME_INTERVAL};
};

TEST_F(StoryOfferMetaProgressGOControllerTest, SpeaksOncePerIntervalAndAtOnceWhenTheIslandChanges)
{
    EXPECT_EQ(Decide(false, true), "") << "no alarm, no word";
    EXPECT_EQ(Decide(true, true), "quest_alarm_new");
    SetClock(CLOCK_START + 60);
    EXPECT_EQ(Decide(true, true), "");
    SetClock(CLOCK_START + 120);
    EXPECT_EQ(Decide(true, true), "") << "the interval is not over at exactly 120 s";
    SetClock(CLOCK_START + 121);
    EXPECT_EQ(Decide(true, true), "quest_alarm_new");
    // Only 9 s after the last message, so the interval cannot be the reason to speak; the changed
    // island flag is.
    SetClock(CLOCK_START + 130);
    EXPECT_EQ(Decide(true, false), "quest_alarm_complete") << "the player reached the island";
    EXPECT_FALSE(Pacer.lastCurrentTaskIslandNeedActive);
    // The same flag again within the interval gives neither reason to speak.
    EXPECT_EQ(Decide(true, false), "");
}

TEST_F(StoryOfferMetaProgressGOControllerTest, AGroupedOfferStaysSilentButItsPaceAdvances)
{
    // Nothing is said, yet the island flag and the time are stored as if it had been, which the
    // next three checks rely on.
    EXPECT_EQ(Decide(true, true, true), "");
    EXPECT_TRUE(Pacer.lastCurrentTaskIslandNeedActive);
    EXPECT_FALSE(Pacer.NeedUpdateProgressByTime());
    EXPECT_EQ(Decide(true, true), "") << "the grouped decision counts";
    // Counted from the grouped decision at CLOCK_START, 121 s is the first whole second past the
    // interval of 120 s.
    SetClock(CLOCK_START + 121);
    EXPECT_TRUE(Pacer.NeedUpdateProgressByTime());
    EXPECT_EQ(Decide(true, true), "quest_alarm_new");
}

} // namespace
} // namespace test
