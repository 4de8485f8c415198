// The files the host tests compare: read whole, split into lines, and
// joined as the editor saves them (CR LF between lines, none at the end).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

std::string ReadAll(const std::filesystem::path& Path);
std::vector<std::string> SplitLines(const std::string& Text);
std::string JoinCrLf(const std::vector<std::string>& Lines);
