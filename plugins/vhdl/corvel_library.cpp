// The Corvel library's load and unload steps and its exports.
#include "plugins/vhdl/corvel_module.h"
#include "server/plugin_entry.h"

DEFINE_TEXT_SERVER_LIBRARY(TCorvelModule)
