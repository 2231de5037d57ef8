/*
 * Compares emptiness before and after each change, so a second failing key emits nothing.
 */
#include "Platform/UnsavedChanges.h"

void UnsavedChanges::written(const std::string& key, bool stored) {
    bool before = any();
    if (stored)
        m_keys.erase(key);
    else
        m_keys.insert(key);
    if (any() != before)
        changed.emit();
}
