#pragma once
// The host of the one big interactive panel over a tapped map object. Opening
// moves the host's floating canvas under the object, closes what it showed,
// makes the panel of the requested type and binds it; a touch elsewhere, a
// window, a map switch or the next opening closes it again.

#include "UI/Floating/PanelType.h"
#include "UI/Panels/UiPanelBase.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <functional>
#include <map>
#include <optional>
#include <type_traits>

class FloatingCanvas;
class FloatingPanelsManager;
class MapObject;

class VariablePanelLoader : public engine::Component {
public:
    // The template of each variable panel; a type not set here comes from its panel template file.
    std::map<PanelType, engine::Template> panelsDictionary;

    // Raised after a panel was opened or shown again.
    engine::Event<UiPanelBase*> PanelOpenEvent;
    // Raised for each panel the host closes.
    engine::Event<UiPanelBase*> PanelClosedEvent;

    // Opens or re-shows the panel of the type over the object; null when the panel is not a T.
    template <class T>
    T* OpenPanel(PanelType type, MapObject* obj, bool closeOnTouchMiss)
    {
        return dynamic_cast<T*>(Open(type, obj, closeOnTouchMiss, std::nullopt, IsA<T>()));
    }
    // The same on a page; the touch-elsewhere rule always applies.
    template <class T>
    T* OpenPanelOnPage(PanelType type, MapObject* obj, int currentPage)
    {
        return dynamic_cast<T*>(Open(type, obj, true, currentPage, IsA<T>()));
    }

    // Closes one panel; the last object and type are kept.
    void ClosePanel(UiPanelBase* p);
    // How a panel closes itself: through the host it is shown in, so that its
    // close is reported as every other; closed directly outside any host.
    static void CloseThroughHost(UiPanelBase& p);
    // Closes everything the host shows and forgets the last object and type.
    virtual void CloseAll();
    // The reaction to a touch elsewhere: hides the HUD's hint first when the panel wants to stay.
    void CloseHintOrAll();
    bool HasOppenedPanels() const;
    void Show(MapObject* obj);
    void ShowOnPage(MapObject* obj, int currentPage);
    void Hide();

    UiPanelBase* CurrentPanel() const { return panel.Get(); }
    ::FloatingCanvas* FloatingCanvas();
    void SetFloatingCanvas(::FloatingCanvas* canv);
    MapObject* LastObject() const { return lastObj.Get(); }
    // The manager that made the host, for panels that open the next panel themselves.
    FloatingPanelsManager* Manager() const { return _manager.Get(); }
    void SetManager(FloatingPanelsManager* manager);

protected:
    void OnDestroy() override;

private:
    using IsPanel = std::function<bool(const UiPanelBase&)>;
    template <class T>
    static IsPanel IsA()
    {
        return [](const UiPanelBase& candidate) {
            if constexpr (std::is_base_of_v<T, UiPanelBase>) {
                return true;
            } else {
                return dynamic_cast<const T*>(&candidate) != nullptr;
            }
        };
    }

    UiPanelBase* Open(PanelType type, MapObject* obj, bool closeOnTouchMiss, std::optional<int> page, const IsPanel& isT);
    UiPanelBase* Build(PanelType type, MapObject& obj, bool closeOnTouchMiss, std::optional<int> page, const IsPanel& isT);
    void PlaceCanvasAt(MapObject& obj);
    void Reshow(MapObject* obj, std::optional<int> page);
    void InitPanel(MapObject* obj, std::optional<int> page);
    std::optional<engine::Template> TemplateOf(PanelType type);

    engine::Handle<MapObject> lastObj;
    std::optional<PanelType> lastType;
    engine::Handle<::FloatingCanvas> floatingCanvas;
    engine::Handle<engine::GameObject> instance;
    engine::Handle<UiPanelBase> panel;
    engine::Disposable _touchWatch;
    engine::Handle<FloatingPanelsManager> _manager;
};
