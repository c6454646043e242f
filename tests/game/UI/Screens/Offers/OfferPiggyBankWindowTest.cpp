// The piggy bank's window: it plays what was saved since the last look (the
// bubble counting over a second once the window has opened, then the jar's
// steps into each state reached), records what it showed, marks the count
// and each threshold with the currency's icon, shows the sale
// badge only once the jar was seen full, fades the description out before
// its new text and the badge out before it goes, and opens nothing for a kind
// without a jar or for a jar that cannot show the bank.

#include "game/UI/Screens/Offers/BankPositions/OfferBankPositionsFixture.h"

#include "Game.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Offers/OfferPiggyBankAnimation.h"
#include "UI/Screens/Offers/OfferPiggyBankWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "User/Offers/UserOfferPiggyBank.h"
#include "Utils/AnimationController/SpineAnimationController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SkeletonData.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Runs the piggy bank window over a jar built from test skeletons instead of the real animation
// files. The constructor registers that jar under the path the money bank loads, and Open() sets
// what was last shown beside what the bank holds now; the difference is what the window plays.
// Tests step time through the opening, the count and the jar's animations, and read the bubble,
// the jar's current animation and the badge. The window writes what it has shown back into the
// offer as LastViewCount and LastViewState, so the order of these steps can be followed from the
// offer too.
constexpr const char* JAR = "Offers/PiggyBank/anim/Moneybox";

// Builds a skeleton with a root and a bubble bone around the given animation list, which is pasted
// in as the inside of a JSON array and so needs its own commas.
std::shared_ptr<const engine::SkeletonData> Skeleton(const std::string& name, const std::string& animations)
{
    return engine::SkeletonData::Parse(
        R"({"bones": [{"name": "root"}, {"name": "bubble", "parent": "root"}], "animations": [)" + animations + "]}", name);
}

class OfferPiggyBankWindowTest : public test::OfferBankPositionsFixture {
protected:
    OfferPiggyBankWindowTest()
    {
        const auto jar = Skeleton("jar", R"({"name": "idle_1", "duration": 1}, {"name": "idle_2", "duration": 1},
            {"name": "idle_3", "duration": 1}, {"name": "open_2", "duration": 0.3}, {"name": "open_3", "duration": 0.3},
            {"name": "close", "duration": 0.3})");
        const auto flask = Skeleton("flask", R"({"name": "work", "duration": 1})");
        const auto layout = WindowTemplates::ReadLayout(JAR);
        // Runs each time the jar is created, after the constructor has returned, so it holds the
        // layout and skeletons by value. The layout comes first because bg and bg/flask exist only
        // once it has run; Attach comes last, over a complete tree.
        engine::Resources::Register(JAR, [layout, jar, flask](engine::GameObject& root) {
            (*layout)(root);
            root.Find("bg")->AddComponent<engine::SkeletonGraphic>().SetSkeletonData(jar);
            root.Find("bg/flask")->AddComponent<engine::SkeletonGraphic>().SetSkeletonData(flask);
            OfferPiggyBankAnimation::Attach(root);
        });
        Offer->WindowType = "money";
        Offer->TimeEnd = NOW + 3600;
        Offer->Type = "pb";
        // The needs of 50 and 100 part the counts used below: 40 is state 0, 70 is state 1 and 120
        // is state 2.
        Offer->Thresholds = {{1, 50}, {2, 100}};
        Offer->BankItem = Position(31, {{COINS, 100}});
    }

    // Count and state are set separately and nothing here derives one from the other, so a caller
    // must pass a pair that fits the thresholds.
    OfferPiggyBankWindow* Open(int lastCount, int lastState, int count, int state)
    {
        Offer->LastViewCount = lastCount;
        Offer->LastViewState = lastState;
        Offer->Count = count;
        Offer->State = state;
        auto* window = OfferPiggyBankWindow::Of(*Windows, Offer, std::nullopt);
        Frame();
        return window;
    }
    static std::string Jar(const OfferPiggyBankWindow& window)
    {
        return window.animation->bgController->CurrentPlayingAnimation().value_or("none");
    }
    static bool SaleShown(const OfferPiggyBankWindow& window) { return window.salePanel->GetGameObject().ActiveSelf(); }

    std::shared_ptr<UserOfferPiggyBank> Offer = std::make_shared<UserOfferPiggyBank>(81);
};

TEST_F(OfferPiggyBankWindowTest, TheBubbleCountsUpAfterTheOpeningThenTheJarStepsIntoTheNewState)
{
    auto* window = Open(40, 0, 70, 1);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->animation);
    EXPECT_EQ(window->bubbleTMP->GetText(), "40");
    EXPECT_EQ(Jar(*window), "idle_1");
    EXPECT_FALSE(window->buyButton->ButtonEnabled()) << "an empty bank cannot be bought";
    const std::string emptyDesc = window->descTMP->GetText();
    // The count starts only after the opening and lasts a second, so half a second later the
    // bubble is somewhere between 40 and 70.
    Seconds(AbstractWindow::OPEN_SCALE_DURATION + 0.5f);
    const int halfway = std::stoi(window->bubbleTMP->GetText());
    EXPECT_GT(halfway, 40);
    EXPECT_LT(halfway, 70);
    Seconds(1);
    EXPECT_EQ(window->bubbleTMP->GetText(), "70");
    EXPECT_EQ(Offer->LastViewCount, 70);
    EXPECT_EQ(Offer->LastViewState, 1);
    EXPECT_EQ(window->descTMP->GetText(), Offer->Desc());
    EXPECT_NE(window->descTMP->GetText(), emptyDesc) << "the half text replaces the offer's own";
    EXPECT_TRUE(window->buyButton->ButtonEnabled());
    // Time for open_2, which lasts 0.3 seconds, to finish and hand over to the idle animation of
    // state 1.
    Seconds(1);
    EXPECT_EQ(Jar(*window), "idle_2");
}

TEST_F(OfferPiggyBankWindowTest, TheCountAndEachThresholdShowTheCurrencysIcon)
{
    auto* window = Open(40, 0, 40, 0);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->animation);
    Frames(3);
    std::vector<const engine::Image*> icons;
    for (const auto& marker : window->animation->thersholds) {
        const engine::GameObject* icon = marker->GetGameObject().Find("icon");
        // A missing icon is stored as null instead of being skipped, so the size stays at two
        // thresholds plus the bubble and the failure names the icon at fault.
        icons.push_back(icon != nullptr ? icon->GetComponent<engine::Image>() : nullptr);
    }
    const engine::GameObject* bubbleIcon = window->bubbleTMP->GetGameObject().Find("bubbleIcon");
    icons.push_back(bubbleIcon != nullptr ? bubbleIcon->GetComponent<engine::Image>() : nullptr);
    ASSERT_EQ(icons.size(), 3u);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        ASSERT_NE(icons[i], nullptr) << "icon " << i;
        EXPECT_TRUE(icons[i]->GetSprite().has_value()) << "icon " << i << " shows a picture, not a blank square";
    }
}

TEST_F(OfferPiggyBankWindowTest, TheFlasksLevelRisesFromTheLastCountShownToTheCount)
{
    // Needs of 50 and 100: 40 fills 0.4 of the flask, 70 fills 0.66, past the first mark.
    auto* window = Open(40, 0, 70, 1);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->animation->flaskLevel);
    // Reads the anchor anew at each call, so the same lambda follows the level as it rises. The
    // top anchor is the filled share of the flask, from 0 to 1.
    const auto level = [window] { return window->animation->flaskLevel->AnchorMax().y; };
    EXPECT_NEAR(level(), 0.4f, 0.001f);
    Seconds(AbstractWindow::OPEN_SCALE_DURATION + 0.5f);
    EXPECT_GT(level(), 0.4f);
    EXPECT_LT(level(), 0.66f);
    Seconds(1);
    EXPECT_NEAR(level(), 0.66f, 0.001f);
    window->Close();
    Seconds(1);

    // 120 is above the last need of 100, so the level must stop at 1. Last and current values are
    // equal, so nothing has to play first.
    auto* still = Open(120, 2, 120, 2);
    ASSERT_NE(still, nullptr);
    EXPECT_NEAR(still->animation->flaskLevel->AnchorMax().y, 1.0f, 0.001f) << "a count past the last need fills no more than the flask";
}

TEST_F(OfferPiggyBankWindowTest, TransitionsStepThroughEveryStateReached)
{
    // States count from 0 and animation names from 1, so state 1 is reached by open_2 and rests in
    // idle_2. Each state entered adds its open step, and only the last one adds its idle; with no
    // change the idle stands alone.
    EXPECT_EQ(OfferPiggyBankWindow::Transitions(0, 1), (std::vector<std::string>{"open_2", "idle_2"}));
    EXPECT_EQ(OfferPiggyBankWindow::Transitions(0, 2), (std::vector<std::string>{"open_2", "open_3", "idle_3"}));
    EXPECT_EQ(OfferPiggyBankWindow::Transitions(2, 2), (std::vector<std::string>{"idle_3"}));
}

TEST_F(OfferPiggyBankWindowTest, WithoutProgressTheFlaskStandsStillInTheLastState)
{
    auto* window = Open(70, 1, 70, 1);
    ASSERT_NE(window, nullptr);
    Seconds(2);
    EXPECT_EQ(window->bubbleTMP->GetText(), "70");
    EXPECT_EQ(Jar(*window), "idle_2");
    EXPECT_EQ(Offer->LastViewState, 1);
}

TEST_F(OfferPiggyBankWindowTest, TheSaleBadgeWaitsUntilTheJarHasBeenSeenFull)
{
    Offer->Sale = 20;
    // The bank is already full, but the last look was at state 1. The badge follows the state last
    // seen, so it stays hidden until the jar has played its way to state 2.
    auto* window = Open(70, 1, 120, 2);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(SaleShown(*window));
    Seconds(3);
    EXPECT_EQ(Offer->LastViewState, 2);
    EXPECT_TRUE(SaleShown(*window));
    // Without a sale key the word is the texts' own.
    EXPECT_EQ(window->salePanel->GetGameObject().GetComponentInChildren<engine::Text>(true)->GetText(),
        "20%\n" + Game::Localize("piggy_bank_sale"));
}

TEST_F(OfferPiggyBankWindowTest, TheOldDescriptionFadesOutBeforeTheNewOneAndTheBadgeFadesBeforeItGoes)
{
    Offer->Sale = 20;
    auto* window = Open(120, 2, 120, 2);
    ASSERT_NE(window, nullptr);
    Seconds(1);
    ASSERT_TRUE(SaleShown(*window));
    const std::string fullDesc = window->descTMP->GetText();

    // Changes the offer under an open window and asks for an update: going back to a last seen
    // state of 1 gives another description, and a sale of 0 takes the badge away.
    Offer->LastViewState = 1;
    Offer->Sale = 0;
    window->UpdateWindow();
    // Half of one fade: the old text is still there but already partly transparent.
    Seconds(OfferPiggyBankWindow::TEXT_FADE / 2);
    EXPECT_EQ(window->descTMP->GetText(), fullDesc) << "the old text first fades out";
    EXPECT_LT(window->descTMP->GetColor().a, 1.0f);
    EXPECT_TRUE(SaleShown(*window)) << "the badge fades before it goes";
    // Together with the half above this covers the fade out and the fade in of the new text, with
    // a little to spare.
    Seconds(OfferPiggyBankWindow::TEXT_FADE * 2 + 0.1f);
    EXPECT_EQ(window->descTMP->GetText(), Offer->Desc());
    EXPECT_FLOAT_EQ(window->descTMP->GetColor().a, 1.0f);
    EXPECT_FALSE(SaleShown(*window));
}

TEST_F(OfferPiggyBankWindowTest, ABuyBelowTheMinimumDoesNothing)
{
    auto* window = Open(70, 1, 70, 1);
    ASSERT_NE(window, nullptr);
    // Calls the handler directly, so the button's own enabled state plays no part in the result.
    window->OnBuyClick();
    Frame();
    EXPECT_FALSE(window->WasClose());
    EXPECT_EQ(Offer->Count, 70) << "nothing was reset";
}

TEST_F(OfferPiggyBankWindowTest, TheEnergyBankShowsAWideBubble)
{
    Offer->WindowType = "energy";
    const auto layout = WindowTemplates::ReadLayout(JAR);
    // The layout and the animation component are enough here; no skeletons are set, since only the
    // size of the bubble is measured.
    engine::Resources::Register("Offers/PiggyBank/anim/Energybox", [layout](engine::GameObject& root) {
        (*layout)(root);
        OfferPiggyBankAnimation::Attach(root);
    });
    auto* window = Open(10, 0, 10, 0);
    ASSERT_NE(window, nullptr);
    const engine::Vector2 size = engine::RectTransform::Ensure(window->bubbleTMP->GetGameObject()).Size();
    EXPECT_FLOAT_EQ(size.x, 140);
    EXPECT_FLOAT_EQ(size.y, 80);
}

TEST_F(OfferPiggyBankWindowTest, AKindWithoutAJarOrAJarWithoutItsAnimationOpensNothing)
{
    Offer->WindowType = "other";
    // A kind without a jar is turned down before a window exists, so the result is null and the
    // list of open windows stays empty.
    EXPECT_EQ(Open(0, 0, 10, 0), nullptr);
    EXPECT_TRUE(Windows->OpenWindows().empty());

    Offer->WindowType = std::nullopt;
    // Without a kind the crystal jar is loaded. Its builder here leaves the object empty, so the
    // jar is found but has no animation component.
    engine::Resources::Register("Offers/PiggyBank/anim/Crystalbox", [](engine::GameObject&) {});
    Offer->Count = 10;
    // A handle and not a plain pointer, because the window may be gone after the frames below; the
    // check accepts a window that is gone as well as one that has closed.
    const engine::Handle<OfferPiggyBankWindow> window(OfferPiggyBankWindow::Of(*Windows, Offer, std::nullopt));
    Frames(5);
    EXPECT_TRUE(!window || window->WasClose()) << "placeholder art closes the window";
    EXPECT_TRUE(Windows->OpenWindows().empty());
}

} // namespace
