#pragma once
// Small file helpers shared by the content tools.

#include <filesystem>
#include <string>

namespace lullabo::content {

[[nodiscard]] std::string read_text_file(const std::filesystem::path& path);

// Writes `content`, or when the file already holds exactly it only refreshes its time stamp;
// creates parent folders.
void write_if_changed(const std::filesystem::path& path, const std::string& content);

}  // namespace lullabo::content
