// The font dialog: the face table's names in "FontNameList", the size in
// points in "FontSizeEdit" and the four style boxes "BoldCheck",
// "ItalicCheck", "UnderlineCheck" and "StrikeOutCheck". It opens on Font;
// OK copies the choice into Font. A size that is not a whole number from 1
// to 1638 keeps the dialog open with the size field focused.
#pragma once

#include "platform/classes/common_dialog.h"

#include <memory>

class TFont;

class TFontDialog : public TCommonDialog {
    DECLARE_CLASS(TFontDialog, TCommonDialog)
public:
    explicit TFontDialog(TComponent* AOwner);
    ~TFontDialog() override;

    TFont* GetFont() const { return Font.get(); }
    void SetFont(TFont* Value);

    bool Execute() override;

private:
    void FormCloseQuery(TObject* Sender, bool& CanClose);

    std::unique_ptr<TFont> Font;
    TForm* Running = nullptr;
};
