#include "platform/render/gl_driver_pin.hpp"

#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace gl_driver_pin {

namespace {

bool isGlDriver(const char* path) {
    if (path == nullptr) return false;
    const char* base = std::strrchr(path, '/');
    base = base ? base + 1 : path;
    const std::size_t n = std::strlen(base);
    // Mesa's drivers: dri/<name>_dri.so, and libgallium in newer releases.
    return (n > 7 && std::strcmp(base + n - 7, "_dri.so") == 0) || std::strncmp(base, "libgallium", 10) == 0;
}

int pinModule(dl_phdr_info* info, std::size_t, void*) {
    if (isGlDriver(info->dlpi_name)) {
        // RTLD_NOLOAD: only a module that is already there; RTLD_NODELETE
        // keeps it mapped after its last dlclose. The handle is never closed.
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
    return 0;
}

}  // namespace

void keepLoaded() { dl_iterate_phdr(pinModule, nullptr); }

}  // namespace gl_driver_pin
