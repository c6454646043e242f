// The one variable panel at a time: the order of closes and opens, the touch
// elsewhere, re-showing on a page, nested panels, and the host going with the
// map object it hangs under.

#include "game/UI/Floating/FloatingPanelsFixture.h"

#include "UI/Panels/Interfaces.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// Opens panels through the manager or directly on its host, then compares the journal of init,
// move, open and close lines with the exact sequence expected. TakeLog() hands over the lines and
// empties the journal, so a check sees just what happened since the last one. Closed panels and
// destroyed objects are gone after the next Frame(), which is why some checks run before it and
// some after. PagedPanel joins the same journal but writes a page line in place of the usual init
// line.
class PagedPanel : public test::JournalPanel, public Interfaces::IInitableOnPagePanel {
public:
    // Goes straight to UiPanelBase::Init, past JournalPanel's own, so opening on page 2 logs
    // "production page 2" and no init line. Declaring this overload would hide the one-argument
    // Init, hence the using declaration below.
    engine::GameObject& Init(::MapObject* obj, int currentPage) override
    {
        Log->push_back(Label + " page " + std::to_string(currentPage));
        return UiPanelBase::Init(obj);
    }
    using test::JournalPanel::Init;
};

class VariablePanelLoaderTest : public test::FloatingPanelsFixture {};

TEST_F(VariablePanelLoaderTest, OpeningAnotherPanelClosesTheShownOneFirstAndMovesTheCanvasUnderTheNewObject)
{
    SetPanel(PanelType::Repair, "repair");
    SetPanel(PanelType::Boost, "boost");
    std::vector<std::string> variable;
    Manager->VariablePanelOpenEvent.Add([&](UiPanelBase* panel) { variable.push_back(LabelOf(panel)); });

    UiPanelBase* first = Manager->OpenVariablePanel(PanelType::Repair, Shown(1), true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TakeLog(), (Lines{"repair init 1", "repair move", "open repair"}));
    EXPECT_EQ(HostCanvas()->GetGameObject().Parent(), &Shown(1).GetGameObject());

    UiPanelBase* second = Manager->OpenVariablePanel(PanelType::Boost, Shown(2), true);
    EXPECT_EQ(TakeLog(), (Lines{"repair close", "closed repair", "boost init 2", "boost move", "open boost"}));
    EXPECT_EQ(HostCanvas()->GetGameObject().Parent(), &Shown(2).GetGameObject());
    EXPECT_EQ(variable, (Lines{"repair", "boost"}));
    // The old panel may still be read here because no Frame() has run since its close; after the
    // one below it must not be touched.
    EXPECT_TRUE(first->IsClosing());
    EXPECT_EQ(Manager->VariablePanelInstance()->CurrentPanel(), second);
    Frame();
    EXPECT_EQ(Manager->VariablePanelInstance()->GetGameObject().ChildCount(), 1u) << "only the new panel is left";
}

TEST_F(VariablePanelLoaderTest, TheSameObjectAndTypeWithTheTouchRuleRebuildsAndWithoutItReshows)
{
    SetPanel(PanelType::Repair, "repair");
    VariablePanelLoader* host = Manager->VariablePanelInstance();
    UiPanelBase* first = host->OpenPanel<UiPanelBase>(PanelType::Repair, &Shown(1), true);
    UiPanelBase* rebuilt = host->OpenPanel<UiPanelBase>(PanelType::Repair, &Shown(1), true);
    EXPECT_NE(first, rebuilt);
    TakeLog();

    UiPanelBase* reshown = host->OpenPanel<UiPanelBase>(PanelType::Repair, &Shown(1), false);
    EXPECT_EQ(reshown, rebuilt);
    // A fresh panel is initialised and then moved, while a re-shown one is moved first and then
    // initialised again with the same object.
    EXPECT_EQ(TakeLog(), (Lines{"repair move", "repair init 1", "open repair"}));
    EXPECT_EQ(host->OpenPanel<PagedPanel>(PanelType::Repair, &Shown(1), false), nullptr) << "not of the class asked for";
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(VariablePanelLoaderTest, OpeningOnAPageReshowsTheSamePanelOnTheNewPage)
{
    // PagedPanel needs its own template, so it goes straight into the host's table, replacing any
    // entry for this type. Log and Label are set as the template builds, because Init reads both.
    Manager->VariablePanelInstance()->panelsDictionary.insert_or_assign(PanelType::Production,
        engine::Template("Panels/Test/paged", [log = Log](engine::GameObject& root) {
            engine::RectTransform::Ensure(root);
            auto& panel = root.AddComponent<PagedPanel>();
            panel.Log = log;
            panel.Label = "production";
        }));
    PagedPanel* first = Manager->OpenVariablePanelOnPage<PagedPanel>(PanelType::Production, Shown(1), 2);
    PagedPanel* again = Manager->OpenVariablePanelOnPage<PagedPanel>(PanelType::Production, Shown(1), 3);
    EXPECT_EQ(first, again);
    EXPECT_EQ(TakeLog(),
        (Lines{"production page 2", "production move", "open production", "production move", "production page 3",
            "open production"}));
}

TEST_F(VariablePanelLoaderTest, APressElsewhereClosesThePanelAndATapOnTheObjectReopensItAfterTheClose)
{
    SetPanel(PanelType::Repair, "repair");
    Manager->OpenVariablePanel(PanelType::Repair, Shown(1), true);
    Frame();
    TakeLog();
    PressOnMap();
    EXPECT_EQ(TakeLog(), (Lines{"repair close", "closed repair"}));
    EXPECT_FALSE(Manager->VariablePanelInstance()->HasOppenedPanels());

    Manager->OpenVariablePanel(PanelType::Repair, Shown(1), false);
    Frame();
    // Drops the lines of the reopening, so that an empty journal after the press means the press
    // closed nothing.
    TakeLog();
    PressOnMap();
    EXPECT_TRUE(TakeLog().empty()) << "without the touch rule the panel stays";
}

TEST_F(VariablePanelLoaderTest, CloseAllClosesNestedPanelsEachWithItsEventAndNothingCountsAsOpenThatFrame)
{
    // The 2 gives the panel two inner ones, both labelled repair.inner, which accounts for the two
    // identical pairs of lines after the outer one's.
    SetPanel(PanelType::Repair, "repair", 2);
    Manager->OpenVariablePanel(PanelType::Repair, Shown(1), true);
    VariablePanelLoader* host = Manager->VariablePanelInstance();
    EXPECT_TRUE(host->HasOppenedPanels());
    TakeLog();
    host->CloseAll();
    EXPECT_EQ(TakeLog(), (Lines{"repair close", "closed repair", "repair.inner close", "closed repair.inner",
                             "repair.inner close", "closed repair.inner"}));
    EXPECT_FALSE(host->HasOppenedPanels());
    // CloseAll() also forgets the object the panel was opened for, while ClosePanel() keeps it, as
    // the next test shows.
    EXPECT_EQ(host->LastObject(), nullptr);
}

TEST_F(VariablePanelLoaderTest, APanelThatClosesItselfThroughTheHostIsReportedClosed)
{
    SetPanel(PanelType::Repair, "repair");
    UiPanelBase* panel = Manager->OpenVariablePanel(PanelType::Repair, Shown(1), true);
    TakeLog();
    Manager->VariablePanelInstance()->ClosePanel(panel);
    EXPECT_EQ(TakeLog(), (Lines{"repair close", "closed repair"}));
    EXPECT_EQ(Manager->VariablePanelInstance()->LastObject(), &Shown(1)) << "kept until the next CloseAll";
}

TEST_F(VariablePanelLoaderTest, TheHostGoesWithItsMapObjectAndTheNextOpeningMakesAFreshOneWithoutOldListeners)
{
    SetPanel(PanelType::Repair, "repair");
    Manager->OpenVariablePanel(PanelType::Repair, Shown(1), true);
    // A handle can be asked whether its target still exists once the host is destroyed, which a
    // plain pointer cannot.
    engine::Handle<VariablePanelLoader> old(Manager->VariablePanelInstance());
    engine::Object::Destroy(&Shown(1).GetGameObject());
    Frame();
    ASSERT_FALSE(old.IsAlive());
    TakeLog();

    // The table of panels belongs to the host and went with it, so the type has to be registered
    // again on the new one.
    SetPanel(PanelType::Repair, "repair");
    VariablePanelLoader* fresh = Manager->VariablePanelInstance();
    // One listener on each event; a second would write the open and closed lines twice.
    EXPECT_EQ(fresh->PanelOpenEvent.Count(), 1u);
    EXPECT_EQ(fresh->PanelClosedEvent.Count(), 1u);
    Manager->OpenVariablePanel(PanelType::Repair, Shown(2), true);
    EXPECT_EQ(TakeLog(), (Lines{"repair init 2", "repair move", "open repair"})) << "each event once";
    PressOnMap();
    EXPECT_EQ(TakeLog(), (Lines{"repair close", "closed repair"}));
}

} // namespace
