#pragma once
// The backend constructors CreateRenderer chooses between. Each returns null,
// after logging why, when its backend cannot start.

#include "engine/render/Renderer.h"

namespace engine {

std::unique_ptr<Renderer> CreateSdlRenderer(int width, int height, const std::string& title);
std::unique_ptr<Renderer> CreateHeadlessRenderer(int width, int height);

} // namespace engine
