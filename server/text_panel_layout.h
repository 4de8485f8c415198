// The search panel's controls, positions and handlers.
#pragma once

extern const char* const TextPanelLayout;
