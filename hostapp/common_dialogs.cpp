#include "hostapp/common_dialogs.h"

#include "host/buffer_text.h"
#include "host/parameter_list.h"
#include "platform/classes/text_case.h"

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
    TParameterList list;
    list.Parse(ReadBuffer(Parameters, BufferSize));
    std::string dialog;
    list.GetValue("Dialog", dialog);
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
