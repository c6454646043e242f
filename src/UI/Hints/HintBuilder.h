#pragma once
// The one service that creates, tracks and hides hints: at most one hint is
// current at a time, and showing a new one closes the current one first. The
// static setups put a display behaviour on a UI element and give it a show
// function that asks the builder for a hint of class H.

#include "UI/Hints/HintBase.h"
#include "UI/Hints/HintDisplayBase.h"
#include "UI/Hints/HintDisplayClick.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "UI/Hints/HintsList.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

class Entity;
class IItemSourceActions;
class Item;

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

class HintBuilder : public engine::Component {
public:
    using HideAction = std::function<void()>;
    using TypeList = std::vector<std::type_index>;

    // Travel thresholds of the panels' drag items, as fractions of the screen width.
    static constexpr float HINT_DRAG_ITEM_VICINITY_INCHES = 0.05f;
    static constexpr float HINT_DRAG_ITEM_VICINITY_INCHES_BIG = 0.075f;

    // The HUD's builder; null without a HUD or before its builder is set.
    static HintBuilder* Current();

    void Setup(HintsList* hintsList, engine::RectTransform* plane);
    HintsList* List() const { return list.Get(); }

    template <class H>
    H* ShowHint([[maybe_unused]] const std::string& hintName, const std::function<void(H&)>& initAction, HideAction onHideAction,
        HintDisplayBase* display, bool openOnlyIfNoCurrentHint = false, const TypeList* ignoreHintTypes = nullptr)
    {
        const HintsList::Entry* entry = list ? list->GetHint<H>() : nullptr;
        HintBase* shown = Show(typeid(H), entry, std::move(onHideAction), display, openOnlyIfNoCurrentHint,
            ignoreHintTypes, [&initAction](HintBase& hint) {
                if (initAction) {
                    initAction(dynamic_cast<H&>(hint));
                }
            });
        return dynamic_cast<H*>(shown);
    }
    // Closes hint when it is the current one, then runs the hide action.
    void HideHint(HintBase* hint);
    // Closes the current hint at once; its display runs the hide action.
    void HideHint();
    bool HasHint() const { return currentHint.IsAlive(); }
    HintBase* CurrentHint() const { return currentHint.Get(); }

    // An empty `ignoreHintTypes` lets the new hint close any current one.
    template <class D, class H>
    static D& SetupHintShower(const std::string& hintName, engine::GameObject& displayObject,
        std::function<void(H&)> tipInitAction, HideAction onHideAction = nullptr, bool openOnlyIfNoCurrentHint = false,
        TypeList ignoreHintTypes = {})
    {
        D* display = displayObject.GetComponent<D>();
        if (display == nullptr) {
            display = &displayObject.AddComponent<D>();
        }
        display->HintShowAction = [hintName, tipInitAction, onHideAction, display, openOnlyIfNoCurrentHint,
                                      ignoreHintTypes]() -> HintBase* {
            HintBuilder* builder = Current();
            return builder == nullptr ? nullptr
                                      : builder->ShowHint<H>(hintName, tipInitAction, onHideAction, display,
                                          openOnlyIfNoCurrentHint, ignoreHintTypes.empty() ? nullptr : &ignoreHintTypes);
        };
        return *display;
    }
    template <class H>
    static HintDisplayClick& SetupOnClick(engine::GameObject& displayObject, std::function<void(H&)> tipInitAction,
        HideAction onHideAction = nullptr, const std::string& hintName = {})
    {
        return SetupHintShower<HintDisplayClick, H>(
            hintName.empty() ? NameOf(typeid(H)) : hintName, displayObject, std::move(tipInitAction), std::move(onHideAction));
    }
    template <class H>
    static HintDisplayMouseDown& SetupOnMouseEnterOrDownHint(engine::GameObject& displayObject,
        std::function<void(H&)> tipInitAction, HideAction onHideAction = nullptr, const std::string& hintName = {})
    {
        return SetupHintShower<HintDisplayMouseDown, H>(
            hintName.empty() ? NameOf(typeid(H)) : hintName, displayObject, std::move(tipInitAction), std::move(onHideAction));
    }

    // Ready-made setups of the usual item and entity hints.
    static HintDisplayClick& EntityNameHint(engine::GameObject& displayObject, std::shared_ptr<Entity> entity);
    static HintDisplayClick& ItemProductionHint(engine::GameObject& displayObject, std::shared_ptr<Item> item);
    static HintDisplayClick& ItemDescriptionHintBubble(
        engine::GameObject& displayObject, std::shared_ptr<Item> item, bool needWhereCanGet = false);
    // Without actions of its own the bubble leads to the sources on the player's home farm.
    static HintDisplayClick& ItemWhereCanGetHintBubble(engine::GameObject& displayObject, std::shared_ptr<Item> item,
        std::shared_ptr<IItemSourceActions> actions = nullptr);

private:
    static std::string NameOf(const std::type_info& type);
    HintBase* Show(const std::type_info& type, const HintsList::Entry* entry,
        HideAction onHideAction, HintDisplayBase* display, bool openOnlyIfNoCurrentHint, const TypeList* ignoreHintTypes,
        const std::function<void(HintBase&)>& initAction);

    engine::Handle<HintsList> list;
    engine::Handle<engine::RectTransform> hintPlane;
    engine::Handle<HintBase> currentHint;
    HideAction OnHideAction;
};
