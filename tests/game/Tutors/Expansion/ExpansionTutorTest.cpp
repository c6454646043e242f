// The expansion tutorial on the farm scene's one expansion, started through
// the controller: the ticket step passes on a ticket held or dropped (no other
// drop), the camera goes to the chosen expansion, which is kept, the hand over
// it is 1.3 times its size, only the purchase window moves it to its buy
// button, and with nothing left to buy every step counts as done.

#include "game/Tutors/TutorMapFixture.h"

#include "IsoEngine/IsoViewPort.h"
#include "Map/Expansions/MapHomeExpansion.h"
#include "Map/Expansions/MapSurfaceExpansions.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "Tutors/Expansion/ExpansionTutor.h"
#include "Tutors/TutorHand.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/Map/Expansions/UserMapExpansion.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Plays the expansion tutorial on a loaded farm and follows it through the counter kept in the
// user's settings under TUTOR_KEY. The counter goes from 0 to 1 with the ticket, to 2 after the
// camera move and to 3 when the purchase window opens. Tests set it, the held ticket or the bought
// state before Start, since these decide at which step the tutorial begins. Time passes only
// through Frames, so each check follows enough frames for its step.
constexpr int EXPANSION_TICKET = 11;
constexpr int EXPANSION_EGG = 4;

// Builds just enough of a window to be opened, with a child named _btnBuy, the name by which the
// test later recognises the hand's parent.
void ExpansionWindowTemplate(engine::GameObject& root)
{
    engine::RectTransform::Ensure(root);
    root.AddComponent<engine::CanvasGroup>();
    engine::RectTransform::Ensure(engine::GameObject::Create("_btnBuy", &root));
}

// After the game's start, which registers the windows it knows.
void ServeExpansionWindows()
{
    // Both paths get the same template, so the shop has a _btnBuy too and only the kind of window
    // can decide whether the hand moves.
    for (const char* path : {"Windows/BuyExpansionNewWindow", "Windows/ShopScreen"}) {
        engine::Resources::Register(path, ExpansionWindowTemplate);
    }
}

class ExpansionTutorTest : public test::TutorMapFixture<> {
protected:
    // The order matters: the catalogue comes first, then fresh settings and maps for the user, and
    // the farm is loaded on top of them. EXPECT is used because a fatal ASSERT cannot return from
    // a constructor.
    ExpansionTutorTest()
    {
        CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "4": {"id": 4, "#id": "Egg"},
                "11": {"id": 11, "#id": "ticket_extension"}}})"},
            {"expansions.json", R"({"1001": {"id": 1001, "in_it": {"1": {"id": 1, "cnt": 500}}}})"}});
        Game::User->Settings = std::make_shared<UserSettings>();
        Game::User->Maps = std::make_shared<UserMaps>("me", true);
        EXPECT_TRUE(Load(Farm()));
        Frames(2);
    }

    // The 40 frames let a step whose condition already holds pass, so with a ticket held the
    // counter is at 1 on return. The camera move needs CameraMoved in addition.
    std::shared_ptr<ExpansionTutor> Start()
    {
        auto tutor = std::make_shared<ExpansionTutor>();
        Tutor->AddTutorAndStart(tutor);
        Frames(40);
        return tutor;
    }
    // Past the one-second camera move.
    void CameraMoved() { Frames(60); }

    static void GiveTicket() { Game::User->Items->Set(*Game::Static->Items->Get(EXPANSION_TICKET), 1, 1); }
    // Only announces the end of a drop; the amount held does not change, so a ticket has to be
    // given separately.
    static void DropEnds(int itemId) { Game::User->Items->OnDropFinishEvent.Invoke(ItemCount(itemId, 1)); }
    static int Counter() { return Game::User->Settings->GetInt(ExpansionTutor::TUTOR_KEY); }
    // Needs a loaded farm with at least one expansion, as front() on an empty list is undefined.
    static MapHomeExpansion& SceneExpansion() { return *Home().Expansions->Expansions().front(); }
    // Marks the expansion as available in the user's data and then lets the scene catch up, with
    // no ticket or money taken. at() throws if the user has no expansion 1001.
    static void Buy()
    {
        Game::User->Maps->Expansions().at(1001)->IsAvailable = true;
        Home().Expansions->Update();
    }
};

TEST_F(ExpansionTutorTest, TheTicketStepPassesOnATicketHeldOrDroppedButNotOnAnotherDrop)
{
    for (const bool held : {true, false}) {
        // Both passes share one user, and the first leaves the counter at 1 and a ticket held, so
        // both are put back to 0.
        Game::User->Settings->Set(ExpansionTutor::TUTOR_KEY, 0, false);
        Game::User->Items->Set(*Game::Static->Items->Get(EXPANSION_TICKET), 1, 0);
        if (held) {
            GiveTicket();
        }
        auto tutor = Start();
        if (!held) {
            EXPECT_EQ(Counter(), 0);
            DropEnds(EXPANSION_EGG);
            EXPECT_EQ(Counter(), 0) << "an egg is no ticket";
            GiveTicket();
            DropEnds(EXPANSION_TICKET);
        }
        EXPECT_EQ(Counter(), 1) << (held ? "held" : "dropped");
        // Ends this tutorial so that it cannot answer the drops of the next pass and move the
        // counter itself.
        tutor->Dispose();
    }
}

TEST_F(ExpansionTutorTest, TheCameraGoesToTheChosenExpansionWhichIsKeptWhileItExists)
{
    GiveTicket();
    auto tutor = Start();
    EXPECT_EQ(tutor->Expansion(), &SceneExpansion());
    CameraMoved();
    EXPECT_EQ(Counter(), 2);
    // Checks where the view ended up rather than the move: the tile at its centre must belong to
    // the expansion.
    EXPECT_TRUE(SceneExpansion().ContainsTile(Home().ViewPort->CenterPoint()));
    EXPECT_FLOAT_EQ(Home().ViewPort->Zoom(), 2.0f);

    Buy();
    EXPECT_EQ(tutor->Expansion(), &SceneExpansion()) << "kept once chosen, bought or not";
    tutor->Dispose();
}

TEST_F(ExpansionTutorTest, OnlyThePurchaseWindowMovesTheHandFromTheExpansionToItsBuyButton)
{
    // Starting at 2 skips the ticket and camera steps, so no ticket is needed and the hand is
    // there after Start.
    Game::User->Settings->Set(ExpansionTutor::TUTOR_KEY, 2, false);
    auto tutor = Start();
    ASSERT_TRUE(tutor->TutorHand);
    engine::Transform& hand = tutor->TutorHand->GetTransform();
    ASSERT_NE(tutor->TutorHand->GetGameObject().GetComponentInParent<engine::Canvas>(true), nullptr)
        << "a map hand brings the canvas it is drawn in";
    // An ordinary hand from the same factory gives the scale to compare with, so the 1.3 holds
    // whatever size the hand is made in. Only x and y grow; z stays as it was.
    engine::Handle<TutorHand> plain;
    TutorHand::CreateHand(Home().ObjectsContainer->GetTransform()).Done([&plain](const engine::Handle<TutorHand>& made) { plain = made; });
    ASSERT_TRUE(plain);
    const engine::Vector3 plainScale = plain->GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(hand.LocalScale().x, plainScale.x * 1.3f);
    EXPECT_FLOAT_EQ(hand.LocalScale().y, plainScale.y * 1.3f);
    EXPECT_FLOAT_EQ(hand.LocalScale().z, plainScale.z);
    engine::Object::Destroy(&plain->GetGameObject());
    const engine::Vector3 centre = SceneExpansion().GetCenterPosition();
    EXPECT_NEAR(hand.Position().x, centre.x, 0.01f);
    EXPECT_NEAR(hand.Position().y, centre.y, 0.01f);

    // Registered before either window is opened, since opening looks the template up by its path.
    ServeExpansionWindows();
    WindowsControllerExtension::OpenShopScreen(*Windows);
    Frames(3);
    EXPECT_EQ(Counter(), 2) << "another window leaves the step waiting";

    WindowsControllerExtension::OpenBuyExpansionWindow(*Windows, SceneExpansion());
    Frames(3);
    EXPECT_EQ(Counter(), 3);
    // Opening the purchase window is enough to complete the tutorial; nothing has been bought at
    // this point.
    EXPECT_TRUE(ExpansionTutor::WasTutor());
    // The hand is read again from the tutorial, because the one on the map need not be the one on
    // the button.
    ASSERT_TRUE(tutor->TutorHand);
    EXPECT_EQ(tutor->TutorHand->GetGameObject().Parent()->Name(), "_btnBuy");
}

TEST_F(ExpansionTutorTest, WithNothingLeftToBuyEveryStepCountsAsDone)
{
    // Bought before the start and without a ticket, so the counter goes from 0 to 3 with no step
    // being played, and the controller no longer holds the tutorial.
    Buy();
    Start();
    EXPECT_EQ(Counter(), 3);
    EXPECT_FALSE(Tutor->TutorsHasType<ExpansionTutor>());
}

} // namespace
