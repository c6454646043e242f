// The scroll packs on the home farm scene: an ended pack asks the server for
// new packs once per end time and only on the player's own farm, a sold-out
// pack hides its icon, and the pack texts name the offer and the variant.

#include "game/User/Offers/OfferSceneFixture.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Localization/GameLocalization.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferScrollPack.h"
#include "User/Offers/UserOfferScrollStarterPack.h"
#include "User/UserData.h"

#include "game/Localization/FakeLocalizationServices.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace {

constexpr int SCROLL_PACK_ID = 140;
// The two packs differ in "buy_limit" alone: 1 leaves one purchase, 0 means sold out.
constexpr const char* PACK_ON_SALE = R"({"1": [{"type": "free", "item": {"id": 1, "cnt": 5}, "buy_limit": 1}]})";
constexpr const char* PACK_SOLD_OUT = R"({"1": [{"type": "free", "item": {"id": 1, "cnt": 5}, "buy_limit": 0}]})";

class UserOfferScrollPackTest : public test::OfferSceneFixture {
protected:
    UserOfferScrollPackTest()
        : OfferSceneFixture({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}}})"}},
            {"Windows/OfferScrollPackWindow"})
        , _wasLoaded(Game::IsLoaded.Value())
    {
        Game::IsLoaded.SetValue(true);
        // Any request without a scripted answer gets an empty but valid batch, so a refresh
        // completes without bringing new packs. The tests change the end time themselves.
        Server.SetDefault({200, R"({"responses": [{}]})"});
    }
    // Game::IsLoaded is shared by the whole program, so the value found before the test is put
    // back.
    ~UserOfferScrollPackTest() override { Game::IsLoaded.SetValue(_wasLoaded); }

    // A negative endFromNow makes a pack that has already ended. Type and end time are written
    // over the parsed data, so one data constant serves every kind and every time.
    template <class T = UserOfferScrollPack>
    std::shared_ptr<T> Give(std::int64_t endFromNow, const char* data = PACK_ON_SALE, const char* type = "pack")
    {
        auto record = nlohmann::ordered_json::parse(std::string(R"({"data": )") + data + "}");
        record["type"] = type;
        record["tm"] = GameTime::Now() + endFromNow;
        auto offer = std::dynamic_pointer_cast<T>(UserOffers::CreateOffer(SCROLL_PACK_ID, record));
        EXPECT_NE(offer, nullptr) << "the kind table makes the pack's own class";
        return offer;
    }
    // The icon check, then the frames a request needs to reach the server and be answered.
    bool CheckIcon(const UserOfferScrollBase& offer)
    {
        // Asking about the icon is also what sends the refresh for an ended pack, so the answer is
        // kept first and the request is then given time to go out.
        const bool shown = offer.NeedShowIcon();
        Settle();
        return shown;
    }
    void Settle()
    {
        // Frame and poll take turns, because a request has to leave the client before the server
        // can answer it, and the answer needs a later frame to be handled.
        for (int frame = 0; frame < 5; ++frame) {
            Frames(1);
            Server.Poll();
        }
    }
    static void EndAt(UserOfferScrollBase& offer, std::int64_t endFromNow)
    {
        // A record with "tm" alone moves the end and leaves the pack's goods as they were.
        offer.Update(nlohmann::ordered_json{{"tm", GameTime::Now() + endFromNow}});
    }

private:
    bool _wasLoaded;
};

TEST_F(UserOfferScrollPackTest, AnEndedPackAsksForNewPacksOncePerEndTime)
{
    auto pack = Give(600);
    EXPECT_TRUE(CheckIcon(*pack));
    EXPECT_EQ(Sent("actionrefresh"), 0) << "a running pack needs nothing";

    EndAt(*pack, -20);
    EXPECT_FALSE(CheckIcon(*pack)) << "an ended pack hides its icon";
    EXPECT_EQ(Sent("actionrefresh"), 1);
    EXPECT_FALSE(CheckIcon(*pack));
    // Removal is the second way to ask for new packs. It shares the memory of the last end time
    // asked for, so it adds no request here.
    pack->OnRemove();
    Settle();
    EXPECT_EQ(Sent("actionrefresh"), 1) << "the icon check and the removal ask once between them";

    EndAt(*pack, -20);
    EXPECT_FALSE(CheckIcon(*pack));
    EXPECT_EQ(Sent("actionrefresh"), 1) << "the same end time does not ask again";

    // Ten seconds later than the end before, though still in the past. What counts is that the end
    // time is new, not that the pack is running.
    EndAt(*pack, -10);
    EXPECT_FALSE(CheckIcon(*pack));
    EXPECT_EQ(Sent("actionrefresh"), 2) << "a later end time re-arms the refresh";

    EndAt(*pack, 600);
    EXPECT_TRUE(CheckIcon(*pack)) << "new packs show the icon again";
    EXPECT_EQ(Sent("actionrefresh"), 2);
}

TEST_F(UserOfferScrollPackTest, OnlyTheHomeFarmAsksForNewPacks)
{
    auto pack = Give(-20);
    const std::string me = Game::User->Uid();
    // Another uid on the farm's data makes it a friend's farm. The icon check and the removal are
    // both tried, as either could ask.
    Game::User->RegisterData->Uid = "friend";
    CheckIcon(*pack);
    pack->OnRemove();
    Settle();
    EXPECT_EQ(Sent("actionrefresh"), 0) << "a farm the player does not own";

    Game::User->RegisterData->Uid = me;
    Game::IsLoaded.SetValue(false);
    CheckIcon(*pack);
    EXPECT_EQ(Sent("actionrefresh"), 0) << "a game still loading";

    Game::IsLoaded.SetValue(true);
    // The pack's end time has not changed since the refused checks. They must not have used up its
    // one request, or this check would send nothing.
    CheckIcon(*pack);
    EXPECT_EQ(Sent("actionrefresh"), 1) << "back home, the next icon check asks";
}

TEST_F(UserOfferScrollPackTest, TheStarterPackNeverAsksForNewPacks)
{
    // Ended by the same 20 seconds that make an ordinary pack ask, so the silence comes from the
    // kind of pack.
    auto starter = Give<UserOfferScrollStarterPack>(-20, PACK_ON_SALE, "st_pack");
    EXPECT_FALSE(CheckIcon(*starter));
    starter->OnRemove();
    Settle();
    EXPECT_EQ(Sent("actionrefresh"), 0);
    EXPECT_EQ(starter->BankRef(), "scroll_st_pack_");
    EXPECT_EQ(starter->MainPanelType(), OffersPanelType::Right);
}

TEST_F(UserOfferScrollPackTest, ASoldOutPackHidesItsIconAndOpensNothing)
{
    auto soldOut = Give(600, PACK_SOLD_OUT);
    // Availability and the icon are separate questions: the pack still has time left, but nothing
    // in it can be bought.
    EXPECT_TRUE(soldOut->IsAvailable());
    EXPECT_FALSE(CheckIcon(*soldOut));
    soldOut->TryOpenWindow(std::nullopt);
    EXPECT_EQ(Windows->CurrentScreen.Value().Get(), nullptr);

    // The same call with goods on sale does open the window, which shows that the empty screen
    // above was due to the sold-out pack.
    auto onSale = Give(600);
    onSale->TryOpenWindow(std::nullopt);
    const AbstractWindow* opened = Windows->CurrentScreen.Value().Get();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->ClassName(), "OfferScrollPackWindow");
}

TEST_F(UserOfferScrollPackTest, PackTextsNameTheTranslationKeyOrTheIdAndTheVariantType)
{
    FakeLocalizationServices texts;
    // The localization is global, and the new one is built on the local "texts". It is put back at
    // the end of the test, before that local goes away.
    const auto before = Game::Localization;
    Game::Localization = std::make_shared<GameLocalization>(texts);
    // Keys are built as prefix, then "transl" or the id, then the variant's type. Before the
    // update "gold" therefore reads offer_desc_140_gold, and after it offer_title_spring_gold.
    GameLocalization::Texts known{{"offer_title_spring_gold", "Gold"}, {"offer_desc_140_gold", "Id gold"},
        {"offer_title_140_", "No type"}};
    Game::Localization->Load(&known);
    auto pack = Give(600);
    OfferBuyTimePositionData gold;
    gold.Type = "gold";
    const OfferBuyTimePositionData untyped;

    EXPECT_EQ(pack->GetDesc(gold), "Id gold") << "the id stands in for a missing key";
    EXPECT_EQ(pack->GetTitle(untyped), "No type") << "a variant without a type ends the key in \"_\"";
    pack->Update(nlohmann::ordered_json{{"transl", "spring"}});
    EXPECT_EQ(pack->GetTitle(gold), "Gold");
    Game::Localization = before;
}

} // namespace
