#include <climits>
#include <cmath>

#include "enemies/trains/trains.hpp"

const TrainLaunchPoint trainVerticalLaunchPoints[TRAIN_LAUNCHES] = {{-24, 0}, {-16, -15}, {-8, -30}, {0, -45},
                                                                    {1, 4},   {9, -11},   {17, -26}, {25, -41}};
const TrainLaunchPoint trainHorizontalLaunchPoints[TRAIN_LAUNCHES] = {{-39, -16}, {-16, -12}, {7, -8},   {30, -4},
                                                                      {-32, -24}, {-9, -20},  {14, -16}, {37, -12}};

int trainAgeLimit(double numerator, double speed) {
    const double q = numerator / speed;
    // Infinite (speed 0) or past every age: the limit is never passed.
    if (!(q < INT_MAX)) return INT_MAX;
    // Below every age: passed at once.
    if (q < -1) return -1;
    return static_cast<int>(std::floor(q));
}
