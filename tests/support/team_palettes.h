#pragma once
// The player data's 32 team-colour palettes ("Art/Units/Palettes/ntp00.pcx" onwards, each a small
// sheet with a ramp palette) in a folder, so that a document's set-up finds its art.
#include <filesystem>

void WriteTeamPalettes(const std::filesystem::path& folder = ".");
