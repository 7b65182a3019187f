#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace cardhall {

// Makes a long-lived service reachable as T::Instance() for as long as it exists.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!_instance) throw std::logic_error(std::string("there is no instance of ") + typeid(T).name());
        return static_cast<T&>(*_instance);
    }
    static bool Exists() { return _instance != nullptr; }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() { _instance = this; }
    ~Singleton() {
        if (_instance == this) _instance = nullptr;
    }

private:
    static inline Singleton* _instance = nullptr;
};

namespace detail {
void KeepUntilStageEnds(std::shared_ptr<void> object);
}

// The one T of this run: made on first use, and destroyed after the scene when the stage ends.
template <class T>
T& PerRun() {
    static T* instance = nullptr;
    if (!instance) {
        std::shared_ptr<T> made(new T, [](T* object) {
            instance = nullptr;
            delete object;
        });
        detail::KeepUntilStageEnds(made);
        instance = made.get();
    }
    return *instance;
}

}  // namespace cardhall
