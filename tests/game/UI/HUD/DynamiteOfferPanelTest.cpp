/*
 * Feeds offer records written as JSON to the user's offers and checks how the dynamite panel, its
 * button and the offer object respond. ApplyOffers passes a record on, the panel reacts to the
 * update, and the subscription made in MakePanel collects the states in order. Records build on
 * one another, so a later one may carry just an id and a type and still open the card again with
 * the earlier price and times. Seconds lets fades and periodic checks run, while SetClock puts the
 * offer's clock at a chosen moment. Purchases are judged by the crystals that remain and refusals
 * by what is logged.
 */
#include "game/GameLoopFixture.h"
#include "game/UI/HUD/Offers/OffersFixture.h"

#include "Static/Bank/UserBank.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/HUD/ButtonDynamite.h"
#include "UI/HUD/DynamiteOfferPanel.h"
#include "User/Offers/TNT/UserOfferTNT.h"
#include "User/Offers/UserOffers.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace test {
namespace {

using State = DynamiteOfferPanel::State;

// The fixture loads a small item catalogue and wires panels by hand in place of a template. Tests
// choose whether the offer comes before or after MakePanel, and that order matters: an offer
// already present makes the panel run on to its timer when it is switched on, while a later update
// leaves the card open.
class DynamiteOfferPanelTest : public OffersFixture {
protected:
    // Matches the id of "island_bomb" in the catalogue loaded below and the id 7 that the records
    // put under "rits".
    static constexpr int BOMB = 7;

    DynamiteOfferPanelTest()
    {
        Load({{"items.json", R"({"items": {
                "0": {"id": 0, "#id": "Null"},
                "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"},
                "7": {"id": 7, "#id": "island_bomb"}}})"}});
    }

    // A bomb offer of one hour that started 50 minutes ago, selling three bombs for `price`.
    static std::string TntRecord(int secondsLeft, const std::string& position)
    {
        // The start is counted back from the end to make the run 3600 seconds long. With 600
        // seconds left it begins at CLOCK_START - 3000 and ends at CLOCK_START + 600. The position
        // text is pasted in as raw JSON under "1", the position that "general" selects.
        return R"({"100": {"id": 100, "type": "tnt", "general": 1, "stm": )" + std::to_string(CLOCK_START + secondsLeft - 3600)
            + R"(, "tm": )" + std::to_string(CLOCK_START + secondsLeft) + R"(, "data": {"1": )" + position + "}}}";
    }

    static void ApplyOffers(const std::string& section)
    {
        // Text that is not valid JSON throws here and fails the test. The parsed value is local,
        // so the pointer given to Update is good for the length of that call.
        auto json = nlohmann::ordered_json::parse(section);
        Game::User->Offers->Update(&json, false);
    }

    // The result is null when no such offer exists, so callers assert on it before use.
    static std::shared_ptr<UserOfferTNT> Tnt() { return Game::User->Offers->GetByType<UserOfferTNT>(); }

    DynamiteOfferPanel& MakePanel()
    {
        engine::GameObject& node = engine::GameObject::Create("DynamiteOfferPanel", ContentNode);
        // The node stays off while its parts are attached, so the panel is not enabled with fields
        // still unset.
        node.SetActive(false);
        engine::RectTransform::Ensure(node);
        auto& panel = node.AddComponent<DynamiteOfferPanel>();
        engine::GameObject& info = engine::GameObject::Create("infoGroup", &node);
        panel.infoBody = &engine::RectTransform::Ensure(info);
        panel.infoGroup = &info.AddComponent<engine::CanvasGroup>();
        engine::GameObject& timer = engine::GameObject::Create("timerGroup", &node);
        engine::RectTransform::Ensure(timer);
        panel.timerGroup = &timer.AddComponent<engine::CanvasGroup>();
        panel.textCount = &engine::GameObject::Create("textCount", &info).AddComponent<engine::Text>();
        engine::GameObject& sale = engine::GameObject::Create("sale", &info);
        panel.sale = &sale.AddComponent<engine::Image>();
        panel.textSale = &engine::GameObject::Create("textSale", &sale).AddComponent<engine::Text>();
        engine::GameObject& buy = engine::GameObject::Create("btnBuy", &info);
        engine::RectTransform::Ensure(buy);
        auto& button = buy.AddComponent<ButtonTextIcon>();
        button.text = &engine::GameObject::Create("text", &buy).AddComponent<engine::Text>();
        panel.btnBuy = &button;
        panel.textTimer = &engine::GameObject::Create("textTimer", &timer).AddComponent<engine::Text>();
        panel.timerAllButton = &timer.AddComponent<BasicButton>();
        panel.sliderTimer = &engine::GameObject::Create("sliderTimer", &timer).AddComponent<engine::Slider>();
        States.clear();
        // Subscribing before the node is switched on lets the list include the state the panel
        // starts in, NONE, and the ones it passes through while being enabled.
        _stateSub = panel.ReactiveState.Subscribe([this](State state) { States.push_back(state); });
        // This comes last because enabling makes the panel act on an offer that is already there,
        // and by now its fields and the subscription are in place.
        node.SetActive(true);
        return panel;
    }

    // The click is pushed straight into the button's stream, with no pointer position or hit test
    // involved.
    static void Tap(BasicButton& button) { button.onClick().OnNext(engine::Unit{}); }

    // No purchase window exists here: asking for one is logged.
    static bool AsksForBombs(ButtonDynamite& button)
    {
        // The record has to exist before the tap in order to catch the warning that the tap
        // produces.
        LogRecord log;
        Tap(button);
        const auto warnings = log.Texts(engine::LogLevel::Warning);
        return std::find(warnings.begin(), warnings.end(), "[HUD] No window BuyEnergyDynamiteWindow for the bombs")
            != warnings.end();
    }

    std::vector<State> States;

private:
    engine::Disposable _stateSub;
};

TEST_F(DynamiteOfferPanelTest, TheCardOpensOnEveryAnnouncementAndTheTimerFollowsWhenEnabled)
{
    ApplyOffers(TntRecord(600, R"({"rits": {"id": 7, "cnt": 3}, "its": {"id": 2, "cnt": 10}, "sale": "-50%"})"));
    DynamiteOfferPanel& panel = MakePanel();
    // With the offer already present, enabling alone takes the panel from its hidden state through
    // the open card to the timer.
    EXPECT_EQ(States, (std::vector{State::NONE, State::HIDE, State::INFO, State::TIMER}));
    EXPECT_EQ(panel.textCount->GetText(), "x3");
    EXPECT_TRUE(panel.sale->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel.textSale->GetText(), "-50%");
    // The wait outlasts the change of faces, so the alpha and the switched-off card can be checked
    // in their final form.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(panel.timerGroup->Alpha(), 1);
    EXPECT_FALSE(panel.infoGroup->GetGameObject().ActiveSelf()) << "the card is switched off once faded";
    EXPECT_NEAR(panel.sliderTimer->Value(), 600.0f / 3600.0f, 1e-4) << "the share of the hour that is left";

    // This update meets an enabled panel showing its timer, so the card stays open in INFO and
    // does not run on to TIMER.
    ApplyOffers(TntRecord(600, R"({"rits": {"id": 7, "cnt": 5}, "sale": ""})"));
    EXPECT_EQ(panel.CurrentState(), State::INFO) << "a later update opens the card again";
    EXPECT_EQ(panel.textCount->GetText(), "x5");
    EXPECT_FALSE(panel.sale->GetGameObject().ActiveSelf()) << "an empty sale text hides the badge";

    // The card is already open, so the tap on the timer face must not toggle it shut.
    Tap(*panel.timerAllButton);
    EXPECT_EQ(panel.CurrentState(), State::INFO);
    panel.OnTouchOutside();
    EXPECT_EQ(panel.CurrentState(), State::TIMER);
    panel.OnTouchOutside();
    EXPECT_EQ(panel.CurrentState(), State::TIMER) << "outside the card only an open card closes";
    Tap(*panel.timerAllButton);
    EXPECT_EQ(panel.CurrentState(), State::INFO) << "the timer face opens the card";
}

TEST_F(DynamiteOfferPanelTest, AnOfferEndingWhileTheCardIsOpenHidesThePanelWithinASecond)
{
    ApplyOffers(TntRecord(600, R"({"rits": {"id": 7, "cnt": 3}, "its": {"id": 2, "cnt": 10}})"));
    DynamiteOfferPanel& panel = MakePanel();
    // A record with just id and type leaves the times and the position as they were; its purpose
    // is to open the card once more.
    ApplyOffers(R"({"100": {"id": 100, "type": "tnt"}})");
    ASSERT_EQ(panel.CurrentState(), State::INFO);

    // The clock is set to the exact end, CLOCK_START + 600, so an offer with zero seconds left has
    // to count as over.
    SetClock(CLOCK_START + 600);
    Seconds(1.05f);
    EXPECT_EQ(panel.CurrentState(), State::HIDE);
    // The state changes first and the faces fade after it, so their nodes are checked once this
    // second wait has passed.
    Seconds(0.6f);
    EXPECT_FALSE(panel.infoGroup->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel.timerGroup->GetGameObject().ActiveSelf());
}

TEST_F(DynamiteOfferPanelTest, SettingTheSameFaceTwiceDoesNotRestartItsChange)
{
    ApplyOffers(TntRecord(600, R"({"rits": {"id": 7, "cnt": 3}, "its": {"id": 2, "cnt": 10}})"));
    DynamiteOfferPanel& panel = MakePanel();
    Seconds(0.3f);
    // The panel is already in TIMER and its fade is under way. At the check below 0.55 seconds
    // have passed since enabling but 0.25 since this call, so the full alpha comes from the first
    // change.
    panel.SetState(State::TIMER);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(panel.timerGroup->Alpha(), 1) << "the first change ran on to its end";
    // A value outside the enumerators raises an exception and is not ignored.
    EXPECT_THROW(panel.SetState(static_cast<State>(7)), std::out_of_range);
}

TEST_F(DynamiteOfferPanelTest, ACurrencyPriceBuysOnTheSecondTapOnlyAndOnlyOnce)
{
    // After one purchase 25 - 10 leaves 15, enough for a second one, so the unchanged count at the
    // end is not due to a lack of crystals.
    SetCount(CRYSTALS, 25);
    ApplyOffers(TntRecord(600, R"({"rits": {"id": 7, "cnt": 3}, "its": {"id": 2, "cnt": 10}})"));
    DynamiteOfferPanel& panel = MakePanel();
    ApplyOffers(R"({"100": {"id": 100, "type": "tnt"}})");
    ButtonTextIcon& buy = *panel.btnBuy;
    EXPECT_EQ(buy.Text(), "10");

    Tap(buy);
    EXPECT_EQ(Items().GetCount(CRYSTALS, false, 1), 25) << "one tap only arms the purchase";
    // The armed state outlasts a pause of one second, so the next tap still confirms.
    Seconds(1.0f);
    Tap(buy);
    EXPECT_EQ(Items().GetCount(CRYSTALS, false, 1), 15);
    // Two taps are needed here, because a single one might merely arm the purchase again and would
    // prove nothing.
    Tap(buy);
    Tap(buy);
    EXPECT_EQ(Items().GetCount(CRYSTALS, false, 1), 15) << "further taps buy nothing until the card is filled again";
}

TEST_F(DynamiteOfferPanelTest, BuyRefusalsAreLoggedAndKeepTheHandler)
{
    SetCount(CRYSTALS, 5);
    ApplyOffers(TntRecord(600, R"({"rits": {"id": 7, "cnt": 3}, "its": {"id": 2, "cnt": 10}})"));
    DynamiteOfferPanel& panel = MakePanel();
    // Calling the handler directly skips the confirming first tap, so one call is one attempt to
    // buy.
    panel.OnBuyClick();
    EXPECT_EQ(Items().GetCount(CRYSTALS, false, 1), 5) << "too few crystals open the bank instead";
    // With enough crystals the same card buys at once: 50 - 10 leaves 40, the amount that the
    // refusals below must not touch.
    SetCount(CRYSTALS, 50);
    panel.OnBuyClick();
    EXPECT_EQ(Items().GetCount(CRYSTALS, false, 1), 40) << "the handler is kept after the bank opened";

    struct Case {
        const char* Position;
        int General;
        const char* Error;
    };
    // A missing price and a price of zero are refused alike. The third row has a valid price and
    // fails solely because "general" points to position 3, which does not exist.
    for (const Case& c : {Case{R"({"rits": {"id": 7, "cnt": 3}})", 1, "no its"},
             Case{R"({"rits": {"id": 7, "cnt": 3}, "its": {"id": 2, "cnt": 0}})", 1, "no its"},
             Case{R"({"rits": {"id": 7, "cnt": 3}, "its": {"id": 2, "cnt": 10}})", 3, "no general pos"}}) {
        // The full record first puts "general" back to 1 and sets this row's position; the short
        // one then opens the card with the row's own "general" and keeps that data.
        ApplyOffers(TntRecord(600, c.Position));
        ApplyOffers(R"({"100": {"id": 100, "type": "tnt", "general": )" + std::to_string(c.General) + "}}");
        LogRecord log;
        panel.OnBuyClick();
        const auto errors = log.Texts(engine::LogLevel::Error);
        EXPECT_NE(std::find(errors.begin(), errors.end(), c.Error), errors.end()) << c.Position;
        EXPECT_EQ(Items().GetCount(CRYSTALS, false, 1), 40);
    }
}

TEST_F(DynamiteOfferPanelTest, TheOfferKeepsOrClearsPositionFieldsAsItsRecordsSay)
{
    ApplyOffers(TntRecord(600, R"({"rits": {"id": 7, "cnt": 3}, "sale": "-50%", "icon": "a"})"));
    // The pointer is kept through the updates that follow, which works because they change this
    // same offer in place.
    const auto offer = Tnt();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->MainPanelType(), OffersPanelType::NotShow);
    // The value is the share of time left and not the share used up: 600 of 3600 seconds give one
    // sixth.
    EXPECT_NEAR(offer->GetPassedTimePercent(), 1.0f / 6.0f, 1e-5);
    EXPECT_EQ(offer->GetGeneralPosition()->GetIconPath(), "img/offers/content/tnt/a");

    // Position 1 is sent again without a sale, and the earlier "-50%" must not survive that.
    ApplyOffers(R"({"100": {"id": 100, "type": "tnt", "data": {"1": {"rits": {"id": 7, "cnt": 4}}}}})");
    EXPECT_FALSE(offer->GetGeneralPosition()->Sale.has_value()) << "an absent sale clears the discount";
    ApplyOffers(R"({"100": {"id": 100, "type": "tnt", "data": {"2": {"sale": "x"}}}})");
    EXPECT_EQ(offer->GetGeneralPosition()->Rits->Count, 4) << "a record without this position keeps it";

    // With the start moved 60 seconds ahead the run is 540 seconds long while 600 remain, a ratio
    // of about 1.11, yet the result stays at 1.
    ApplyOffers(R"({"100": {"id": 100, "type": "tnt", "stm": )" + std::to_string(CLOCK_START + 60) + "}}");
    EXPECT_FLOAT_EQ(offer->GetPassedTimePercent(), 1.0f) << "before its start the whole run is left";
    // Position 2 exists and can be selected, but no record gave it "rits", so the position is
    // there and its Rits is empty.
    ApplyOffers(R"({"100": {"id": 100, "type": "tnt", "general": 2}})");
    EXPECT_EQ(offer->GetGeneralPosition()->Rits, std::nullopt) << "a position no data filled sells nothing";
}

TEST_F(DynamiteOfferPanelTest, AGeneralPositionNoDataFilledIsNoneAndABankPositionOutlastsARecordWithoutIt)
{
    Game::User->Bank = std::make_shared<UserBank>();
    // The bank gets its position 31 before the offer's record refers to it by "pos", since the
    // test expects Pos to be set right after that record.
    Game::User->Bank->Update(engine::json::Value::parse(R"({"31": {"id": 31, "item": 7, "val": 3, "soc_val": 0.99}})"));
    ApplyOffers(TntRecord(600, R"({"rits": {"id": 7, "cnt": 3}, "pos": 31})"));
    const auto offer = Tnt();
    ASSERT_NE(offer, nullptr);
    ASSERT_EQ(offer->Positions.size(), 2u) << "positions 1 and 2 only";
    EXPECT_EQ(offer->Positions.front()->Offer, offer.get()) << "a position knows its offer";
    ASSERT_NE(offer->GetGeneralPosition()->Pos, nullptr);

    // Fields left out are not treated alike: a missing "pos" keeps the bank position, while a
    // missing "sale" clears the discount.
    ApplyOffers(R"({"100": {"id": 100, "type": "tnt", "win_type": "energy", "data": {"1": {"sale": "-10%"}}}})");
    EXPECT_EQ(offer->GetGeneralPosition()->Pos->Id, 31) << "a record without \"pos\" keeps the bank position";
    EXPECT_EQ(offer->WindowType, std::string(UserOfferTNT::TYPE_ENERGY)) << "the energy look";

    // Selecting a number beyond the two positions gives a null pointer, unlike position 2, which
    // is an object even when empty.
    ApplyOffers(R"({"100": {"id": 100, "type": "tnt", "general": 3}})");
    EXPECT_EQ(offer->GetGeneralPosition(), nullptr) << "there is no third position";
}

TEST_F(DynamiteOfferPanelTest, TheDynamiteButtonShowsItsBombsAndThePanelsState)
{
    DynamiteOfferPanel& panel = MakePanel();
    engine::GameObject& node = engine::GameObject::Create("btnDynamite", ContentNode);
    // As with the panel, the button is wired while its node is off, including the link to the
    // panel whose state decides about the plus back.
    node.SetActive(false);
    engine::RectTransform::Ensure(node);
    auto& button = node.AddComponent<ButtonDynamite>();
    button.plusBack = &engine::GameObject::Create("plusBack", &node).AddComponent<engine::Image>();
    button.plusIcon = &engine::GameObject::Create("plusIcon", &node).AddComponent<engine::Image>();
    button.plusCount = &engine::GameObject::Create("plusCount", &node).AddComponent<engine::Text>();
    button.offerPanel = &panel;
    node.SetActive(true);

    EXPECT_TRUE(button.plusIcon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(button.plusCount->GetGameObject().ActiveSelf());
    EXPECT_TRUE(button.plusBack->GetGameObject().ActiveSelf()) << "no offer: the plus back shows";
    EXPECT_TRUE(AsksForBombs(button)) << "without bombs a tap asks for the bomb purchase";

    // The count changes after the button was enabled, so the new look shows that it follows the
    // bombs held.
    SetCount(BOMB, 4);
    EXPECT_FALSE(button.plusIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(button.plusCount->GetText(), "4");
    ApplyOffers(TntRecord(600, R"({"rits": {"id": 7, "cnt": 3}})"));
    EXPECT_FALSE(button.plusBack->GetGameObject().ActiveSelf()) << "the open card covers the plus back";
    // The four bombs from above are still held, so the tap must not log the request for a
    // purchase.
    EXPECT_FALSE(AsksForBombs(button)) << "with bombs held no purchase opens";
}

} // namespace
} // namespace test
