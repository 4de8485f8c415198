/*
 * A queued raw reply is used first and ends the call. Otherwise the Dialog item picks the file or
 * colour queue, and the answer is built as a parameter list in the caller's buffer.
 */
#include "hostapp/common_dialogs.h"

#include "host/buffer_text.h"
#include "host/parameter_list.h"
#include "platform/classes/text_case.h"

#include <cstring>

namespace {

std::optional<std::string> Next(std::deque<std::optional<std::string>>& Answers)
{
    if (Answers.empty())
        return std::nullopt;
    std::optional<std::string> answer = std::move(Answers.front());
    Answers.pop_front();
    return answer;
}

} // namespace

bool TCommonDialogScript::Run(char* Parameters, int BufferSize)
{
    if (!TextAnswers.empty()) {
        const std::string reply = std::move(TextAnswers.front());
        TextAnswers.pop_front();
        // The reply is used up even when it is refused. It must be strictly shorter than
        // BufferSize to leave room for its terminator, so a 9-byte reply needs 10 bytes.
        if (!Parameters || BufferSize <= 0 || reply.size() >= static_cast<std::size_t>(BufferSize))
            return false;
        std::memcpy(Parameters, reply.c_str(), reply.size() + 1);
        return true;
    }
    TParameterList list;
    list.Parse(ReadBuffer(Parameters, BufferSize));
    std::string dialog;
    list.GetValue("Dialog", dialog);
    // Any other dialog kind leaves answer empty, so it gets Result=False and neither queue is
    // touched.
    std::optional<std::string> answer;
    std::string item;
    if (SameText(dialog, "FileOpenSave")) {
        answer = Next(FileAnswers);
        item = "Path";
    } else if (SameText(dialog, "Color")) {
        answer = Next(ColorAnswers);
        item = "Color";
    }
    TParameterList reply;
    reply.AddParameter("Result", answer ? "True" : "False");
    if (answer)
        reply.AddParameter(item, *answer);
    return reply.Build(Parameters, BufferSize);
}
