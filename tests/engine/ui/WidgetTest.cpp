/*
 * Drives toggles, sliders, input fields, texts and images on one canvas and checks their state
 * together with the events they report. Input arrives in three ways: UiDriver clicks an object by
 * its path, the fixture's event system takes presses in screen pixels, and some tests call the
 * widget directly. Callbacks append to local lists or counters, so both the order and the number
 * of notifications can be compared. Boxes are placed by their centre from the parent's lower-left
 * corner, which under this canvas means screen pixels.
 */
#include "UiTestSupport.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiDriver.h"

using engine::GameObject;
using engine::RectTransform;
using engine::UiDriver;
using engine::Vector2;

namespace {

class WidgetTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because it resets the scene and sets the 800 x 600 screen;
        // the canvas has to be made after that.
        UiTest::SetUp();
        Canvas = &uitest::MakeCanvas("Canvas");
    }

    GameObject* Canvas = nullptr;
};

TEST_F(WidgetTest, ToggleGroupKeepsExactlyOneToggleOn)
{
    auto& group = Canvas->AddComponent<engine::ToggleGroup>();
    std::vector<engine::Toggle*> toggles;
    std::vector<std::string> changes;
    std::vector<engine::Disposable> subscriptions;
    for (int i = 0; i < 3; ++i) {
        std::string name = "Tab" + std::to_string(i);
        // The tabs centre on x = 100, 250 and 400 and are 100 wide, so they do not overlap and a
        // click meets just one.
        GameObject& tab = uitest::MakeImage(name, *Canvas, {100.0f + 150.0f * static_cast<float>(i), 100}, {100, 50});
        GameObject& check = uitest::MakeImage("Check", tab, {50, 25}, {20, 20});
        auto& toggle = tab.AddComponent<engine::Toggle>();
        toggle.SetGraphic(check.GetComponent<engine::Image>());
        toggle.SetGroup(&group);
        // `name` is captured by value since it ends with this pass of the loop, while the callback
        // runs later; `changes` outlives the loop and is taken by reference.
        subscriptions.push_back(toggle.OnValueChanged().Subscribe(
            [&changes, name](const bool& on) { changes.push_back(name + (on ? " on" : " off")); }));
        toggles.push_back(&toggle);
    }
    // No toggle is switched on by the test. After this frame the group has its first one on, and
    // the check mark's image is enabled or disabled to match.
    RunFrame();
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_TRUE(UiDriver::Find<engine::Image>(*Canvas, "Tab0/Check").Enabled());
    EXPECT_FALSE(UiDriver::Find<engine::Image>(*Canvas, "Tab1/Check").Enabled());

    UiDriver::Click(*Canvas, "Tab2");
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
    // Clicking the toggle that is already on neither switches it off nor reports anything, as the
    // list below shows.
    UiDriver::Click(*Canvas, "Tab2");
    EXPECT_TRUE(toggles[2]->IsOn());
    // The order matters: the toggle that gives way reports "off" before the clicked one reports
    // "on".
    EXPECT_EQ(changes, (std::vector<std::string>{"Tab0 on", "Tab0 off", "Tab2 on"}));

    // Once this is allowed, the same click that did nothing before switches the last toggle off.
    group.SetAllowSwitchOff(true);
    UiDriver::Click(*Canvas, "Tab2");
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(WidgetTest, SliderClampsRoundsAndReportsChanges)
{
    GameObject& bar = uitest::MakeImage("Bar", *Canvas, {400, 300}, {200, 20});
    auto& slider = bar.AddComponent<engine::Slider>();
    GameObject& fillArea = GameObject::Create("FillArea", &bar);
    uitest::Stretch(RectTransform::Ensure(fillArea));
    RectTransform& fill = RectTransform::Ensure(GameObject::Create("Fill", &fillArea));
    uitest::Stretch(fill);
    // With the pivot on the left edge and the stretched anchors, the fill covers the bar from its
    // left end up to the anchor the slider moves.
    fill.SetPivot({0, 0.5f});
    slider.SetFillRect(&fill);
    slider.SetMaxValue(10);
    slider.SetWholeNumbers(true);
    std::vector<float> values;
    auto subscription = slider.OnValueChanged().Subscribe([&values](const float& value) { values.push_back(value); });

    struct Case {
        float Set;
        float Stored;
    };
    // Halves round to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. Values beyond the
    // range are clamped: 12 to the maximum 10, and -1 to 0.
    const Case cases[] = {{2.5f, 2}, {3.5f, 4}, {12, 10}, {-1, 0}};
    for (const Case& c : cases) {
        slider.SetValue(c.Set);
        EXPECT_EQ(slider.Value(), c.Stored) << "set " << c.Set;
    }
    EXPECT_EQ(values, (std::vector<float>{2, 4, 10, 0}));
    // The value and the fill change, but the list keeps its four entries.
    slider.SetValueWithoutNotify(5);
    EXPECT_EQ(values.size(), 4u);
    // 5 of 10 puts the right anchor at 0.5. The bar spans x = 300 to 500, so the fill's
    // upper-right corner lies at 300 + 0.5 x 200 = 400.
    EXPECT_EQ(fill.AnchorMax().x, 0.5f);
    EXPECT_EQ(fill.WorldCorners()[2].x, 400);

    // Pressing at three quarters of the bar sets the value there.
    Events->PointerDown({450, 300});
    Events->PointerUp({450, 300});
    // The press is (450 - 300) / 200 = 0.75 along the bar, which is 7.5 of 10 and rounds to 8.
    EXPECT_EQ(slider.Value(), 8);
}

TEST_F(WidgetTest, InputFieldFiltersLimitsAndEndsEditingWhenLeft)
{
    GameObject& field = uitest::MakeImage("Amount", *Canvas, {400, 300}, {200, 40});
    auto& input = field.AddComponent<engine::InputField>();
    GameObject& label = uitest::MakeBox("Text", field, {100, 20}, {200, 40});
    input.SetTextComponent(&label.AddComponent<engine::Text>());
    input.SetPlaceholder(&uitest::MakeBox("Hint", field, {100, 20}, {200, 40}).AddComponent<engine::Text>());
    input.SetContentType(engine::InputField::ContentType::Digits);
    input.SetCharacterLimit(4);
    std::vector<std::string> ended;
    auto subscription = input.OnEndEdit().Subscribe([&ended](const std::string& text) { ended.push_back(text); });

    // Typing before the field has focus is ignored.
    input.TypeText("12");
    EXPECT_EQ(input.GetText(), "");
    UiDriver::Click(*Canvas, "Amount");
    EXPECT_TRUE(input.IsFocused());
    // The digits filter drops "a" and "-" and leaves "123". Of "456" only the 4 still fits the
    // limit of four characters, so the text is cut and not refused as a whole.
    input.TypeText("1a2-3");
    input.TypeText("456");
    EXPECT_EQ(input.GetText(), "1234");
    EXPECT_EQ(label.GetComponent<engine::Text>()->GetText(), "1234");
    // The hint is hidden while the field holds text.
    EXPECT_FALSE(input.Placeholder()->Enabled());
    input.DeleteBackward();
    EXPECT_EQ(input.GetText(), "123");

    // The field covers (300, 280) to (500, 320), so this press lands outside it, takes the focus
    // away and ends the edit once, with the text as it stands.
    Events->PointerDown({10, 10});
    Events->PointerUp({10, 10});
    EXPECT_FALSE(input.IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"123"}));
}

TEST_F(WidgetTest, SubmitAndTheKeyboardsDoneEndTheEditOnlyWhileFocused)
{
    using Status = engine::InputField::KeyboardStatus;
    struct Case {
        const char* what;
        bool focused;
        std::function<void(engine::InputField&)> act;
        int submits;
        int ends;
    };
    // Submit reports both a submit and the end of the edit, but only with focus. The keyboard's
    // Done ends the edit without submitting, and Visible changes nothing but the status.
    const std::vector<Case> cases{
        {"submit while focused", true, [](engine::InputField& f) { f.Submit(); }, 1, 1},
        {"submit unfocused", false, [](engine::InputField& f) { f.Submit(); }, 0, 0},
        {"keyboard done", true, [](engine::InputField& f) { f.SetKeyboardStatus(Status::Done); }, 0, 1},
        {"keyboard shown", true, [](engine::InputField& f) { f.SetKeyboardStatus(Status::Visible); }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case adds another "Message" box to the same canvas. The shared name does no harm,
        // as the field is used through this reference and not looked up.
        auto& input = uitest::MakeBox("Message", *Canvas, {400, 300}, {200, 40}).AddComponent<engine::InputField>();
        int submits = 0;
        int ends = 0;
        std::vector<Status> statuses;
        auto submitted = input.OnSubmit().Subscribe([&submits](const std::string& text) {
            EXPECT_EQ(text, "hi");
            ++submits;
        });
        auto ended = input.OnEndEdit().Subscribe([&ends](const std::string&) { ++ends; });
        auto status = input.OnKeyboardStatusChanged().Subscribe([&statuses](Status s) { statuses.push_back(s); });
        input.SetText("hi");
        if (c.focused) {
            input.ActivateInputField();
        }
        c.act(input);
        EXPECT_EQ(submits, c.submits);
        EXPECT_EQ(ends, c.ends);
        // The expected count comes from the case's name: a case that sets the keyboard status must
        // have a name starting with "keyboard", and no other case may.
        EXPECT_EQ(statuses.size(), std::string(c.what).starts_with("keyboard") ? 1u : 0u);
        // The callbacks refer to this pass's locals while the field stays on the canvas, so they
        // are detached before those locals end.
        submitted.Dispose();
        ended.Dispose();
        status.Dispose();
    }
}

TEST_F(WidgetTest, CharacterLimitCountsCharactersNotBytes)
{
    auto& input = uitest::MakeBox("Name", *Canvas, {400, 300}, {200, 40}).AddComponent<engine::InputField>();
    input.SetCharacterLimit(3);
    // Six letters of two bytes each in UTF-8. The limit of 3 keeps three letters, which are six
    // bytes; counting bytes would cut inside the second letter. SetText applies the limit even
    // without focus.
    input.SetText("Привет");
    EXPECT_EQ(input.GetText(), "При");
    input.ActivateInputField();
    // Deleting takes off a whole two-byte letter, so no half of one is left behind.
    input.DeleteBackward();
    EXPECT_EQ(input.GetText(), "Пр");
}

TEST_F(WidgetTest, SpriteTagsStayInTheTextAndImagesAskForTheirSpriteSize)
{
    GameObject& price = uitest::MakeBox("Price", *Canvas, {400, 300}, {200, 40});
    auto& text = price.AddComponent<engine::Text>();
    text.SetText("150 <sprite name=coin>");
    // GetText returns the string as it was set, with the tag neither removed nor replaced.
    EXPECT_EQ(text.GetText(), "150 <sprite name=coin>");

    auto& icon = uitest::MakeBox("Icon", *Canvas, {100, 100}, {10, 10}).AddComponent<engine::Image>();
    icon.SetSprite(engine::Sprite{"img/coin.png", {64, 32}});
    // The box starts at 10 x 10 and takes the sprite's 64 x 32; the preferred width follows the
    // sprite too.
    icon.SetNativeSize();
    EXPECT_EQ(icon.GetRectTransform().Size(), Vector2(64, 32));
    EXPECT_EQ(icon.PreferredWidth(), 64);
}

} // namespace
