// The VHDL examples repeated to 200,000 lines, and the shipped VHDL scheme,
// as the editor benchmarks colour them.
#pragma once

#include "platform/classes/types.h"

#include <filesystem>
#include <functional>
#include <string>

class TSyntaxParser;

std::filesystem::path DataFolder();
// The examples repeated to at least 200,000 lines; LineCount gets the count.
const std::string& VhdlCorpus(Integer& LineCount);
// Gives Parser the shipped VHDL scheme.
void LoadVhdlScheme(TSyntaxParser& Parser);

double Seconds(const std::function<void()>& Run);
