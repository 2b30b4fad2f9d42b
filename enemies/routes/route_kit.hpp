#pragma once
// The step makers the routine lists are written with. Private to the room:
// only the files that hold routine lists include it.
#include "enemies/routes/routes.hpp"

namespace routekit {

constexpr int FROM_START = ROUTE_ALWAYS_FROM;
constexpr int FOREVER = ROUTE_ALWAYS_TO;

// One degree a frame, as the paths were made with; never recomputed from pi.
constexpr double DEG = 0.017453293;

constexpr RouteStep turn(double d, int a, int b) { return {ROUTE_TURN, a, b, d, 0, 0, nullptr}; }
constexpr RouteStep rumble(int a, int b) { return {ROUTE_RUMBLE, a, b, 0, 0, 0, nullptr}; }
constexpr RouteStep face(int column, int a, int b) { return {ROUTE_FACE, a, b, double(column), 0, 0, nullptr}; }
constexpr RouteStep sway() { return {ROUTE_SWAY, FROM_START, FOREVER, 0, 0, 0, nullptr}; }
// "while age < n" is the bounded window up to n - 1.
constexpr RouteStep untouchableBelow(int n) { return {ROUTE_NO_COLLISION, FROM_START, n - 1, 0, 0, 0, nullptr}; }
constexpr RouteStep untouchable(int a, int b) { return {ROUTE_NO_COLLISION, a, b, 0, 0, 0, nullptr}; }
// Two windows; touchable in every frame outside both.
constexpr RouteStep untouchable(int a, int b, int a2, int b2) { return {ROUTE_NO_COLLISION, a, b, 0, a2, b2, nullptr}; }
constexpr RouteStep untouchableFrom(int a) { return {ROUTE_NO_COLLISION, a, FOREVER, 0, 0, 0, nullptr}; }
constexpr RouteStep releaseAfter(int n) { return {ROUTE_RELEASE, n + 1, FOREVER, 0, 0, 0, nullptr}; }
constexpr RouteStep call(MoverCallback f, int a, int b) { return {ROUTE_CALL, a, b, 0, 0, 0, f}; }
constexpr RouteStep callAlways(MoverCallback f) { return {ROUTE_CALL, FROM_START, FOREVER, 0, 0, 0, f}; }
constexpr RouteStep layer(int l) { return {ROUTE_LAYER, FROM_START, FOREVER, double(l), 0, 0, nullptr}; }
constexpr RouteStep layerWithShadow(int l, int a = FROM_START, int b = FOREVER) {
    return {ROUTE_LAYER_SHADOW, a, b, double(l), 0, 0, nullptr};
}
constexpr RouteStep stopAt(int a) { return {ROUTE_STOP, a, a, 0, 0, 0, nullptr}; }
constexpr RouteStep ground() { return {ROUTE_GROUND, 1, 1, 0, 0, 0, nullptr}; }
constexpr RouteStep switchDrawAt(int a) { return {ROUTE_SWITCH_DRAW, FROM_START, FOREVER, double(a), 0, 0, nullptr}; }
constexpr RouteStep nudge() { return {ROUTE_NUDGE, FROM_START, FOREVER, 0, 0, 0, nullptr}; }
constexpr RouteStep releaseAt(int a) { return {ROUTE_RELEASE, a, a, 0, 0, 0, nullptr}; }
constexpr RouteStep releaseBelow(int y) { return {ROUTE_RELEASE_BELOW, FROM_START, FOREVER, double(y), 0, 0, nullptr}; }
constexpr RouteStep releaseLeftOf(int x) {
    return {ROUTE_RELEASE_LEFT_OF, FROM_START, FOREVER, double(x), 0, 0, nullptr};
}
constexpr RouteStep releaseRightOf(int x) {
    return {ROUTE_RELEASE_RIGHT_OF, FROM_START, FOREVER, double(x), 0, 0, nullptr};
}
constexpr RouteStep interval(double v, int a, int b) { return {ROUTE_INTERVAL, a, b, v, 0, 0, nullptr}; }
constexpr RouteStep showFrame(int f, int a, int b) { return {ROUTE_FRAME, a, b, double(f), 0, 0, nullptr}; }

}  // namespace routekit

// A routine is a function of its own over its step list.
#define VANTACORE_ROUTE(name, steps) \
    void name(CMover* enemy) { runRouteSteps(enemy, steps, int(std::size(steps))); }
#define VANTACORE_ROUTE_ROW(name, steps) \
    { #name, name, steps, int(std::size(steps)) }
