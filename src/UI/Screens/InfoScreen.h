#pragma once
// The information window: a title and a text (localisation keys) with buttons
// below them. A button runs its action and closes the window.

#include "Core/ButtonPrefab.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <functional>
#include <string>
#include <vector>

class InfoScreen : public AbstractWindow {
public:
    struct Button {
        ButtonPrefab Kind;
        std::string Text;
        std::function<void()> OnClick;
    };

    // Opens the window on the window controller; the player may close it only
    // with `canClose`, `minimize` minimises the window below. Null when there
    // is no controller or it refuses.
    static InfoScreen* Of(std::string title, std::string main, bool canClose, bool closeAllOther, bool minimize);

    // Shows the localised title and text.
    void Init(std::string title, std::string main);
    // Adds a button labelled `text` under "buttons".
    InfoScreen& AddButton(ButtonPrefab kind, std::string text, std::function<void()> onClick = nullptr);
    InfoScreen& FinishAddingButtons() { return *this; }
    // Runs the button's action, then closes the window even when it may not be
    // closed otherwise; an index out of range does nothing.
    void Click(std::size_t index);

    const std::string& Title() const { return _title; }
    const std::string& Main() const { return _main; }
    const std::vector<Button>& Buttons() const { return _buttons; }

private:
    void ShowText(const char* node, const std::string& key);

    std::string _title;
    std::string _main;
    std::vector<Button> _buttons;
};
