#pragma once
// One reward: an item's icon or an entity's built icon, and its count with an
// optional prefix and postfix.

#include "Static/Items/SubjectCount.h"

#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

class SubjectCountView : public engine::Component {
public:
    engine::Handle<engine::Text> txt;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::RectTransform> entityIconHolder;
    std::string countPrefix;
    std::string countPostfix;

    const std::optional<SubjectCount>& GetSubjectCount() const { return _subjectCount; }
    void SetSubjectCount(std::optional<SubjectCount> s);
    void SetText(const std::string& text, bool usePrefix = true, bool usePostfix = false);
    void ClearCurrentEntityIcon();
    engine::GameObject* EntityIcon() const { return entityIcon.Get(); }
    bool IsLoading() const { return loadingPromise.has_value(); }

private:
    void ShowItem(int itemId);
    void ShowEntity(int entityId);
    void ShowNothing();

    engine::Handle<engine::GameObject> entityIcon;
    // The icon build being waited for; a newer subject or a clear stops the wait.
    std::optional<engine::Promise<engine::Handle<engine::GameObject>>> loadingPromise;
    std::optional<SubjectCount> _subjectCount;
};
