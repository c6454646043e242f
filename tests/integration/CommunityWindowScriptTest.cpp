// The community building on the sample farm against the development server,
// for a player in no community: a tap opens the window on the search list, a
// typed search reaches the server ("cmmntlist"), the new-or-info bookmark
// shows the creation form, which a name, a description and two taps on
// create send ("cmmntinit"), and the window lands on the new community's
// info view. Headless screenshots of the search list, the form and the info view.

#include "integration/ScreenScriptFixture.h"

#include "integration/FarmScriptRun.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Community/CommunityEditEmblemView.h"
#include "UI/Screens/Community/CommunityEditView.h"
#include "UI/Screens/Community/CommunityEmblemIconItem.h"
#include "UI/Screens/Community/CommunityEmblemSelector.h"
#include "UI/Screens/Community/CommunityEmblemView.h"
#include "UI/Screens/Community/CommunityInfoView.h"
#include "UI/Screens/Community/CommunitySearchView.h"
#include "UI/Screens/Community/CommunityWindow.h"
#include "User/Communities/CommunitiesEmblem.h"
#include "User/Communities/UserCommunity.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Plays the community window for a player without a community, first through searching and
// creating, then through the emblem editor. The first test starts its own headless host and wires
// the pointer by hand, while the second gets both from LoadAt. Each opens the window by tapping
// the building, keeps a pointer to it and compares its views with the messages sent or with the
// emblem being edited. Taps, typing and screenshots are script text, so their order in the strings
// is the order of play.
class CommunityWindowScriptTest : public ScreenScriptFixture {
protected:
    // The sample player leaves the sample community and holds the crystals the price asks for.
    CommunityWindowScriptTest() : ScreenScriptFixture("community-window", "account-no-community") {}

    static bool Shown(const engine::Component* view) { return view != nullptr && view->GetGameObject().ActiveInHierarchy(); }
};

TEST_F(CommunityWindowScriptTest, ThePlayerSearchesThenCreatesACommunityWithTwoTaps)
{
    // The host comes before Load and before any script, since the script's input is played on it.
    // Its events reach the game's gestures through the shared pointer state, so the subscription
    // is kept in a local that lasts as long as the test.
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    ASSERT_TRUE(Play(*host, view, "wait 1\ntap-object Community\nwait 2\n"));
    CommunityWindow* window = Open<CommunityWindow>();
    ASSERT_NE(window, nullptr) << "a tap on the community building opens the window";
    EXPECT_TRUE(Shown(window->contentSearch.Get())) << "without a community the search list comes first";

    const std::filesystem::path search = std::filesystem::temp_directory_path() / "n154_community_search.png";
    // The field is tapped before the text so that the typing has somewhere to go, and the search
    // goes out with the tap on search_btn.
    ASSERT_TRUE(Play(*host, view, "tap-ui search\n" + Typed("farm") + "tap-ui search_btn\nwait 1\nscreenshot " + search.string() + "\n"));
    // All the list requests so far are looked through, not just the first, because one without the
    // typed text may have gone out earlier.
    ASSERT_TRUE(UntilAnswered([this] {
        for (const auto& sent : Sent("cmmntlist")) {
            if (sent.value("str", "") == "farm") {
                return true;
            }
        }
        return false;
    })) << "the typed search reaches the server";
    // The wait above has found at least one request, so back() has an element; only the presence
    // of the language is checked, not its value.
    EXPECT_TRUE(Sent("cmmntlist").back().contains("lang"));

    const std::filesystem::path form = std::filesystem::temp_directory_path() / "n154_community_form.png";
    // Each field is tapped before its text is typed, and the screenshot is taken before the first
    // tap on create, while the form is still filled in. The two taps stand half a second apart so
    // that they are played as separate taps.
    ASSERT_TRUE(Play(*host, view, "tap-ui bookmark_0\nwait 1\ntap-ui inputName\n" + Typed("green acres") + "tap-ui inputDesc\n"
            + Typed("we grow") + "wait 0.5\nscreenshot " + form.string() + "\ntap-ui btnCreate\nwait 0.5\ntap-ui btnCreate\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("cmmntinit").empty(); })) << "two taps on create send the community";
    EXPECT_EQ(Sent("cmmntinit").front().value("name", ""), "green acres");
    EXPECT_EQ(Sent("cmmntinit").front().value("desc", ""), "we grow");
    // The fallback is -1, so a message without a level fails here instead of passing for a low
    // one.
    EXPECT_EQ(Sent("cmmntinit").front().value("level", -1), 1) << "a new community asks for the lowest level a community needs";
    // The window changes view only after the answer, so the name below is read once the info view
    // is up.
    ASSERT_TRUE(RunUntil([window] { return Shown(window->contentInfo.Get()); })) << "the new community's info view";
    EXPECT_EQ(window->contentInfo->Community->Name, "green acres");
    // This is the balance left after paying, so a price that was not taken, or was taken twice,
    // fails the check.
    EXPECT_EQ(Game::User->Items->Get(2, 1), 1000) << "the price is paid in the crystals the form asks for";

    const std::filesystem::path info = std::filesystem::temp_directory_path() / "n154_community_info.png";
    ASSERT_TRUE(Play(*host, view, "wait 1\nscreenshot " + info.string() + "\n"));
    EXPECT_TRUE(render_test::Image(search).Loaded());
    EXPECT_TRUE(render_test::Image(form).Loaded());
    EXPECT_TRUE(render_test::Image(info).Loaded());
}

TEST_F(CommunityWindowScriptTest, TheEmblemShowsItsChosenPicturesInTheirColoursAndTheRowsTellThePicturesApart)
{
    // The screen owns the host; the plain pointer below is good only while this local lives.
    Screen screen = LoadAt({1280, 720});
    engine::EngineHost* host = screen.Host.get();
    GameInputScriptView view;
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "community_emblem_editor.png";
    ASSERT_TRUE(Play(*host, view,
        "wait 1\ntap-object Community\nwait 2\ntap-ui bookmark_0\nwait 1\ntap-ui btnChangeEmblem\nwait 1\n"));
    CommunityWindow* window = Open<CommunityWindow>();
    ASSERT_NE(window, nullptr);
    // These references are taken once and read again after the next background is chosen, so they
    // rely on the editor changing the same emblem and preview in place.
    CommunityEditEmblemView& editor = *window->contentEditEmblem;
    ASSERT_TRUE(Shown(&editor));
    const CommunitiesEmblem& emblem = *editor.Emblem;
    const CommunityEmblemView& preview = *editor.emblemView;
    // The colours are compared with the emblem's own values, not with fixed ones, so the check
    // holds whatever emblem the form starts with.
    EXPECT_EQ(preview.icon->GetColor(), emblem.IconColorValue()) << "the icon wears its colour once its picture is placed";
    EXPECT_EQ(preview.back->GetColor(), emblem.BackColorValue());

    ASSERT_TRUE(Play(*host, view, "tap-ui backSelector/btnNext\nwait 1\ncheck-window CommunityWindow\nscreenshot " + shot.string() + "\n"));
    EXPECT_EQ(preview.back->GetColor(), emblem.BackColorValue()) << "a newly chosen background still shows, in its colour";
    // The right colour alone does not prove a picture, as a blank image can be tinted too; this
    // asks whether the art was found.
    EXPECT_FALSE(IconPlacer::FoundNoArt(*preview.back));
    // Both rows are checked picture by picture. An empty slot ends the test, since it would be
    // dereferenced next, while a blank tile only records a failure, so one run names all the blank
    // ones by prefix and index.
    for (const CommunityEmblemSelector* row : {editor.backSelector.Get(), editor.iconSelector.Get()}) {
        for (const auto& picture : row->icons) {
            ASSERT_TRUE(picture);
            EXPECT_FALSE(IconPlacer::FoundNoArt(*picture->img)) << row->Prefix << picture->Index << " is a blank tile";
        }
    }
    EXPECT_TRUE(render_test::Image(shot).Loaded());
}

} // namespace
