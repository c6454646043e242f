// The social connect panel: its buttons by build and locale, the slides in
// and out, the hide on login and the adapter switch of a connection.

#include "game/UI/HUD/HudFixture.h"

#include "Localization/GameLocalization.h"
#include "Platform/Adapter/Implements/MobileAdapter.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "UI/HUD/HudTutorConnectPanel.h"

#include "engine/core/Unit.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The panel is tested against an adapter that notes each requested switch and can be told to
// refuse it. The fixture puts that adapter into Game::Social and gives the panel eight bare
// buttons, but leaves Init to the tests, since locale, adapter and button places have to be set
// before it. A click then runs from the button through the panel to the adapter, while the
// adapter's login state flows back and hides the panel. Slides take time, so a hide is complete
// only after SLIDE_DURATION has passed.
class RecordingAdapter : public MobileAdapter {
public:
    RecordingAdapter() : MobileAdapter(nullptr) {}

    engine::Promise<std::shared_ptr<AbstractSocialAdapter>> ChangeAdapter(std::string_view sn) override
    {
        // The request is noted before the refusal is decided, so a refused switch appears in the
        // list too.
        Switched.emplace_back(sn);
        if (!Refuse) {
            return MobileAdapter::ChangeAdapter(sn);
        }
        engine::Promise<std::shared_ptr<AbstractSocialAdapter>> refused;
        // The promise is already rejected when the caller receives it, so the panel meets the
        // failure at once.
        refused.Reject(std::make_exception_ptr(std::runtime_error("refused")));
        return refused;
    }

    std::vector<std::string> Switched;
    bool Refuse = false;
};

class HudTutorConnectPanelTest : public test::HudFixture {
protected:
    HudTutorConnectPanelTest()
    {
        Game::Social = std::make_shared<SocialNetwork>();
        // Adapter is a member with its own initializer, so it exists before this constructor body
        // runs. The test and Game::Social share it.
        Game::Social->Adapter = Adapter;
        engine::GameObject& node = engine::GameObject::Create("TutorConnectPanel", Canvas);
        Panel = &node.AddComponent<HudTutorConnectPanel>();
        // Buttons() gives pointers to the panel's own handles, so assigning through them fills the
        // panel's fields.
        for (engine::Handle<engine::Button>* button : Buttons()) {
            *button = &engine::GameObject::Create("button", &node).AddComponent<engine::Button>();
        }
    }

    ~HudTutorConnectPanelTest() override
    {
        Game::Social.reset();
        // The locale is static and would otherwise carry over from a test that set "ru" into the
        // next one.
        GameLocalization::Locale = "en";
    }

    // The order here is a contract: the expected lists in the locale test and the places in the
    // strip test follow it.
    std::vector<engine::Handle<engine::Button>*> Buttons() const
    {
        return {&Panel->FbButton, &Panel->AppleButton, &Panel->VkButton, &Panel->OkButton, &Panel->MmButton,
            &Panel->GpgButton, &Panel->GsiButton, &Panel->HsiButton};
    }
    // Which buttons show, in the order of Buttons().
    std::vector<bool> Shown() const
    {
        std::vector<bool> shown;
        for (engine::Handle<engine::Button>* button : Buttons()) {
            shown.push_back((*button)->GetGameObject().ActiveSelf());
        }
        return shown;
    }
    bool Active() const { return Panel->GetGameObject().ActiveSelf(); }
    float X() const { return Panel->GetTransform().LocalPosition().x; }
    static void Tap(engine::Handle<engine::Button>& button) { button->OnClick().OnNext(engine::Unit{}); }

    std::shared_ptr<RecordingAdapter> Adapter = std::make_shared<RecordingAdapter>();
    HudTutorConnectPanel* Panel = nullptr;
};

TEST_F(HudTutorConnectPanelTest, TheButtonsFollowTheBuildAndTheRussianNetworksTheLocale)
{
    const struct {
        const char* locale;
        // In the order of Buttons(), "en" shows the sixth and seventh, GpgButton and GsiButton;
        // "ru" adds the third to fifth, VkButton, OkButton and MmButton.
        std::vector<bool> shown;
    } cases[] = {{"en", {false, false, false, false, false, true, true, false}},
        {"ru", {false, false, true, true, true, true, true, false}}};
    for (const auto& c : cases) {
        GameLocalization::Locale = c.locale;
        // Init runs again on the same panel for the second locale, so it must set each button's
        // visibility anew and not rely on the state left before.
        Panel->Init();
        EXPECT_EQ(Shown(), c.shown) << c.locale;
        EXPECT_FALSE(Active()) << "the panel starts hidden";
    }
}

TEST_F(HudTutorConnectPanelTest, ItSlidesInFromTheLeftAndOutAgain)
{
    Panel->Init();
    Panel->Hide();
    EXPECT_FALSE(Active()) << "hiding a hidden panel does nothing";

    Panel->Show();
    EXPECT_TRUE(Active());
    EXPECT_FLOAT_EQ(X(), HudTutorConnectPanel::HIDDEN_POSITION.x);
    // The extra 0.1 s carries the time past the end of the slide, so the final position is checked
    // and not the last step before it.
    Seconds(HudTutorConnectPanel::SLIDE_DURATION + 0.1f);
    EXPECT_FLOAT_EQ(X(), 0.0f);

    Panel->Hide();
    Seconds(HudTutorConnectPanel::SLIDE_DURATION / 2);
    EXPECT_TRUE(Active()) << "still sliding out";
    // This show comes halfway through the hide and has to cancel it; otherwise the hide's end
    // would switch the panel off while it should be visible.
    Panel->Show();
    EXPECT_FLOAT_EQ(X(), HudTutorConnectPanel::HIDDEN_POSITION.x) << "a show restarts from the left";
    Seconds(HudTutorConnectPanel::SLIDE_DURATION + 0.1f);
    EXPECT_TRUE(Active()) << "the stopped hide never deactivates the panel";
    EXPECT_FLOAT_EQ(X(), 0.0f);

    Panel->Hide();
    Seconds(HudTutorConnectPanel::SLIDE_DURATION + 0.1f);
    EXPECT_FALSE(Active());
    EXPECT_FLOAT_EQ(X(), HudTutorConnectPanel::HIDDEN_POSITION.x);
}

TEST_F(HudTutorConnectPanelTest, ALoginHidesThePanelAndCheckLoginShowsItOnlyWithoutOne)
{
    Panel->Init();
    Panel->CheckLogin();
    EXPECT_TRUE(Active()) << "an adapter that knows nothing yet is no login";
    Seconds(HudTutorConnectPanel::SLIDE_DURATION + 0.1f);

    Adapter->IsLoggedIn().SetValue(true);
    // The login starts a slide out, and the panel stays active until that ends, hence the wait
    // before the check.
    Seconds(HudTutorConnectPanel::SLIDE_DURATION + 0.1f);
    EXPECT_FALSE(Active());

    Panel->CheckLogin();
    EXPECT_FALSE(Active()) << "logged in";
    // Losing the login does not open the panel by itself; the next CheckLogin does.
    Adapter->IsLoggedIn().SetValue(false);
    EXPECT_FALSE(Active()) << "a logout while hidden leaves the panel hidden";
    Panel->CheckLogin();
    EXPECT_TRUE(Active());
}

TEST_F(HudTutorConnectPanelTest, AButtonSwitchesTheAdapterToItsNetwork)
{
    Panel->Init();
    Tap(Panel->GpgButton);
    Tap(Panel->GsiButton);
    // The names arrive in the order of the taps, one switch for each.
    EXPECT_EQ(Adapter->Switched, (std::vector<std::string>{"gpg", "gsi"}));
    EXPECT_EQ(Adapter->SN(), "gsi");

    Panel->OnSnClick("ok", false);
    Panel->OnSnClick("mm", true);
    // The count is still the two from the taps above, so neither call reached the adapter,
    // whichever flag it passed.
    EXPECT_EQ(Adapter->Switched.size(), 2u) << "the device-code networks wait for the code first";

    Adapter->Refuse = true;
    Panel->OnSnClick("fb_2", false);
    // The name reaches the adapter unchanged, suffix included, and the refused switch must not
    // throw out of OnSnClick.
    EXPECT_EQ(Adapter->Switched.back(), "fb_2");
    Panel->OnSnLogout();
}

TEST_F(HudTutorConnectPanelTest, WithoutAnAdapterAClickDoesNothing)
{
    // Only the reference in Game::Social is dropped, and before Init, so the panel never finds an
    // adapter. CheckLogin treats that as not logged in and shows the panel.
    Game::Social->Adapter.reset();
    Panel->Init();
    Panel->OnSnClick("gpg", true);
    Panel->CheckLogin();
    EXPECT_TRUE(Active());
}

} // namespace

TEST_F(HudTutorConnectPanelTest, TheShownButtonsStandSideBySideOnAStripAsLongAsTheyNeed)
{
    // The layout's strip with a place for each of the eight networks.
    engine::GameObject& strip = engine::GameObject::Create("Background", &Panel->GetGameObject());
    engine::RectTransform::Ensure(strip).SetSizeDelta({520, 80});
    float x = 20;
    for (engine::Handle<engine::Button>* button : Buttons()) {
        engine::GameObject& node = (*button)->GetGameObject();
        // The buttons move onto the strip before Init, which is what arranges them.
        node.SetParent(&strip, false);
        engine::RectTransform& rect = engine::RectTransform::Ensure(node);
        rect.SetSizeDelta({56, 56});
        rect.SetAnchoredPosition({x, 0});
        // The places run 20, 82, 144 and so on, each button 56 wide with a gap of 6. GpgButton,
        // the sixth, starts at 330 and GsiButton at 392, so both have to move to reach the places
        // checked below.
        x += 62;
    }
    GameLocalization::Locale = "en";
    Panel->Init();
    // The build's two networks come first, whatever their places were.
    EXPECT_FLOAT_EQ(engine::RectTransform::Ensure(Panel->GpgButton->GetGameObject()).AnchoredPosition().x, 20);
    EXPECT_FLOAT_EQ(engine::RectTransform::Ensure(Panel->GsiButton->GetGameObject()).AnchoredPosition().x, 82);
    // 158 equals the second button's place, 82, plus its width of 56 and 20 more, the same
    // distance as before the first button.
    EXPECT_FLOAT_EQ(engine::RectTransform::Ensure(strip).SizeDelta().x, 158) << "no empty stretch after the last";
}
