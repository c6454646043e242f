// The locker screen over a story barrier: one row per item it asks for, a
// finish button open only once all of them are held (those the rows cannot
// show as well), the entry's timing and the character's head.

#include "game/UI/Screens/Story/StoryNoticesFixture.h"

#include "Game.h"
#include "Map/MapObject.h"
#include "Static/Entities/EntityStory.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Story/LockerItemTask.h"
#include "UI/Screens/Story/LockerScreen.h"
#include "UI/Screens/Story/StoryItemCountNeed.h"
#include "UI/ControlElements/BasicButton.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/Map/UserMapObject.h"

#include "engine/core/Log.h"
#include "engine/core/Unit.h"
#include "engine/scene/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Opens the locker screen over a barrier made for the test, then follows its rows and finish
// button while the held counts and the time change. Open wires the barrier up completely before
// showing the screen; Hold, Tap, Seconds and CloseAll come from the base fixture. Tests that loop
// over cases end each one with CloseAll, so that the next Open finds no earlier screen.
class LockerScreenTest : public test::StoryNoticesFixture {
protected:
    // The needs become the entity's InItems1 and modelId picks the head. The barrier must have its
    // UserMapObject before the screen opens over it. The result is null when no locker screen came
    // up, so callers assert it first.
    LockerScreen* Open(std::vector<ItemCount> needs, const std::string& modelId = "7")
    {
        auto entity = std::make_shared<EntityStory>();
        entity->Id = 5001;
        entity->ModelId = modelId;
        entity->InItems1 = std::move(needs);
        auto& barrier = engine::GameObject::Create("barrier").AddComponent<MapObject>();
        barrier.UserMapObject = std::make_shared<UserMapObject>(1, entity, nullptr);
        WindowsControllerExtension::OpenLockerScreen(*Windows, barrier);
        return Windows->GetOpenWindow<LockerScreen>();
    }
    // The screen keeps a fixed set of rows and hides the spare ones, so the size of LockerItems
    // says nothing about the needs; the active rows have to be counted.
    static int ShownRows(const LockerScreen& screen)
    {
        int shown = 0;
        for (const auto& row : screen.LockerItems) {
            shown += row && row->GetGameObject().ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
    static bool FinishOpen(const LockerScreen& screen) { return screen.btnFinish->ButtonEnabled(); }
};

TEST_F(LockerScreenTest, TheButtonPartFadesInAfterTheHeadTheTopAndEveryRowHaveStarted)
{
    struct Case {
        int Rows;
        float ButtonStart;
    };
    // The button part starts at 0.15 s without rows and at 0.45 s with two, which is 0.15 s more
    // for each row.
    for (const Case c : {Case{0, 0.15f}, Case{2, 0.45f}}) {
        SCOPED_TRACE(c.Rows);
        LockerScreen* screen = Open(std::vector<ItemCount>(static_cast<std::size_t>(c.Rows), ItemCount(WHEAT, 1)));
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->LockerItems.size(), 4u);
        Frame();
        // The checks stand 0.04 s on either side of the start: with two rows the part is still
        // clear at 0.41 s and has begun to show at 0.49 s.
        Seconds(c.ButtonStart - 0.04f);
        EXPECT_FLOAT_EQ(screen->btnPart->Alpha(), 0) << "not yet";
        Seconds(0.08f);
        EXPECT_GT(screen->btnPart->Alpha(), 0);
        EXPECT_GT(screen->topPartCanv->Alpha(), 0);
        for (int k = 0; k < c.Rows; ++k) {
            EXPECT_GT(screen->LockerItems[static_cast<std::size_t>(k)]->canvasGroup->Alpha(), 0) << "row " << k;
        }
        Seconds(1);
        EXPECT_FLOAT_EQ(screen->btnPart->Alpha(), 1);
        CloseAll();
    }
}

// A tester's tool: with the debug console on, its button plays the entry again.
TEST_F(LockerScreenTest, TheDebugButtonShowsOnlyWithTheDebugConsoleAndReplaysTheEntry)
{
    for (const bool console : {false, true}) {
        SCOPED_TRACE(console);
        // This flag is static state on Game, so it is set before the screen opens and put back to
        // false at the end for the tests that follow.
        Game::SetIsDebugConsole(console);
        LockerScreen* screen = Open({ItemCount(WHEAT, 1)});
        ASSERT_NE(screen, nullptr);
        engine::GameObject* replay = Node(*screen, "debugButton");
        ASSERT_NE(replay, nullptr);
        EXPECT_EQ(replay->ActiveSelf(), console);
        // The entry has to be finished first: only from a full alpha of 1 does the drop to 0 after
        // the tap prove a replay.
        Seconds(1);
        ASSERT_FLOAT_EQ(screen->btnPart->Alpha(), 1);
        if (console) {
            engine::GameObject* label = replay->Find("text");
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "@locker_replay");
            Tap(*screen, "debugButton");
            // No time passes between the tap and this check, so the replay must clear the parts at
            // once, not on a later frame.
            EXPECT_FLOAT_EQ(screen->btnPart->Alpha(), 0) << "the entry starts again";
            EXPECT_FLOAT_EQ(screen->LockerItems[0]->canvasGroup->Alpha(), 0);
            Seconds(1);
            EXPECT_FLOAT_EQ(screen->btnPart->Alpha(), 1);
        }
        CloseAll();
    }
    Game::SetIsDebugConsole(false);
}

TEST_F(LockerScreenTest, TheFinishOpensOnceEveryNeedIsHeldAndClosesOnlyWhenTheScreenMayClose)
{
    LockerScreen* screen = Open({ItemCount(WHEAT, 2), ItemCount(CHICKEN_FOOD, 1)});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(ShownRows(*screen), 2);
    EXPECT_EQ(screen->btnFinish->TextField()->GetText(), "@ok");
    EXPECT_FALSE(FinishOpen(*screen));
    Hold(WHEAT, 2);
    EXPECT_FALSE(FinishOpen(*screen)) << "the chicken food still lacks";
    Hold(CHICKEN_FOOD, 1);
    EXPECT_TRUE(FinishOpen(*screen));
    // Hold sets the count rather than adding to it, so this takes wheat from 2 back to 1, below
    // the need.
    Hold(WHEAT, 1);
    EXPECT_FALSE(FinishOpen(*screen)) << "it follows the counts";
    // With both needs met again the button is open, so the refused tap below can come only from
    // CanClose.
    Hold(WHEAT, 2);

    screen->CanClose.SetValue(false);
    Tap(*screen, "btnFinish");
    EXPECT_FALSE(screen->WasClose());
    screen->CanClose.SetValue(true);
    Tap(*screen, "btnFinish");
    EXPECT_TRUE(screen->WasClose());
}

TEST_F(LockerScreenTest, ARowBuysWhatLacksOnlyOnASecondTapWithinASecond)
{
    struct Case {
        float Gap;
        bool Bought;
    };
    constexpr int CRYSTALS = 2;
    constexpr int WHEAT_PRICE = 2;
    for (const Case c : {Case{0.5f, true}, Case{1.5f, false}}) {
        SCOPED_TRACE(c.Gap);
        // Both counts are set anew for each case, because a purchase in the first one changes
        // them.
        Hold(WHEAT, 0);
        Hold(CRYSTALS, 100);
        LockerScreen* screen = Open({ItemCount(WHEAT, 1)});
        ASSERT_NE(screen, nullptr);
        Frames(3);
        ButtonTextIcon& buy = *screen->LockerItems[0]->buyFastButton;
        // The first tap buys nothing by itself. A second one 0.5 s later spends 2 crystals and
        // leaves 98; after 1.5 s it comes too late and all 100 remain.
        buy.onClick().OnNext(engine::Unit{});
        Seconds(c.Gap);
        buy.onClick().OnNext(engine::Unit{});
        Frames(3);
        EXPECT_EQ(Game::User->Items->Get(CRYSTALS, 1), c.Bought ? 100 - WHEAT_PRICE : 100);
        CloseAll();
    }
}

// The template has four rows: a fifth item is not listed but still has to be held.
TEST_F(LockerScreenTest, NeedsBeyondTheRowsAreLoggedAndStillHoldTheFinishBack)
{
    // The record has to exist before Open, since the warning is written while the screen fills its
    // rows.
    LogRecord log;
    LockerScreen* screen = Open({ItemCount(WHEAT, 1), ItemCount(WHEAT, 1), ItemCount(WHEAT, 1), ItemCount(WHEAT, 1),
        ItemCount(CHICKEN_FOOD, 1)});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(ShownRows(*screen), 4);
    bool warned = false;
    for (const std::string& line : log.Texts(engine::LogLevel::Warning)) {
        // A find result of 0 means the line begins with the tag, not merely that it contains it.
        warned = warned || line.find("[LockerScreen]") == 0;
    }
    EXPECT_TRUE(warned);
    // One wheat meets all four wheat needs, since each need is compared with the held count by
    // itself and they are not summed. What still holds the button back is the fifth need.
    Hold(WHEAT, 1);
    EXPECT_FALSE(FinishOpen(*screen)) << "the unlisted chicken food lacks";
    Hold(CHICKEN_FOOD, 1);
    EXPECT_TRUE(FinishOpen(*screen));
}

TEST_F(LockerScreenTest, TheHeroesHeadsAreDrawnSmallerThanTheOthers)
{
    struct Case {
        const char* ModelId;
        float Scale;
    };
    for (const Case c : {Case{"1", 1.245f}, Case{"2", 1.245f}, Case{"17", 1.46f}}) {
        SCOPED_TRACE(c.ModelId);
        const std::string path = LockerScreen::GetHeadPath(c.ModelId);
        EXPECT_EQ(path, std::string("img/heads/head_") + c.ModelId);
        engine::Resources::Add(path, engine::Asset::Of(std::make_shared<const engine::Sprite>(engine::Sprite{path, {}})));
        LockerScreen* screen = Open({}, c.ModelId);
        ASSERT_NE(screen, nullptr);
        Frames(5);
        engine::GameObject* head = Node(*screen, "head");
        ASSERT_NE(head, nullptr);
        EXPECT_FLOAT_EQ(head->GetTransform().LocalScale().x, c.Scale);
        EXPECT_EQ(Picture(*screen, "head"), path);
        CloseAll();
    }
}

// No art is registered here for head 17, so the screen has to fall back. Its scale is then 1 and
// not the 1.46 that the same model gets with its art.
TEST_F(LockerScreenTest, AHeadWithoutArtShowsItsStandInNamedAfterTheBarrierAtTheFramesSize)
{
    LockerScreen* screen = Open({}, "17");
    ASSERT_NE(screen, nullptr);
    Frames(5);
    engine::GameObject* head = Node(*screen, "head");
    ASSERT_NE(head, nullptr);
    auto* image = head->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(image->GetSprite().has_value()) << "the frame is never left empty";
    EXPECT_NE(image->GetSprite()->PicturePath, LockerScreen::GetHeadPath("17"));
    EXPECT_FLOAT_EQ(head->GetTransform().LocalScale().x, 1.0f) << "the stand-in is not cropped like a head's art";
}

} // namespace

namespace {

// Adds nothing of its own: it takes over Open and ShownRows and gives the icon test a suite name
// of its own.
class LockerItemIconTest : public LockerScreenTest {};

TEST_F(LockerItemIconTest, TheIconOfAShortItemNoOneMakesStartsTheSearchAndAMetNeedsIconDoesNothing)
{
    Hold(WHEAT, 1);
    LockerScreen* screen = Open({ItemCount(WHEAT, 1), ItemCount(SHOVEL, 1)});
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(ShownRows(*screen), 2);
    // Guards the choice of item: the test is about an item that can be neither produced nor
    // fetched by train, so it stops here if the shovel's data ever changes that.
    ASSERT_FALSE(StoryItemCountNeed::CanProduceOrGetByTrain(*Game::Static->Items->Get(SHOVEL)));
    BasicButton* met = screen->LockerItems[0]->iconButton.Get();
    BasicButton* shortIcon = screen->LockerItems[1]->iconButton.Get();
    ASSERT_NE(met, nullptr);
    ASSERT_NE(shortIcon, nullptr);
    EXPECT_TRUE(screen->LockerItems[0]->IsDone.Value());
    EXPECT_NE(screen->LockerItems[1]->hintPos.Get(), nullptr);
    // The met icon is tapped first because the other tap closes the screen, after which the rows
    // can no longer be used.
    met->onClick().OnNext(engine::Unit{});
    Frames(30);
    EXPECT_EQ(Windows->GetOpenWindow<LockerScreen>(), screen) << "a met need's icon has no tap";
    shortIcon->onClick().OnNext(engine::Unit{});
    Frames(30);
    EXPECT_EQ(Windows->GetOpenWindow<LockerScreen>(), nullptr) << "the search closes the windows first";
}

} // namespace
