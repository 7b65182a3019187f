#include "ui/spinner_hold.h"

#include "ui/ui_manager.h"

namespace cardhall {

SpinnerHold::SpinnerHold() : _manager(UIManager::Instance()), _resets(_manager->_connectResets) {
    _manager->ShowConnection();
}

SpinnerHold::SpinnerHold(SpinnerHold&& other) noexcept
    : _manager(std::exchange(other._manager, nullptr)), _resets(other._resets) {}

SpinnerHold& SpinnerHold::operator=(SpinnerHold&& other) noexcept {
    if (this != &other) {
        Release();
        _manager = std::exchange(other._manager, nullptr);
        _resets = other._resets;
    }
    return *this;
}

void SpinnerHold::Release() {
    const Ref<UIManager> manager = std::exchange(_manager, nullptr);
    if (manager && manager->_connectResets == _resets) manager->HideConnection();
}

}  // namespace cardhall
