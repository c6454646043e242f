// The main guest's HUD icon: which timer, slider and marks show in each stage,
// and the stars the slider and its text follow.

#include "game/User/Offers/Party/PartyFixture.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/MainGuestIcon.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Storage/IconTextView.h"
#include "User/Offers/Party/PartyGuest.h"
#include "User/Offers/Party/PartyProgress.h"
#include "User/Offers/UserOffers.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Builds the icon by hand on a party that the base fixture supplies. The root stays inactive while
// its parts are assigned, so a test sets the party's values first and then shows the icon with
// SetActive(true).
class MainGuestIconTest : public test::PartyFixture {
protected:
    MainGuestIconTest()
    {
        // Made only when absent, so an existing offers object keeps its entries; the push_back
        // below needs a non-null one.
        if (Game::User->Offers == nullptr) {
            Game::User->Offers = std::make_shared<UserOffers>();
        }
        Game::User->Offers->All.push_back(Party);
        MainGuest = std::make_shared<PartyGuest>(-1, Party.get());
        MainGuest->ModelId = "guest_chief";
        Party->AllGuests.push_back(MainGuest);
        Root = &engine::GameObject::Create("MainGuestIcon");
        Root->SetActive(false);
        Icon = &Root->AddComponent<MainGuestIcon>();
        Icon->slider = &engine::GameObject::Create("slider", Root).AddComponent<engine::Slider>();
        Icon->starsText = &engine::GameObject::Create("starsText", Root).AddComponent<engine::Text>();
        // Each pair holds the address of an icon field and the name of the object to make for it,
        // so the loop assigns through the pointer. The first pair spells out its type because the
        // list's element type is deduced from it.
        for (auto [field, name] : {std::pair{&Icon->TimerStage0, "TimerStage0"}, {&Icon->TimerStage1, "TimerStage1"},
                 {&Icon->TimerStage2, "TimerStage2"}}) {
            engine::GameObject& timer = engine::GameObject::Create(name, Root);
            auto& view = timer.AddComponent<IconTextView>();
            view.text = &engine::GameObject::Create("text", &timer).AddComponent<engine::Text>();
            *field = &view;
        }
        Icon->TimerInfinity = &engine::GameObject::Create("TimerInfinity", Root);
        Icon->regressIndicator = &engine::GameObject::Create("regressIndicator", Root);
    }

    // Lists the direct children of the root that are switched on, in the order of Children(). The
    // timers' nested text objects are not looked at. Expected lists must keep that same order,
    // which is the order of creation in the constructor.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> names;
        for (engine::GameObject* child : Root->Children()) {
            if (child->ActiveSelf()) {
                names.push_back(child->Name());
            }
        }
        return names;
    }

    std::shared_ptr<PartyGuest> MainGuest;
    engine::GameObject* Root = nullptr;
    MainGuestIcon* Icon = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(MainGuestIconTest, EachStageShowsItsTimerAndTheEndlessMainGuestOnlyItsMark)
{
    struct Case {
        PartyStage stage;
        int stars, removeStars, mainGuestTime;
        Names shown;
    };
    // While stars are collected, the loss timer needs both stars to lose and a removal count: with
    // 0 stars only the regress mark stays, and with a count of 0 both go. In the main guest's
    // stage a time of 0 means endless, so TimerInfinity replaces TimerStage1.
    const Case cases[] = {
        {PartyStage::StarsCollect, 6, 1, 600, {"slider", "starsText", "TimerStage0", "regressIndicator"}},
        {PartyStage::StarsCollect, 0, 1, 600, {"slider", "starsText", "regressIndicator"}},
        {PartyStage::StarsCollect, 6, 0, 600, {"slider", "starsText"}},
        {PartyStage::MainGuest, 6, 0, 600, {"starsText", "TimerStage1"}},
        {PartyStage::MainGuest, 6, 0, 0, {"starsText", "TimerInfinity"}},
        {PartyStage::CoolDown, 6, 0, 600, {"starsText", "TimerStage2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stage) * 100 + c.stars * 10 + c.mainGuestTime);
        Party->Progress->Stage = c.stage;
        Party->Progress->Stars = c.stars;
        Party->Progress->NeedStars = 20;
        Party->Progress->RemoveStarsCount = c.removeStars;
        Party->Progress->RemoveInterval = 60;
        Party->Progress->LastTime = Now;
        MainGuest->MainGuestTime = c.mainGuestTime;
        // No frame or UpdateVisual call comes between, so activation alone must bring the marks in
        // line with the values set above. Switching the root off again lets the next case start
        // the same way.
        Root->SetActive(true);
        EXPECT_EQ(Shown(), c.shown);
        Root->SetActive(false);
    }
}

TEST_F(MainGuestIconTest, TheEndlessMainGuestKeepsTheTimersTextAndTheSliderFollowsTheStars)
{
    Party->Progress->NeedStars = 20;
    Party->Progress->Stars = 6;
    Root->SetActive(true);
    Frames(2);
    EXPECT_EQ(Icon->starsText->GetText(), "6/20");
    EXPECT_FLOAT_EQ(Icon->slider->Value(), 6.0f) << "on the next frame, without a tween";
    // A marker text: if the hidden stage timer were still written during the 30 frames below,
    // "kept" would be lost.
    Icon->TimerStage1->SetText("kept");
    Party->Progress->Stage = PartyStage::MainGuest;
    MainGuest->MainGuestTime = 0;
    // The icon is already active here, so the stage change is passed on by an explicit update
    // instead of by activation.
    Icon->UpdateVisual();
    Frames(30);
    EXPECT_EQ(Icon->TimerStage1->Text(), "kept");
    EXPECT_EQ(Shown(), (Names{"starsText", "TimerInfinity"}));
}

TEST_F(MainGuestIconTest, TheFaceOfAGuestWithoutArtShowsItsPortraitStandIn)
{
    // The constructor leaves this field unset; it has to be assigned before the root is activated.
    Icon->guestIcon = &engine::GameObject::Create("guestIcon", Root).AddComponent<engine::Image>();
    Root->SetActive(true);
    Frames(2);
    EXPECT_FALSE(IconPlacer::FoundNoArt(*Icon->guestIcon.Get())) << "the HUD shows no blank face";
}

} // namespace
