/*
 * Passes button presses to the owner as +1 or -1 and leaves the count alone until UpdateCount is
 * called.
 */
#include "UI/General/ItemCountViewWithButton.h"

#include "UI/ControlElements/BasicButton.h"

#include "engine/ui/Text.h"

#include <string>

void ItemCountViewWithButton::Start()
{
    if (plus) {
        _plusClick = plus->onClick().Subscribe([this](const engine::Unit&) { onPlus(); });
    }
    if (minus) {
        _minusClick = minus->onClick().Subscribe([this](const engine::Unit&) { onMinus(); });
    }
}

void ItemCountViewWithButton::OnDestroy()
{
    // The subscriptions capture this, so they must end with the view.
    _plusClick.Dispose();
    _minusClick.Dispose();
}

void ItemCountViewWithButton::onPlus()
{
    if (onChange) {
        onChange(*this, 1);
    }
}

void ItemCountViewWithButton::onMinus()
{
    if (onChange) {
        onChange(*this, -1);
    }
}

// Works past SetCount and sets no limits: 3 with delta -1 writes "2", and 0 would go to "-1".
void ItemCountViewWithButton::UpdateCount(int delta)
{
    _count += delta;
    if (count) {
        count->SetText(std::to_string(_count));
    }
}
