#pragma once
// Asynchronous loading of images and sounds.

// While on, image and sound loads return their handle at once and finish on
// a loader thread. Off by default.
void setAsyncLoading(int on);
int isAsyncLoading();
// Loads requested and not yet finished (failed ones finish too). Finished
// work is handed over on the main thread, here and as each pass starts.
int countPendingLoads();
// True while an image or cell handle's pixels are still loading, or when it
// is not a valid image handle.
bool isHandleLoading(int handle);
