/*
 * Keeps pointers to records in a fixed array, packed from index 0 up to count, where position is
 * the order. Adding to a full list does nothing, and removing closes the gap so that the order of
 * the rest holds.
 */
#include "core/mover/mover.hpp"
#include "core/world/world.hpp"

#include <cstring>

void OrderList::pushFront(CMover* record) {
    if (count >= ORDER_LIST_CAPACITY) return;
    std::memmove(&items[1], &items[0], sizeof(items[0]) * count);
    items[0] = record;
    count += 1;
}

void OrderList::pushBack(CMover* record) {
    if (count >= ORDER_LIST_CAPACITY) return;
    items[count] = record;
    count += 1;
}

void OrderList::remove(CMover* record) {
    for (int i = 0; i < count; ++i) {
        if (items[i] == record) {
            std::memmove(&items[i], &items[i + 1], sizeof(items[0]) * (count - i - 1));
            count -= 1;
            return;
        }
    }
}

void relinkAtBack(OrderList& list, CMover* record) {
    unlinkFromOrderList(record);
    // Removing first keeps the record from standing in the list twice.
    list.remove(record);
    list.pushBack(record);
    record->orderList = &list;
}
