#pragma once

#include <string>
#include <type_traits>

namespace cardhall {

// A library opened by its soname when it is first needed, so that the loader does not map it, and all that it
// depends on, before the program starts. It is never closed: what it handed out may be in use until the end.
class SharedLibrary {
public:
    // The loader's own search path finds it, as it would for a linked library.
    explicit SharedLibrary(const char* soname);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // An address that becomes a pointer to a function of whatever type it is assigned to. Assigned to a
    // `decltype(&function)`, it has the type of the library's own header, which a call must then match.
    class Function {
    public:
        explicit Function(void* address) : _address(address) {}

        template <class Type>
        requires std::is_function_v<Type>
        operator Type*() const { return reinterpret_cast<Type*>(_address); }

    private:
        void* _address;
    };

    // Null when the library or the function is missing, and then the library is not Complete.
    Function Find(const char* name);

    // Whether it opened and had every function asked of it so far.
    bool Complete() const { return _failure.empty(); }
    // Why not, for the log.
    const std::string& Failure() const { return _failure; }

private:
    std::string _soname;
    void* _handle;
    std::string _failure;
};

}  // namespace cardhall
