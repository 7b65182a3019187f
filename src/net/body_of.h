#pragma once

#include <functional>
#include <type_traits>

// A callback's parameter says which message it takes, so that nobody has to name the type twice.
namespace cardhall {

// What a callback without a parameter is given: nothing is decoded for it.
struct NoBody {};

namespace detail {
NoBody ParameterOf(std::function<void()>);
template <class Body>
std::remove_cvref_t<Body> ParameterOf(std::function<void(Body)>);
}  // namespace detail

template <class Callback>
using BodyOf = decltype(detail::ParameterOf(std::function(std::declval<Callback>())));

// A member function as such a callback.
template <class Object, class Class, class... Body>
auto Bound(Object* object, void (Class::*method)(Body...)) {
    return [object, method](Body... body) { (object->*method)(body...); };
}

}  // namespace cardhall
