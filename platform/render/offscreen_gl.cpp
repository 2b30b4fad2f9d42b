// A GL context with no window for headless runs: EGL without a surface, on
// Mesa's surfaceless or device platform, falling back to the default display.
#include <epoxy/egl.h>

#include <cstring>
#include <vector>

#include "platform/render/renderer.hpp"

namespace offscreen_gl {

namespace {

// Both are set together by a successful open and reset together by close; the context alone tells
// whether one is open.
EGLDisplay display = EGL_NO_DISPLAY;
EGLContext context = EGL_NO_CONTEXT;

// Matches whole words in a space-separated list. A plain strstr would also find a name that is
// merely the start of a longer one, so both neighbours are checked and the search moves on after a
// partial hit. A null list has no extensions.
bool hasExtension(const char* list, const char* name) {
    if (list == nullptr) return false;
    const std::size_t length = std::strlen(name);
    for (const char* at = list; (at = std::strstr(at, name)) != nullptr; at += length) {
        const bool startsWord = at == list || at[-1] == ' ';
        const bool endsWord = at[length] == ' ' || at[length] == '\0';
        if (startsWord && endsWord) return true;
    }
    return false;
}

// Candidate displays, most headless first.
std::vector<EGLDisplay> candidateDisplays() {
    std::vector<EGLDisplay> displays;
    // Without client extension support this query returns null, both platform checks fail and only
    // the default display remains.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    const bool platformBase = hasExtension(clientExtensions, "EGL_EXT_platform_base");
    if (platformBase && hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        EGLDisplay d = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (d != EGL_NO_DISPLAY) displays.push_back(d);
    }
    if (platformBase && hasExtension(clientExtensions, "EGL_EXT_platform_device") &&
        hasExtension(clientExtensions, "EGL_EXT_device_enumeration")) {
        // At most eight devices are tried; count is the number actually written.
        EGLDeviceEXT devices[8];
        EGLint count = 0;
        if (eglQueryDevicesEXT(8, devices, &count)) {
            for (EGLint i = 0; i < count; ++i) {
                EGLDisplay d = eglGetPlatformDisplayEXT(EGL_PLATFORM_DEVICE_EXT, devices[i], nullptr);
                if (d != EGL_NO_DISPLAY) displays.push_back(d);
            }
        }
    }
    EGLDisplay d = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (d != EGL_NO_DISPLAY) displays.push_back(d);
    return displays;
}

EGLContext createCoreContext(EGLDisplay d) {
    // open makes the context current with no surface at all, which EGL allows only with this
    // extension.
    if (!hasExtension(eglQueryString(d, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) return EGL_NO_CONTEXT;
    // The bound API decides what kind of context eglCreateContext makes, and EGL starts out with
    // OpenGL ES.
    if (!eglBindAPI(EGL_OPENGL_API)) return EGL_NO_CONTEXT;
    // A surface type of 0 asks for no surface support. Left out, it would default to window
    // support and rule out configs that a headless driver offers.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_SURFACE_TYPE, 0,
                                       EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(d, configAttributes, &config, 1, &count) || count < 1) {
        // Some drivers list no surface-less configs; any GL config will do.
        const EGLint anyGl[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
        if (!eglChooseConfig(d, anyGl, &config, 1, &count) || count < 1) return EGL_NO_CONTEXT;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    return eglCreateContext(d, config, EGL_NO_CONTEXT, contextAttributes);
}

}  // namespace

bool open() {
    // A second open makes no new context; it only makes the existing one current on the calling
    // thread.
    if (context != EGL_NO_CONTEXT) return eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
    // The first display that passes every step wins. A candidate that fails later is undone, its
    // context destroyed and its display terminated, before the next one is tried.
    for (EGLDisplay d : candidateDisplays()) {
        EGLint major = 0;
        EGLint minor = 0;
        if (!eglInitialize(d, &major, &minor)) continue;
        EGLContext c = createCoreContext(d);
        if (c != EGL_NO_CONTEXT) {
            if (eglMakeCurrent(d, EGL_NO_SURFACE, EGL_NO_SURFACE, c)) {
                display = d;
                context = c;
                return true;
            }
            eglDestroyContext(d, c);
        }
        eglTerminate(d);
    }
    return false;
}

void close() {
    if (context == EGL_NO_CONTEXT) return;
    // It must run while the context is still current, because it flushes the batch and deletes GL
    // objects.
    renderer::stop();  // its GL objects die with the context
    // A context that is still current is only marked for deletion, so it is released first and
    // then destroyed at once.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    // The display stays initialised for the next open: terminating it would
    // unload the driver, whose own small leaks then show up unattributed
    // under LeakSanitizer.
    context = EGL_NO_CONTEXT;
    display = EGL_NO_DISPLAY;
}

}  // namespace offscreen_gl
