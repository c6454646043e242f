// The icon files the data folder ships: each offer's template makes the icon
// kind its offer expects, with every field its component reads found by name,
// so a renamed node or a missing file shows here and not as an empty panel;
// and the message bubbles of the icons that speak stand in sight beside the
// HUD's left column.

#include "game/UI/HUD/Offers/OffersFixture.h"

#include "UI/HUD/Offers/MiniGameIcon.h"
#include "UI/HUD/Offers/OfferIconBPB.h"
#include "UI/HUD/Offers/OfferIconFlowers.h"
#include "UI/HUD/Offers/OfferIconMO.h"
#include "UI/HUD/Offers/OfferIconMeta2.h"
#include "UI/HUD/Offers/OfferIconMeta5.h"
#include "UI/HUD/Offers/OfferIconMeta6.h"
#include "UI/HUD/Offers/OfferIconMoneyBox.h"
#include "UI/HUD/Offers/OfferIconOnlineBonus.h"
#include "UI/HUD/Offers/OfferIconParty.h"
#include "UI/HUD/Offers/OfferIconPiggyBank.h"
#include "UI/HUD/Offers/OfferIconProd.h"
#include "UI/HUD/Offers/OfferIconProgressGO.h"
#include "UI/HUD/Offers/OfferIconSvetofor.h"
#include "UI/HUD/Offers/StoryOfferIconCircus.h"
#include "UI/HUD/Offers/StoryOfferIconMeta1.h"
#include "UI/HUD/Offers/StoryOfferIconMeta4.h"
#include "UI/HUD/HudContent.h"
#include "UI/OffersController.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "User/Offers/OfferIconTemplate.h"
#include "User/Offers/UserOffer.h"
#include "User/Offers/UserOfferBankPackBonus.h"
#include "User/Offers/UserOfferMiniGame.h"
#include "User/Offers/UserOfferMoneyBox.h"
#include "User/Offers/UserOfferMonthOffer.h"
#include "User/Offers/UserOfferOnlineBonus.h"
#include "User/Offers/UserOfferEnergyStorm.h"
#include "User/Offers/UserOfferPiggyBank.h"
#include "User/Offers/UserOfferProd.h"
#include "User/Offers/UserStoryOfferCircus.h"
#include "User/Offers/UserStoryOfferMeta1.h"
#include "User/Offers/UserStoryOfferMeta2.h"
#include "User/Offers/UserStoryOfferMeta5.h"
#include "User/Offers/UserStoryOfferMeta6.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "User/Offers/UserStoryOfferTortoise.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Slider.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>

namespace test {
namespace {

// Tells whether an icon made from a template has the dynamic type T. Each use in the table below
// becomes a plain function pointer, so kinds of different classes fit in one array.
template <class T>
bool IsKind(const OfferIcon& icon)
{
    // Every icon is a plain one; only the kinds need a look at the dynamic type.
    if constexpr (std::is_same_v<T, OfferIcon>) {
        return true;
    } else {
        // The pointer form of the cast gives null for another kind, where the reference form would
        // throw.
        return dynamic_cast<const T*>(&icon) != nullptr;
    }
}

// One shipped template with what its icon must be: the path, the test for its kind and whether it
// carries the common message bubble.
struct IconFile {
    std::string_view Path;
    bool (*IsItsKind)(const OfferIcon&);
    // The money box says its news with its own gain bubble.
    bool HasProgressBubble = true;
};

// A new icon template needs a row here to be covered by the test that walks this table. Two rows
// expect the plain OfferIcon, for which the kind test holds for any icon, so for them the other
// checks do the work. Only the last row sets the bubble flag to false.
constexpr IconFile ICON_FILES[]{
    {UserOffer::DEFAULT_ICON_TEMPLATE, &IsKind<OfferIcon>},
    {UserOfferPiggyBank::ICON_TEMPLATE, &IsKind<OfferIconPiggyBank>},
    {UserOfferMiniGame::ICON_TEMPLATE, &IsKind<MiniGameIcon>},
    {UserOfferBankPackBonus::ICON_TEMPLATE, &IsKind<OfferIconBPB>},
    {UserOfferMonthOffer::ICON_TEMPLATE, &IsKind<OfferIconMO>},
    {UserOfferProd::ICON_TEMPLATE, &IsKind<OfferIconProd>},
    {UserStoryOfferMeta2::ICON_TEMPLATE, &IsKind<OfferIconMeta2>},
    {UserStoryOfferMeta5::ICON_TEMPLATE, &IsKind<OfferIconMeta5>},
    {UserStoryOfferMeta6::ICON_TEMPLATE, &IsKind<OfferIconMeta6>},
    {UserStoryOfferMeta1::ICON_TEMPLATE, &IsKind<StoryOfferIconMeta1>},
    {UserStoryOfferTortoise::ICON_TEMPLATE, &IsKind<StoryOfferIconMeta4>},
    {UserStoryOfferCircus::ICON_TEMPLATE, &IsKind<StoryOfferIconCircus>},
    {UserOfferFlowers::ICON_TEMPLATE, &IsKind<OfferIconFlowers>},
    {UserOfferOnlineBonus::ICON_TEMPLATE, &IsKind<OfferIconOnlineBonus>},
    {UserStoryOfferParty::ICON_TEMPLATE, &IsKind<OfferIconParty>},
    {UserOfferEnergyStorm::ICON_TEMPLATE, &IsKind<OfferIcon>},
    {UserOfferMoneyBox::ICON_TEMPLATE, &IsKind<OfferIconMoneyBox>, false},
};

class OfferIconViewsTest : public OffersFixture {
protected:
    template <class T>
    static T* Made(std::string_view path)
    {
        // The result may be null, when the file is missing or makes another kind, so each caller
        // checks it before use.
        return OfferIconTemplate::Instantiate<T>(std::string(path));
    }

    // Five lamps, each lit or dark by its two pictures.
    template <class T, class Owner>
    static void ExpectLampsOf(std::string_view path, engine::Handle<OfferIconSvetofor> Owner::*row)
    {
        T* icon = Made<T>(path);
        ASSERT_NE(icon, nullptr) << path;
        // The lamp row is a different field in different icons, so the caller passes a pointer to
        // the member. Owner is deduced apart from T because a pointer to an inherited member has
        // the type of the class that declares it, which may be a base of T.
        const OfferIconSvetofor* lamps = (icon->*row).Get();
        ASSERT_NE(lamps, nullptr) << path;
        ASSERT_EQ(lamps->Pipki.size(), 5u) << path;
        // The icon was made without an offer, so no progress has been set and every lamp must be
        // dark as the file ships it.
        for (const auto& lamp : lamps->Pipki) {
            EXPECT_TRUE(lamp->Active && lamp->Inactive) << path;
            EXPECT_FALSE(lamp->IsComplete()) << path;
            EXPECT_TRUE(lamp->Inactive->ActiveSelf() && !lamp->Active->ActiveSelf()) << path << ": a dark lamp";
        }
    }
};

TEST_F(OfferIconViewsTest, EveryIconFileMakesItsKindWithTheFieldsEveryIconHas)
{
    for (const IconFile& file : ICON_FILES) {
        OfferIcon* icon = Made<OfferIcon>(file.Path);
        ASSERT_NE(icon, nullptr) << file.Path;
        EXPECT_TRUE(file.IsItsKind(*icon)) << file.Path;
        // The root is named after the part behind the first slash: in "Offers/OfferIconBPB" the
        // slash is at index 6, so the name starts at 7 and is "OfferIconBPB". Without a slash,
        // npos + 1 wraps to 0 and the whole path is compared.
        EXPECT_EQ(icon->GetGameObject().Name(), file.Path.substr(file.Path.find('/') + 1));
        EXPECT_NE(icon->Button(), nullptr) << file.Path;
        EXPECT_TRUE(icon->image && icon->timeText) << file.Path;
        // Stops the test when the badge is missing, since the next check asks for its state.
        ASSERT_TRUE(icon->alarmPanel) << file.Path;
        EXPECT_FALSE(icon->IsShowedAlarm()) << file.Path << ": the badge waits hidden";
        const OfferIconProgressGO* bubble = icon->ProgressBubble();
        // Works both ways: a missing bubble fails, and so does one on an icon that should have
        // none. After this line a null bubble is an expected one, and its fields are skipped.
        ASSERT_EQ(bubble != nullptr, file.HasProgressBubble) << file.Path;
        if (bubble != nullptr) {
            EXPECT_TRUE(bubble->arrow && bubble->text && bubble->startPos && bubble->targetPos) << file.Path;
        }
    }
}

TEST_F(OfferIconViewsTest, TheStoryAndFlowerIconsHaveTheirLampRows)
{
    // A failed ASSERT inside the helper leaves only the helper, so the remaining icons are still
    // checked; the path in each message tells which one failed.
    ExpectLampsOf<OfferIconMeta2>(UserStoryOfferMeta2::ICON_TEMPLATE, &OfferIconMeta2::progressObject);
    ExpectLampsOf<OfferIconMeta5>(UserStoryOfferMeta5::ICON_TEMPLATE, &OfferIconMeta5::progressObject);
    ExpectLampsOf<OfferIconMeta6>(UserStoryOfferMeta6::ICON_TEMPLATE, &OfferIconMeta6::progressObject);
    ExpectLampsOf<StoryOfferIconCircus>(UserStoryOfferCircus::ICON_TEMPLATE, &StoryOfferIconCircus::progressObject);
    ExpectLampsOf<OfferIconFlowers>(UserOfferFlowers::ICON_TEMPLATE, &OfferIconFlowers::progressObject);
    ExpectLampsOf<StoryOfferIconMeta1>(UserStoryOfferMeta1::ICON_TEMPLATE, &StoryOfferIconMeta1::progressOfferIconSvetofor);
    ExpectLampsOf<StoryOfferIconMeta4>(UserStoryOfferTortoise::ICON_TEMPLATE, &StoryOfferIconMeta4::progressOfferIconSvetofor);
}

TEST_F(OfferIconViewsTest, ThePiggyBankMiniGameOnlineBonusAndMoneyBoxFindTheirOwnParts)
{
    auto* piggy = Made<OfferIconPiggyBank>(UserOfferPiggyBank::ICON_TEMPLATE);
    ASSERT_NE(piggy, nullptr);
    EXPECT_TRUE(piggy->dynamicImage && piggy->dynamicPanel && piggy->itemImage && piggy->background && piggy->tape);
    ASSERT_TRUE(piggy->amountPanel);
    // The panel has no field for its label, so the text is searched for among the children; a file
    // without one would pass the field checks above.
    EXPECT_NE(piggy->amountPanel->GetGameObject().GetComponentInChildren<engine::Text>(), nullptr) << "the amount's label";

    auto* miniGame = Made<MiniGameIcon>(UserOfferMiniGame::ICON_TEMPLATE);
    ASSERT_NE(miniGame, nullptr);
    ASSERT_TRUE(miniGame->lowLevelText);
    // No offer has been set, so this is the state in the file itself: the text must ship hidden.
    EXPECT_FALSE(miniGame->lowLevelText->GetGameObject().ActiveSelf()) << "shown only below the start level";

    auto* bonus = Made<OfferIconOnlineBonus>(UserOfferOnlineBonus::ICON_TEMPLATE);
    ASSERT_NE(bonus, nullptr);
    ASSERT_TRUE(bonus->donePanel);
    EXPECT_FALSE(bonus->donePanel->ActiveSelf());
    EXPECT_TRUE(bonus->progress);

    auto* box = Made<OfferIconMoneyBox>(UserOfferMoneyBox::ICON_TEMPLATE);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->glow && box->initBack && box->countPanel && box->countText && box->_timerContainer);
    // Three entries here and a match for each of the three types below together mean that every
    // type has exactly one box, with no duplicates.
    ASSERT_EQ(box->Icons.size(), 3u) << "one box per type";
    for (const MoneyBoxType type : {MoneyBoxType::Crystals, MoneyBoxType::Coins, MoneyBoxType::Energy}) {
        const auto item = std::find_if(box->Icons.begin(), box->Icons.end(), [type](const auto& entry) { return entry.Type == type; });
        // Must stop the test on a missing type, because the next line reads through the iterator.
        ASSERT_NE(item, box->Icons.end()) << static_cast<int>(type);
        EXPECT_TRUE(item->Icon && item->BigIcon) << static_cast<int>(type);
    }
}

// The rectangle's bounds in world space.
engine::Rect WorldBounds(const engine::Transform& transform, const engine::Rect& local)
{
    // Two opposite corners are enough for a rectangle that is moved, scaled or mirrored; one
    // turned by a slanting angle would need all four.
    const engine::Vector3 low = transform.TransformPoint({local.x, local.y, 0});
    const engine::Vector3 high = transform.TransformPoint({local.XMax(), local.YMax(), 0});
    // Mirroring swaps the corners, hence min and abs. A local x range of 0 to 10 under a scale of
    // -1 at x 50 gives low 50 and high 40, and so the bounds start at 40 with width 10.
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer)
{
    // Leaves room for rounding in the transforms. Against an outer range of 0 to 100, an inner one
    // from -0.4 to 100.4 still counts as inside, while one that reaches 100.6 does not.
    constexpr float slack = 0.5f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.XMax() <= outer.XMax() + slack
        && inner.YMax() <= outer.YMax() + slack;
}

TEST_F(OfferIconViewsTest, ASpeakingIconsBubbleSlidesOutBesideTheLeftColumnInSight)
{
    // The real HUD is built first, because the test measures against its own left column and the
    // mask found there.
    Hud->HudInit();
    OffersPanel& column = *Hud->Content->offersController->panelLeft;
    column.Show(true);
    // The mask sits on the parent of the scrolled content, and that is what cuts off anything
    // drawn outside the column.
    const engine::GameObject* viewport = column.ScrollContent->Parent();
    ASSERT_NE(viewport, nullptr);
    const auto* mask = viewport->GetComponent<engine::RectMask2D>();
    ASSERT_NE(mask, nullptr);
    for (const std::string_view path : {UserStoryOfferMeta2::ICON_TEMPLATE, UserStoryOfferMeta5::ICON_TEMPLATE,
             UserStoryOfferMeta1::ICON_TEMPLATE, UserStoryOfferTortoise::ICON_TEMPLATE,
             UserStoryOfferCircus::ICON_TEMPLATE, UserOfferFlowers::ICON_TEMPLATE}) {
        OfferIcon* icon = Made<OfferIcon>(path);
        ASSERT_NE(icon, nullptr) << path;
        column.Add(*icon);
        // One frame lets the column place the new icon before anything is measured.
        Frame();
        OfferIconProgressGO* bubble = icon->ProgressBubble();
        ASSERT_NE(bubble, nullptr) << path;
        // Asked in the hierarchy and not only of the arrow itself, so a hidden parent counts as
        // hidden too; the same call after the message has begun proves that the whole chain is in
        // sight.
        EXPECT_FALSE(bubble->arrow->GetGameObject().ActiveInHierarchy()) << path << ": no bubble while it has nothing to say";
        bubble->AnimationToQueue("quest_alarm_progress");
        // 2.5 s falls in the time the bubble stands still, after its slide out and before it turns
        // back at 4.5 s, so the arrow is measured at its outermost place.
        Seconds(2.5f);
        ASSERT_TRUE(bubble->IsPlaying()) << path;
        EXPECT_TRUE(bubble->arrow->GetGameObject().ActiveInHierarchy()) << path;
        // The three rectangles are each local to a different object, so they can be compared only
        // once all are in world space.
        const engine::Rect clip = WorldBounds(viewport->GetTransform(), mask->LocalClipRect());
        const engine::Rect arrow = WorldBounds(bubble->arrow->GetTransform(), bubble->arrow->LocalRect());
        const engine::Rect face = WorldBounds(icon->GetTransform(), engine::RectTransform::Ensure(icon->GetGameObject()).LocalRect());
        EXPECT_TRUE(Inside(arrow, clip)) << path << ": the column's mask would cut the bubble away";
        // The bubble's left edge must lie at or to the right of the icon's right edge; with the
        // mask check above, this leaves it only the space between the icon and the edge of the
        // clip.
        EXPECT_GE(arrow.x, face.XMax()) << path << ": the bubble stands beside its icon, not over it";
        // Finishes the icon before the next round, so that the following one is measured without
        // the earlier icons in the column.
        column.OnOfferFinish(*icon);
        Frame();
    }
}

} // namespace
} // namespace test
