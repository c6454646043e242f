#pragma once
// Explains once what story decorations are, with the picture of the one just
// unlocked; any close marks the explanation seen in the player's settings.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class RectTransform;
class Text;
} // namespace engine
class ButtonText;
class Entity;

class StoryDecorTutorWindow : public AbstractWindow {
public:
    // A picture this close to square is fitted into the holder, less this margin.
    static constexpr float SQUARE_FIT_MARGIN = 20;

    // Over the other windows; resolved when it closes, or at once when refused.
    static engine::Promise<void> Of(std::shared_ptr<Entity> entity);
    void Init(std::shared_ptr<Entity> entity);
    void Close() override;

    engine::Handle<engine::Text> titleTextField;
    engine::Handle<engine::Text> descTextField;
    engine::Handle<engine::Text> desc2TextField;
    engine::Handle<engine::RectTransform> entityIconHolder;
    engine::Handle<ButtonText> okButton;

protected:
    void OnAwake() override;

private:
    void ShowPicture();

    std::shared_ptr<Entity> entity;
};
