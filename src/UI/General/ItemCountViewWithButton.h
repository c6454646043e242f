#pragma once
// An item count with plus and minus buttons; the owner decides what a press
// changes, through onChange.

#include "UI/General/ItemCountView.h"

#include "engine/core/Disposable.h"

#include <functional>

class BasicButton;
class LongPressButton;

class ItemCountViewWithButton : public ItemCountView {
public:
    engine::Handle<BasicButton> plus;
    engine::Handle<BasicButton> minus;
    // For windows that repeat the change while a button is held.
    engine::Handle<LongPressButton> UpPressButton;
    engine::Handle<LongPressButton> DownPressButton;
    std::function<void(ItemCountViewWithButton&, int)> onChange;

    void onPlus();
    void onMinus();
    // Adds delta and writes the count as a plain integer, whatever the style.
    void UpdateCount(int delta);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Disposable _plusClick;
    engine::Disposable _minusClick;
};
