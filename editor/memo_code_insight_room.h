// Code insight of one editor control: the short cut and the pause that ask
// for completions, where the completion started, the completions and the
// templates offered, and the pick list that shows them. The control holds
// one; its code-insight, template and key-input files include this.
#pragma once

#include "platform/classes/shift_state.h"
#include "textsource/text_coords.h"

#include <memory>
#include <string>

class TCustomDCMemo;
class TDCPopupListBox;
class TObject;
class TStringList;

class TMemoCodeInsightRoom {
public:
    explicit TMemoCodeInsightRoom(TCustomDCMemo& AMemo);
    TMemoCodeInsightRoom(const TMemoCodeInsightRoom&) = delete;
    TMemoCodeInsightRoom& operator=(const TMemoCodeInsightRoom&) = delete;
    ~TMemoCodeInsightRoom();

    bool PopupListVisible() const;
    // The pick list's answers: a template, or a completion.
    void TemplateChosen(TObject* Sender, Integer Index);
    void CompletionChosen(TObject* Sender, Integer Index);

    // In milliseconds after the last key.
    Integer HintDelay = 500;
    TShortCut CodeParameterShortCut = 0;
    std::string CodeParameterStopChars = ".";
    // 1 when OnHintPopup asked for the pick list.
    Integer PopupType = 0;
    TTextPos CompletionStart;
    // The templates offered by the last expansion, the completions, and
    // the open pick list.
    std::unique_ptr<TStringList> TemplateList;
    std::unique_ptr<TStringList> CompletionStrings;
    std::unique_ptr<TDCPopupListBox> PopupList;

private:
    TCustomDCMemo& Memo;
};
