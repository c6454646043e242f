/*
 * Declares a window that shares ownership of the museum it shows and reaches its title and tabs
 * through handles, which stay empty until OnAwake binds them and which Init tests before use.
 */
#pragma once
// The player's museum: the bookmark tabs and their collections.

#include "UI/Screens/Museum/MuseumTabs.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class Text;
} // namespace engine
class UserMuseum;

class MuseumScreen : public AbstractWindow {
public:
    void Init(std::shared_ptr<UserMuseum> currentUserMuseum, MuseumTabs::FromCollectionItemsHud fromCollectionItemsHud);

    engine::Handle<engine::Text> museumScreenTitleField;
    engine::Handle<MuseumTabs> museumTabs;

protected:
    void OnAwake() override;

private:
    std::shared_ptr<UserMuseum> userMuseum;
};
