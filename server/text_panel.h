// The search panel beside every text editor: a history of search texts, the
// lines found and the search options. It never searches itself; it asks the
// host to run "TextEdit:" processes with the document's editor view as
// context, and the editor window answers by filling its lists.
#pragma once

#include "host/server_interfaces.h"
#include "platform/classes/form.h"
#include "platform/classes/interface_ptr.h"
#include "platform/classes/method_table.h"

#include <string>

class TBevel;
class TCheckBox;
class TImage;
class TListBox;
class TdxEdit;

class TTextPanel : public TForm {
    DECLARE_CLASS(TTextPanel, TForm)
    DECLARE_METHODS(TTextPanel)
public:
    explicit TTextPanel(TComponent* AOwner);
    ~TTextPanel() override;

    IServerDocumentView* GetDocumentView() const { return DocumentView.Get(); }
    void SetDocumentView(IServerDocumentView* View);

    // Each runs its process only while a view is stored.
    void RequestUpdateLocationMarks();
    void RequestFoundInstanceUpdate();
    void RequestJumpToLine();

    // At most 255 characters; empty when nothing is selected.
    std::string GetSelectedHistoryEntry() const;
    std::string GetSelectedFoundInstance() const;
    // Selects the found entry with that text, or none; an empty Entry
    // changes nothing.
    void SelectFoundInstance(const std::string& Entry);
    void SetSearchText(const std::string& Text);
    // The panel keeps no bookmark display: the state is accepted and dropped.
    void SetBookmarkIndicator(int N, bool On);
    void ClearBookmarkIndicators();
    void EnableHistoryList();

    // What the editor window's search reads.
    TdxEdit* GetSearchEdit() const { return ebSearchText; }
    TListBox* GetSearchHistoryList() const { return lbSearchHistoryList; }
    TListBox* GetFoundInstanceList() const { return lbFoundInstanceList; }
    bool GetCaseSensitive() const;
    bool GetWholeWord() const;
    bool GetRegularExpression() const;

    void Dispatch(TMessage& Message) override;

    // Published handlers, bound by the form's layout.
    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormResize(TObject* Sender);
    void ebSearchTextKeyUp(TObject* Sender, Word& Key, TShiftState Shift);
    void butSearchClick(TObject* Sender);
    void butClearClick(TObject* Sender);
    void lbSearchHistoryListClick(TObject* Sender);
    void lbSearchHistoryListKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void lbFoundInstanceListClick(TObject* Sender);
    void lbFoundInstanceListKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void butGotoClick(TObject* Sender);

protected:
    void Loaded() override;
    void Resize() override;
    void CreateParams(TCreateParams& Params) override;

private:
    void Request(const char* ProcessName);
    void EraseBackground(TMessage& Message);

    TInterfacePtr<IServerDocumentView> DocumentView;
    TdxEdit* ebSearchText = nullptr;
    TListBox* lbSearchHistoryList = nullptr;
    TListBox* lbFoundInstanceList = nullptr;
    TBevel* SearchForBevel = nullptr;
    TBevel* SearchResultsBevel = nullptr;
    TBevel* SearchOptionsBevel = nullptr;
    TImage* Image1 = nullptr;
    TCheckBox* chkCaseSensitive = nullptr;
    TCheckBox* chkWholeWord = nullptr;
    TCheckBox* chkRegularExpression = nullptr;
};
