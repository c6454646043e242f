/*
 * Shows the estate currency: Init subscribes to the inherited reactive amount and writes each
 * reported value into the text field, and OnDestroy ends that subscription.
 */
#include "UI/HUD/EstateExpSlider.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

#include "engine/ui/Text.h"

std::shared_ptr<Item> EstateExpSlider::MainItem() const
{
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->EstateCurrency() : nullptr;
}

void EstateExpSlider::Init()
{
    _currency = ReactiveMoney();
    if (_currency != nullptr) {
        _currencyDisposable = _currency->Subscribe([this](int value) {
            if (textField) {
                textField->SetText(std::to_string(value));
            }
        });
    }
}

void EstateExpSlider::OnDestroy()
{
    // The callback holds a raw this, so it is cut before the base teardown.
    _currencyDisposable.Dispose();
    Money1Display::OnDestroy();
}
