#pragma once
// The live records of one enemy pool in drawing order. A fixed array: a list
// never holds more references than its pool has records, so it cannot
// overflow and never allocates.
class CMover;

constexpr int ORDER_LIST_CAPACITY = 128;

struct OrderList {
    CMover* items[ORDER_LIST_CAPACITY];
    int count;

    void clear() { count = 0; }
    void pushFront(CMover* record);
    void pushBack(CMover* record);
    // Removes the record's reference, if any; the others keep their order.
    void remove(CMover* record);
};
