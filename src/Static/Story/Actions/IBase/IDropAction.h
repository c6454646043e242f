#pragma once
// An action the story editor sets through a drop-down of choices.

#include <string>
#include <utility>
#include <vector>

class IDropAction {
public:
    // Label, value.
    using Choice = std::pair<std::string, std::string>;

    virtual ~IDropAction() = default;

    virtual std::vector<Choice> Drop() const = 0;
    // The value chosen, as text.
    virtual std::string SelectDrop() const = 0;
    virtual void SetSelectDrop(const std::string& value) = 0;
};
