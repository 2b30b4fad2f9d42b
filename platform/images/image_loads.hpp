#pragma once
// Inside platform/ only: when asynchronous loads are finished.

namespace image_loads {

// On: loads finish only when a pass starts, all of those requested before it
// (waiting for them), so runs are repeatable; countPendingLoads then only
// counts. Off: loads finish as soon as their work is done, whenever
// countPendingLoads or a pass start looks.
void setFinishAtPass(bool on);
// Called at the start of every pass.
void onPass();
// Finishes every load and puts the load settings back to their defaults.
void reset();

}  // namespace image_loads
