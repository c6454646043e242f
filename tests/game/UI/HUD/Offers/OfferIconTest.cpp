// An offer icon whose picture has no art shows a tile with the offer's name
// as a player reads it, so that the HUD's icons tell apart; a money box names
// its kind on the box it draws. After a language switch the names and the
// icons' captions are in the new language. A VIP offer shows its time only
// while it is for sale.

#include "game/Localization/FakeLocalizationServices.h"
#include "game/UI/HUD/Offers/OffersFixture.h"

#include "Core/AssetsManager/AssetsLoader.h"
#include "Core/AssetsManager/AssetsManager.h"
#include "Core/GameTime.h"
#include "Localization/GameLocalization.h"
#include "UI/HUD/Offers/OfferIconMoneyBox.h"
#include "User/Offers/OfferIconTemplate.h"
#include "User/Offers/UserOffer.h"
#include "User/Offers/UserOfferMoneyBox.h"
#include "User/Offers/UserOfferVipSN.h"
#include "User/Quests/UserQuestsIcon.h"

#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace test {
namespace {

// Adds to the offers fixture an assets loader and a small set of English texts, so icons made from
// their templates can load pictures and look up names.
class OfferIconTest : public OffersFixture {
protected:
    OfferIconTest()
    {
        AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
        const GameLocalization::Texts texts{
            {"offer_title_7", "Egg rush"}, {"moneybox_coins_window_title", "Coin box"}, {"quests_icon", "Tasks"}};
        // The services are a member, so they exist before this body runs and are destroyed only
        // after the destructor's body has let go of the localization.
        Game::Localization = std::make_shared<GameLocalization>(_services);
        Game::Localization->Load(&texts);
    }
    ~OfferIconTest() override
    {
        // Game::Localization is shared by the whole program, so it is emptied here or the next
        // test would start with these texts. The manager is still there to be asked, because the
        // base fixture is torn down after this body.
        Game::Localization.reset();
        AssetsManager::Instance()->Loader.reset();
    }

    // The label of the stand-in the image shows; none when it shows no stand-in.
    static std::optional<std::string> StandInLabel(const engine::Image* image)
    {
        if (image == nullptr || !image->GetSprite()) {
            return std::nullopt;
        }
        const auto standIn = engine::SpriteStandIn::FromPath(image->GetSprite()->PicturePath);
        return standIn ? std::optional(standIn->Label) : std::nullopt;
    }

private:
    FakeLocalizationServices _services;
};

TEST_F(OfferIconTest, AnOfferWithoutArtShowsItsNameAndANamelessOneAQuestionMark)
{
    struct Case {
        int Id;
        const char* Label;
    };
    // The texts hold offer_title_7 but no title for 8, so the second offer has no name to show.
    for (const Case& c : {Case{7, "Egg rush"}, Case{8, "?"}}) {
        OfferIcon* icon = OfferIconTemplate::Instantiate<OfferIcon>(std::string(UserOffer::DEFAULT_ICON_TEMPLATE));
        ASSERT_NE(icon, nullptr);
        icon->SetData(std::make_shared<UserOffer>(c.Id));
        // The picture is not expected right after SetData; a few frames give it time to arrive.
        Frames(5);
        EXPECT_EQ(StandInLabel(icon->image.Get()), std::optional<std::string>(c.Label)) << c.Id;
    }
}

TEST_F(OfferIconTest, AVipOffersTimeShowsOnlyWhileItIsForSaleAndRunning)
{
    struct Case {
        const char* Name;
        bool Bought;
        // Seconds from now until the offer ends; 0 puts the end at this very moment, which already
        // counts as over.
        std::int64_t Left;
        bool Shown;
    };
    // Each of the two hidden cases breaks one condition only: the bought offer still has 100 s
    // left, and the one that is over was never bought.
    for (const Case& c : {Case{"for sale", false, 100, true}, Case{"bought", true, 100, false},
             Case{"over", false, 0, false}}) {
        SCOPED_TRACE(c.Name);
        OfferIcon* icon = OfferIconTemplate::Instantiate<OfferIcon>(std::string(UserOffer::DEFAULT_ICON_TEMPLATE));
        ASSERT_NE(icon, nullptr);
        ASSERT_TRUE(icon->timeText);
        auto vip = std::make_shared<UserOfferVipSN>(12);
        vip->TimeEnd = GameTime::Now() + c.Left;
        vip->Bought = c.Bought;
        icon->SetData(vip);
        EXPECT_EQ(icon->timeText->Enabled(), c.Shown);
        // Every case is brought to the same running, unbought state. The tick is called by hand,
        // so the test need not wait for a timer, and SetData is not called again: the icon must
        // read the offer afresh.
        vip->Bought = false;
        vip->TimeEnd = GameTime::Now() + 100;
        icon->OnTimer();
        EXPECT_TRUE(icon->timeText->Enabled()) << "the next tick follows the offer";
    }
}

TEST_F(OfferIconTest, AMoneyBoxWithoutArtNamesItsKindOnTheBoxItDraws)
{
    auto* icon = OfferIconTemplate::Instantiate<OfferIconMoneyBox>(std::string(UserOfferMoneyBox::ICON_TEMPLATE));
    ASSERT_NE(icon, nullptr);
    auto box = std::make_shared<UserOfferMoneyBox>(9);
    // Kind and item are filled in before SetData, so the icon sees a complete offer when it picks
    // its box.
    box->BoxType = MoneyBoxType::Coins;
    box->Item = ItemOf(4);
    icon->SetData(box);
    Frames(5);
    engine::GameObject* coins = icon->GetGameObject().Find("Icons/Coins/Icon");
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(coins->ActiveSelf());
    EXPECT_EQ(StandInLabel(coins->GetComponent<engine::Image>()), std::optional<std::string>("Coin box"));
    // Only the label of the large box is checked, not whether it is in sight.
    engine::GameObject* firstShow = icon->GetGameObject().Find("Icons/Coins/BigIcon");
    ASSERT_NE(firstShow, nullptr);
    EXPECT_EQ(StandInLabel(firstShow->GetComponent<engine::Image>()), std::optional<std::string>("Coin box"))
        << "the large box of the first show is named too";
}

TEST_F(OfferIconTest, ALanguageSwitchRenamesTheIconsAndTheirCaptions)
{
    auto* offer = OfferIconTemplate::Instantiate<OfferIcon>(std::string(UserOffer::DEFAULT_ICON_TEMPLATE));
    auto* moneyBox = OfferIconTemplate::Instantiate<OfferIconMoneyBox>(std::string(UserOfferMoneyBox::ICON_TEMPLATE));
    ASSERT_NE(offer, nullptr);
    ASSERT_NE(moneyBox, nullptr);
    offer->SetData(std::make_shared<UserOffer>(7));
    auto box = std::make_shared<UserOfferMoneyBox>(9);
    box->BoxType = MoneyBoxType::Coins;
    box->Item = ItemOf(4);
    moneyBox->SetData(box);
    // Filled by the callback below, which holds it by reference and so must run while this test is
    // still going on.
    OfferIcon* quests = nullptr;
    // The empty weak pointer means there are no quests behind this icon; its caption needs only
    // the quests_icon text.
    const auto questsData = std::make_shared<UserQuestsIcon>(std::weak_ptr<UserQuestsAbstract>{});
    questsData->GetIcon().Done([&quests](OfferIcon* icon) { quests = icon; });
    // No frame is run before this check, so the icon has to be delivered at once, inside the call
    // to Done.
    ASSERT_NE(quests, nullptr);
    const engine::GameObject* caption = quests->GetGameObject().Find("button/caption");
    ASSERT_NE(caption, nullptr);
    Frames(5);
    // Proves that the caption held the old language first; without it the check after the switch
    // could pass on a caption that never changed.
    ASSERT_EQ(caption->GetComponent<engine::Text>()->GetText(), "Tasks");

    const GameLocalization::Texts russian{
        {"offer_title_7", "Яичная гонка"}, {"moneybox_coins_window_title", "Копилка монет"}, {"quests_icon", "Задания"}};
    // The new texts are loaded before the event is raised, because listeners look up their names
    // when it reaches them and would otherwise find the old ones again.
    Game::Localization->Load(&russian);
    GameLocalization::OnChangeLocaleEvent.Invoke();
    Frames(5);

    EXPECT_EQ(StandInLabel(offer->image.Get()), std::optional<std::string>("Яичная гонка"));
    const engine::GameObject* coins = moneyBox->GetGameObject().Find("Icons/Coins/Icon");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(StandInLabel(coins->GetComponent<engine::Image>()), std::optional<std::string>("Копилка монет"));
    // The same caption object as before the switch is read, so the text must change in place and
    // not on a newly made icon.
    EXPECT_EQ(caption->GetComponent<engine::Text>()->GetText(), "Задания");

    // Other listeners remain, among them the other icons of this test, so the count is compared
    // with its earlier value and not with zero.
    const std::size_t listening = GameLocalization::OnChangeLocaleEvent.Count();
    engine::Object::Destroy(&offer->GetGameObject());
    // The count is taken one frame after Destroy, which gives the removal time to take effect.
    Frames(1);
    EXPECT_EQ(GameLocalization::OnChangeLocaleEvent.Count(), listening - 1) << "a destroyed icon no longer listens";
}

} // namespace
} // namespace test
