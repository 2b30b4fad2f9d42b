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

// Seconds since 1970-01-01 00:00 UTC. Headless runs give the fixed local
// date and time of their options, read as UTC, so records are reproducible.
long long getUnixTime();
