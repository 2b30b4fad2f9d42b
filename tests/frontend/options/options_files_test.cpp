// The settings files as the options pages write them, byte for byte, after
// a scripted walk through the pages: SYSTEM (French, PANEL TYPE "2"), the
// keyboard page (1P UP on Q) and the pad page (the lock button on 1P SHOT).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frontend/frontend.hpp"
#include "support/options_fixture.hpp"
#include "support/test_paths.hpp"

namespace {

using namespace menus;
using Bytes = std::vector<std::uint8_t>;
using OptionsFiles = OptionsTest;

Bytes readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Compares with tests/data/<name>, or writes it when references are rewritten.
void expectLikeFixture(const char* written, const std::string& name) {
    const Bytes got = readBytes(written);
    const std::filesystem::path fixture = std::filesystem::path(VANTACORE_TEST_DATA_DIR) / name;
    if (std::getenv("VANTACORE_WRITE_REFERENCES") != nullptr) {
        std::ofstream out(fixture, std::ios::binary);
        out.write(reinterpret_cast<const char*>(got.data()), static_cast<std::streamsize>(got.size()));
        return;
    }
    const Bytes want = readBytes(fixture);
    ASSERT_EQ(got.size(), want.size()) << name;
    for (std::size_t i = 0; i < got.size(); ++i)
        ASSERT_EQ(int(got[i]), int(want[i])) << name << ": first difference at byte " << i;
}

TEST_F(OptionsFiles, PagesWriteTheirChangesWhenLeft) {
    CMover* m = openOn(updateOptionsTopPage, false, 1);
    Bytes defaults(CONFIG_FILE_SIZE);
    {
        std::uint8_t image[CONFIG_FILE_SIZE];
        buildConfigImage(image, settings, 0);
        defaults.assign(image, image + CONFIG_FILE_SIZE);
    }

    // SYSTEM SETTINGS: LANGUAGE right twice, PANEL TYPE right, then cancel.
    tap(SHOT);
    ASSERT_EQ(m->onUpdate, updateSystemPage);
    tap(RIGHT);
    tap(RIGHT);
    tap(DOWN);
    tap(DOWN);
    tap(RIGHT);
    EXPECT_EQ(settings.language, LANGUAGE_FRENCH);
    EXPECT_EQ(panelType, 0);
    EXPECT_FALSE(std::filesystem::exists("data/config0000.dat")) << "nothing is written before the page is left";
    tap(LOCK);
    ASSERT_EQ(m->onUpdate, updateOptionsTopPage);
    EXPECT_NE(readBytes("data/config0000.dat"), defaults);
    expectLikeFixture("data/config0000.dat", "options_system_config.dat");

    // KEY SETTINGS, KEYBOARD SETTINGS: Enter on 1P UP, then Q.
    tap(DOWN);
    tap(SHOT);
    ASSERT_EQ(m->onUpdate, updateKeyPage);
    tap(DOWN);
    tap(SHOT);
    ASSERT_EQ(m->onUpdate, updateKeyboardPage);
    keyStates[28] = 1;
    idle(1);
    keyStates[28] = 0;
    keyStates[16] = 1;
    idle(21);
    keyStates[16] = 0;
    EXPECT_EQ(settings.keyCodes[KEY_ACTION_UP][0], 16);
    idle(16);
    tap(UP);  // wraps to BACK
    ASSERT_EQ(menuCursor(m), 18);
    tap(SHOT);
    ASSERT_EQ(m->onUpdate, updateKeyPage);
    expectLikeFixture("data/keyboardSetting.dat", "options_keyboard_setting.dat");

    // CONTROLLER SETTINGS with one pad: the lock button on 1P SHOT (OK).
    options_test::pads = 1;
    settings.joypadNumber[0] = 1;
    settings.joypadNumber[1] = 0;
    tap(UP);
    tap(SHOT);
    ASSERT_EQ(m->onUpdate, updateControllerPage);
    tap(DOWN);
    tap(LOCK);
    EXPECT_EQ(inputRecords[0].playButton1, 32);
    tap(UP);
    tap(UP);
    ASSERT_EQ(menuCursor(m), 12);
    tap(LOCK);  // decide is the lock button now
    ASSERT_EQ(m->onUpdate, updateKeyPage);
    expectLikeFixture("data/config0000.dat", "options_controller_config.dat");
}

}  // namespace
