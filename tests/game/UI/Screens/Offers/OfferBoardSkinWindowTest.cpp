// The board skin offer's window: the skin's bonus as a percentage or a
// multiplier, and the input lock held only until the sale label has opened.

#include "game/UI/Screens/Offers/BankPositions/OfferBankPositionsFixture.h"

#include "Core/Locker.h"
#include "Static/Items/SkinItem.h"
#include "Static/Skins/SkinBuff.h"
#include "UI/Screens/Offers/OfferBoardSkinWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "User/Offers/UserOfferBoardSkin.h"
#include "Utils/AnimationController/AnimationController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A sale label whose opening ends when the test says.
class HeldAnimator : public AnimationController {
public:
    // Notes the animation asked for. For "st_0-1" it hands out the pending Opening promise, so
    // whatever waits on the opening stays waiting until the test resolves it; other animations
    // count as finished at once.
    engine::Promise<void> Play(const std::string& animation, bool /*loop*/ = false) override
    {
        Last = animation;
        if (animation == "st_0-1") {
            return Opening;
        }
        return engine::Promise<void>::Resolved();
    }
    std::string Last;
    engine::Promise<void> Opening;
};

// Installs a real Locker as the global and opens the window on an offer with bank position 31 and
// an hour left. The bonus test swaps the offer's main item between openings. The lock tests watch
// the window's own key, once with HeldAnimator put on the sale label and once with the plain
// layout.
class OfferBoardSkinWindowTest : public test::OfferBankPositionsFixture {
protected:
    OfferBoardSkinWindowTest()
    {
        Game::Locker = &engine::GameObject::Create("Locker").AddComponent<Locker>();
        Offer->TimeEnd = NOW + 3600;
        Offer->Type = "board_skin";
        Offer->NeedShow = true;
        Offer->BankItem = Position(31, {{COINS, 100}});
    }
    ~OfferBoardSkinWindowTest() override { Game::Locker = nullptr; }

    // Runs one frame after opening, so the texts are filled and the lock is taken before a test
    // looks.
    OfferBoardSkinWindow* Open()
    {
        auto* window = OfferBoardSkinWindow::Of(*Windows, Offer, std::nullopt);
        Frame();
        return window;
    }
    // Builds a skin with a single item buff and wraps the object directly, so no catalogue entry
    // is needed.
    static ItemCount Skin(float percent)
    {
        auto skin = std::make_shared<SkinItem>();
        skin->Buffs.push_back(SkinBuff{std::string(SkinBuff::TYPE_ITEM), percent, 0, 0});
        return ItemCount::ItemCountDirect(skin, 1);
    }
    // Asks for this window's key alone; a lock held under another key does not count.
    bool Locked() const { return Game::Locker->IsLockedByKey(OfferBoardSkinWindow::LOCK_KEY); }

    std::shared_ptr<UserOfferBoardSkin> Offer = std::make_shared<UserOfferBoardSkin>(61);
};

TEST_F(OfferBoardSkinWindowTest, AnItemBonusShowsAsPercentOrAsAMultiplier)
{
    struct Case {
        ItemCount item;
        std::string text;
        std::string mult;
    };
    // A whole number of hundreds turns into a multiplier of 1 + percent / 100: 100 gives x2 and
    // 200 gives x3, while 150 stays "+150%". An item that is no skin shows its count. The text not
    // in use must be empty.
    for (const Case& c : {Case{Skin(150), "+150%", ""}, Case{Skin(100), "", "x2"}, Case{Skin(200), "", "x3"},
             Case{ItemCount(EGG, 7), "7", ""}}) {
        SCOPED_TRACE(c.text + c.mult);
        Offer->MainItem = c.item;
        auto* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->_mainItemText->GetText(), c.text);
        EXPECT_EQ(window->_mainItemTextMult->GetText(), c.mult);
        window->Close();
        Frames(20);
    }
}

TEST_F(OfferBoardSkinWindowTest, InputStaysLockedUntilTheSaleLabelHasOpened)
{
    HeldAnimator* label = nullptr;
    // Read before the same name is registered again, so the new builder can run the normal layout
    // first and then add the animator to the label.
    const auto layout = WindowTemplates::ReadLayout("Windows/OfferBoardSkinWindow");
    ASSERT_TRUE(layout.has_value());
    engine::Resources::Register("Windows/OfferBoardSkinWindow", [layout, &label](engine::GameObject& root) {
        (*layout)(root);
        label = &root.Find("Panel/saleContainer/saleAnim")->AddComponent<HeldAnimator>();
    });
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    // A full second passes with the promise pending, so the lock is shown to depend on the
    // animation and not on a delay.
    Seconds(1);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Last, "st_0-1");
    EXPECT_TRUE(Locked()) << "the label is still opening";
    // Ends the opening by hand; one frame later the lock must be gone and the label must be
    // playing "st_1".
    label->Opening.Resolve();
    Frame();
    EXPECT_FALSE(Locked());
    EXPECT_EQ(label->Last, "st_1");
}

TEST_F(OfferBoardSkinWindowTest, AFailedOrMissingLabelAndAnEarlyCloseReleaseTheLock)
{
    // No animator is added here, so the window has no opening to wait for and must free the input
    // by itself.
    auto* plain = Open();
    ASSERT_NE(plain, nullptr);
    Seconds(1);
    EXPECT_FALSE(Locked()) << "a window without its label animation";
    plain->Close();
    Frames(20);

    auto* closed = Open();
    ASSERT_NE(closed, nullptr);
    EXPECT_TRUE(Locked());
    // No frame runs between the close and the next check, so Close itself has to release the lock.
    closed->Close();
    EXPECT_FALSE(Locked());
}

} // namespace
