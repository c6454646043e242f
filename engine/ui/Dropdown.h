#pragma once
// A drop-down list. The caption shows the chosen option; a click opens the
// list of options under the widget, drawn above everything else ("List", with
// one button per option: "Item 0", "Item 1", ...); a click on an item chooses
// it and closes the list, and a click on the widget while the list is open
// closes it unchanged. The chosen index always names an option (0 while there
// is none); every change of it is pushed to OnValueChanged unless set without
// notification.

#include "engine/core/Disposable.h"
#include "engine/core/Reactive.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    static constexpr const char* LIST_NAME = "List";
    // Above every window, as a list that opens over its neighbours must be.
    static constexpr int LIST_SORTING_ORDER = 30000;

    const std::vector<std::string>& Options() const { return _options; }
    // Leaves no option and chooses index 0, silently.
    void ClearOptions();
    // Appended after the options there are; the chosen one stays.
    void AddOptions(const std::vector<std::string>& options);

    int Value() const { return _value; }
    // Clamped to the options.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    Subject<int>& OnValueChanged() { return _onValueChanged; }
    // The chosen option's text; empty while there is none.
    std::string SelectedText() const;

    engine::Text* CaptionText() const { return _captionText.Get(); }
    void SetCaptionText(engine::Text* text);

    bool IsExpanded() const { return _list.IsAlive(); }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(int value, bool notify);
    void RefreshShownValue();
    void AddItem(GameObject& list, int index, float height);

    std::vector<std::string> _options;
    int _value = 0;
    Subject<int> _onValueChanged;
    Handle<engine::Text> _captionText;
    Handle<GameObject> _list;
    std::vector<Disposable> _itemClicks;
};

} // namespace engine
