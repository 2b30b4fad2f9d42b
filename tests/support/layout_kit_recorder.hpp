#pragma once
// Swaps the layout wrappers' kit table for one that records every call, with
// the blend mode in force at the time. Blend and colour calls still reach the
// platform, so its state stays readable. Restores the platform table on exit.
#include <string>
#include <vector>

#include "core/draw/draw.hpp"
#include "core/settings/settings.hpp"
#include "platform/draw.hpp"

struct KitCall {
    std::string op;
    std::vector<double> args;  // in the kit's argument order; floats widened exactly
    int blendMode;
    int blendParam;
    int red = 255, green = 255, blue = 255;  // draw brightness at the time
};

class KitRecorder {
public:
    // Size that getImageSize reports for every handle.
    static constexpr int IMAGE_WIDTH = 33;
    static constexpr int IMAGE_HEIGHT = 20;

    KitRecorder() {
        calls().clear();
        layoutDrawKit = LayoutDrawKit{
            [](int x, int y, int image, int t) { add("drawImageAt", {double(x), double(y), double(image), double(t)}); },
            [](float x, float y, int image, int t) { add("drawImageAtF", {x, y, double(image), double(t)}); },
            [](int x, int y, double s, double a, int image, int t, int f) {
                add("drawImageScaledRotated", {double(x), double(y), s, a, double(image), double(t), double(f)});
            },
            [](float x, float y, double s, double a, int image, int t, int f) {
                add("drawImageScaledRotatedF", {x, y, s, a, double(image), double(t), double(f)});
            },
            [](int x, int y, int px, int py, double s, double a, int image, int t, int f) {
                add("drawImageAboutPivot",
                    {double(x), double(y), double(px), double(py), s, a, double(image), double(t), double(f)});
            },
            [](float x, float y, float px, float py, double sx, double sy, double a, int image, int t, int f) {
                add("drawImageAboutPivotXYF", {x, y, px, py, sx, sy, a, double(image), double(t), double(f)});
            },
            [](int x, int y, int sx, int sy, int w, int h, int image, int t, int f) {
                add("drawImagePart", {double(x), double(y), double(sx), double(sy), double(w), double(h),
                                      double(image), double(t), double(f)});
            },
            [](float cx, float cy, int sx, int sy, int w, int h, double s, double a, int image, int t, int f) {
                add("drawImagePartScaledRotatedF", {cx, cy, double(sx), double(sy), double(w), double(h), s, a,
                                                    double(image), double(t), double(f)});
            },
            [](int x1, int y1, int x2, int y2, unsigned int c, int th) {
                add("drawLineSegment", {double(x1), double(y1), double(x2), double(y2), double(c), double(th)});
            },
            [](int x1, int y1, int x2, int y2, unsigned int c, int filled) {
                add("drawRectangle", {double(x1), double(y1), double(x2), double(y2), double(c), double(filled)});
            },
            [](int x1, int y1, int x2, int y2) {
                add("setDrawRegion", {double(x1), double(y1), double(x2), double(y2)});
            },
            [](int mode, int param) {
                setBlendMode(mode, param);
                add("setBlendMode", {double(mode), double(param)});
            },
            [](int r, int g, int b) { return packColour(r, g, b); },
            [](int, int* w, int* h) {
                add("getImageSize", {});
                *w = IMAGE_WIDTH;
                *h = IMAGE_HEIGHT;
                return 0;
            },
        };
    }
    ~KitRecorder() { layoutDrawKit = PLATFORM_LAYOUT_DRAW_KIT; }

    static std::vector<KitCall>& calls() {
        static std::vector<KitCall> recorded;
        return recorded;
    }

    // The calls of one operation, in order.
    static std::vector<KitCall> callsOf(const std::string& op) {
        std::vector<KitCall> found;
        for (const KitCall& call : calls())
            if (call.op == op) found.push_back(call);
        return found;
    }

private:
    static void add(const char* op, std::vector<double> args) {
        int mode = 0;
        int param = 0;
        getBlendMode(&mode, &param);
        int r = 0, g = 0, b = 0;
        getDrawBrightness(&r, &g, &b);
        calls().push_back({op, std::move(args), mode, param, r, g, b});
    }
};

// Layout 0 with its default placement and no pixel snap, so logical
// positions reach the kit as they are; both put back on exit.
class PlainLayoutScope {
public:
    PlainLayoutScope() : layout_(settings.screenLayout), snap_(pixelSnap) {
        pixelSnap = 0;
        settings.screenLayout = 0;
        resetLayoutPlacement();
    }
    ~PlainLayoutScope() {
        settings.screenLayout = layout_;
        pixelSnap = snap_;
        resetLayoutPlacement();
    }

private:
    int layout_;
    unsigned char snap_;
};
