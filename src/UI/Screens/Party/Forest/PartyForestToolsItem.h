#pragma once
// One tool pack of the party forest's tools view: its contents as one count a
// tool (placed by how many tools the pack holds), a button that takes or buys
// it, and an attention marker. The kinds differ in their button.

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

class ButtonTextIcon;
class PartyForestPack;
class PartyForestWindow;

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class PartyForestToolsItem : public engine::Component {
public:
    static constexpr int STATE_NONE = -1;
    static constexpr int STATE_READY = 0;
    static constexpr int STATE_WAIT = 1;

    // Set with the layout.
    ButtonTextIcon* button = nullptr;
    std::vector<engine::Text*> countTexts;
    std::vector<engine::GameObject*> countObjects;
    // The picture in each count object, showing its tool.
    std::vector<engine::Image*> toolPictures;
    engine::GameObject* toolsImages = nullptr;
    std::vector<engine::GameObject*> twoItemsPositions;
    engine::GameObject* oneItemPosition = nullptr;
    engine::GameObject* informer = nullptr;

    virtual int State() const { return STATE_NONE; }
    virtual void Init(PartyForestWindow* window, std::shared_ptr<PartyForestPack> pack);
    virtual void AddListeners();
    virtual void RemoveListeners();
    virtual void Draw();
    virtual void OnTimer() {}
    virtual void SetState(int /*state*/) {}
    virtual void OnBuyClick() {}
    int CurState() const { return _curState; }
    const std::shared_ptr<PartyForestPack>& Pack() const { return _pack; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Where the contents fly from when taken.
    engine::Vector3 ToolsPosition() const;

    std::vector<engine::Vector3> previousPositions;
    int _curState = STATE_NONE;
    std::shared_ptr<PartyForestPack> _pack;
    PartyForestWindow* _window = nullptr;
    bool _isInited = false;
    bool _isSubscribed = false;
    engine::CompositeDisposable _clicks;

private:
    void DrawToolPictures();

    engine::Disposable _packListener;
};
