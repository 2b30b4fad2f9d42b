#include "platform/machine/headless_backend.hpp"

#include <cstdio>
#include <cstring>

#include "platform/render/gl_driver_pin.hpp"
#include "platform/machine/kit_state.hpp"
#include "platform/render/renderer.hpp"

namespace headless_backend {

namespace {

HeadlessInput input;
RumbleRecord rumbles[HEADLESS_PAD_COUNT];
std::vector<unsigned char> picture;
int pictureWidth = 0;
int pictureHeight = 0;
bool havePicture = false;
bool insideAfterPresent = false;

void clearInput(HeadlessInput& in) {
    std::memset(in.keys, 0, sizeof in.keys);
    for (int i = 0; i < HEADLESS_PAD_COUNT; ++i) {
        in.padWords[i] = 0;
        in.padHats[i] = -1;
    }
}

}  // namespace

int open() {
    kit::State& s = kit::state();
    if (s.headless.failInit) return -1;
    if (s.headless.noDraw) {
        // Nothing will be drawn: no GL at all, which spares the run the
        // driver's start. The drawing state, handles and sizes work the same.
        renderer::startWithoutGl(s.settings.modeWidth, s.settings.modeHeight);
        return 0;
    }
    if (!offscreen_gl::open()) return -1;
    gl_driver_pin::keepLoaded();
    if (!renderer::start(s.settings.modeWidth, s.settings.modeHeight)) {
        offscreen_gl::close();
        return -1;
    }
    renderer::setRasterise(true);
    return 0;
}

void close() {
    renderer::stop();
    offscreen_gl::close();
}

int pump() {
    kit::State& s = kit::state();
    if (s.ended) return 1;
    if (s.headless.frameLimit >= 0 && s.passIndex >= s.headless.frameLimit) {
        s.ended = true;
        return 1;
    }
    ++s.passIndex;
    clearInput(input);
    if (s.headless.inputScript) s.headless.inputScript(s.passIndex, input);
    return 0;
}

void present() {
    kit::State& s = kit::state();
    const int pass = s.passIndex;
    if (renderer::isStarted()) {
        renderer::flush();
        const auto shot = s.headless.screenshots.find(pass);
        const bool wantShot = shot != s.headless.screenshots.end();
        havePicture = (wantShot || s.headless.keepPresentedPicture) &&
                      renderer::readBackBuffer(picture, pictureWidth, pictureHeight);
        if (wantShot && !(havePicture && savePicturePng(shot->second, picture, pictureWidth, pictureHeight)))
            std::fprintf(stderr, "vantacore: could not save the picture of pass %d to %s\n", pass,
                         shot->second.c_str());
    }
    if (s.headless.afterPresent) {
        insideAfterPresent = true;
        s.headless.afterPresent(pass);
        insideAfterPresent = false;
    }
}

const HeadlessInput& passInput() { return input; }

void recordRumble(int padNumber, int power, int milliseconds) {
    if (padNumber < 1 || padNumber > HEADLESS_PAD_COUNT) return;
    RumbleRecord& r = rumbles[padNumber - 1];
    ++r.calls;
    r.power = power;
    r.milliseconds = milliseconds;
    r.pass = kit::state().passIndex;
}

RumbleRecord rumble(int padNumber) {
    if (padNumber < 1 || padNumber > HEADLESS_PAD_COUNT) return {};
    return rumbles[padNumber - 1];
}

bool presentedPicture(std::vector<unsigned char>& rgba, int& width, int& height) {
    // Nothing was drawn since the present: the back buffer still holds it.
    if (!havePicture && insideAfterPresent) return renderer::readBackBuffer(rgba, width, height);
    if (!havePicture) return false;
    rgba = picture;
    width = pictureWidth;
    height = pictureHeight;
    return true;
}

void reset() {
    clearInput(input);
    for (RumbleRecord& r : rumbles) r = RumbleRecord{};
    picture.clear();
    pictureWidth = pictureHeight = 0;
    havePicture = false;
    insideAfterPresent = false;
}

}  // namespace headless_backend
