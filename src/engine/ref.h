#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <utility>

namespace cardhall {

class Node;

// A destroyed object keeps its memory until the frame ends, so the handler that destroyed it can finish.
enum class LifeStage { Alive, Destroyed, Freed };

// The base of everything that a Ref can point at, and so of everything that can own a timeline, a delayed
// call, a routine or a callback.
class Tracked {
public:
    Tracked() = default;
    // A copy has a life of its own.
    Tracked(const Tracked&) {}
    // Each keeps its own life, so there is nothing to assign, even to itself.
    Tracked& operator=(const Tracked&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Tracked() { *_life = LifeStage::Freed; }

    bool IsAlive() const { return *_life == LifeStage::Alive; }

protected:
    void MarkDestroyed() { *_life = LifeStage::Destroyed; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<LifeStage> _life = std::make_shared<LifeStage>(LifeStage::Alive);
};

// A weak handle. It tests false from the moment its target is destroyed, and throws when it is followed
// after the target's memory has gone. A component converts to a Ref<Node> of its node.
template <class T>
class Ref {
    template <class U>
    static constexpr bool kStandsForNode = std::same_as<T, Node>&& requires(U* component) {
        component->node();
    };
    template <class U>
    static constexpr bool kAccepts = std::convertible_to<U*, T*> || kStandsForNode<U>;

public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires kAccepts<U> Ref(U* target) {
        if (!target) return;
        if constexpr (kStandsForNode<U>) {
            _target = &target->node();
        } else {
            _target = target;
        }
        _life = static_cast<const Tracked*>(_target)->_life;
    }

    template <std::derived_from<Tracked> U>
    requires kAccepts<U> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && kAccepts<U>) Ref(const Ref<U>& other) : Ref(other.Reachable()) {}

    explicit operator bool() const { return _life && *_life == LifeStage::Alive; }

    // Null once the target is destroyed.
    T* Get() const { return *this ? _target : nullptr; }

    T* operator->() const {
        if (!Reachable()) throw std::logic_error("followed a reference to an object that is gone");
        return _target;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    template <class U>
    friend class Ref;

    T* Reachable() const { return _life && *_life != LifeStage::Freed ? _target : nullptr; }

    T* _target = nullptr;
    std::shared_ptr<const LifeStage> _life;
};

// Whatever has an owner ends with it.
using Owner = Ref<const Tracked>;

}  // namespace cardhall
