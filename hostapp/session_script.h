// A session script for the stand-in host: one host action per line, read
// and checked whole before anything runs. Blank lines and lines starting
// with "#" are skipped. The script is UTF-8: the text of type, find, answer
// and expect-line is what the keyboard types for it (Windows-1252), and a
// line with a character the keyboard cannot type is refused, naming it;
// paths and parameters pass as they are written.
//
//   open [PATH]              the file (the session's file without PATH)
//   type TEXT                typed into the focused editor, host hotkeys first
//   press CHORDS             "Ctrl+Home", "Shift+End Del", "Enter"
//   command NAME [PARAMS]    an editor command or state query; answers printed
//   answer STEPS             answers the next dialog: "Edit=text; tick Box; click Button"
//   find WORD                the Find command, its dialog answered with WORD
//   search-again             the SearchAgain command
//   save                     the document saves its file
//   close [discard]          the host removes and releases the document
//   launch MODULE:PROCESS [PARAMS]
//   expect-line N TEXT       line N (from 1) reads TEXT exactly
//   expect-caret LINE COLUMN the caret, both from 1
//   png PATH                 a picture of the editor view
#pragma once

#include "hostapp/dialog_answers.h"

#include <stdexcept>
#include <string>
#include <vector>

struct TSessionLine {
    int Number = 0;      // in the script, from 1
    std::string Verb;    // lower case
    std::string Rest;    // after the verb and one blank, typed text as typed
    std::string Written; // the same as the script has it (UTF-8)
    std::vector<TDialogStep> Answer; // answer and find
};

// Raised for a malformed line: the message names its number.
class ESessionScript : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<TSessionLine> ParseSessionScript(const std::string& Text);
