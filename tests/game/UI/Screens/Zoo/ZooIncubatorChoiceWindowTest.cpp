// The incubator choice: one family a page from the opener's family, the three
// faces of a young one (owned, startable, not available), the start
// ("zooprodinit") that opens the incubator once its answer is applied, and the
// starts that cannot go.

#include "game/UI/Screens/Zoo/ZooWindowFixture.h"

#include "Map/MapObjects/MapObjectZooIncubator.h"
#include "Static/Zoo/ZooAnimalType.h"
#include "Static/Zoo/ZooAnimalTypes.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/HUD/Zoo/ZooPanel.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/Screens/Zoo/ZooAviaryWindow.h"
#include "UI/Screens/Zoo/ZooIncubatorChoiceItemView.h"
#include "UI/Screens/Zoo/ZooIncubatorChoiceWindow.h"
#include "UI/Screens/Zoo/ZooIncubatorWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/ui/PageScroller.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Opens the choice from different places and with different owned animals, then reads each
// family's page through ViewOf and taps its start buttons. A start goes through a fixed chain: the
// tap closes the choice and sends the request, and the answer updates the player and opens the
// incubator. Nothing of the player's changes before that answer. Tests of a start therefore queue
// the answer first, check the state right after the tap, and then run frames. A start that cannot
// go stops before the request and leaves the choice open.
class ZooIncubatorChoiceWindowTest : public test::ZooWindowFixture {
protected:
    // Pages: lemurs, pandas, koalas, then the new fox, owl and yak.
    static constexpr int YAKS = 13;

    // Family 0 stands for an opener without a family and passes null, which leaves the window on
    // its first page.
    ZooIncubatorChoiceWindow* Open(int family = 0)
    {
        Closed = ZooIncubatorChoiceWindow::Of(family != 0 ? Game::Static->ZooTypes->Get(family) : nullptr);
        Frames(3);
        return Windows->GetOpenWindow<ZooIncubatorChoiceWindow>();
    }
    static ZooIncubatorChoiceItemView* ViewOf(const ZooIncubatorChoiceWindow& window, int familyId)
    {
        for (engine::GameObject* page : window.Carousel->GetComponent<engine::ScrollRect>()->Content()->GetGameObject().Children()) {
            auto* view = page->GetComponent<ZooIncubatorChoiceItemView>();
            // The cast is unchecked, so a view's data must really be a ChoicePage. A page without
            // a view or without data is skipped.
            const auto data = view != nullptr ? std::static_pointer_cast<ChoicePage>(view->Data) : nullptr;
            if (data != nullptr && data->zooType->Id == familyId) {
                return view;
            }
        }
        return nullptr;
    }
    // The young one's face: "stamp", "timer" or "desc", by what shows.
    static std::string Face(const ZooIncubatorChoiceItemView& view, int index)
    {
        // Slot 0 is the boy and slot 1 the girl, as in the ids 103 and 104 of the lemurs.
        const std::string young = "Animal" + std::to_string(index) + "/";
        const bool stamp = Shown(view, young + "AnimalStamp");
        const bool timer = Shown(view, young + "Timer");
        const bool desc = Shown(view, young + "Desc");
        // Adding the three flags counts how many faces show. Anything but exactly one gives
        // "mixed", so two overlapping faces or none at all fail the comparison instead of passing
        // as one of them.
        return stamp + timer + desc != 1 ? "mixed" : stamp ? "stamp" : timer ? "timer" : "desc";
    }

    engine::Promise<void> Closed;
};

TEST_F(ZooIncubatorChoiceWindowTest, EachOpenerLandsOnItsFamilysPageOnTheNextFrame)
{
    // With both panda parents owned, their aviary's button is not greyed and leads to this window.
    // The last case needs that.
    Zoo(R"({"a": {"201": 1, "202": 1}})");
    struct Case {
        const char* Name;
        std::function<void()> Opener;
        int Page;
        std::string Counter;
    };
    // The first two openers name no family and land on page 0. The yaks are the last of six pages,
    // index 5, and the pandas are the second, index 1.
    const Case cases[] = {
        {"the incubator on the map", [] { MapObjectZooIncubator::showIncubatorWindow(nullptr); }, 0, "1/6"},
        {"the HUD's zoo panel away from the zoo", [] {
             engine::GameObject& root = engine::GameObject::Create("ZooPanel");
             auto& panel = root.AddComponent<ZooPanel>();
             // The button is set before Init, which hooks up its click. The click is then sent
             // straight through the observable, without a tap on the screen.
             panel.btnZooIncubator = &engine::GameObject::Create("btnZooIncubator", &root).AddComponent<BasicButton>();
             panel.Init();
             panel.btnZooIncubator->onClick().OnNext(engine::Unit{});
         },
            0, "1/6"},
        {"the third family of the new animals", [] { ZooIncubatorChoiceWindow::Of(Game::Static->ZooTypes->Get(YAKS)).Done(); },
            5, "6/6"},
        {"the pandas' aviary", [this] {
             ZooAviaryWindow::Of(Game::Static->ZooTypes->Get(PANDAS)).Done();
             // The aviary needs a few frames before its button can be tapped. The tap itself then
             // opens the choice.
             Frames(3);
             Tap(*Windows->GetOpenWindow<ZooAviaryWindow>(), "Btn");
         },
            1, "2/6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Opener();
        auto* window = Windows->GetOpenWindow<ZooIncubatorChoiceWindow>();
        ASSERT_NE(window, nullptr);
        // The window exists as soon as the opener returns, but the jump to the family's page comes
        // later, so even the yaks start from page 0.
        EXPECT_EQ(window->Carousel->CurrentPage(), 0) << "not before the next frame";
        Frames(40);
        EXPECT_EQ(window->CurPage(), c.Page);
        EXPECT_EQ(TextOf(*window, "page"), c.Counter);
        EXPECT_EQ(Shown(*window, "leftBtn"), c.Page > 0);
        EXPECT_EQ(Shown(*window, "rightBtn"), c.Page < 5);
        EXPECT_EQ(TextOf(*window, "Title"), "@entity_340");
        // Closes every screen and not just the choice, because the openers differ in what they
        // leave open.
        Windows->CloseAllScreens();
        Frames(30);
    }
}

TEST_F(ZooIncubatorChoiceWindowTest, AYoungOneShowsItsStampItsStartOrWhyItCannotBeBred)
{
    struct Case {
        const char* Name;
        std::string Expedition;
        std::string Boy;
        std::string Girl;
    };
    // The young ones come in order: the boy needs both parents, and the girl needs the boy as
    // well. That is why the girl has just a description while the boy is still missing.
    const Case cases[] = {
        {"no parent", R"({})", "desc", "desc"},
        {"both parents", R"({"a": {"101": 1, "102": 1}})", "timer", "desc"},
        {"the parents and the boy", R"({"a": {"101": 1, "102": 1, "103": 1}})", "stamp", "timer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Starts each case from an empty expedition, since Zoo() adds to what is there.
        Game::User->Expedition = std::make_shared<UserExpedition>();
        Zoo(c.Expedition);
        ZooIncubatorChoiceWindow* window = Open();
        ASSERT_NE(window, nullptr);
        ZooIncubatorChoiceItemView* lemurs = ViewOf(*window, LEMURS);
        ASSERT_NE(lemurs, nullptr);
        EXPECT_EQ(Face(*lemurs, 0), c.Boy);
        EXPECT_EQ(Face(*lemurs, 1), c.Girl);
        window->Close();
        Frames(30);
    }
}

TEST_F(ZooIncubatorChoiceWindowTest, APageNamesItsYoungOnesWithTheirTimeAndStartPrice)
{
    Zoo(R"({"a": {"101": 1, "102": 1, "103": 1}})");
    ZooIncubatorChoiceWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ZooIncubatorChoiceItemView* lemurs = ViewOf(*window, LEMURS);
    ASSERT_NE(lemurs, nullptr);
    EXPECT_EQ(TextOf(*lemurs, "Title"), "@island_animal_type_1");
    EXPECT_EQ(TextOf(*lemurs, "Animal1/AnimalName"), "@island_animal_104");
    EXPECT_EQ(TextOf(*lemurs, "Animal1/Timer/AnimalTimer"), "01:00:00");
    EXPECT_EQ(lemurs->StartBtn[1]->Text(), "Start for 5");
    EXPECT_EQ(Picture(*lemurs, "Animal1/AnimalImage"), "img/expedition/animals/island_animal_104");
    // The owned boy and the girl who can be bred are both drawn in full; neither appears as a
    // shadow.
    EXPECT_EQ(Picture(*lemurs, "Animal0/AnimalImage"), "img/expedition/animals/island_animal_103");
    // The koalas have no young ones to breed, so both slots of their page must be hidden.
    ZooIncubatorChoiceItemView* koalas = ViewOf(*window, KOALAS);
    ASSERT_NE(koalas, nullptr);
    EXPECT_FALSE(Shown(*koalas, "Animal0")) << "a family without young ones shows none";
    EXPECT_FALSE(Shown(*koalas, "Animal1"));
}

TEST_F(ZooIncubatorChoiceWindowTest, TheAnimalBeingBredKeepsItsTimeButHasNoStart)
{
    // Far more than the price of 5, so a missing request cannot be put down to a lack of crystals.
    Hold(CRYSTALS, 100);
    // "prd" is the animal being bred and "prd_tm" the time it is done, here 600 seconds from now.
    Zoo(R"({"a": {"101": 1, "102": 1}, "prd": 103, "prd_tm": )" + std::to_string(NOW + 600) + "}");
    ZooIncubatorChoiceWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ZooIncubatorChoiceItemView* lemurs = ViewOf(*window, LEMURS);
    ASSERT_NE(lemurs, nullptr);
    EXPECT_EQ(Face(*lemurs, 0), "timer");
    EXPECT_EQ(lemurs->StartBtn[0]->Text(), "") << "the button is left as the template has it";
    // Tapped all the same, to show that a button without a start neither sends a command nor
    // closes the window.
    Tap(*lemurs, "Animal0/Timer/StartBtn");
    Frames(10);
    EXPECT_TRUE(Commands().empty());
    EXPECT_TRUE(Closed.IsPending());
}

TEST_F(ZooIncubatorChoiceWindowTest, AStartSendsTheAnimalAndOpensTheIncubatorOnceTheAnswerIsApplied)
{
    Hold(CRYSTALS, 10);
    Zoo(R"({"a": {"101": 1, "102": 1}})");
    ZooIncubatorChoiceWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // Queued before the tap because the tap sends the request. The answer sets the crystals to 5,
    // which is the 10 held minus the price of 5, and names the boy as the animal being bred.
    AnswerWithPlayer(R"("items": {"2": 5}, "expdtn": {"a": {"101": 1, "102": 1, "103": 1}, "prd": 103, "prd_tm": )"
        + std::to_string(NOW + HOUR) + "}");
    Tap(*ViewOf(*window, LEMURS), "Animal0/Timer/StartBtn");
    EXPECT_FALSE(Closed.IsPending()) << "the choice closes at once";
    // No frame has run since the tap, so the crystals and the setting must still have their old
    // values although the window has closed.
    EXPECT_EQ(Held(CRYSTALS), 10) << "the price is the answer's to take";
    EXPECT_EQ(Game::User->Settings->ProducibleAnimalId(), 0);
    // The incubator reads the breeding from the player, so it may open only once the answer is
    // applied. The checks below rely on that order.
    ASSERT_TRUE(RunUntil([&] { return Windows->GetOpenWindow<ZooIncubatorWindow>() != nullptr; }));
    EXPECT_EQ(Commands(), std::vector<std::string>{"zooprodinit"});
    EXPECT_NE(Server.Requests().back().Body.find(R"("id":103)"), std::string::npos) << Server.Requests().back().Body;
    EXPECT_EQ(Game::User->Settings->ProducibleAnimalId(), LEMUR_BOY);
    EXPECT_EQ(Held(CRYSTALS), 5);
    auto* incubator = Windows->GetOpenWindow<ZooIncubatorWindow>();
    Frames(3);
    EXPECT_TRUE(Shown(*incubator, "CradleObj")) << "the young one grows";
    // The time left comes from the answer's "prd_tm", one hour from now.
    EXPECT_EQ(TextOf(*incubator, "Timer"), "01:00:00");
}

TEST_F(ZooIncubatorChoiceWindowTest, ARefusedStartOpensNoIncubatorAndKeepsTheSetting)
{
    Hold(CRYSTALS, 10);
    Zoo(R"({"a": {"101": 1, "102": 1}})");
    ZooIncubatorChoiceWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // An error in the body of a 200 answer, which the client must treat as a refusal.
    Server.Push({200, R"({"error": "zooprodinit: the incubator is busy"})"});
    Tap(*ViewOf(*window, LEMURS), "Animal0/Timer/StartBtn");
    Frames(30);
    EXPECT_EQ(Commands(), std::vector<std::string>{"zooprodinit"});
    // Still 0: the chosen animal is stored once the start is granted, not when the button is
    // tapped.
    EXPECT_EQ(Game::User->Settings->ProducibleAnimalId(), 0);
    EXPECT_EQ(Windows->GetOpenWindow<ZooIncubatorWindow>(), nullptr);
    // The choice closed at the tap, and the refusal does not bring it back.
    EXPECT_EQ(Windows->GetOpenWindow<ZooIncubatorChoiceWindow>(), nullptr);
}

TEST_F(ZooIncubatorChoiceWindowTest, AStartThatCannotGoSendsNothingAndKeepsTheChoiceOpen)
{
    struct Case {
        const char* Name;
        std::string Expedition;
        int Crystals;
        bool NotAvailable;
    };
    // Each case has one obstacle only. The first holds 100 crystals but the pandas' boy is being
    // bred; the second has a free incubator but 4 crystals where the price is 5.
    const Case cases[] = {
        {"another breeding runs", R"({"a": {"101": 1, "102": 1, "201": 1, "202": 1}, "prd": 203, "prd_tm": )"
                + std::to_string(NOW + 600) + "}", 100, true},
        {"too few crystals", R"({"a": {"101": 1, "102": 1}})", 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Game::User->Expedition = std::make_shared<UserExpedition>();
        Zoo(c.Expedition);
        Hold(CRYSTALS, c.Crystals);
        ZooIncubatorChoiceWindow* window = Open();
        ASSERT_NE(window, nullptr);
        Tap(*ViewOf(*window, LEMURS), "Animal0/Timer/StartBtn");
        Frames(10);
        EXPECT_TRUE(Commands().empty());
        // The obstacle is found before the window closes, so unlike a refused start the player
        // still has the choice in front of them.
        EXPECT_TRUE(Closed.IsPending());
        // The message belongs to the busy incubator; a lack of crystals does not bring up this
        // screen.
        EXPECT_EQ(Windows->GetOpenWindow<InfoScreen>() != nullptr, c.NotAvailable);
        // Takes down the message along with the choice, so the next case starts without open
        // windows.
        Windows->CloseAllScreens();
        Frames(30);
    }
}

} // namespace
