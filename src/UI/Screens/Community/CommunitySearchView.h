#pragma once
// The community search list: a text search over the communities ("cmmntlist"),
// redrawn from the model's last results on every community update.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class InputField;
class Text;
} // namespace engine
class ButtonText;
class CommunityItemView;
class CommunityWindow;

class CommunitySearchView : public engine::Component {
public:
    engine::Handle<engine::Text> search_title;
    engine::Handle<engine::Text> search_desc;
    engine::Handle<engine::Text> empty;
    engine::Handle<engine::InputField> search;
    engine::Handle<ButtonText> search_btn;
    // The rows go under its child "content".
    engine::Handle<engine::GameObject> searchScroll;
    CommunityWindow* Window = nullptr;

    // The view made on the node and set up once: it asks for the list with an empty text.
    static CommunitySearchView* On(engine::GameObject* node);

    void RefreshSearch(const std::string& searchStr);
    void UpdateSearch();
    std::vector<CommunityItemView*> Rows() const;

protected:
    void OnDestroy() override;

private:
    void Setup();

    engine::CompositeDisposable _subscriptions;
};
