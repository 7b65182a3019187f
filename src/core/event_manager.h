#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/event_args.h"
#include "core/sc_event.h"
#include "engine/ref.h"

namespace cardhall {

// The event bus: managers announce what has changed, and screens hear it at once, in the order in
// which they subscribed. A subscription ends with its owner.
//
//     EventManager::Subscribe(SCEvent::cs_pt_push_type_mail_add, this, &UIMail::OnMailAdded);
//     EventManager::Notify(SCEvent::cs_pt_push_type_mail_add, mail);
//
// A handler declares the arguments that it wants, from the first on, in exactly the notifier's types.
// Where notifiers differ it takes a `const T*`, which is null when the argument is absent or no T.
// A handler that throws is logged, and the others still run.
class EventManager {
public:
    // One registration.
    struct Subscriber {
        void UnSubscribe();

        SCEvent name;
        Owner owner;
        // Tells the owner's methods apart; empty for a lambda.
        std::string method;
        Handler handler;
    };

    // The same method of the same owner is subscribed only once.
    template <class T, class Base, class Result, class... Parameters>
    static std::shared_ptr<Subscriber> Subscribe(SCEvent name, T* owner,
                                                 Result (Base::*method)(Parameters...)) {
        return Add(
            {name, owner, KeyOf(method), detail::Unpacking<Parameters...>(std::bind_front(method, owner))});
    }

    template <class Lambda>
    requires std::is_class_v<Lambda>
    static std::shared_ptr<Subscriber> Subscribe(SCEvent name, Owner owner, Lambda handler) {
        return Add({name, std::move(owner), {}, detail::HandlerOf(std::function(std::move(handler)))});
    }

    template <class Base, class Method>
    static void UnSubscribe(SCEvent name, const Owner& owner, Method Base::*method) {
        Remove(name, owner, KeyOf(method));
    }

    template <class... Args>
    static void Notify(SCEvent name, const Args&... args) {
        const std::array<EventArg, sizeof...(Args)> borrowed{EventArg{&typeid(Args), &args}...};
        Deliver(name, borrowed);
    }

    // How many subscriptions are live, over all events.
    static size_t Count();

private:
    template <class Method>
    static std::string KeyOf(const Method& method) {
        return {reinterpret_cast<const char*>(&method), sizeof method};
    }

    static std::shared_ptr<Subscriber> Add(Subscriber subscriber);
    static void Remove(SCEvent name, const Owner& owner, const std::string& method);
    static void Deliver(SCEvent name, EventArgs args);
};

}  // namespace cardhall
