/*
 * Moves enemies along preset paths by running a list of steps against one record once a frame. The
 * runner goes through the list front to back, tests each step's age window and writes the effect
 * straight into the record, so a later step sees and can overwrite what an earlier one did. No
 * progress is stored between frames: the record's age alone decides which steps apply. Collision
 * steps are the exception to the window test, since they also write outside their windows.
 */
#include "core/draw/draw.hpp"
#include "core/sim/sim.hpp"
#include "enemies/routes/routes.hpp"

namespace {

constexpr double FROZEN_TREADS = 99999;

bool inWindow(int age, int from, int to) { return from <= age && age <= to; }

// A step with a last age owns the flag on both sides of its window: for 223..323 it writes 0 at
// age 222, 1 at 223 and 323, and 0 again at 324.
void writeCollision(CMover* m, const RouteStep& s) {
    if (routeStepHolds(s, m->age))
        m->noCollision = 1;
    else if (s.to != ROUTE_ALWAYS_TO)
        m->noCollision = 0;  // a window from a never resets
}

constexpr int GROUND_LAYER = 5;
constexpr int NUDGE_AGE = 160;

// The walkers become touchable and draw their turret from the given age.
void switchDraw(CMover* m, int fromAge) {
    if (m->age >= fromAge) {
        m->noCollision = 0;
        m->onDraw = drawDamageFlashWithChild;
    } else {
        m->noCollision = 1;
    }
}

// The draw is made in every frame of the walker's life, used or not.
void nudge(CMover* m) {
    // Drawn before the age test so that the number of random draws does not depend on the age.
    const int r = randomUpTo(-40) + 20;  // -19..19 tenths of a degree
    // Each of the two frames turns by its own draw; r = 15 gives 1.5 degrees.
    if (m->age == NUDGE_AGE || m->age == NUDGE_AGE + 1) turnAndSetVelocity(m, r / 10.0 * SINGLE_PI / 180);
}

void face(CMover* m, int column) {
    m->shadowFrame = column;
    // Frames lie in rows of 32 columns, one row per tread phase. At age 25 with animSpeed 10 and 3
    // phases, column 11 gives 11 + 32 * 2 = 75.
    m->frame = column + 32 * (static_cast<int>(m->age / m->animSpeed) % m->framesPerCycle);
}

}  // namespace

bool routeStepHolds(const RouteStep& s, int age) {
    if (inWindow(age, s.from, s.to)) return true;
    // A from2 of 0 means there is no second window, so a second window cannot begin at age 0.
    return s.from2 != 0 && inWindow(age, s.from2, s.to2);
}

void runRouteSteps(CMover* m, const RouteStep* steps, int count) {
    for (int i = 0; i < count; ++i) {
        const RouteStep& s = steps[i];
        // Handled ahead of the window test, because the flag must also be cleared on frames
        // outside the window.
        if (s.kind == ROUTE_NO_COLLISION) {
            writeCollision(m, s);
            continue;
        }
        if (!routeStepHolds(s, m->age)) continue;
        switch (s.kind) {
            case ROUTE_TURN:
                turnAndSetVelocity(m, s.value);
                break;
            case ROUTE_RUMBLE:
                if (m->age % 6 == 0)
                    m->y += 1;
                else if (m->age % 6 == 3)
                    m->y -= 1;
                break;
            case ROUTE_FACE:
                face(m, static_cast<int>(s.value));
                break;
            case ROUTE_SWAY:
                bobWithAge(m);
                break;
            case ROUTE_COLLISION_ON:
                m->noCollision = 0;
                break;
            case ROUTE_LAYER:
                m->drawLayer = static_cast<int>(s.value);
                break;
            case ROUTE_LAYER_SHADOW:
                m->drawLayer = static_cast<int>(s.value);
                if (m->shadow != nullptr) m->shadow->drawLayer = static_cast<int>(s.value);
                break;
            case ROUTE_STOP:
                m->vx = 0;
                m->vy = 0;
                m->animSpeed = FROZEN_TREADS;
                break;
            case ROUTE_RELEASE:
                m->release();
                break;
            case ROUTE_ADD_VY:
                m->vy = m->vy + s.value;
                break;
            case ROUTE_SCALE_VY:
                m->vy = m->vy * s.value;
                break;
            case ROUTE_SCALE_VELOCITY:
                m->vx = m->vx * s.value;
                m->vy = m->vy * s.value;
                break;
            case ROUTE_CALL:
                s.call(m);
                break;
            case ROUTE_GROUND:
                m->drawLayer = GROUND_LAYER;
                m->height = 0;
                break;
            case ROUTE_SWITCH_DRAW:
                switchDraw(m, static_cast<int>(s.value));
                break;
            case ROUTE_NUDGE:
                nudge(m);
                break;
            case ROUTE_RELEASE_BELOW:
                if (m->y > s.value) m->release();
                break;
            case ROUTE_RELEASE_LEFT_OF:
                if (m->x < s.value) m->release();
                break;
            case ROUTE_INTERVAL:
                m->animSpeed = s.value;
                break;
            case ROUTE_RELEASE_RIGHT_OF:
                if (m->x > s.value) m->release();
                break;
            case ROUTE_FRAME:
                m->frame = static_cast<int>(s.value);
                break;
            case ROUTE_NO_COLLISION:
                break;
        }
    }
}
