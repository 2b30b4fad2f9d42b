// The handle slot rule: -1 (or 0) is empty; releasers delete and store -1.
#include "assets/groups/groups.hpp"
#include "platform/draw.hpp"

void resetAssetHandles() {
    resetImageHandleSlots();
    resetMusicHandleSlots();
    resetSoundEffectHandleSlots();
}

int asyncLoadLimit = 0;
int loadWorkCounter = 0;
int loadProgressCounter = 0;

void releaseHandleArray(int* slots, int count) {
    for (int i = 0; i < count; ++i) {
        if (slots[i] == HANDLE_NOT_LOADED) continue;
        deleteImage(slots[i]);
        if (loadWorkCounter < 10) loadWorkCounter += 1;
        slots[i] = HANDLE_NOT_LOADED;  // also when the platform no longer knew it
    }
}

void releaseHandleSlot(int* slot) {
    if (*slot == HANDLE_NOT_LOADED) return;
    if (deleteImage(*slot) == 0) *slot = HANDLE_NOT_LOADED;
}
