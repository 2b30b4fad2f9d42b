#include "core/settings/settings.hpp"

#include <cstring>

namespace {
char archiveKey[13] = "vestolunbrad";
}

const char* archiveKeyString() { return archiveKey; }

void setArchiveKeySetting(const char* key) {
    // At most 12 characters of the key take part in the masking.
    std::strncpy(archiveKey, key != nullptr ? key : "", sizeof(archiveKey) - 1);
    archiveKey[sizeof(archiveKey) - 1] = '\0';
}
