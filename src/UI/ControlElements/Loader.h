#pragma once
// The spinner shown while something loads: its object is active while shown.

#include "engine/scene/Component.h"

#include <functional>

class Loader : public engine::Component {
public:
    // `onClick` would run on a tap of the spinner, `instant` skip its fade-in and
    // `alpha` dim what is behind; the plain spinner only shows.
    virtual void Show(std::function<void()> onClick = nullptr, bool instant = false, float alpha = 0.5f);
    virtual void Hide();

    bool IsShown() const;
};
