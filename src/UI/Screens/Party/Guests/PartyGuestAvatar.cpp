/*
 * Attach binds a face's parts by node name, and Init then fills them for one guest; Init can run
 * again on the same face.
 */
#include "UI/Screens/Party/Guests/PartyGuestAvatar.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Train/TrainLayout.h"

#include "engine/core/Unit.h"
#include "engine/ui/Image.h"

#include <exception>
#include <utility>

PartyGuestAvatar& PartyGuestAvatar::Attach(engine::GameObject& root)
{
    auto& face = root.AddComponent<PartyGuestAvatar>();
    face.avatar = TrainLayout::Image(root, "avatar");
    face.extra = TrainLayout::Node(root, "extra");
    // The node is checked first because a face may come without a button.
    if (TrainLayout::Node(root, "button") != nullptr) {
        face.button = TrainLayout::PlainButton(root, "button");
    }
    return face;
}

void PartyGuestAvatar::Init(
    const std::string& icon, bool showExtra, std::function<void()> onClick, std::optional<engine::Sprite> standIn)
{
    if (avatar && standIn) {
        // The empty handler swallows a failed load, so the mark and the click below work without
        // the picture.
        IconPlacer::LoadOrStandIn(avatar.Get(), icon, std::move(*standIn)).Catch([](const std::exception_ptr&) {});
    } else if (avatar) {
        IconPlacer::LoadFromAssets(avatar.Get(), icon, true).Catch([](const std::exception_ptr&) {});
    }
    if (extra) {
        extra->SetActive(showExtra);
    }
    if (!button) {
        return;
    }
    // The old handlers go first, or a reused face would answer for its former guest too.
    button->RemoveAllClickListeners();
    _click.Dispose();
    if (onClick) {
        _click = button->onClick().Subscribe([onClick = std::move(onClick)](const engine::Unit&) { onClick(); });
    }
}
