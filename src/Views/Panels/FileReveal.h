#pragma once

#include <functional>
#include <string>

// Shows a file in the desktop's file manager, selected: asked over the session bus
// (org.freedesktop.FileManager1.ShowItems), which starts one where none runs. Where no file
// manager answers, the file's folder is opened with the default handler instead.
namespace FileReveal {
// Opens the folder's address with its default handler.
void openFolder(const std::string& folderUri);

// Returns at once; the answer, and the fallback if it is needed, come later on the main loop.
void reveal(const std::string& path, std::function<void(const std::string& folderUri)> fallback = openFolder);
} // namespace FileReveal
