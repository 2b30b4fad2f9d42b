/*
 * Keeps pad numbers stable while joysticks come and go. arrive gives a device a number, leave
 * makes the number vacant but keeps its identity, and a later arrive of the same kind finds it
 * again by that identity. The caller's Table holds all the state and must be zeroed, as clear
 * does, before its first use.
 */
#include "platform/input/pad_slots.hpp"

#include <cstring>

namespace pad_slots {

namespace {

void take(Slot& slot, int instanceId, const char* identity) {
    slot.connected = true;
    slot.instanceId = instanceId;
    std::strncpy(slot.identity, identity != nullptr ? identity : "", IDENTITY_LENGTH - 1);
    // strncpy adds no terminator when the text fills all 39 characters.
    slot.identity[IDENTITY_LENGTH - 1] = '\0';
}

bool sameKind(const Slot& slot, const char* identity) {
    return std::strncmp(slot.identity, identity != nullptr ? identity : "", IDENTITY_LENGTH - 1) == 0;
}

}  // namespace

int arrive(Table& table, int instanceId, const char* identity) {
    for (int i = 0; i < table.used; ++i)
        if (table.slots[i].connected && table.slots[i].instanceId == instanceId) return i + 1;
    for (int i = 0; i < table.used; ++i) {
        if (table.slots[i].connected || !sameKind(table.slots[i], identity)) continue;
        take(table.slots[i], instanceId, identity);
        return i + 1;
    }
    // Vacant numbers above every connected pad wait for nobody in particular.
    for (int i = count(table); i < table.used; ++i) {
        take(table.slots[i], instanceId, identity);
        return i + 1;
    }
    if (table.used < SLOT_LIMIT) {
        take(table.slots[table.used], instanceId, identity);
        return ++table.used;
    }
    // Here all 16 numbers have been handed out and pad 16 is connected, so only gaps lower down
    // can remain. The first is taken although it was kept for another kind.
    for (int i = 0; i < table.used; ++i) {
        if (table.slots[i].connected) continue;
        take(table.slots[i], instanceId, identity);
        return i + 1;
    }
    return 0;
}

int leave(Table& table, int instanceId) {
    for (int i = 0; i < table.used; ++i) {
        if (!table.slots[i].connected || table.slots[i].instanceId != instanceId) continue;
        // The identity stays in place, since sameKind needs it when the pad returns.
        table.slots[i].connected = false;
        table.slots[i].instanceId = -1;
        return i + 1;
    }
    return 0;
}

int count(const Table& table) {
    for (int i = table.used; i > 0; --i)
        if (table.slots[i - 1].connected) return i;
    return 0;
}

int instanceAt(const Table& table, int padNumber) {
    if (padNumber < 1 || padNumber > table.used) return -1;
    const Slot& slot = table.slots[padNumber - 1];
    return slot.connected ? slot.instanceId : -1;
}

void clear(Table& table) {
    std::memset(&table, 0, sizeof table);
}

}  // namespace pad_slots
