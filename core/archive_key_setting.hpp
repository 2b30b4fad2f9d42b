#pragma once
// The key string the data archives were built with: a setting whose default
// is the game's key, handed to the file layer once at start-up (the layer
// itself starts with no key). The key derivation and the masking live in
// assets/archive_key.hpp.
const char* archiveKeyString();
// Null or empty: no key string. At most 12 characters count.
void setArchiveKeySetting(const char* key);
