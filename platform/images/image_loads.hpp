#pragma once
// Inside platform/ only: when asynchronous loads are finished.

namespace image_loads {

// Above 0: a load finishes only at the latency-th pass start after its
// request (waiting for its work), so runs are repeatable; countPendingLoads
// then only counts. 0: loads finish as soon as their work is done, whenever
// countPendingLoads or a pass start looks.
void setLatencyPasses(int passes);
// Called at the start of every pass.
void onPass();
// Finishes every load and puts the load settings back to their defaults.
void reset();

}  // namespace image_loads
