#pragma once
// What the newspaper's two leader columns share: the heading and article, the
// single entry of the current leader and the list entries of earlier ones, and
// the two ways of showing them.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class NewspaperCommunityUserView;
class NewspaperWindow;

class NewspaperLeaderColumn : public engine::Component {
public:
    engine::Handle<engine::Text> article;
    engine::Handle<engine::Text> header;
    engine::Handle<NewspaperWindow> Window;

protected:
    // Finds the column's parts below `node`: the single entry `single` and the list entries `list`0, `list`1, ...
    void FindParts(engine::GameObject& node, const std::string& single, const std::string& list, const std::string& headerKey);
    // List mode: the single entry hidden, entry i filled with the i-th of `count`
    // leaders; the entries left over hidden, and leaders past the last entry logged and left out.
    void ShowList(std::size_t count, const std::function<void(NewspaperCommunityUserView&, std::size_t)>& fill);
    // Single mode: every list entry hidden and the single one shown.
    NewspaperCommunityUserView* ShowSingle();
    void SetArticle(const std::string& key);

    engine::Handle<NewspaperCommunityUserView> _single;
    std::vector<engine::Handle<NewspaperCommunityUserView>> _list;
};
