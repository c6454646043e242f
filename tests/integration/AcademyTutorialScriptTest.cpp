// The academy's tutorial on its sample scenario against the development
// server, at the two screen sizes the client is played at: its first page
// brings the camera to the academy, which stands whole on the screen beside
// the page's words, however narrow the screen; the words of its later pages
// lie clear of the texts of the academy's windows beneath them, and its
// research page puts its button over the research window's own, clear of the
// cost's caption. Screenshots are kept.

#include "integration/ScreenScriptFixture.h"

#include "GameInputScriptView.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectAcademy.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Academy/AcademyUpgradeWindow.h"
#include "UI/Screens/Academy/AcademyWindow.h"
#include "UI/Screens/Academy/AcademyWindowTutor.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The comparisons are strict, so rectangles that only share an edge do not overlap: spans 0 to 10
// and 10 to 20 fail at 10 < 10. Both axes must intersect for a true result.
bool Overlap(const engine::Rect& a, const engine::Rect& b)
{
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

// The page's own words (its banner and bubble; its copies of the windows' parts
// lie over their originals on purpose) drawn over a text of the window beneath.
std::vector<std::string> TextsOver(engine::GameObject& page, const engine::GameObject& window)
{
    std::vector<const engine::Text*> own;
    // A page that lacks one of these nodes is read by the other alone. Words elsewhere on the page
    // are left out, so a copied button's caption is not reported against its original.
    for (const char* part : {"group", "bubble"}) {
        if (const engine::GameObject* node = WindowLayout::Node(page, part)) {
            for (const engine::Text* words : node->GetComponentsInChildren<engine::Text>(false)) {
                own.push_back(words);
            }
        }
    }
    std::vector<std::string> over;
    for (const engine::Text* words : own) {
        const std::optional<engine::Rect> top = GameInputScriptView::ScreenRect(words->GetGameObject());
        for (const engine::Text* below : window.GetComponentsInChildren<engine::Text>(false)) {
            const std::optional<engine::Rect> under = GameInputScriptView::ScreenRect(below->GetGameObject());
            // A text without a screen rectangle cannot be compared and is skipped. An empty text
            // beneath may still have a rectangle, but it has no words to cover.
            if (top && under && !below->GetText().empty() && Overlap(*top, *under)) {
                // Both strings go into the entry, so a failed comparison with the empty list
                // prints which words collide.
                over.push_back("\"" + words->GetText() + "\" over \"" + below->GetText() + "\"");
            }
        }
    }
    return over;
}

// Each TEST_P below runs once per screen size in the instantiation at the end, and GetParam gives
// the size of the current run.
class AcademyTutorialScriptTest : public ScreenScriptFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    AcademyTutorialScriptTest() : ScreenScriptFixture("academy-tutorial", "buildings-academy-tutorial") {}

    // The size is part of the name so that the runs at different sizes keep separate pictures:
    // "academy" at 1280 by 720 becomes academy-tutorial-academy-1280x720.png.
    std::filesystem::path Shot(const std::string& what) const
    {
        const ScreenSize size = GetParam();
        return std::filesystem::temp_directory_path()
            / ("academy-tutorial-" + what + "-" + std::to_string(size.Width) + "x" + std::to_string(size.Height) + ".png");
    }
};

TEST_P(AcademyTutorialScriptTest, TheFirstPageShowsTheAcademyWhole)
{
    const ScreenSize size = GetParam();
    const Screen screen = LoadAt(size);
    GameInputScriptView view;
    // The wait after the window appears gives the camera time to reach the academy; measuring
    // earlier could catch it on the way.
    ASSERT_TRUE(Play(*screen.Host, view, "wait-ui AcademyWindowTutor\nwait 2\nscreenshot " + Shot("academy").string() + "\n"));
    ASSERT_NE(Open<AcademyWindowTutor>(), nullptr);

    const MapBase* map = Game::Map();
    ASSERT_NE(map, nullptr);
    const MapObjectAcademy* academy = map->GetByType<MapObjectAcademy>();
    ASSERT_NE(academy, nullptr);
    const engine::Camera* camera = map->ViewPort ? map->ViewPort->Camera() : nullptr;
    ASSERT_NE(camera, nullptr);
    const std::vector<engine::Collider2D*> shapes = academy->GetGameObject().GetComponentsInChildren<engine::Collider2D>(true);
    // With no colliders the loop below would check nothing and the test would pass.
    ASSERT_FALSE(shapes.empty());
    for (const engine::Collider2D* shape : shapes) {
        const engine::Rect box = shape->Bounds();
        // The box is axis-aligned, so under an unrotated camera its two opposite corners carry its
        // extremes on both axes, and the other two corners add nothing.
        for (const engine::Vector2 corner : {box.Min(), box.Max()}) {
            const engine::Vector3 onScreen = camera->WorldToScreenPoint({corner.x, corner.y, 0});
            EXPECT_GE(onScreen.x, 0.0f) << "the academy runs off the screen's left edge";
            EXPECT_LE(onScreen.x, static_cast<float>(size.Width)) << "the academy runs off the screen's right edge";
            EXPECT_GE(onScreen.y, 0.0f);
            EXPECT_LE(onScreen.y, static_cast<float>(size.Height));
        }
    }
}

// Three taps on the pages lead to the research page over the research window.
TEST_P(AcademyTutorialScriptTest, TheResearchPagesButtonLiesOverTheWindowsOwn)
{
    const Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view,
        "wait-ui AcademyWindowTutor\nwait 2\ntap 100 100\nwait 2\ntap 100 100\nwait 2\ntap 100 100\nwait 2.5\nscreenshot "
            + Shot("research").string() + "\n"));
    const AcademyWindowTutor* tutor = Open<AcademyWindowTutor>();
    const AcademyUpgradeWindow* research = Open<AcademyUpgradeWindow>();
    ASSERT_TRUE(tutor && research);
    // The index operator does not check its range, so the size is tested first.
    ASSERT_GT(tutor->steps.size(), static_cast<std::size_t>(AcademyWindowTutor::RESEARCH_STEP));
    engine::GameObject* step = tutor->steps[AcademyWindowTutor::RESEARCH_STEP].Get();
    // An active step shows that the taps really arrived at this page; the rectangles of a hidden
    // page would prove nothing.
    ASSERT_TRUE(step != nullptr && step->ActiveSelf());
    const ButtonText* copy = step->GetComponentInChildren<ButtonText>(true);
    ASSERT_TRUE(copy && research->researchBtn && research->costText);
    const std::optional<engine::Rect> over = GameInputScriptView::ScreenRect(copy->GetGameObject());
    const std::optional<engine::Rect> own = GameInputScriptView::ScreenRect(research->researchBtn->GetGameObject());
    const std::optional<engine::Rect> caption = GameInputScriptView::ScreenRect(research->costText->GetGameObject());
    ASSERT_TRUE(over && own && caption);
    // Only the copy's centre has to fall inside the window's button, so the two may differ in size
    // or be slightly shifted. With the window's button spanning 100 to 200, a copy at 140 to 240
    // passes with its centre at 190, while one at 160 to 260 fails at 210.
    EXPECT_TRUE(own->Contains(over->Center())) << "the page's button stands apart from the window's";
    EXPECT_FALSE(Overlap(*over, *caption)) << "the page's button covers the cost's caption";
}

TEST_P(AcademyTutorialScriptTest, ThePagesWordsLieClearOfTheWindowsTexts)
{
    const Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    // The tutor is looked up afresh on each call, and a closed window or a missing step gives
    // null, which the caller's assertion reports.
    const auto step = [](int index) -> engine::GameObject* {
        const AcademyWindowTutor* tutor = Open<AcademyWindowTutor>();
        return tutor != nullptr && tutor->steps.size() > static_cast<std::size_t>(index) ? tutor->steps[static_cast<std::size_t>(index)].Get()
                                                                                        : nullptr;
    };
    // Each script starts from the page the previous entry reached, so the order matters. Index 3
    // is only passed through: a tap leads from 2 to 3, then pressing the research button leads on
    // to 4.
    const std::pair<int, std::string> pages[] = {{1, "tap 100 100\nwait 2.5\n"}, {2, "tap 100 100\nwait 2.5\n"},
        {4, "tap 100 100\nwait 2.5\ntap-ui research\nwait 4\n"}, {5, "tap 100 100\nwait 2.5\n"}};
    // This runs once, before the loop, and leaves the tutorial on its first page, from which the
    // first entry's tap continues.
    ASSERT_TRUE(Play(*screen.Host, view, "wait-ui AcademyWindowTutor\nwait 2\n"));
    for (const auto& [index, toThePage] : pages) {
        SCOPED_TRACE("page " + std::to_string(index));
        ASSERT_TRUE(Play(*screen.Host, view, toThePage + "screenshot " + Shot("page-" + std::to_string(index)).string() + "\n"));
        engine::GameObject* page = step(index);
        ASSERT_TRUE(page != nullptr && page->ActiveSelf());
        const AbstractWindow* beneath = Open<AcademyUpgradeWindow>();
        // The research window takes precedence when it is open; otherwise the words are compared
        // with the academy window.
        beneath = beneath != nullptr ? beneath : Open<AcademyWindow>();
        ASSERT_NE(beneath, nullptr);
        // An expectation rather than an assertion, so a collision on one page still lets the later
        // pages be checked.
        EXPECT_EQ(TextsOver(*page, beneath->GetGameObject()), std::vector<std::string>{});
    }
    // The last page's character stands whole above the screen's bottom edge.
    const AcademyWindowTutor* tutor = Open<AcademyWindowTutor>();
    ASSERT_TRUE(tutor != nullptr && tutor->persPosition2);
    for (const engine::Graphic* part : tutor->persPosition2->GetGameObject().GetComponentsInChildren<engine::Graphic>(false)) {
        const std::optional<engine::Rect> shown = GameInputScriptView::ScreenRect(part->GetGameObject());
        ASSERT_TRUE(shown.has_value());
        // Screen y grows downwards here, so YMax is the lower edge. One pixel of tolerance absorbs
        // rounding: at height 720, an edge at 721 passes and one at 721.5 fails.
        EXPECT_LE(shown->YMax(), static_cast<float>(GetParam().Height) + 1.0f) << part->GetGameObject().Name() << " runs off the bottom";
    }
}

// The sizes cover a 16:9 and a 4:3 screen. The name generator must give each a distinct name, as
// GoogleTest rejects duplicates within a suite.
INSTANTIATE_TEST_SUITE_P(Screens, AcademyTutorialScriptTest, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}),
    ScreenSize::Name);

} // namespace
