#pragma once
// Asks whether a decoration that still gives rewards goes to the store (its
// reward progress is lost there): the decoration, its last reward item and the
// rewards left. The answer is true only when the player chose to store it.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine
class BasicButton;
class MapObject;
class MapObjectEditorWrapper;
class WindowsController;

class StoreDecorWindow : public AbstractWindow {
public:
    // Over the top window, which is minimised; false at once when the window is refused.
    static engine::Promise<bool> Of(MapObjectEditorWrapper& movedObject);
    static engine::Promise<bool> Of(MapObject& movedObject);
    static engine::Promise<bool> Of(WindowsController& windows, MapObject& movedObject);
    // The object's model has a decor reward running, so storing it needs the question.
    static bool IsNeeded(const MapObject& mapObject);
    static bool IsDecorStore(const AbstractWindow& window);

    std::string ClassName() const override { return "StoreDecorWindow"; }

    void Init(MapObject& movedObject);
    // Answers false unless the player chose to store it.
    void Close() override;

    engine::Promise<bool> Answer() const { return promise; }

    engine::Handle<BasicButton> toStashBtn;
    engine::Handle<BasicButton> cancelBtn;
    engine::Handle<engine::RectTransform> entityIcon;
    engine::Handle<engine::Image> itemIcon;
    engine::Handle<engine::Text> count;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void Choose(bool stash);

    engine::Promise<bool> promise;
    engine::CompositeDisposable _clicks;
};
