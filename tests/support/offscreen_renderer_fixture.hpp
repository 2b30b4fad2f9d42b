#pragma once
// Tests that draw with the GL renderer on an offscreen context, a 64 x 64
// back buffer, started afresh for every test. Where no context can be had
// they fail: a build that cannot draw must not pass its picture checks.
#include <gtest/gtest.h>

#include "platform/render/renderer.hpp"

class OffscreenRendererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { contextOpen = offscreen_gl::open(); }
    static void TearDownTestSuite() { offscreen_gl::close(); }

    void SetUp() override {
        ASSERT_TRUE(contextOpen) << "no offscreen GL context";
        renderer::stop();
        ASSERT_TRUE(renderer::start(64, 64));
        renderer::setRasterise(true);
    }
    void TearDown() override { renderer::stop(); }

    static inline bool contextOpen = false;
};
