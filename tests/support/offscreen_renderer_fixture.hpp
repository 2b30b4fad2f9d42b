#pragma once
// Tests that draw with the GL renderer on an offscreen context, a 64 x 64
// back buffer, started afresh for every test; skipped where no context can
// be had.
#include <gtest/gtest.h>

#include "platform/render/renderer.hpp"

class OffscreenRendererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { contextOpen = offscreen_gl::open(); }
    static void TearDownTestSuite() { offscreen_gl::close(); }

    void SetUp() override {
        if (!contextOpen) GTEST_SKIP() << "no offscreen GL context";
        renderer::stop();
        ASSERT_TRUE(renderer::start(64, 64));
        renderer::setRasterise(true);
    }
    void TearDown() override { renderer::stop(); }

    static inline bool contextOpen = false;
};
