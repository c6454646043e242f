// A touch that misses the variable panel while a hint shows: the hint goes
// and the panel stays, unless the panel does not keep itself for hints; with
// no hint the panel closes.

#include "game/UI/Floating/FloatingPanelsFixture.h"

#include "UI/HUD/HUD.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintsList.h"
#include "UI/Hints/TextHint.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks what CloseHintOrAll closes when a hint and a panel are both open. The fixture builds a
// small HUD with a hint list and builder, puts it in Game::HUD, and registers a TextHint template
// and two panels. The Planting panel keeps the journal panel's own answer to DontHideIfHasHint,
// while the Remove panel uses this class and answers false. Each test opens one of them and then a
// hint, so the answer decides which of the two goes first.
class HintIgnoringPanel : public test::JournalPanel {
public:
    bool DontHideIfHasHint() const override { return false; }
};

class CloseHintOrAllTest : public test::FloatingPanelsFixture {
protected:
    CloseHintOrAllTest()
    {
        auto& hud = engine::GameObject::Create("Hud");
        engine::RectTransform::Ensure(hud);
        auto& list = hud.AddComponent<HintsList>();
        Builder = &hud.AddComponent<HintBuilder>();
        Builder->Setup(&list, &engine::RectTransform::Ensure(engine::GameObject::Create("hintPlane", &hud)));
        auto& hudComponent = hud.AddComponent<HUD>();
        hudComponent.builder = Builder;
        Game::HUD = &hudComponent;
        list.Add(engine::Template("TextHint", [](engine::GameObject& root) {
            engine::RectTransform::Ensure(root).SetSizeDelta({200, 80});
            root.AddComponent<engine::CanvasGroup>();
            auto& hint = root.AddComponent<TextHint>();
            hint.text = &engine::GameObject::Create("text", &root).AddComponent<engine::Text>();
        }));
        // insert_or_assign replaces an entry already registered for this type. The lambda captures
        // its own copy of Log, so the template does not depend on the fixture's `this`.
        Manager->VariablePanelInstance()->panelsDictionary.insert_or_assign(PanelType::Remove,
            engine::Template("Panels/Test/eager", [log = Log](engine::GameObject& root) {
                engine::RectTransform::Ensure(root).SetSizeDelta({200, 100});
                auto& panel = root.AddComponent<HintIgnoringPanel>();
                panel.Log = log;
                panel.Label = "eager";
            }));
        SetPanel(PanelType::Planting, "planting");
    }
    // Clears the global so that it does not go on pointing at this test's HUD component.
    ~CloseHintOrAllTest() override { Game::HUD = {}; }

    // ASSERT ends only this helper, not the test that called it.
    void ShowHint() { ASSERT_NE(Builder->ShowHint<TextHint>("TextHint", nullptr, nullptr, nullptr), nullptr); }
    bool PanelOpen() const { return Manager->VariablePanelInstance()->HasOppenedPanels(); }

    HintBuilder* Builder = nullptr;
};

TEST_F(CloseHintOrAllTest, AHintGoesFirstAndThePanelOnTheNextMiss)
{
    Manager->OpenVariablePanel(PanelType::Planting, Shown(1), true);
    ShowHint();
    Manager->VariablePanelInstance()->CloseHintOrAll();
    Frames(50); // the hint fades out first
    EXPECT_FALSE(Builder->HasHint());
    EXPECT_TRUE(PanelOpen());
    // No hint is left by now, so the same call reaches the panel, which counts as closed without a
    // further frame.
    Manager->VariablePanelInstance()->CloseHintOrAll();
    EXPECT_FALSE(PanelOpen());
}

TEST_F(CloseHintOrAllTest, APanelThatDoesNotKeepItselfForHintsClosesAtOnce)
{
    Manager->OpenVariablePanel(PanelType::Remove, Shown(1), true);
    ShowHint();
    Manager->VariablePanelInstance()->CloseHintOrAll();
    EXPECT_FALSE(PanelOpen());
    EXPECT_TRUE(Builder->HasHint()) << "only the panel goes";
}

} // namespace
