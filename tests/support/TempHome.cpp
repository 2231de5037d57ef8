/*
 * Gives a test a folder of its own with a preferences store in it, and deletes the folder with the
 * object. Refusing writes swaps the store's folder for an empty file, and allowing them undoes
 * exactly that, so the two are called in turn.
 */
#include "support/TempHome.h"

#include "Platform/GOwned.h"

#include <glib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {
std::string makeRoot() {
    GCharPtr dir(g_dir_make_tmp("mivo-test-XXXXXX", nullptr));
    if (!dir)
        throw std::runtime_error("cannot make a temporary folder");
    return dir.get();
}
} // namespace

TempHome::TempHome()
    : m_root(makeRoot()), m_dirs(AppDirs::underRoot(m_root)),
      m_preferences(std::make_unique<Preferences>(m_dirs)) {}

TempHome::~TempHome() {
    std::error_code ignored;
    // The error code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_root, ignored);
}

std::unique_ptr<Preferences> TempHome::reopenPreferences() const {
    return std::make_unique<Preferences>(m_dirs);
}

void TempHome::refuseWrites() {
    const std::string& folder = m_preferences->folder();
    // The store may not have made its folder yet, and the rename needs one to move.
    std::filesystem::create_directories(folder);
    std::filesystem::rename(folder, folder + ".kept");
    writeFile(folder, "");
}

void TempHome::allowWrites() {
    const std::string& folder = m_preferences->folder();
    // The file has to go first, since a folder cannot be renamed onto it.
    std::filesystem::remove(folder);
    std::filesystem::rename(folder + ".kept", folder);
}

std::string TempHome::readFile(const std::string& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void TempHome::writeFile(const std::string& path, const std::string& contents) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
}
