#pragma once
// Asynchronous loading of images and sounds.

// While on, image and sound loads return their handle at once and finish on
// a loader thread. Off by default.
void setAsyncLoading(int on);
int isAsyncLoading();
// Loads requested and not yet finished (failed ones finish too).
int countPendingLoads();
// True while a handle's load is still running, or when the handle is not valid.
bool isHandleLoading(int handle);
