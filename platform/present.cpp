/*
 * Hands the finished frame to the headless or the window backend, as kit::headless says.
 */
#include "platform/draw.hpp"
#include "platform/headless_backend.hpp"
#include "platform/kit_state.hpp"
#include "platform/window_backend.hpp"

void presentBackBuffer() {
    if (kit::headless())
        headless_backend::present();
    else
        window_backend::present();
}
