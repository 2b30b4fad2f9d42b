#pragma once
// Time: the millisecond counter and sleeping. The headless backend runs on a
// virtual clock that only Sleep advances, so pacing is reproducible.

int getMillisecondCounter();
// Sleeps; never spins.
void Sleep(int milliseconds);

struct LocalDateTime {
    int year;
    int month;  // 1..12
    int day;    // 1..31
    int hour;
    int minute;
    int second;
};
LocalDateTime getLocalDateTime();
