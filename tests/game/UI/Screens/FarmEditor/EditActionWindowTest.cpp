// The farm editor's action window opens from its registered template with
// every field it names found there.

#include "game/UI/WindowsSystem/WindowsFixture.h"

#include "UI/Screens/FarmEditor/EditActionWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

class EditActionWindowTest : public WindowsFixture {};

TEST_F(EditActionWindowTest, OpensFromItsTemplateWithItsFields)
{
    EditActionWindow* window = Open<EditActionWindow>();
    ASSERT_NE(window, nullptr) << "registered, with a template";
    EXPECT_NE(window->Ok.Get(), nullptr);
    EXPECT_NE(window->EndPoint.Get(), nullptr);
    for (const auto* element : {window->Name.Get(), window->Icon.Get(), window->Title.Get(), window->Desc.Get()}) {
        EXPECT_NE(element, nullptr);
    }
    window->Close();
    Frames(30);
    EXPECT_FALSE(Windows->CurrentScreen.Value());
}

} // namespace
