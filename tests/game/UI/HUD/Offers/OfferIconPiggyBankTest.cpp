/*
 * Checks the piggy bank icon: its picture, amount bubble and alarm as savings grow, and the energy
 * variant that keeps the common picture. Offers are made from a server-like record through
 * UserOffers::CreateOffer, and icons are assembled by hand and bound with SetData. The saved
 * amount is the player's count of one item; Save changes it and has the offer work out its state
 * again. Pictures are checked through the log, where a request for missing art leaves a warning
 * with its path, so a LogRecord must be alive before the icon draws.
 */
#include "game/UI/HUD/Offers/OffersFixture.h"

#include "Localization/GameLocalization.h"
#include "UI/HUD/Offers/OfferIconPiggyBank.h"
#include "UI/IconPlacer.h"
#include "User/Offers/UserOfferPiggyBank.h"
#include "User/Offers/UserOffers.h"

#include "engine/ui/Image.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace test {
namespace {

// The record and the counts set by the tests must name the same item, or the offer would not see
// the savings.
constexpr int SAVING_ITEM = 4;

class OfferIconPiggyBankTest : public OffersFixture {
protected:
    // A piggy bank of that window variant ("" for none) with needs 100 and 300, saving the egg.
    static std::shared_ptr<UserOfferPiggyBank> MakeOffer(const std::string& winType)
    {
        // The two needs divide the fill into states: below 100 is state 0, from 100 state 1 and
        // from 300 state 2.
        nlohmann::ordered_json record{{"id", 5}, {"type", "pb"}, {"tm", CLOCK_START + 500}, {"item", SAVING_ITEM},
            {"th", {{"1", 100}, {"2", 300}}}};
        // Without a variant the key is left out altogether, not sent as an empty text.
        if (!winType.empty()) {
            record["win_type"] = winType;
        }
        // Gives null if the factory makes another kind of offer for this record.
        return std::dynamic_pointer_cast<UserOfferPiggyBank>(UserOffers::CreateOffer(5, record));
    }

    // The icon template's layout: every named part, the bubble with its one label.
    OfferIconPiggyBank& MakePiggyIcon(const std::shared_ptr<UserOfferPiggyBank>& offer)
    {
        // The same order as for a real template: parts are assigned while the root is inactive,
        // and the offer is bound last. The common image is assigned for every variant, so a test
        // can see whether the icon keeps it or lets it go.
        engine::GameObject& root = engine::GameObject::Create("piggy", ContentNode);
        root.SetActive(false);
        engine::RectTransform::Ensure(root);
        auto& icon = root.AddComponent<OfferIconPiggyBank>();
        icon.button = &root.AddComponent<BasicButton>();
        icon.image = &engine::GameObject::Create("image", &root).AddComponent<engine::Image>();
        icon.timeText = &engine::GameObject::Create("time", &root).AddComponent<engine::Text>();
        icon.alarmPanel = &engine::GameObject::Create("alarm", &root);
        icon.alarmPanel->SetActive(false);
        engine::GameObject& dynamic = engine::GameObject::Create("dynamic", &root);
        icon.dynamicPanel = &dynamic;
        icon.dynamicImage = &engine::GameObject::Create("pig", &dynamic).AddComponent<engine::Image>();
        icon.itemImage = &engine::GameObject::Create("item", &dynamic).AddComponent<engine::Image>();
        icon.background = &engine::GameObject::Create("main", &root).AddComponent<engine::Image>();
        icon.tape = &engine::GameObject::Create("tape", &root).AddComponent<engine::Image>();
        engine::GameObject& bubble = engine::GameObject::Create("amount", &root);
        icon.amountPanel = &engine::RectTransform::Ensure(bubble);
        engine::GameObject::Create("text", &bubble).AddComponent<engine::Text>();
        root.SetActive(true);
        icon.SetData(offer);
        return icon;
    }

    static std::string Amount(const OfferIconPiggyBank& icon)
    {
        // Goes through the icon's panel field and not through its children, so it still finds the
        // label after the bubble has moved into an offers panel.
        return icon.amountPanel->GetComponentInChildren<engine::Text>(true)->GetText();
    }

    // Passes only while the sample lacks the picture, because it looks for the warning about
    // missing art.
    static bool Asked(const LogRecord& log, const std::string& path)
    {
        const auto warnings = log.Texts(engine::LogLevel::Warning);
        return std::find(warnings.begin(), warnings.end(), "No image " + path) != warnings.end();
    }

    static void Save(UserOfferPiggyBank& offer, int count)
    {
        SetCount(SAVING_ITEM, count);
        offer.SyncCount();
    }
};

TEST_F(OfferIconPiggyBankTest, ThePictureAndAmountFollowTheFillState)
{
    struct Case {
        std::string WinType;
        int Count;
        std::string Picture;
        engine::Vector2 Size;
        std::string Item;
        std::string Amount;
    };
    const std::string full = Game::Localize("offer_pb_full");
    // Reaching the first need exactly, at 100, already changes the picture to the full one, but
    // the amount stays a number. Only the last need, 300, replaces it with the localized full text
    // and hides the item's picture; 250 still shows the number.
    const Case cases[]{
        {"", 40, "chest", OfferIconPiggyBank::CHEST_SIZE, "crystalbox_icon_crystal", "40"},
        {"", 100, "chest_full", OfferIconPiggyBank::CHEST_SIZE, "crystalbox_icon_crystal", "100"},
        {"", 300, "chest_full", OfferIconPiggyBank::CHEST_SIZE, "", full},
        {"money", 0, "pig", OfferIconPiggyBank::PIG_SIZE, "moneybox_icon_coin", "0"},
        {"money", 250, "pig_full", OfferIconPiggyBank::PIG_SIZE, "moneybox_icon_coin", "250"},
    };
    for (const Case& c : cases) {
        // The count is in place before the offer is made, so the first drawing must already show
        // the right state without a call to SyncCount.
        SetCount(SAVING_ITEM, c.Count);
        // A fresh record for each case, so a request logged for an earlier case cannot satisfy
        // this one.
        LogRecord log;
        auto offer = MakeOffer(c.WinType);
        ASSERT_NE(offer, nullptr) << "\"pb\" makes a piggy bank";
        OfferIconPiggyBank& icon = MakePiggyIcon(offer);
        const std::string where = c.WinType + " " + std::to_string(c.Count);

        EXPECT_EQ(offer->Icon.Get(), &icon) << where;
        EXPECT_FALSE(icon.image) << where << ": the common picture is not used";
        EXPECT_TRUE(Asked(log, "img/offers/content/pb/icon/" + c.Picture)) << where;
        EXPECT_EQ(icon.dynamicImage->GetRectTransform().SizeDelta(), c.Size) << where;
        EXPECT_TRUE(Asked(log, "img/offers/content/pb/icon/main")) << where;
        EXPECT_TRUE(Asked(log, "img/offers/content/pb/icon/tape")) << where;
        EXPECT_TRUE(Asked(log, "img/offers/content/pb/icon/bubble")) << where;
        EXPECT_EQ(Amount(icon), c.Amount) << where;
        EXPECT_EQ(icon.itemImage->GetGameObject().ActiveSelf(), !c.Item.empty()) << where;
        if (!c.Item.empty()) {
            EXPECT_TRUE(Asked(log, "img/offers/content/pb/" + c.Item)) << where;
        }
        engine::Object::Destroy(&icon.GetGameObject());
        Frame();
    }
}

TEST_F(OfferIconPiggyBankTest, SavingRedrawsTheIconAndRaisesTheAlarmUntilClicked)
{
    SetCount(SAVING_ITEM, 10);
    auto offer = MakeOffer("money");
    OfferIconPiggyBank& icon = MakePiggyIcon(offer);
    OffersPanel& panel = MakePanel(OffersPanelType::Right);
    panel.Add(icon);
    EXPECT_EQ(Amount(icon), "10");
    EXPECT_FALSE(icon.IsShowedAlarm()) << "nothing unseen yet";

    // From 10 to 120 the savings pass the need of 100, so the offer moves from state 0 to 1.
    Save(*offer, 120);
    EXPECT_EQ(offer->State, 1);
    EXPECT_EQ(Amount(icon), "120");
    EXPECT_TRUE(icon.IsShowedAlarm()) << "the state differs from the one last seen";

    icon.Button()->onClick().OnNext(engine::Unit{});
    EXPECT_FALSE(icon.IsShowedAlarm());

    // Written straight into the offer without SyncCount, so the text can turn to 42 only if the
    // locale event makes the icon read the offer again.
    offer->Count = 42;
    GameLocalization::OnChangeLocaleEvent.Invoke();
    EXPECT_EQ(Amount(icon), "42") << "a locale change fills the texts again";
}

TEST_F(OfferIconPiggyBankTest, TheBubbleMovesIntoThePanelAndShowsOnlyOnTheFirstPage)
{
    auto offer = MakeOffer("");
    OfferIconPiggyBank& icon = MakePiggyIcon(offer);
    OffersPanel& panel = MakePanel(OffersPanelType::Right);
    // Moved before the icon is added, because adding it places the bubble at this button.
    panel.BtnUp->GetTransform().SetLocalPosition({12, 140, 0});
    panel.Add(icon);
    engine::GameObject& bubble = icon.amountPanel->GetGameObject();
    EXPECT_EQ(bubble.Parent(), &panel.GetGameObject());
    EXPECT_EQ(bubble.GetTransform().LocalPosition(), (engine::Vector3{12, 140, 0})) << "at the up button";
    EXPECT_EQ(bubble.GetTransform().LocalScale(), (engine::Vector3{1, 1, 1}));

    ScrollRectController& scroller = *panel.Scroller();
    ASSERT_TRUE(scroller.onValueChanged);
    // The scroller is driven by hand: the page index is set first and the callback called after
    // it, so the callback finds the new page.
    scroller.curPageIndex = 1;
    scroller.onValueChanged({0, 0.5f});
    EXPECT_FALSE(bubble.ActiveSelf()) << "past the first page";
    scroller.curPageIndex = 0;
    // Shifted away on purpose: coming back to the first page must also put the bubble at the
    // button again, not just show it.
    bubble.GetTransform().SetLocalPosition({0, 0, 0});
    scroller.onValueChanged({0, 1});
    EXPECT_TRUE(bubble.ActiveSelf());
    EXPECT_EQ(bubble.GetTransform().LocalPosition(), (engine::Vector3{12, 140, 0}));

    const engine::Handle<engine::GameObject> kept(&bubble);
    // The bubble is now a child of the panel, so it does not go with the icon's own children; the
    // icon has to remove it. It must also clear the scroller's callback, which would otherwise
    // outlive the icon.
    engine::Object::Destroy(&icon.GetGameObject());
    Frame();
    EXPECT_FALSE(kept) << "the bubble goes with its icon";
    EXPECT_FALSE(scroller.onValueChanged);
}

// The sample has no piggy-bank art: the pig still tells what it is, and the
// bubble stays a light bubble under its dark amount instead of turning clear.
TEST_F(OfferIconPiggyBankTest, WithoutArtThePigCarriesTheOffersNameAndTheBubbleStaysSeen)
{
    for (const std::string winType : {"", "money"}) {
        auto offer = MakeOffer(winType);
        OfferIconPiggyBank& icon = MakePiggyIcon(offer);
        EXPECT_FALSE(IconPlacer::FoundNoArt(*icon.dynamicImage)) << winType;
        const auto* bubble = icon.amountPanel->GetComponent<engine::Image>();
        ASSERT_NE(bubble, nullptr) << winType;
        EXPECT_FALSE(IconPlacer::FoundNoArt(*bubble)) << winType;
        // A clear image would leave the dark amount without its light ground, so some opacity must
        // remain.
        EXPECT_GT(bubble->GetColor().a, 0) << winType;
        engine::Object::Destroy(&icon.GetGameObject());
        Frame();
    }
}

TEST_F(OfferIconPiggyBankTest, AnEnergyPiggyBankKeepsTheCommonPictureWithoutBubbleOrDynamicPart)
{
    auto offer = MakeOffer("energy");
    OfferIconPiggyBank& icon = MakePiggyIcon(offer);
    // Gives the removed bubble a frame to leave the hierarchy before it is looked up by name.
    Frame();
    EXPECT_TRUE(icon.image);
    EXPECT_FALSE(icon.amountPanel);
    EXPECT_EQ(icon.GetGameObject().Find("amount"), nullptr);
    EXPECT_FALSE(icon.dynamicPanel->ActiveSelf());

    // Adding to a panel is what moves the bubble in the other variants; here it must work with
    // none. Saving 300 then reaches state 2 and raises the alarm all the same.
    OffersPanel& panel = MakePanel(OffersPanelType::Right);
    panel.Add(icon);
    Save(*offer, 300);
    EXPECT_EQ(offer->State, 2);
    EXPECT_TRUE(icon.IsShowedAlarm());
}

TEST_F(OfferIconPiggyBankTest, ARemovedOfferLeavesThePicturesAndAmountAsTheyWere)
{
    SetCount(SAVING_ITEM, 20);
    auto offer = MakeOffer("");
    OfferIconPiggyBank& icon = MakePiggyIcon(offer);
    offer->SetRemoved();
    // These values would give "200" and the full chest if the update still drew, so an unchanged
    // icon shows that the removed offer was skipped.
    offer->Count = 200;
    offer->State = 1;
    // Opened after the first drawing, so it holds only what UpdateAll asks for.
    LogRecord log;
    icon.UpdateAll(offer.get());
    EXPECT_EQ(Amount(icon), "20");
    EXPECT_FALSE(Asked(log, "img/offers/content/pb/icon/chest_full"));
}

} // namespace
} // namespace test
