#pragma once
// A left/right chooser of one value of a community (type, minimum level,
// journal setting); an arrow shows only where there is a value to go to.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class BasicButton;

class CommunityPropertySelector : public engine::Component {
public:
    struct IdValue {
        // Sent to the server.
        int Value = 0;
        std::string name;
        // `name` is a localisation key.
        bool NeedLocalize = false;

        std::string Name() const;
    };

    engine::Handle<BasicButton> btnLeft;
    engine::Handle<BasicButton> btnRight;
    engine::Handle<engine::Text> text;
    std::vector<IdValue> Fields;

    // The selector on the node, with its children "btnLeft", "text" and "btnRight"; null without the node.
    static CommunityPropertySelector* On(engine::GameObject* node);

    void Init(std::vector<IdValue> fields, int index);
    int Index() const { return index; }
    // Clamped to the list.
    void SetIndex(int value);
    // The value at Index; 0 for an empty list.
    int Data() const;
    // The first entry with the value, else the first entry.
    void SetData(int value);

protected:
    void OnDestroy() override;

private:
    int index = 0;
    engine::CompositeDisposable _clicks;
};
