#pragma once
// The information window: a title and a text (localisation keys) with buttons
// below them. A button runs its action and closes the window.

#include "Core/ButtonPrefab.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class InfoScreen : public AbstractWindow {
public:
    struct Button {
        ButtonPrefab Kind;
        std::string Text;
        std::function<void()> OnClick;
    };

    // Opens the window on the window controller (when there is one); the player
    // may close it only with `canClose`.
    static std::shared_ptr<InfoScreen> Of(
        std::string title, std::string main, bool canClose, bool closeAllOther, bool minimize);

    std::string ClassName() const override { return "InfoScreen"; }

    InfoScreen& AddButton(ButtonPrefab kind, std::string text, std::function<void()> onClick = nullptr);
    InfoScreen& FinishAddingButtons() { return *this; }
    // Runs the button's action, then closes the window; an index out of range does nothing.
    void Click(std::size_t index);

    std::string Title;
    std::string Main;
    bool CanClose = true;
    bool Minimize = false;
    std::vector<Button> Buttons;
};
