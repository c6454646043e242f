#pragma once
// The message box: a title, a text and a row of buttons that the caller adds
// one by one, with a close button and closing by a tap outside while the
// player may close it. Every button closes the box first and then runs its
// action. It is the one window that opens while new windows are blocked.

#include "Core/ButtonPrefab.h"
#include "Network/Logs/ServerLogsParams.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
} // namespace engine

class Item;

class InfoScreen : public AbstractWindow {
public:
    struct Button {
        ButtonPrefab Kind;
        std::string Text;
        std::function<void()> OnClick;
        bool IsEnabled = true;
        bool WithDoubleConfirm = false;
        std::shared_ptr<Item> ItemIcon;
    };

    // Opens the box on the window controller and fills it with localisation on;
    // null when there is no controller or it refuses.
    static InfoScreen* Of(std::string title, std::string main, bool canClose, bool closeAllOther, bool minimize);
    // The same, showing title and text unchanged.
    static InfoScreen* OfNoLocalize(std::string title, std::string main, bool canClose, bool closeAllOther, bool minimize);

    std::string ClassName() const override;

    void InitEmpty(std::string title, std::string main, bool canClose,
        const std::optional<ServerLogsParams::Map>& additionalLogs = std::nullopt,
        const std::vector<std::string>& mainParams = {}, bool needLocalize = true);
    // Fills the box with one ready-made button (moved into the row) that closes
    // the box and then runs `onClick`; the closing switches keep the template's settings.
    void Init(std::string title, std::string main, std::function<void()> onClick = nullptr,
        engine::GameObject* buttonInstance = nullptr, const std::vector<std::string>& mainParams = {});
    // Appends a button labelled `text` (already localised) to the row.
    InfoScreen& AddButton(ButtonPrefab kind, std::string text, std::shared_ptr<Item> itemIcon,
        std::function<void()> onClick = nullptr, bool isEnabled = true, bool withDoubleConfirm = false);
    InfoScreen& AddButton(ButtonPrefab kind, std::string text, std::function<void()> onClick = nullptr)
    {
        return AddButton(kind, std::move(text), nullptr, std::move(onClick));
    }
    // Lays the row out at once, so that the box has its final size when it shows.
    InfoScreen& FinishAddingButtons();
    // A press of the button (for a double-confirmed one, its confirming second
    // tap): a locked one does nothing; otherwise the box closes (also when the
    // player may not close it otherwise) and the action runs. An index out of range does nothing.
    void Click(std::size_t index);

    const std::string& Title() const { return _title; }
    const std::string& Main() const { return _main; }
    const std::vector<Button>& Buttons() const { return _buttons; }

protected:
    static InfoScreen* Open(std::string title, std::string main, bool canClose, bool closeAllOther, bool minimize,
        bool needLocalize);
    void SetCanClose(bool canClose);
    // Moves a ready-made button into the row: it closes the box, then runs `onClick`.
    void AdoptButton(engine::GameObject* buttonInstance, std::function<void()> onClick);
    // The text's localised form; a text that is no known key is shown as it is.
    static std::string Localized(const std::string& key, const std::vector<std::string>& parameters = {});
    void ShowText(const char* node, const std::string& text);
    engine::GameObject* ButtonRow() const;

private:
    std::string _title;
    std::string _main;
    std::vector<Button> _buttons;
};
