/*
 * Hands the finished back buffer to the headless or window backend, chosen on each call.
 */
#include "platform/draw.hpp"
#include "platform/machine/headless_backend.hpp"
#include "platform/machine/kit_state.hpp"
#include "platform/machine/window_backend.hpp"

void presentBackBuffer() {
    if (kit::headless())
        headless_backend::present();
    else
        window_backend::present();
}
