#pragma once
// The bank's balance: the coin or the crystal count of the tab shown,
// following the player's count while the window lives.

#include "UI/Screens/BankScreen.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

class BankMoneyPanel : public engine::Component {
public:
    void Init(BankScreen::BankType bankType);

    engine::Handle<engine::GameObject> money1FieldGameObject;
    engine::Handle<engine::Text> money1Field;
    engine::Handle<engine::GameObject> money2FieldGameObject;
    engine::Handle<engine::Text> money2Field;

protected:
    void Awake() override;
    void OnDestroy() override { moneyFieldSub.Clear(); }

private:
    engine::CompositeDisposable moneyFieldSub;
};
