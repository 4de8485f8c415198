// What a text source keeps of its searching: where the last match lies (and
// lay when the current update began, to repaint what moved), how many
// matches the last replace run replaced, the updates a replace-all opened
// for it to close, the options and prepared search a replace run reads, and
// the copy of a line with tabs the searches read.
#pragma once

#include "foundation/line_search.h"
#include "platform/classes/types.h"
#include "platform/system/window_types.h"
#include "textsource/tab_line_copy.h"
#include "textsource/text_coords.h"
#include "textsource/undo_line_edit.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TSearchOptions;

struct TSourceSearchRoom {
    struct TMatch {
        TTextPos Start;
        Integer Length = 0; // display columns
    };

    // (start column, line, start + length, line + 1); empty when none.
    TRect FoundRect;
    TRect OldFoundRect;
    Integer ReplacedCount = 0;
    Integer ReplaceLevels = 0;
    // Set for the length of a replace run: a replace-all asks for the
    // options several times per match, and finding the global instance
    // walks the registry of global options.
    TSearchOptions* RunOptions = nullptr;
    // The run's plain search, prepared at its first match for the rest.
    std::unique_ptr<TPreparedLineSearch> RunSearch;
    // The expansion of the last line with tabs a search read, which the
    // source's const readers keep.
    mutable TTabLineCopy LineCopy;

    // A replace-all replaces the matches of a line without a tab as one
    // run (ReplaceLineRun), which looks for the match after its last one:
    // whether it has looked, whether it found one, and where.
    struct TLookAhead {
        bool Looked = false;
        bool Found = false;
        TMatch Match;
    };
    // The line's text a run writes in place of characters [Start, Start +
    // Span), with its first match; where colours are document data, the
    // line's colours as the run leaves them.
    struct TRunText {
        Integer Start = 0, Span = 0;
        std::string_view Text;
        const std::string* Colors = nullptr;
    };
    // One match of a run: the line's length before it is replaced, and at
    // the run's first match the text the run writes. On a line with tabs,
    // the length is in display columns, Tabbed holds the edit's widths and
    // After the column where the replacement ends.
    struct TRunStep {
        Integer Before = 0;
        const TRunText* Write = nullptr;
        const TLineEditOp* Tabbed = nullptr;
        Integer After = 0;
    };
    // A run's match starts and lengths and the text it writes, kept to be
    // reused line after line.
    std::vector<Integer> RunStarts, RunLengths;
    std::string RunText, RunColors;
    // A run's edits on a line with tabs, and where each replacement ends.
    std::vector<TLineEditOp> RunEdits;
    std::vector<Integer> RunEnds;
};
