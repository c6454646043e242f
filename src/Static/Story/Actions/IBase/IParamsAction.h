#pragma once
// An action whose positional parameters the story editor shows with their
// labels and defaults. The members are the action base's own: StringParam,
// SetParam, Params and ParamValues.

class IParamsAction {
public:
    virtual ~IParamsAction() = default;
};
