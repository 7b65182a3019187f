#include "engine/platform/shared_library.h"

#include <SDL.h>
#include <fmt/format.h>

namespace cardhall {

SharedLibrary::SharedLibrary(const char* soname) : _soname(soname), _handle(SDL_LoadObject(soname)) {
    // SDL keeps its error for each thread, so it is still the loader's here.
    if (!_handle) _failure = SDL_GetError();
}

SharedLibrary::Function SharedLibrary::Find(const char* name) {
    void* address = _handle ? SDL_LoadFunction(_handle, name) : nullptr;
    if (!address && _failure.empty()) _failure = fmt::format("{} has no {}", _soname, name);
    return Function(address);
}

}  // namespace cardhall
