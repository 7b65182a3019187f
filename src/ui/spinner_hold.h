#pragma once

#include "engine/ref.h"

namespace cardhall {

class UIManager;

// One wait on the connection spinner, from construction to destruction. It is released once however
// it is moved, and not at all if ForceHideConnection has ended it meanwhile.
class SpinnerHold {
public:
    SpinnerHold();
    ~SpinnerHold() { Release(); }
    SpinnerHold(SpinnerHold&& other) noexcept;
    SpinnerHold& operator=(SpinnerHold&& other) noexcept;

    void Release();

private:
    Ref<UIManager> _manager;
    unsigned _resets = 0;
};

}  // namespace cardhall
