#pragma once
// Inside platform/ only: the loader thread behind asynchronous loading, for
// images and sounds alike. A load is two steps: work, which runs on the
// loader thread (reading and decoding), and finish, which runs on the main
// thread (handing the result to GL or the mixer). Work must touch nothing
// but its own data; finish may touch anything.
#include <functional>

namespace load_queue {

struct Load {
    std::function<void()> work;
    std::function<void()> finish;
    long long duePass = 0;  // set by submit: the pass start that finishes it
};

// Queued for the loader thread; counted as pending until it is finished.
void submit(Load load);
// Loads submitted and not yet finished.
int pending();
// Finishes the loads whose work is done; with wait, first waits until every
// submitted load's work is done. Main thread only.
void finishDone(bool wait);
// Waits for every load and finishes it, then lets the loader thread end.
// At shutdown and before everything is freed.
void finishAll();
// For checks: while held, the loader thread starts no further work.
void holdWork(bool hold);

// Deterministic finishing: a load submitted from now on is finished at the
// latency-th pass start after its request, however fast its work is; 0:
// finishDone alone finishes loads, as soon as their work is done.
void setLatency(int passes);
int latency();
// A pass starts. With a latency, the loads due by this pass are finished
// (after waiting for their work), in the order they were submitted.
void startPass();

}  // namespace load_queue
