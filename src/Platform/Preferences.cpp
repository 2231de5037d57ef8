/*
 * Keeps each preference in a small file whose extension records the value's kind. The typed
 * accessors convert between values and file contents, and go through read and write, which check
 * the key before a path is built from it. A successful write deletes the key's files of the other
 * kinds, which is how a key stays limited to one kind. Construction first clears what interrupted
 * writes left behind.
 */
#include "Platform/Preferences.h"

#include "Platform/Files.h"
#include "Platform/GOwned.h"

#include <glib.h>
#include <glib/gstdio.h>

#include <array>
#include <cmath>

namespace {
// Has to list each Kind: write, remove, contains and the search for leftovers loop over it, so an
// omitted kind would leave stale files.
constexpr std::array kAllKinds{Preferences::Kind::Data, Preferences::Kind::Text, Preferences::Kind::Bool,
                               Preferences::Kind::Date};

// These names are part of the stored file names; changing one hides values already saved.
const char* extension(Preferences::Kind kind) {
    switch (kind) {
    case Preferences::Kind::Data:
        return "data";
    case Preferences::Kind::Text:
        return "text";
    case Preferences::Kind::Bool:
        return "bool";
    case Preferences::Kind::Date:
        return "date";
    }
    return "data";
}

// Keys are the browser's own constants; anything that could leave the folder is refused.
bool isSafeKey(const std::string& key) {
    // Refusing a leading dot also rules out "..", and a zero byte would cut the path short in the
    // C calls.
    return !key.empty() && key[0] != '.' && key.find('/') == std::string::npos &&
           key.find('\0') == std::string::npos;
}
// An atomic write goes through "<key>.<kind>.XXXXXX" beside the value; a writer killed mid-save
// leaves it behind.
bool isWriteTemporary(const std::string& name) {
    constexpr std::size_t kSuffix = 7; // "." and six template characters
    // The shortest endings, such as ".text", take 5 characters, so a name needs more than 12 to
    // leave room for a key. "a.text.AB12CD" has 13: the character at index 6 is a dot, and the
    // "a.text" before it ends in a known kind.
    if (name.size() <= kSuffix + 5 || name[name.size() - kSuffix] != '.')
        return false;
    std::string value = name.substr(0, name.size() - kSuffix);
    for (Preferences::Kind kind : kAllKinds)
        if (value.ends_with(std::string(".") + extension(kind)))
            return true;
    return false;
}

void removeWriteTemporaries(const std::string& folder) {
    GOwned<GDir, g_dir_close> dir(g_dir_open(folder.c_str(), 0, nullptr));
    // A folder that does not exist yet has nothing to clear.
    if (!dir)
        return;
    while (const gchar* name = g_dir_read_name(dir.get()))
        if (isWriteTemporary(name))
            g_unlink((folder + "/" + name).c_str());
}
} // namespace

Preferences::Preferences(const AppDirs& dirs) {
    m_folder = takeText(g_build_filename(dirs.configDir().c_str(), "defaults", nullptr));
    // Runs before this object writes anything, so it cannot hit a temporary of its own.
    removeWriteTemporaries(m_folder);
}

std::string Preferences::pathFor(const std::string& key, Kind kind) const {
    return m_folder + "/" + key + "." + extension(kind);
}

std::optional<std::string> Preferences::read(const std::string& key, Kind kind) const {
    if (!isSafeKey(key))
        return std::nullopt;
    return Files::read(pathFor(key, kind));
}

bool Preferences::write(const std::string& key, Kind kind, const std::string& contents) {
    if (!isSafeKey(key) || g_mkdir_with_parents(m_folder.c_str(), 0700) != 0)
        return false;
    // An existing folder keeps its old mode through the call above, so the mode is set again here.
    g_chmod(m_folder.c_str(), 0700);
    if (!g_file_set_contents_full(pathFor(key, kind).c_str(), contents.data(),
                                  static_cast<gssize>(contents.size()), G_FILE_SET_CONTENTS_CONSISTENT, 0600,
                                  nullptr))
        return false;
    // Runs only once the new file is in place, so a failed write keeps the old value even when its
    // kind differs.
    for (Kind other : kAllKinds)
        if (other != kind)
            g_unlink(pathFor(key, other).c_str());
    return true;
}

std::optional<std::string> Preferences::data(const std::string& key) const {
    return read(key, Kind::Data);
}

std::optional<std::string> Preferences::text(const std::string& key) const {
    auto value = read(key, Kind::Text);
    // With an explicit length, a zero byte inside the text fails validation as well.
    if (value && !g_utf8_validate(value->data(), static_cast<gssize>(value->size()), nullptr))
        return std::nullopt;
    return value;
}

std::optional<bool> Preferences::boolean(const std::string& key) const {
    auto value = read(key, Kind::Bool);
    // The match is exact: "TRUE" or "true" followed by a line break gives none, and so does a
    // missing file.
    if (value == "true")
        return true;
    if (value == "false")
        return false;
    return std::nullopt;
}

std::optional<double> Preferences::date(const std::string& key) const {
    auto value = read(key, Kind::Date);
    if (!value || value->empty())
        return std::nullopt;
    char* end = nullptr;
    double seconds = g_ascii_strtod(value->c_str(), &end);
    // The number must fill the whole file: "12.5" is accepted, "12.5x" stops early and gives none.
    // The parser also accepts infinity and NaN, which are refused here.
    if (end != value->c_str() + value->size() || !std::isfinite(seconds))
        return std::nullopt;
    return seconds;
}

bool Preferences::setData(const std::string& key, const std::string& bytes) {
    return write(key, Kind::Data, bytes);
}
bool Preferences::setText(const std::string& key, const std::string& text) {
    return write(key, Kind::Text, text);
}
bool Preferences::setBoolean(const std::string& key, bool value) {
    return write(key, Kind::Bool, value ? "true" : "false");
}
// GLib's format does not depend on the locale, so date reads the same number back under another
// one.
bool Preferences::setDate(const std::string& key, double secondsSinceReferenceDate) {
    char buffer[G_ASCII_DTOSTR_BUF_SIZE];
    g_ascii_dtostr(buffer, sizeof buffer, secondsSinceReferenceDate);
    return write(key, Kind::Date, buffer);
}

void Preferences::remove(const std::string& key) {
    if (!isSafeKey(key))
        return;
    // The stored kind is not known here, so each possible file is tried; a missing one does no
    // harm.
    for (Kind kind : kAllKinds)
        g_unlink(pathFor(key, kind).c_str());
}

// Tests only that a file exists, so a value whose contents cannot be decoded still counts.
bool Preferences::contains(const std::string& key) const {
    if (!isSafeKey(key))
        return false;
    for (Kind kind : kAllKinds)
        if (g_file_test(pathFor(key, kind).c_str(), G_FILE_TEST_EXISTS))
            return true;
    return false;
}
