/*
 * Checks the money box icon: the liquid level that follows the item count, the bubble that
 * announces a gain, the first show and the drop that flies onto the box. MakeBox builds an offer
 * and an icon around recording animators, whose lists of played names stand in for real
 * animations. A test then changes the count with SetCount or calls Drop, lets time pass with
 * Seconds and compares levels, positions and names. The waits are chosen to fall on either side of
 * the icon's own durations, so a change to those durations has to be matched here.
 */
#include "game/UI/HUD/Offers/OffersFixture.h"

#include "UI/HUD/Offers/OfferIconMoneyBox.h"
#include "User/Offers/UserOfferMoneyBox.h"
#include "Utils/AnimationController/AnimationController.h"

#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <string>
#include <vector>

namespace test {
namespace {

// Plays at once, as an object without animation does, and remembers what it was asked to play.
class RecordingAnimator : public AnimationController {
public:
    // Records the name, with a suffix for a looped one, and returns a resolved promise. A chain
    // that waits for an animation therefore goes on at once, and the time that passes in these
    // tests comes from other steps.
    engine::Promise<void> Play(const std::string& animation, bool loop = false) override
    {
        Played.push_back(animation + (loop ? " (loop)" : ""));
        if (Outliving != nullptr) {
            Outliving->push_back(Played.back());
        }
        return engine::Promise<void>::Resolved();
    }
    std::vector<std::string> Played;
    // Also kept here, for an object gone before it is looked at.
    std::vector<std::string>* Outliving = nullptr;
};

class OfferIconMoneyBoxTest : public OffersFixture {
protected:
    // The box's counter item.
    static constexpr int BOX_ITEM = 4;

    // Only the offer is owned. The icon and both animators belong to the scene, so these pointers
    // must not be used once the icon's object is destroyed.
    struct Box {
        std::shared_ptr<UserOfferMoneyBox> Offer;
        OfferIconMoneyBox* Icon = nullptr;
        RecordingAnimator* Animator = nullptr;
        RecordingAnimator* BigAnimator = nullptr;
    };

    // The order matters: offer and count are complete first, the parts are assigned while the root
    // is inactive, and SetData comes last because it binds the icon to all of them. Only a Coins
    // entry is registered, so another type gives a box without its object.
    Box MakeBox(int count, int maxCount, MoneyBoxType type = MoneyBoxType::Coins)
    {
        Box box;
        box.Offer = std::make_shared<UserOfferMoneyBox>(7);
        box.Offer->Type = "pb2";
        box.Offer->BoxType = type;
        box.Offer->Item = ItemOf(BOX_ITEM);
        // The optional threshold needs a value before MaxCount can be written through it.
        box.Offer->Threshold = UserOfferMoneyBox::CountData{};
        box.Offer->Threshold->MaxCount = static_cast<float>(maxCount);
        // Set before the icon is bound, so this is the starting level and not a gain that pops a
        // bubble.
        SetCount(BOX_ITEM, count);
        engine::GameObject& root = engine::GameObject::Create("box", ContentNode);
        root.SetActive(false);
        engine::RectTransform::Ensure(root);
        auto& icon = root.AddComponent<OfferIconMoneyBox>();
        engine::GameObject& boxObject = engine::GameObject::Create("coins", &root);
        box.Animator = &boxObject.AddComponent<RecordingAnimator>();
        // The two bars mark the ends of the scale on which the progress object moves: with y at 0
        // and 100, a box holding 5 of 10 has its progress at y 50.
        engine::GameObject::Create("bar_0", &boxObject).GetTransform().SetLocalPosition({5, 0, 0});
        engine::GameObject::Create("bar_100", &boxObject).GetTransform().SetLocalPosition({5, 100, 0});
        engine::GameObject::Create("progress", &boxObject);
        engine::GameObject& big = engine::GameObject::Create("coinsBig", &root);
        box.BigAnimator = &big.AddComponent<RecordingAnimator>();
        icon.Icons.push_back({MoneyBoxType::Coins, &boxObject, &big});
        icon.glow = &engine::GameObject::Create("glow", &root);
        icon.initBack = &engine::GameObject::Create("initBack", &root).AddComponent<engine::Image>();
        engine::GameObject& bubble = engine::GameObject::Create("countPanel", &root);
        icon.countPanel = &engine::RectTransform::Ensure(bubble);
        icon.countText = &engine::GameObject::Create("text", &bubble).AddComponent<engine::Text>();
        root.SetActive(true);
        icon.SetData(box.Offer);
        box.Icon = &icon;
        return box;
    }

    static float ProgressY(const Box& box)
    {
        return box.Animator->GetGameObject().Find("progress")->GetTransform().LocalPosition().y;
    }
    static bool BubbleShown(const Box& box) { return box.Icon->countPanel->GetGameObject().ActiveSelf(); }
};

TEST_F(OfferIconMoneyBoxTest, AFullBoxIsBoundFullWithoutABubble)
{
    Box box = MakeBox(10, 10);
    EXPECT_TRUE(box.Icon->glow->ActiveSelf());
    EXPECT_FLOAT_EQ(box.Icon->Level(), 1);
    EXPECT_FLOAT_EQ(ProgressY(box), 100);
    EXPECT_EQ(box.Animator->Played.back(), "full (loop)");
    EXPECT_FALSE(BubbleShown(box));
    EXPECT_FALSE(box.BigAnimator->GetGameObject().ActiveSelf()) << "the first-show object waits hidden";
}

// 3 of 10 is level 0.3, and two more make 0.5 with the text "+2".
TEST_F(OfferIconMoneyBoxTest, AGainRaisesTheLiquidInASecondAndPopsItsBubble)
{
    Box box = MakeBox(3, 10);
    EXPECT_FLOAT_EQ(box.Icon->Level(), 0.3f);

    SetCount(BOX_ITEM, 5);
    EXPECT_TRUE(BubbleShown(box));
    EXPECT_EQ(box.Icon->countText->GetText(), "+2");
    Seconds(0.5f);
    EXPECT_GT(box.Icon->Level(), 0.3f);
    EXPECT_LT(box.Icon->Level(), 0.5f);
    // Brings the total to 1.06 s, just past the one-second rise. The next two waits reach 1.36 s
    // and 1.56 s, on either side of the bubble's 1.4 s.
    Seconds(0.56f);
    EXPECT_FLOAT_EQ(box.Icon->Level(), 0.5f);
    EXPECT_FLOAT_EQ(ProgressY(box), 50);
    EXPECT_EQ(box.Animator->Played.back(), "idle (loop)");
    EXPECT_FALSE(box.Icon->glow->ActiveSelf());
    Seconds(0.3f);
    EXPECT_TRUE(BubbleShown(box)) << "the bubble stays 1.4 s in all";
    Seconds(0.2f);
    EXPECT_FALSE(BubbleShown(box));
}

TEST_F(OfferIconMoneyBoxTest, FillingUpJumpsToFullAndEmptyingSinksBelowTheMark)
{
    Box box = MakeBox(9, 10);
    SetCount(BOX_ITEM, 10);
    EXPECT_FLOAT_EQ(box.Icon->Level(), 1) << "at once";
    EXPECT_TRUE(box.Icon->glow->ActiveSelf());
    EXPECT_EQ(box.Icon->countText->GetText(), "+1");
    // Guards the index below: size() is unsigned, so subtracting 2 from a shorter list would wrap
    // round.
    ASSERT_GE(box.Animator->Played.size(), 2u);
    EXPECT_EQ(box.Animator->Played[box.Animator->Played.size() - 2], "close_full");
    EXPECT_EQ(box.Animator->Played.back(), "full (loop)");

    // Lets the "+1" bubble run out, so that a bubble seen after the loss could come only from the
    // loss.
    Seconds(2);
    SetCount(BOX_ITEM, 0);
    EXPECT_FALSE(BubbleShown(box)) << "a loss pops no bubble";
    Seconds(1.05f);
    EXPECT_FLOAT_EQ(box.Icon->Level(), OfferIconMoneyBox::EMPTY_LEVEL);
    // An emptied box does not stop at bar_0 but sinks two bar lengths below it, 200 under a scale
    // that is 100 long.
    EXPECT_FLOAT_EQ(ProgressY(box), -200);
    EXPECT_EQ(box.Animator->Played.back(), "idle (loop)");
}

TEST_F(OfferIconMoneyBoxTest, ABoxWithoutItsTypesObjectIsReportedAndFollowsNoCount)
{
    // Has to exist before the box is made, because the error is reported while the icon is being
    // bound.
    LogRecord log;
    Box box = MakeBox(3, 10, MoneyBoxType::Energy);
    const auto errors = log.Texts(engine::LogLevel::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Moneybox icon Energy is not assigned"), errors.end());
    SetCount(BOX_ITEM, 5);
    EXPECT_FALSE(BubbleShown(box));
    // Still -1, so neither the starting count of 3 nor the later 5 was taken over.
    EXPECT_EQ(box.Icon->LastCount(), -1);
}

TEST_F(OfferIconMoneyBoxTest, FirstShowsPlayInTurnAndABoxGoneBeforeItsTurnSkipsOnlyItsOwn)
{
    Box first = MakeBox(0, 10);
    Box second = MakeBox(0, 10);
    Box third = MakeBox(0, 10);
    // The second handler swallows a failure, since a box destroyed in mid-show may end its chain
    // with one. Only the third box reports its completion.
    first.Icon->Drop(1, std::nullopt, true).Done([] {}, [](const std::exception_ptr&) {});
    second.Icon->Drop(1, std::nullopt, true).Done([] {}, [](const std::exception_ptr&) {});
    bool thirdDone = false;
    third.Icon->Drop(1, std::nullopt, true).Done([&] { thirdDone = true; }, [](const std::exception_ptr&) {});

    Seconds(0.3f);
    EXPECT_EQ(first.BigAnimator->Played, std::vector<std::string>{}) << "the back fades in first";
    Seconds(0.3f);
    EXPECT_EQ(first.BigAnimator->Played, std::vector<std::string>{"in"});
    EXPECT_TRUE(second.BigAnimator->Played.empty()) << "the second waits for the first";

    engine::Object::Destroy(&first.Icon->GetGameObject());
    // The first's chain stops at its next step (1.7 s); the second's show takes 3.7 s more.
    Seconds(5);
    EXPECT_EQ(second.BigAnimator->Played, (std::vector<std::string>{"in", "out"}))
        << "the second box's show does not hang on the first box's life";
    // The second show ends at about 1.7 + 3.7 = 5.4 s and the third at about 9.1 s; after this
    // wait the clock stands at 0.6 + 5 + 4.5 = 10.1 s.
    Seconds(4.5f);
    EXPECT_EQ(third.BigAnimator->Played, (std::vector<std::string>{"in", "out"}));
    EXPECT_TRUE(thirdDone);
    EXPECT_FALSE(third.BigAnimator->GetGameObject().ActiveSelf());
    EXPECT_EQ(third.BigAnimator->GetGameObject().Parent(), &third.Icon->GetGameObject());
}

// The drop comes from the box type's own template and flies, in the HUD's top
// layer, from where it was won onto the box, lands and goes.
TEST_F(OfferIconMoneyBoxTest, ADropFliesOntoTheBoxLandsThereAndIsGone)
{
    // Static, because the registered template keeps using it from a lambda without captures, and
    // because the drop and its own list are gone by the time the names are compared. Each case
    // clears it.
    static std::vector<std::string> dropPlayed;
    engine::Resources::Register("Offers/MoneyBox/Coins", [](engine::GameObject& root) {
        engine::RectTransform::Ensure(root);
        root.AddComponent<RecordingAnimator>().Outliving = &dropPlayed;
    });
    struct Case {
        const char* Name;
        int Count;
        const char* Box;
        const char* Landing;
    };
    // The count passed to Drop picks the ending, not the box's fill, which is 2 of 10 in both
    // cases. With 3 the box opens and closes round the drop, which lands with "st_2"; with 0 it
    // dodges and the drop ends with "st_3".
    for (const Case& c : {Case{"a gain", 3, "close", "st_2"}, Case{"a full box", 0, "dodge", "st_3"}}) {
        SCOPED_TRACE(c.Name);
        Box box = MakeBox(2, 10);
        box.Icon->GetTransform().SetLocalPosition({300, 200, 0});
        // Drops the animations played while the box was bound, so that only those of the flight
        // are searched below.
        box.Animator->Played.clear();
        const engine::Vector3 start{-100, -50, 0};
        // Converted into the top layer's space, because the drop is a child of that layer and its
        // local position is compared with this point.
        const engine::Vector3 target = Hud->hudTopLayer->GetTransform().InverseTransformPoint(box.Icon->GetTransform().Position());
        bool done = false;
        dropPlayed.clear();
        box.Icon->Drop(c.Count, start, false).Done([&] { done = true; }, [](const std::exception_ptr&) {});
        ASSERT_EQ(Hud->hudTopLayer->Children().size(), 1u) << "the drop flies in the top layer";
        engine::GameObject* flying = Hud->hudTopLayer->Children().front();
        ASSERT_NE(flying->GetComponent<RecordingAnimator>(), nullptr);
        // The handle turns false when the object is destroyed, which the raw pointer cannot tell.
        const engine::Handle<engine::GameObject> alive(flying);
        Seconds(box.Icon->dropFlyDuration / 2);
        const engine::Vector3 halfway = flying->GetTransform().LocalPosition();
        EXPECT_GT(halfway.x, start.x + 10) << "it is on its way";
        EXPECT_LT(halfway.x, target.x - 10) << "and not there yet";
        EXPECT_FALSE(done);
        // The second half of the flight, with 0.2 s more for the landing and the removal.
        Seconds(box.Icon->dropFlyDuration / 2 + 0.2f);
        EXPECT_TRUE(done);
        EXPECT_FALSE(alive) << "gone once landed";
        EXPECT_EQ(dropPlayed, (std::vector<std::string>{"st_0", "st_1 (loop)", c.Landing}));
        const std::vector<std::string>& boxPlayed = box.Animator->Played;
        EXPECT_NE(std::find(boxPlayed.begin(), boxPlayed.end(), c.Box), boxPlayed.end());
        EXPECT_EQ(std::find(boxPlayed.begin(), boxPlayed.end(), "open") != boxPlayed.end(), c.Count > 0);
    }
}

} // namespace
} // namespace test
