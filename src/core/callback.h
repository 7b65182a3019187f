#pragma once

#include <concepts>
#include <functional>

#include "engine/ref.h"

namespace cardhall {

// Something to call later, which does nothing once its owner is gone. Write one as
// {this, &Screen::OnAnswer} or {this, [this](bool ok) { ... }}. A lambda that captures nothing needs
// no owner, and {} calls nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <std::invocable<Args...> Function>
    Callback(Owner owner, Function function) : _owner(std::move(owner)), _call(std::move(function)) {}

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> && std::invocable<Method, T*, Args...> Callback(
        T* owner, Method method)
        : Callback(owner, std::bind_front(method, owner)) {}

    template <std::convertible_to<void (*)(Args...)> Function>
    Callback(Function function) : _isFree(true), _call(function) {}

    explicit operator bool() const { return _call && (_isFree || _owner); }

    void operator()(Args... args) const {
        if (!*this) return;
        // A copy, since the call may replace this callback.
        const auto call = _call;
        call(std::forward<Args>(args)...);
    }

private:
    Owner _owner;
    bool _isFree = false;
    std::function<void(Args...)> _call;
};

}  // namespace cardhall
