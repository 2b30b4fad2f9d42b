#pragma once
// Inside platform/ only: which pad number each connected joystick has. The
// numbers are what the settings store, so they must not move when another
// pad comes or goes: a pad that is pulled out leaves a vacant number that
// waits for it (it reads as released meanwhile), and a pad of the same kind
// plugged in again gets that number back. Pure, so the rules can be checked
// without devices.

namespace pad_slots {

constexpr int SLOT_LIMIT = 16;
// Enough for SDL's GUID text (32 hex digits).
constexpr int IDENTITY_LENGTH = 40;

struct Slot {
    bool connected;
    int instanceId;                  // the device while connected
    char identity[IDENTITY_LENGTH];  // the kind of device, kept while vacant
};

struct Table {
    Slot slots[SLOT_LIMIT];
    int used;  // slots ever handed out (connected or vacant)
};

// The pad number (from 1) of a device that has just arrived: its own vacant
// number when one waits for its kind; else the first number above every
// connected pad; else any vacant one. 0 when every number is taken. A device
// already listed keeps its number.
int arrive(Table& table, int instanceId, const char* identity);
// The device is gone; returns the number it had (0 when it was not listed).
int leave(Table& table, int instanceId);
// The highest connected pad number (0 when none): pads 1..count may be asked
// for, and a vacant one among them reads as released.
int count(const Table& table);
// The connected device with this number, or -1.
int instanceAt(const Table& table, int padNumber);
void clear(Table& table);

}  // namespace pad_slots
