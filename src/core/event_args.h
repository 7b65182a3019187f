/*
 * Carries event arguments of any type through one handler signature and gives them back with their
 * types checked at run time. HandlerOf turns a typed function into a Handler, which reads each
 * parameter from the argument at the same position.
 */
#pragma once

#include <functional>
#include <span>
#include <typeinfo>
#include <utility>

namespace cardhall {

// One argument of an event, borrowed from the notifier for the length of the call.
struct EventArg {
    // `value` must point to an object of exactly this type, because FindEventArg casts it on the
    // strength of this field alone.
    const std::type_info* type;
    const void* value;
};

using EventArgs = std::span<const EventArg>;
using Handler = std::function<void(EventArgs)>;

namespace detail {

[[noreturn]] void ThrowWrongEventArg(size_t index, const std::type_info& wanted);

template <class T>
const T* FindEventArg(EventArgs args, size_t index) {
    // The types must match exactly: an int is not found as a long, nor a derived object as its
    // base.
    return index < args.size() && *args[index].type == typeid(T) ? static_cast<const T*>(args[index].value)
                                                                 : nullptr;
}

template <class Parameter>
decltype(auto) ReadEventArg(EventArgs args, size_t index) {
    using T = std::remove_cvref_t<Parameter>;
    // A pointer parameter makes an argument optional: `const int*` gets null when the argument is
    // absent or of another type, where `int` throws. It must point to const, as the arguments are
    // read-only.
    if constexpr (std::is_pointer_v<T>) {
        return FindEventArg<std::remove_pointer_t<T>>(args, index);
    } else {
        const T* value = FindEventArg<T>(args, index);
        if (!value) ThrowWrongEventArg(index, typeid(T));
        return *value;
    }
}

// A handler that hands the arguments to `call` as these parameters.
template <class... Parameters, class Call>
Handler Unpacking(Call call) {
    return [call = std::move(call)](EventArgs args) {
        // Parameter 0 reads argument 0 and so on, so surplus arguments are ignored.
        [&]<size_t... kIndex>(std::index_sequence<kIndex...>) {
            call(ReadEventArg<Parameters>(args, kIndex)...);
        }
        (std::index_sequence_for<Parameters...>());
    };
}

template <class Result, class... Parameters>
Handler HandlerOf(std::function<Result(Parameters...)> call) {
    return Unpacking<Parameters...>(std::move(call));
}

}  // namespace detail
}  // namespace cardhall
