#pragma once
// The five tutorial pages of the racing window, turned with two arrows. The
// page last shown stays when the pages are shown again in the same window.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine
class BasicButton;

class RacingTutorContent : public engine::Component {
public:
    static constexpr int MAX_PAGE = 5;

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> desc;
    engine::Handle<engine::Text> count;
    engine::Handle<BasicButton> btnLeft;
    engine::Handle<BasicButton> btnRight;

    int Index = 1;
    bool inited = false;

    static RacingTutorContent* On(engine::GameObject* node);

    // Wires the arrows and draws the page on the first call only.
    void Init();
    void Draw();

protected:
    void OnDestroy() override;

private:
    void Turn(int step);

    engine::CompositeDisposable _clicks;
};
