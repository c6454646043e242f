// The hint classes filled from their shipped resources: every resource joins
// its class once, what each class shows, the parts that hide when empty, the
// capped widths, the counters a refill replaces, and the bubbles' flip.

#include "game/UI/Hints/HintTypesFixture.h"

#include "Static/Contracts/Contract.h"
#include "Static/Items/ItemBuff.h"
#include "UI/General/ItemCountView.h"
#include "UI/General/MaxWidthLayoutElement.h"
#include "UI/Hints/AcademyElementHint.h"
#include "UI/Hints/ChatUserHint.h"
#include "UI/Hints/ContractHint.h"
#include "UI/Hints/EnergyContractHint.h"
#include "UI/Hints/EntityNameHint.h"
#include "UI/Hints/Estate2RestorerHint.h"
#include "UI/Hints/EstatePostmanRewardBubbleHint.h"
#include "UI/Hints/EstateTreasuryElementHint.h"
#include "UI/Hints/FPPrizeHint.h"
#include "UI/Hints/HeaderTextHint.h"
#include "UI/Hints/HeaderTextHintBubble.h"
#include "UI/Hints/HintEntityReward.h"
#include "UI/Hints/HintsList.h"
#include "UI/Hints/ItemCountHint.h"
#include "UI/Hints/ItemCountsHint.h"
#include "UI/Hints/ItemDescriptionHintBubble.h"
#include "UI/Hints/ItemNameHint.h"
#include "UI/Hints/ItemProductionExpSellHintBubble.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/Hints/ItemProductionHintBubble.h"
#include "UI/Hints/ItemShopBuyHintBubble.h"
#include "UI/Hints/ItemWhereCanGetHintBubble.h"
#include "UI/Hints/LeaderboardRewardHint.h"
#include "UI/Hints/Marathon2ChestHint.h"
#include "UI/Hints/MuseumCollectionItemHint.h"
#include "UI/Hints/PartyForestChestHint.h"
#include "UI/Hints/PetHint.h"
#include "UI/Hints/QuestItemsHint.h"
#include "UI/Hints/TextHint.h"
#include "UI/Hints/TextHintBtnBubble.h"
#include "UI/Hints/TextHintBubble.h"
#include "UI/Hints/TextImageHintBubble.h"
#include "UI/Hints/TextRightHint.h"
#include "UI/Hints/TicketRacingHint.h"
#include "UI/Hints/TrainRewardHint.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/FramerPass/UserOfferFarmerPassThreshold.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

// Adds nothing to the fixture. The class gives these tests a suite name of their own, apart from
// FPPrizeHintTest below, which builds on the same fixture but holds a farmer pass as well.
class HintTypesTest : public HintTypesFixture {};

// The fold over the comma calls one small lambda per type in H, from left to right. EXPECT rather
// than ASSERT lets the walk go on after a missing class, so one run names each absent class by its
// typeid.
template <class... H>
void ExpectEachOnce(const HintsList& list)
{
    ([&list] { EXPECT_NE(list.GetHint<H>(), nullptr) << typeid(H).name(); }(), ...);
}

TEST_F(HintTypesTest, EveryShippedResourceJoinsItsClassOnceWithItsViewsBound)
{
    std::vector<std::string> errors;
    // The sink keeps log lines of Warning and above, so a resource that loads but complains about
    // a view it can't bind still fails the test at the check for an empty list below.
    const int sink = engine::Log::AddSink([&errors](engine::LogLevel level, std::string_view line) {
        if (level >= engine::LogLevel::Warning) {
            errors.emplace_back(line);
        }
    });
    auto& list = engine::GameObject::Create("Hud").AddComponent<HintsList>();
    HintTemplates::FillList(list);
    ExpectEachOnce<TextHint, TextRightHint, HeaderTextHint, HeaderTextHintBubble, TextHintBubble, TextHintBtnBubble,
        TextImageHintBubble, ItemNameHint, EntityNameHint, ItemProductionHint, ItemProductionHintBubble,
        ItemDescriptionHintBubble, ItemCountsHint, TrainRewardHint, EnergyContractHint, HintEntityReward, PetHint,
        FPPrizeHint, ItemWhereCanGetHintBubble, ItemShopBuyHintBubble, ItemProductionExpSellHintBubble, QuestItemsHint,
        Estate2RestorerHint, EstateTreasuryElementHint, EstatePostmanRewardBubbleHint, LeaderboardRewardHint,
        PartyForestChestHint, Marathon2ChestHint, TicketRacingHint, MuseumCollectionItemHint, ChatUserHint,
        AcademyElementHint, ContractHint, ItemCountHint>(list);
    // The sink writes into errors, a local of this test, so it has to be removed before the test
    // returns. Lines logged by the Make calls further down are no longer collected.
    engine::Log::RemoveSink(sink);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());

    auto& sell = Make<ItemProductionExpSellHintBubble>("ItemProductionExpSellHintBubble");
    EXPECT_TRUE(sell._itemCount && sell._sellBtn && sell._itemsAmountIncLong && sell._sellCount);
    auto& counts = Make<ItemCountsHint>("ItemCountsHint");
    EXPECT_TRUE(counts.counter && counts.counters && counts.upCorner && counts.bottomCorner);
    auto& prize = Make<FPPrizeHint>("FPPrizeHint");
    EXPECT_TRUE(prize.premDesc && prize.topPipka && prize.botPipka);
    // An unknown resource name comes back as an empty optional, so a caller has to look at the
    // result before it uses the template.
    EXPECT_FALSE(HintTemplates::Load("NoSuchHint").has_value());
}

TEST_F(HintTypesTest, TextHintsShowTheirTextsAndFadeInEvenWithoutData)
{
    auto& bubble = Make<TextHintBubble>("TextHintBubble");
    bubble.SetData({"Title", "Body"});
    EXPECT_EQ(bubble.title->GetText(), "Title");
    EXPECT_EQ(bubble.desc->GetText(), "Body");

    auto& right = Make<TextRightHint>("TextRightHint");
    right.SetData("");
    // Alpha is compared with a full 1, so the wait has to cover the whole fade. A hint that took
    // the empty text for missing data would still be invisible here.
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(right.Group().Alpha(), 1.0f) << "an empty text still fades in";

    auto& energy = Make<EnergyContractHint>("EnergyContractHint");
    energy.SetData({"Energy", "Refills"});
    EXPECT_EQ(energy.title->GetText(), "Energy");
    EXPECT_EQ(energy.desc->GetText(), "Refills");

    auto& withButton = Make<TextHintBtnBubble>("TextHintBtnBubble");
    withButton.SetData({"Go", "There"});
    EXPECT_NE(withButton.Button(), nullptr);
}

TEST_F(HintTypesTest, AMaximumWidthCapsALongTextAndLeavesAShortOne)
{
    auto& bubble = Make<TextHintBubble>("TextHintBubble");
    // The cap is set before the fill and holds for the title and the description alike. The two
    // texts below then show both outcomes, one narrower than 120 and one wider.
    bubble.SetMaxWidth(120);
    bubble.SetData({"Hi", std::string(200, 'w')});
    // This is the width the title's text asks for by itself, without the cap. The ASSERT makes
    // sure it really lies below 120, as otherwise the next check couldn't tell a title left alone
    // from a capped one.
    const float shortWidth = bubble.title->PreferredWidth();
    ASSERT_LT(shortWidth, 120.0f);
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredSize(*bubble.title->GetComponent<engine::RectTransform>(), 0),
        shortWidth);
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredSize(*bubble.desc->GetComponent<engine::RectTransform>(), 0), 120.0f);
}

TEST_F(HintTypesTest, HeaderBubblePartsHideWhenEmptyAndOnlyTheDescriptionIsCapped)
{
    struct Case {
        const char* header;
        const char* desc;
    };
    auto& bubble = Make<HeaderTextHintBubble>("HeaderTextHintBubble");
    // One bubble goes through all three cases, so a part hidden by one fill has to come back in a
    // later one: the description is hidden by the first case and shown by the second, the header
    // hidden by the second and shown by the third.
    for (const Case& c : {Case{"Head", ""}, Case{"", "Desc"}, Case{"Head", "Desc"}}) {
        bubble.SetData(HeaderTextHintBubbleData(c.header, c.desc, 300));
        EXPECT_EQ(Shown(bubble.header), *c.header != '\0') << c.header << "/" << c.desc;
        EXPECT_EQ(Shown(bubble.description), *c.desc != '\0') << c.header << "/" << c.desc;
    }
    // The 300 given with the data reaches the description alone. The header doesn't get a width
    // component at all, so even a long header isn't limited by that number.
    EXPECT_EQ(bubble.header->GetComponent<MaxWidthLayoutElement>(), nullptr);
    EXPECT_FLOAT_EQ(bubble.description->GetComponent<MaxWidthLayoutElement>()->MaxWidth(), 300.0f);

    bubble.SetData(std::nullopt);
    // Half a second is longer than the 0.4 after which the text hint above is fully visible, so a
    // fade begun without data would have shown by now.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(bubble.Group().Alpha(), 0.0f) << "without data the bubble stays invisible";

    auto& header = Make<HeaderTextHint>("HeaderTextHint");
    // No width is passed here, so the 450 is a default and not the caller's choice. In this hint
    // the header itself carries the cap, unlike in the bubble above.
    header.SetData(HeaderTextHintData("Head", "Desc"));
    EXPECT_FLOAT_EQ(header.header->GetComponent<MaxWidthLayoutElement>()->MaxWidth(), 450.0f);
}

TEST_F(HintTypesTest, ItemHintsShowWhereToGetAndFallBackToWhatItIsNeededFor)
{
    // Bread has the id 40, so its name is looked up as item_40, while where_bread and need_bread
    // are keys the item itself carries. The @1 marks a place that the hint fills in.
    Texts({{"where_bread", "Baked in @1"}, {"need_bread", "Feeds pigs"}, {"item_40", "Bread"},
        {"buff_type_title_0", "A buff"}});
    struct Case {
        const char* where;
        const char* need;
        const char* shown;
    };
    // The where text wins when both keys are set, and the need text is used only when the where
    // key is empty. The third case shows that a missing need key changes nothing for the first
    // choice.
    for (const Case& c : {Case{"where_bread", "need_bread", "Baked in "}, Case{"", "need_bread", "Feeds pigs"},
             Case{"where_bread", "", "Baked in "}}) {
        auto& hint = Make<ItemProductionHint>("ItemProductionHint");
        hint.SetData(Bread(c.where, c.need));
        EXPECT_EQ(hint.title->GetText(), "Bread");
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the text begins with the expected words. The rest of "Baked in @1" depends on
        // what replaces the @1 and is left open.
        EXPECT_EQ(hint.desc->GetText().rfind(c.shown, 0), 0u) << hint.desc->GetText() << " for " << c.where << "/" << c.need;
    }
    auto& buffHint = Make<ItemProductionHint>("ItemProductionHint");
    // The same SetData also takes a buff. A default one finds its title under buff_type_title_0,
    // by its type, and not under an item key.
    buffHint.SetData(std::make_shared<ItemBuff>());
    EXPECT_EQ(buffHint.title->GetText(), "A buff");

    auto& bubble = Make<ItemProductionHintBubble>("ItemProductionHintBubble");
    bubble.SetData(Bread("", "need_bread"));
    EXPECT_EQ(bubble.resultDesc->GetText(), "Feeds pigs");
    // The custom text comes after the fill and replaces the description that the fill had put
    // there, so the order of the two calls matters.
    bubble.SetCustomText("Custom");
    EXPECT_EQ(bubble.resultDesc->GetText(), "Custom");

    auto& name = Make<ItemNameHint>("ItemNameHint");
    name.SetData(Bread("", ""));
    EXPECT_EQ(name.text->GetText(), "Bread");
}

TEST_F(HintTypesTest, TheDescriptionBubbleShowsTheChosenTextAndOnlyTheNameWithoutIt)
{
    Texts({{"where_bread", "Bakery"}, {"need_bread", "Pigs"}});
    auto& bubble = Make<ItemDescriptionHintBubble>("ItemDescriptionHintBubble");
    // The second argument picks the text: true takes where the item comes from, false what it is
    // needed for. Both keys are set here, so the flag alone makes the difference.
    bubble.SetData(Bread("where_bread", "need_bread"), true);
    EXPECT_EQ(bubble.resultDesc->GetText(), "Bakery");
    bubble.SetData(Bread("where_bread", "need_bread"), false);
    EXPECT_EQ(bubble.resultDesc->GetText(), "Pigs");
    EXPECT_TRUE(Shown(bubble.resultDesc));
    // The bubble showed a description a moment ago, so this refill also checks that an empty text
    // hides the row and doesn't leave "Pigs" standing.
    bubble.SetData(Bread("", ""), false);
    EXPECT_FALSE(Shown(bubble.resultDesc));
}

TEST_F(HintTypesTest, APassTicketTellsThePassOrdersWhereOtherItemsTellWhatTheyAreNeededFor)
{
    auto ticket = std::make_shared<Item>();
    ticket->Id = 78;
    ticket->ModelId = std::string(Item::FP_CAR);
    // insert_or_assign replaces an entry that already stands under 78, where a plain insert would
    // keep the old one and the lookup by id would miss this ticket.
    Game::Static->Items->All->insert_or_assign(78, ticket);
    auto pass = std::make_shared<UserOfferFarmerPass>(5);
    pass->freeCarOrders = 2;
    // The current pass is static state, shared beyond this test. Its freeCarOrders of 2 is the
    // number that follows the text, so "Farmer tasks:" becomes "Farmer tasks: 2".
    UserOfferFarmerPass::CUR_FARMER_PASS = pass;
    Texts({{"items_desc2_farmer_tasks", "Farmer tasks:"}, {"need_bread", "Pigs"}});

    auto& bubble = Make<ItemDescriptionHintBubble>("ItemDescriptionHintBubble");
    bubble.SetData(ticket, false);
    EXPECT_EQ(bubble.resultDesc->GetText(), "Farmer tasks: 2");
    auto& production = Make<ItemProductionHint>("ItemProductionHint");
    production.SetData(ticket);
    EXPECT_EQ(production.desc->GetText(), "Farmer tasks: 2");
    bubble.SetData(Bread("", "need_bread"), false);
    EXPECT_EQ(bubble.resultDesc->GetText(), "Pigs") << "other items keep their own text";
    // Tests that run later in this process would otherwise still see this pass. The checks above
    // are EXPECTs, which don't return early, so a failed one doesn't skip the reset.
    UserOfferFarmerPass::CUR_FARMER_PASS.reset();
}

TEST_F(HintTypesTest, AnItemBubbleHangingBelowItsAnchorFlipsItsBackgroundOneFrameLater)
{
    struct Case {
        float pivotY;
        float scaleY;
    };
    // Only a pivot at the top edge, y of 1, lets the bubble hang below its anchor and turns the
    // background to -1. The middle and the bottom edge keep it at 1. Each case makes a new bubble,
    // so no flip is carried over.
    for (const Case& c : {Case{1.0f, -1.0f}, Case{0.5f, 1.0f}, Case{0.0f, 1.0f}}) {
        auto& bubble = Make<ItemDescriptionHintBubble>("ItemDescriptionHintBubble");
        bubble.SetDisplayPivot({0.5f, c.pivotY});
        bubble.SetData(Bread("", ""));
        // The pivot is already set when the data arrives, yet the scale is still 1 right after
        // SetData. Code that reads the background in the same frame sees it unflipped.
        EXPECT_FLOAT_EQ(bubble.background->GetTransform().LocalScale().y, 1.0f) << "not before the next frame";
        Frame();
        EXPECT_FLOAT_EQ(bubble.background->GetTransform().LocalScale().y, c.scaleY) << c.pivotY;
    }
}

TEST_F(HintTypesTest, CountsHintMakesOneCounterPerEntryAndARefillReplacesThem)
{
    auto& hint = Make<ItemCountsHint>("ItemCountsHint");
    // The default corner is set before the fill, since SetData is what applies it: Up shows the
    // upper corner and hides the lower one.
    hint.defaultCornerPosition = ItemCountsHint::CornerPos::Up;
    hint.SetData({"Prizes", "", {ItemCount(EGG, 2), ItemCount(COINS, 30)}});
    ASSERT_EQ(hint.Views().size(), 2u);
    EXPECT_EQ(hint.Views()[1]->Count(), 30);
    EXPECT_FALSE(Shown(hint.desc));
    EXPECT_TRUE(Shown(hint.upCorner));
    EXPECT_FALSE(Shown(hint.bottomCorner));

    // A change of locale makes the hint fill itself again from the data it holds. If the old
    // counters stayed, the two entries would leave four children here.
    GameLocalization::OnChangeLocaleEvent.Invoke();
    EXPECT_EQ(hint.counters->ChildCount(), 2u) << "a refill does not pile up counters";
    hint.SetData({"", "", {}});
    EXPECT_EQ(hint.counters->ChildCount(), 0u);
    // The corner can also be switched on a filled hint; it takes effect at once, without another
    // SetData.
    hint.SetupCornerPosition(ItemCountsHint::CornerPos::Bottom);
    EXPECT_TRUE(Shown(hint.bottomCorner));
}

TEST_F(HintTypesTest, TrainRewardsAreCountedWithAnXAndAnEmptyListStaysInvisible)
{
    auto& hint = Make<TrainRewardHint>("TrainRewardHint");
    hint.SetData({ItemCount(EGG, 3)});
    EXPECT_EQ(hint.title->GetText(), "prize");
    ASSERT_EQ(hint.Views().size(), 1u);
    // The style belongs to the counter view and is set by this hint, so the same ItemCount can
    // look different in another hint.
    EXPECT_EQ(hint.Views()[0]->CountStyle, ItemCountStyle::X);
    EXPECT_TRUE(hint.Views()[0]->GetGameObject().ActiveSelf());
    GameLocalization::OnChangeLocaleEvent.Invoke();
    EXPECT_EQ(hint.container->ChildCount(), 1u);

    auto& empty = Make<TrainRewardHint>("TrainRewardHint");
    // An empty reward list counts as no data: the hint never starts its fade. The empty string
    // given to TextRightHint above is treated the other way and fades in.
    empty.SetData({});
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(empty.Group().Alpha(), 0.0f);
}

// Two counters of a shipped hint stand side by side in one row, not on top of
// one another.
void ExpectInARow(const std::vector<engine::Handle<ItemCountView>>& views, const std::string& hint)
{
    // The ASSERT keeps views[0] and views[1] within bounds. It returns from this helper only, so
    // the calling test goes on with its next check.
    ASSERT_EQ(views.size(), 2u) << hint;
    const engine::Vector2 first = engine::RectTransform::Ensure(views[0]->GetGameObject()).AnchoredPosition();
    const engine::Vector2 second = engine::RectTransform::Ensure(views[1]->GetGameObject()).AnchoredPosition();
    // More than 40 units between the two positions rules out counters stacked on one spot, and the
    // equal y rules out a column.
    EXPECT_GT(second.x - first.x, 40.0f) << hint;
    EXPECT_FLOAT_EQ(second.y, first.y) << hint;
}

// Reads the height the hint has given itself. The tests compare it between two fills of one hint,
// so no fixed height is written down here.
float Height(HintBase& hint) { return hint.Rect()->SizeDelta().y; }

TEST_F(HintTypesTest, TheContractHintRowsItsNeedsAndFitsItsHeightToTheShownParts)
{
    Texts({{"in_ambar", "In the barn: @1"}, {"shed", "Barn"}, {"need_user_level", "Level @1"}});
    auto contract = std::make_shared<Contract>();
    contract->SetShowResult(ItemCount(EGG, 1));
    contract->InItems = {ItemCount(COINS, 20), ItemCount(SHELL, 1)};
    // The time is in seconds: 180 is three minutes and shows as 00:03:00.
    contract->Time = 180;
    ItemOf(EGG)->Type = "shed";
    // The stock of the result feeds the bottom line, where 4 replaces the @1 of "In the barn: @1".
    // The stock of a needed item stands before its need and isn't cut down to it, hence 1200/20
    // for the coins.
    Items().Set(*ItemOf(EGG), 1, 4);
    Items().Set(*ItemOf(COINS), 1, 1200);
    auto& hint = Make<ContractHint>("ContractHint");
    ASSERT_EQ(hint.backgrounds.size(), 3u);

    hint.SetData({contract, true});
    EXPECT_EQ(hint.timeText->GetText(), "00:03:00");
    ExpectInARow(hint.InstatiatedViews(), "ContractHint");
    EXPECT_EQ(hint.InstatiatedViews()[0]->count->GetText(), "1200/20");
    EXPECT_EQ(hint.amountText->GetText(), "In the barn: 4");
    ASSERT_TRUE(hint.storagePicture->GetSprite().has_value()) << "the barn has no art: its stand-in shows";
    EXPECT_TRUE(Shown(hint.storagePicture));
    // Both heights are copied before the next SetData, because the same hint is resized by each
    // fill.
    const float withBottomLine = Height(hint);

    hint.SetData({contract, false});
    const float withoutBottomLine = Height(hint);
    // The hint shrinks by the hidden block's height and by the 4 of spacing beside it. A block 30
    // high, for example, has to make the hint 34 lower; a difference of 30 would mean that the gap
    // stayed.
    EXPECT_FLOAT_EQ(withBottomLine - withoutBottomLine,
        engine::RectTransform::Ensure(*hint.amountBlock).SizeDelta().y + 4) << "the hidden bottom line leaves no gap";

    // The level is raised on the shared result item, not on the contract, and the hint picks it up
    // only at the next fill. The level line then takes the place of the needs.
    ItemOf(EGG)->NeedLevel = 9;
    hint.SetData({contract, false});
    EXPECT_EQ(hint.levelText->GetText(), "Level 9");
    EXPECT_FALSE(Shown(hint.needContainer));
    EXPECT_LT(Height(hint), withoutBottomLine) << "the level line is lower than the row of needs";
}

TEST_F(HintTypesTest, TheCounterHintsSetTheirCountersInARow)
{
    const std::vector<ItemCount> two{ItemCount(EGG, 2), ItemCount(COINS, 30)};
    auto& counts = Make<ItemCountsHint>("ItemCountsHint");
    counts.SetData({"Prizes", "", two});
    auto& train = Make<TrainRewardHint>("TrainRewardHint");
    train.SetData(two);
    auto& quest = Make<QuestItemsHint>("QuestItemsHint");
    quest.SetData(two);
    // These hints leave their rows to the layout pass the canvas runs each frame.
    engine::Canvas::ForceUpdateCanvases();
    ExpectInARow(counts.Views(), "ItemCountsHint");
    ExpectInARow(train.Views(), "TrainRewardHint");
    ExpectInARow(quest.Views(), "QuestItemsHint");

    // This hint is made after the forced canvas pass and checked without another one, so it has to
    // place its counters itself while it is being filled.
    auto& count = Make<ItemCountHint>("ItemCountHint");
    count.SetData({"Prizes", two});
    ExpectInARow(count.Views(), "ItemCountHint");
    EXPECT_EQ(count.title->GetText(), "Prizes");
    const float titled = Height(count);
    count.SetData({"", two});
    EXPECT_FALSE(Shown(count.title));
    EXPECT_EQ(count.counters->ChildCount(), 2u) << "a refill replaces the counters";
    EXPECT_LT(Height(count), titled) << "without its title the hint is lower";
}

TEST_F(HintTypesTest, PetHintShowsTheFoodAgainstTheNeedOrTheLevelItWaitsFor)
{
    auto contract = std::make_shared<Contract>();
    contract->InItems = {ItemCount(EGG, 5)};
    // 90 seconds show as 00:01:30. The counter reads stock against need, so 2 eggs in stock for
    // the 5 in InItems give 2/5.
    contract->Time = 90;
    Items().Set(*ItemOf(EGG), 1, 2);
    auto& hint = Make<PetHint>("PetHint");
    hint.SetData(contract);
    EXPECT_EQ(hint.time->GetText(), "00:01:30");
    EXPECT_EQ(hint.counter->count->GetText(), "2/5");
    EXPECT_TRUE(Shown(hint.counter));
    EXPECT_FALSE(Shown(hint.level));

    // Changing the contract alone does nothing to the hint; the second SetData swaps the counter
    // for the level, and the two are never visible together in this test.
    contract->MinPlayerLevel = 2;
    hint.SetData(contract);
    EXPECT_TRUE(Shown(hint.level));
    EXPECT_FALSE(Shown(hint.counter));
}

TEST_F(HintTypesTest, EntityHintsShowTheNameAndTheRewardItsDescription)
{
    Texts({{"entity_7", "Mill"}, {"entity_desc_7", "Grinds"}});
    auto& name = Make<EntityNameHint>("EntityNameHint");
    name.SetData(Building("mill", "factory", 7));
    EXPECT_EQ(name.text->GetText(), "Mill");

    auto& reward = Make<HintEntityReward>("HintEntityReward");
    reward.SetData(Building("mill", "factory", 7));
    EXPECT_EQ(reward.entityName->GetText(), "Mill");
    EXPECT_EQ(reward.entityDesc->GetText(), "Grinds");
    // Null after a real fill leaves the earlier texts alone, so a caller can't use it to clear the
    // hint.
    reward.SetData(nullptr);
    EXPECT_EQ(reward.entityName->GetText(), "Mill") << "no data leaves the texts as they were";
}

// Holds the pass that the thresholds are built from. What a test sets on Pass decides whether a
// premium prize is locked, and gtest builds a new fixture for each test, so a purchase doesn't
// carry over.
class FPPrizeHintTest : public HintTypesFixture {
protected:
    // Gives a threshold with one prize of 4 eggs. A test that needs another prize replaces Items
    // before it hands the threshold to the hint.
    std::shared_ptr<UserOfferFarmerPassThreshold> Threshold(bool premium)
    {
        auto threshold = std::make_shared<UserOfferFarmerPassThreshold>(1, *Pass);
        threshold->Premium = premium;
        threshold->Items = {ItemCount(EGG, 4)};
        return threshold;
    }

    std::shared_ptr<UserOfferFarmerPass> Pass = std::make_shared<UserOfferFarmerPass>(5);
};

TEST_F(FPPrizeHintTest, ALockedPremiumPrizeLeadsToThePurchaseAndAnOpenOneDoesNot)
{
    Texts({{"item_4", "Egg"}, {"fp_premium_need", "Buy premium"}});
    auto& hint = Make<FPPrizeHint>("FPPrizeHint");
    int opened = 0;
    hint.OpenPremiumWindow = [&opened] { ++opened; };
    // The prize is premium and the pass not yet bought, so the name and the call to buy go to the
    // premium texts and the result title hides.
    hint.SetData(Threshold(true));
    EXPECT_TRUE(Shown(hint.topPipka));
    EXPECT_FALSE(Shown(hint.botPipka));
    EXPECT_FALSE(Shown(hint.resultTitle));
    EXPECT_EQ(hint.premTitle->GetText(), "Egg");
    EXPECT_EQ(hint.premDesc->GetText(), "Buy premium");
    auto* tap = hint.GetComponent<engine::Button>();
    ASSERT_NE(tap, nullptr);
    // The locale event fills the hint a second time before the single tap. A handler added on
    // every fill would open the window twice.
    GameLocalization::OnChangeLocaleEvent.Invoke();
    tap->OnClick().OnNext({});
    EXPECT_EQ(opened, 1) << "one handler however often the hint is filled";
    EXPECT_TRUE(hint.IsClosing);

    // A second hint is needed because the first one already carries a Button. The pass is bought
    // before the fill, and the hint then adds no Button, so a tap has nothing to call.
    auto& open = Make<FPPrizeHint>("FPPrizeHint");
    Pass->SetPremiusBought(true);
    open.SetData(Threshold(true));
    EXPECT_EQ(open.GetComponent<engine::Button>(), nullptr);
    EXPECT_TRUE(Shown(open.resultTitle));
    EXPECT_FALSE(Shown(open.premDescRow));
    EXPECT_EQ(open.resultTitle->GetText(), "Egg");
}

TEST_F(FPPrizeHintTest, APassOrderItemIsDescribedByItsOwnKeyWithTheCount)
{
    auto& hint = Make<FPPrizeHint>("FPPrizeHint");
    auto threshold = Threshold(false);
    auto ticket = std::make_shared<Item>();
    ticket->Id = 77;
    ticket->ModelId = std::string(Item::FP_DOUBLE_TOKEN);
    Game::Static->Items->All->insert_or_assign(77, ticket);
    // The count of 2 replaces the @1 in the item's own description, found under item_desc_77. The
    // prize isn't premium, so the lower pointer shows.
    threshold->Items = {ItemCount(77, 2)};
    Texts({{"item_desc_77", "Doubles @1 tokens"}});
    hint.SetData(threshold);
    EXPECT_EQ(hint.resultDesc->GetText(), "Doubles 2 tokens");
    EXPECT_TRUE(Shown(hint.botPipka));
}

} // namespace
