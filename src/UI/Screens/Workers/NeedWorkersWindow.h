#pragma once
// Tells that a building cannot work without workers: its workers house is
// still to be bought, or workers are to be hired there. Its caller leads the
// player on once it closes.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine
class ButtonText;
class Entity;
class WindowsController;

class NeedWorkersWindow : public AbstractWindow {
public:
    // Over the top window, which is minimised; rejected when refused.
    static engine::Promise<NeedWorkersWindow*> Of(const Entity& entity, bool needBuy);
    static engine::Promise<NeedWorkersWindow*> Of(WindowsController& windows, const Entity& entity, bool needBuy);

    std::string ClassName() const override { return "NeedWorkersWindow"; }

    void Init(const Entity& entity, bool needBuy);

    engine::Handle<engine::Text> _title;
    engine::Handle<engine::Text> _desc;
    engine::Handle<engine::Image> _background;
    engine::Handle<engine::Image> _character;
    engine::Handle<engine::RectTransform> _house;
    engine::Handle<ButtonText> _okButton;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<const ::Entity> _entity;
    engine::Disposable _okClick;
};
