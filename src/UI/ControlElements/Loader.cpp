#include "UI/ControlElements/Loader.h"

#include "engine/scene/GameObject.h"

void Loader::Show(std::function<void()>, bool, float) { GetGameObject().SetActive(true); }

void Loader::Hide() { GetGameObject().SetActive(false); }

bool Loader::IsShown() const { return GetGameObject().ActiveSelf(); }
