#pragma once
// An action that plays a sound the story editor can name.

#include <string>

class ISoundAction {
public:
    virtual ~ISoundAction() = default;

    virtual std::string Sound() const = 0;
};
