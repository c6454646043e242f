// The drop-down: the chosen index stays on an option and the caption follows
// it; a click opens the list over its neighbours and a click on an item
// chooses it and closes the list.

#include "UiTestSupport.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/UiDriver.h"

#include <string>
#include <vector>

using engine::GameObject;
using engine::UiDriver;

namespace {

// Gives each test an interactable drop-down named "Ids" with a caption label and no options, and
// collects the values it announces.
class DropdownTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Canvas = &uitest::MakeCanvas("Canvas");
        GameObject& widget = uitest::MakeImage("Ids", *Canvas, {400, 400}, {200, 40});
        Caption = &uitest::MakeBox("Label", widget, {100, 20}, {200, 40}).AddComponent<engine::Text>();
        Widget = &widget.AddComponent<engine::Dropdown>();
        Widget->SetCaptionText(Caption);
        // Only announced changes land in Values, so a test can tell a silent change from a pushed
        // one.
        Changes = Widget->OnValueChanged().Subscribe([this](const int& value) { Values.push_back(value); });
    }

    GameObject* Canvas = nullptr;
    engine::Text* Caption = nullptr;
    engine::Dropdown* Widget = nullptr;
    std::vector<int> Values;
    // Declared after Values and so destroyed before it: the handle goes while the vector its
    // callback writes to still exists.
    engine::Disposable Changes;
};

TEST_F(DropdownTest, TheChosenIndexStaysOnAnOptionAndTheCaptionShowsIt)
{
    EXPECT_EQ(Widget->Value(), 0);
    EXPECT_EQ(Caption->GetText(), "") << "no option, no caption";
    Widget->SetValue(3);
    EXPECT_EQ(Widget->Value(), 0) << "nothing to choose";

    Widget->AddOptions({"1", "101", "102"});
    EXPECT_EQ(Caption->GetText(), "1");
    struct Case {
        int Set;
        int Stored;
    };
    // Out-of-range values are clamped: 7 becomes 2 and -1 becomes 0. As 2 is already stored when 7
    // is set, four calls push only three values.
    const Case cases[] = {{2, 2}, {7, 2}, {-1, 0}, {1, 1}};
    for (const Case& c : cases) {
        Widget->SetValue(c.Set);
        EXPECT_EQ(Widget->Value(), c.Stored) << "set " << c.Set;
    }
    EXPECT_EQ(Values, (std::vector<int>{2, 0, 1})) << "a value that stays the same is not pushed";
    EXPECT_EQ(Widget->SelectedText(), "101");
    EXPECT_EQ(Caption->GetText(), "101");

    // The caption follows even without a notification. The count of three at the end covers this
    // call as well as the clearing.
    Widget->SetValueWithoutNotify(2);
    EXPECT_EQ(Caption->GetText(), "102");
    Widget->AddOptions({"999"});
    EXPECT_EQ(Widget->SelectedText(), "102") << "appending keeps the choice";
    Widget->ClearOptions();
    EXPECT_EQ(Widget->Value(), 0);
    EXPECT_EQ(Caption->GetText(), "");
    EXPECT_EQ(Values.size(), 3u) << "clearing is silent";
}

TEST_F(DropdownTest, AClickedItemIsChosenAndClosesTheList)
{
    Widget->AddOptions({"1", "101", "102"});
    // A later sibling right under the widget, where the list opens.
    uitest::ClickCounter under(uitest::MakeButton("Under", *Canvas, {400, 340}, {200, 60}));
    RunFrame();

    ASSERT_TRUE(UiDriver::Click(*Canvas, "Ids"));
    ASSERT_TRUE(Widget->IsExpanded());
    // Items are numbered from 0 like the options, so Item 2 shows the third one.
    EXPECT_EQ(UiDriver::Find<engine::Text>(*Canvas, "Ids/List/Item 2/Label").GetText(), "102");
    EXPECT_TRUE(UiDriver::Click(*Canvas, "Ids/List/Item 1")) << "the list lies over the sibling";
    EXPECT_EQ(under.Count, 0);
    EXPECT_EQ(Widget->Value(), 1);
    EXPECT_EQ(Values, (std::vector<int>{1}));
    EXPECT_FALSE(Widget->IsExpanded());
    // The list counts as closed at once, but its object is only expected to be gone after a frame.
    RunFrame();
    EXPECT_EQ(Canvas->Find("Ids/List"), nullptr);

    UiDriver::Click(*Canvas, "Ids");
    UiDriver::Click(*Canvas, "Ids");
    EXPECT_FALSE(Widget->IsExpanded()) << "a second click closes the list";
    EXPECT_EQ(Widget->Value(), 1);
}

TEST_F(DropdownTest, AWidgetThatCannotBeUsedOpensNoListAndADisabledOneClosesIt)
{
    Widget->AddOptions({"1", "101"});
    RunFrame();
    // The click is made but ignored, so the drop-down stays closed.
    Widget->SetInteractable(false);
    UiDriver::Click(*Canvas, "Ids");
    EXPECT_FALSE(Widget->IsExpanded());

    Widget->SetInteractable(true);
    Widget->Show();
    ASSERT_TRUE(Widget->IsExpanded());
    // No frame is run in between: switching the object off must close the list immediately.
    Widget->GetGameObject().SetActive(false);
    EXPECT_FALSE(Widget->IsExpanded());
}

} // namespace
