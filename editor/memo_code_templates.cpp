// Code templates: Ctrl+J takes the word at the caret as a template name and
// inserts that template, or offers the matching ones in a pick list; "|" in
// a template marks where the caret goes.
#include "editor/dc_memo.h"
#include "editor/memo_code_insight_room.h"

#include "foundation/dc_popup_list_box.h"
#include "platform/classes/string_list.h"
#include "platform/classes/text_utils.h"
#include "textsource/code_templates.h"
#include "textsource/text_source.h"

#include <string>
#include <vector>

namespace {

constexpr Integer SelectWordCode = 2;
constexpr Integer InsertTemplateCode = 51;

// The selection's text when it lies on one line, else empty.
std::string OneLineSelection(const TCustomMemoSource& Source)
{
    const TTextPos from = Source.GetTopLeft(), to = Source.GetBottomRight();
    if (!Source.HasSelection() || from.Line != to.Line || from.Line >= Source.GetLineCount())
        return std::string();
    const std::string_view line = Source.GetLineText(from.Line);
    const auto first = static_cast<std::size_t>(Source.DisplayPosToCharPos(line, from.Column).Value);
    const auto last = static_cast<std::size_t>(Source.DisplayPosToCharPos(line, to.Column).Value);
    if (first >= line.size() || last <= first)
        return std::string();
    return std::string(line.substr(first, last - first));
}

} // namespace

void TCustomDCMemo::ExpandCodeTemplate()
{
    TCustomMemoSource* source = GetTextSource();
    if (source->GetTemplatesType() == "None")
        return;
    ClosePopupList();
    const TPoint at = TextToClient(source->GetCursor());
    // The word's selection and the template that replaces it reach the
    // views as one change.
    TMemoUpdate update(*source, InsertTemplateCode);
    SelectTemplateWord();
    const std::string key = Trim(OneLineSelection(*source));
    TMemoCodeInsightRoom& insight = *CodeInsight;
    if (!insight.TemplateList)
        insight.TemplateList = std::make_unique<TStringList>();
    insight.TemplateList->Clear();
    const Integer found = source->GetCodeTemplates()->GetTemplateList(insight.TemplateList.get(), key);
    if (found != -1)
        InsertTemplate(found);
    update.Close();
    if (found != -1)
        return;
    insight.PopupList.reset(ShowPopupListBox(this, insight.TemplateList.get(), at.X, -1, 0,
                                             TPopupListCallback::Bind<&TMemoCodeInsightRoom::TemplateChosen>(&insight),
                                             TemplateFont.get(), {0, 1}, at.Y + GetLineHeight()));
}

void TMemoCodeInsightRoom::TemplateChosen(TObject*, Integer Index)
{
    Memo.InsertTemplate(Index);
}

void TCustomDCMemo::ClosePopupList()
{
    std::unique_ptr<TDCPopupListBox>& list = CodeInsight->PopupList;
    if (list && list->IsOpen())
        list->CloseUp(false);
    list.reset();
}

// A caret inside a word, or after a delimiter that follows text on the
// line, names no template.
void TCustomDCMemo::SelectTemplateWord()
{
    TCustomMemoSource* source = GetTextSource();
    source->SetSelectionType(stNone);
    if (source->GetOptions().Contains(soPersistentBlocks)) {
        source->SelectWord();
        return;
    }
    const TTextPos caret = source->GetCursor();
    const std::string_view line =
        caret.Line < source->GetLineCount() ? source->GetLineText(caret.Line) : std::string_view();
    const auto at = static_cast<Integer>(source->DisplayPosToCharPos(line, caret.Column).Value);
    const auto size = static_cast<Integer>(line.size());
    // 1-based positions for the delimiter set; outside the line delimits.
    const auto delimiter = [&](Integer Pos) { return source->IsDelimiter(line, Pos); };
    if (at > 0 && at < size && !delimiter(at + 1) && !delimiter(at))
        return;
    const Integer before = std::min(at, size);
    if (before > 0 && delimiter(before))
        for (Integer p = 1; p < before; ++p)
            if (!delimiter(p))
                return;
    TMemoUpdate update(*source, SelectWordCode);
    source->SelectWord();
    source->SetCursorPos(caret);
    update.Close();
}

void TCustomDCMemo::DoTemplateInsert(TStrings* Strings)
{
    OnTemplateInsert(this, Strings);
}

void TCustomDCMemo::InsertTemplate(Integer Index)
{
    TCustomMemoSource* source = GetTextSource();
    TStringList* offered = CodeInsight->TemplateList.get();
    const Integer chosen =
        offered && Index >= 0 && Index < offered->GetCount() ? TemplateIndexOf(offered, Index) : -1;
    TMemoCodeTemplates* templates = source->GetCodeTemplates();
    if (chosen < 0 || chosen >= templates->GetCount()) {
        source->SetSelectionType(stNone);
        return;
    }
    TMemoUpdate update(*source, InsertTemplateCode);
    source->DeleteSelection();
    TStringList code;
    code.Assign(templates->GetItem(chosen)->GetCode());
    DoTemplateInsert(&code);
    // Every line after the first takes the caret's indent; the first "|"
    // is taken out and marks where the caret goes.
    const TTextPos base = source->GetCursor();
    const std::string indent(static_cast<std::size_t>(base.Column.Value), ' ');
    std::vector<std::string> lines = code.TakeStrings();
    TTextPos target = base;
    bool marked = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string& text = lines[i];
        if (i > 0)
            text.insert(0, indent);
        const std::size_t bar = marked ? std::string::npos : text.find('|');
        if (bar == std::string::npos)
            continue;
        text.erase(bar, 1);
        const Integer column = static_cast<Integer>(bar) + (i == 0 ? base.Column.Value : 0);
        target = TTextPos{TDisplayColumn(column), base.Line + static_cast<Integer>(i)};
        marked = true;
    }
    source->InsertBlock(std::move(lines), false);
    source->SetSelectionType(stNone);
    source->SetCursorPos(target);
    update.Close();
}
