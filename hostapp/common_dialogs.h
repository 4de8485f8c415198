// The stand-in host's answers to the common-dialog processes, scripted ahead
// by a test or a script run: the next file dialog answers a path, the next
// colour dialog a colour, or either is cancelled.
#pragma once

#include <deque>
#include <optional>
#include <string>

class TCommonDialogScript {
public:
    // Queues the answer of the next dialog of that kind; nullopt cancels it.
    void AnswerFileDialog(std::optional<std::string> Path) { FileAnswers.push_back(std::move(Path)); }
    void AnswerColorDialog(std::optional<std::string> Color) { ColorAnswers.push_back(std::move(Color)); }
    // The next dialog of any kind writes Reply into the buffer as it stands,
    // as a host that spells its answer its own way would.
    void AnswerWithText(std::string Reply) { TextAnswers.push_back(std::move(Reply)); }

    // Answers the dialog that Parameters ask for ("Dialog=FileOpenSave" or
    // "Dialog=Color") into the parameter buffer, within BufferSize: Result
    // True and the Path or Color item, or Result False when cancelled,
    // unscripted or unknown. False when the answer does not fit.
    bool Run(char* Parameters, int BufferSize);

private:
    std::deque<std::optional<std::string>> FileAnswers;
    std::deque<std::optional<std::string>> ColorAnswers;
    std::deque<std::string> TextAnswers;
};
