// The developer's preset screen: OK hands over the five texts, any other close rejects.

#include "UI/Screens/Party/PartySubmarineDevGameScreen.h"

#include "game/UI/WindowsSystem/WindowsFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Opens the preset screen, fills its fields or leaves them, and watches the promise through which
// the screen gives its answer. OpenScreen runs thirty frames before a test touches the screen, and
// a handler is attached before the click or the close that settles the promise.
class PartySubmarineDevGameScreenTest : public WindowsFixture {
protected:
    PartySubmarineDevGameScreen* OpenScreen()
    {
        PartySubmarineDevGameScreen* screen = Windows->ScreenChange<PartySubmarineDevGameScreen>(
            false, [](PartySubmarineDevGameScreen& opened) { opened.Init(); }, true);
        Frames(30);
        return screen;
    }
};

TEST_F(PartySubmarineDevGameScreenTest, OkHandsOverTheFiveTextsInTheirOrder)
{
    PartySubmarineDevGameScreen* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->okButton);
    // Five different texts, so two fields swapped in the result would fail the comparison.
    const char* texts[] = {"1:2:3", "4:5", "6", "7:8", "9"};
    engine::Handle<engine::InputField> fields[] = {screen->MainPresetsStart, screen->MainPresetsCycle, screen->BottomPresets,
        screen->IngredientsStart, screen->IngredientsCycle};
    for (std::size_t i = 0; i < 5; ++i) {
        ASSERT_TRUE(fields[i]) << i;
        fields[i]->SetText(texts[i]);
    }
    // Stays empty until the promise resolves, which tells a missing answer from one with empty
    // texts.
    std::optional<PartySubmarineDevGameScreen::Texts> handed;
    screen->OkPromise.Done([&handed](const PartySubmarineDevGameScreen::Texts& value) { handed = value; });
    screen->okButton->OnClick().OnNext(engine::Unit{});
    Frames(5);
    ASSERT_TRUE(handed);
    EXPECT_EQ(*handed, (PartySubmarineDevGameScreen::Texts{"1:2:3", "4:5", "6", "7:8", "9"}));
}

TEST_F(PartySubmarineDevGameScreenTest, ClosingWithoutOkRejects)
{
    PartySubmarineDevGameScreen* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    bool rejected = false;
    // The fulfilled handler does nothing, so a screen that resolved on a plain close would leave
    // the flag unset and fail.
    screen->OkPromise.Then([](const PartySubmarineDevGameScreen::Texts&) {}, [&rejected](std::exception_ptr) { rejected = true; });
    screen->Close();
    Frames(5);
    EXPECT_TRUE(rejected);
}

} // namespace
