/*
 * Opens a library and looks up its symbols, keeping the first failure as text that makes ok()
 * false from then on.
 */
#include "engine/system/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* name) : name_(name) {
    // RTLD_NOW makes unresolved functions fail here, not at a later call.
    handle_ = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (handle_) return;
    const char* why = dlerror();
    error_ = "cannot load " + name_ + (why ? std::string(": ") + why : std::string());
}

SharedLibrary::~SharedLibrary() {
    if (handle_) dlclose(handle_);
}

void* SharedLibrary::find(const char* symbol) {
    if (!handle_) return nullptr;
    void* found = dlsym(handle_, symbol);
    if (!found && error_.empty()) error_ = name_ + " has no " + symbol;
    return found;
}

} // namespace engine
