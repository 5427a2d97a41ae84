#pragma once

// Something in the world that a finger can tap on its collider.
class IClickable {
public:
    virtual ~IClickable() = default;

    virtual void OnClick() = 0;
};
