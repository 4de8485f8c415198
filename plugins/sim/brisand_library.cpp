// The Brisand library's load and unload steps and its exports.
#include "plugins/sim/brisand_module.h"
#include "server/plugin_entry.h"

DEFINE_TEXT_SERVER_LIBRARY(TBrisandModule)
