#pragma once
// The emblem editor of the community window: background and icon pictures in
// two paging rows, a colour row for each, a preview, a random ready-made
// emblem, and back (undoing every change) or save.

#include "User/Communities/CommunitiesEmblem.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class ButtonText;
class CommunityColorSelector;
class CommunityEmblemSelector;
class CommunityEmblemView;
class CommunityWindow;

class CommunityEditEmblemView : public engine::Component {
public:
    engine::Handle<engine::Text> title;
    std::vector<engine::Handle<CommunityColorSelector>> mainColors;
    std::vector<engine::Handle<CommunityColorSelector>> iconColors;
    engine::Handle<CommunityEmblemView> emblemView;
    engine::Handle<CommunityEmblemSelector> backSelector;
    engine::Handle<CommunityEmblemSelector> iconSelector;
    engine::Handle<ButtonText> btnRandom;
    engine::Handle<ButtonText> btnSave;
    engine::Handle<ButtonText> btnBack;
    // The emblem edited in place, and its state when the editor opened.
    CommunitiesEmblem* Emblem = nullptr;
    CommunitiesEmblem Backup;
    CommunityWindow* Window = nullptr;

    // The editor made on the node and set up once.
    static CommunityEditEmblemView* On(engine::GameObject* node, CommunityWindow* window);

    void Init(CommunitiesEmblem* emblem);
    void OnMainColorChoose(int colorIndex);
    void OnIconColorChoose(int colorIndex);
    void OnMainImageSelect(int index);
    void OnIconImageSelect(int index);
    void OnRandom();
    void OnBack();
    void OnSave();

protected:
    void OnDestroy() override;

private:
    void ApplyChoices();

    engine::CompositeDisposable _clicks;
};
