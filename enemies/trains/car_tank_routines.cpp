// The routines the cars hand their tanks: windows of the tank's age in
// which it cannot be shot, while the car comes into view or leaves it.
#include "enemies/trains/trains.hpp"

void trainCarTankMove1(CMover* t) { t->noCollision = t->age < 100 || t->age > 920 ? 1 : 0; }

void trainCarTankMove2(CMover* t) { t->noCollision = t->age < 100 || t->age > 777 ? 1 : 0; }

void trainCarTankMove3(CMover* t) { t->noCollision = t->age < 60 ? 1 : 0; }

void trainCarTankMove4(CMover* t) {
    if (t->age > 680) t->noCollision = 1;
}

void trainCarTankMove5(CMover* t) {
    if (t->age > 400) t->noCollision = 1;
}
