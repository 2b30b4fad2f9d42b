// One loader thread, started when a load is queued and ended once the queue
// runs dry, so that no thread outlives the loads it served.
#include "platform/machine/load_queue.hpp"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

namespace load_queue {

namespace {

struct Queue {
    std::mutex lock;
    std::condition_variable workDone;
    std::deque<Load> waiting;  // work not started
    std::deque<Load> done;     // work done, finish not run
    int working = 0;           // work running now
    long long workingDue = LLONG_MAX;  // due pass of the work running now (one thread)
    long long passes = 0;      // pass starts so far
    int latency = 0;
    bool threadRunning = false;
    bool held = false;
    std::condition_variable released;
    SDL_Thread* thread = nullptr;  // an SDL thread frees SDL's per-thread error text when it ends
    std::atomic<int> pending{0};
};

// Never destroyed: loads may still be queued while the program exits.
Queue& queue() {
    static auto* q = new Queue;
    return *q;
}

int serve(void*) {
    Queue& q = queue();
    std::unique_lock<std::mutex> hold(q.lock);
    while (!q.waiting.empty()) {
        q.released.wait(hold, [&] { return !q.held; });
        Load load = std::move(q.waiting.front());
        q.waiting.pop_front();
        ++q.working;
        q.workingDue = load.duePass;
        hold.unlock();
        if (load.work) load.work();
        hold.lock();
        --q.working;
        q.workingDue = LLONG_MAX;
        q.done.push_back(std::move(load));
        q.workDone.notify_all();
    }
    q.threadRunning = false;
    q.workDone.notify_all();
    return 0;
}

void join(Queue& q) {
    if (q.thread == nullptr) return;
    SDL_WaitThread(q.thread, nullptr);
    q.thread = nullptr;
}

}  // namespace

void submit(Load load) {
    Queue& q = queue();
    q.pending.fetch_add(1);
    std::lock_guard<std::mutex> hold(q.lock);
    load.duePass = q.passes + q.latency;
    q.waiting.push_back(std::move(load));
    if (q.threadRunning) return;
    join(q);  // the last one has ended or is about to
    q.thread = SDL_CreateThread(serve, "loader", nullptr);
    if (q.thread != nullptr) {
        q.threadRunning = true;
        return;
    }
    // No thread to be had: the work is done here, and finished as usual.
    Load now = std::move(q.waiting.back());
    q.waiting.pop_back();
    if (now.work) now.work();
    q.done.push_back(std::move(now));
}

int pending() { return queue().pending.load(); }

void finishDone(bool wait) {
    Queue& q = queue();
    std::unique_lock<std::mutex> hold(q.lock);
    if (wait) q.workDone.wait(hold, [&] { return q.waiting.empty() && q.working == 0; });
    if (!q.threadRunning) join(q);
    // Most passes have nothing to finish; an empty deque still allocates, so
    // none is made for them.
    if (q.done.empty()) return;
    std::deque<Load> ready;
    ready.swap(q.done);
    hold.unlock();
    // Outside the lock: a finish may queue a new load.
    for (Load& load : ready) {
        if (load.finish) load.finish();
        q.pending.fetch_sub(1);
    }
}

void holdWork(bool hold) {
    Queue& q = queue();
    {
        std::lock_guard<std::mutex> guard(q.lock);
        q.held = hold;
    }
    q.released.notify_all();
}

void setLatency(int passes) {
    Queue& q = queue();
    std::lock_guard<std::mutex> hold(q.lock);
    q.latency = std::max(0, passes);
}

int latency() {
    Queue& q = queue();
    std::lock_guard<std::mutex> hold(q.lock);
    return q.latency;
}

void startPass() {
    Queue& q = queue();
    std::unique_lock<std::mutex> hold(q.lock);
    q.passes += 1;
    if (q.latency == 0) {
        hold.unlock();
        finishDone(false);
        return;
    }
    const long long now = q.passes;
    auto due = [now](const Load& load) { return load.duePass <= now; };
    q.workDone.wait(hold, [&] {
        return q.workingDue > now && std::none_of(q.waiting.begin(), q.waiting.end(), due);
    });
    if (!q.threadRunning) join(q);
    if (std::none_of(q.done.begin(), q.done.end(), due)) return;
    // Work ends in submission order, so the due loads lead the done list;
    // a later one is kept for its own pass all the same.
    std::deque<Load> ready;
    std::deque<Load> later;
    for (Load& load : q.done) (due(load) ? ready : later).push_back(std::move(load));
    q.done.swap(later);
    hold.unlock();
    for (Load& load : ready) {
        if (load.finish) load.finish();
        q.pending.fetch_sub(1);
    }
}

void finishAll() {
    while (pending() > 0) finishDone(true);
    Queue& q = queue();
    std::unique_lock<std::mutex> hold(q.lock);
    q.workDone.wait(hold, [&] { return !q.threadRunning; });
    join(q);
}

}  // namespace load_queue
