#pragma once

#include <filesystem>

namespace platform {

// $XDG_DATA_HOME/rumbleton, else $HOME/.local/share/rumbleton; empty when neither is set.
std::filesystem::path defaultDataDir();

// The folder for saved data (stores, logs). Starts as defaultDataDir(); the app sets it from
// --data-dir and tests point it at a temporary folder. Stores opened earlier keep their files.
void setDataDir(std::filesystem::path dir);
const std::filesystem::path& dataDir();

}  // namespace platform
