// The stand-in host's association of file extensions with editor kinds: the
// kind under which it opens a file, and which plug-in serves that kind.
#pragma once

#include <string>
#include <string_view>

// The kind for FileName's extension (compared without case); "" for none.
std::string EditorKindForFile(std::string_view FileName);
// Adds or replaces the kind of an extension given with its dot (".vhd").
void SetEditorKind(std::string_view Extension, std::string_view Kind);
