#include "platform/classes/common_dialog.h"

#include "platform/classes/button.h"

// Builds an unowned, centred dialog form and places the two buttons from its bottom-right client
// corner; the caller owns the result.
std::unique_ptr<TForm> TCommonDialog::MakeForm(const std::string& Name, const std::string& DefaultTitle, int Width,
                                               int Height) const
{
    auto form = std::make_unique<TForm>(nullptr);
    form->SetName(Name);
    form->SetCaption(Title.empty() ? DefaultTitle : Title);
    form->SetBorderStyle(bsDialog);
    form->SetPosition(poScreenCenter);
    form->SetBounds(0, 0, Width, Height);
    const struct {
        const char* Name;
        const char* Caption;
        TModalResult Result;
        int Right;
    } buttons[] = {{"OKButton", "OK", mrOk, 168}, {"CancelButton", "Cancel", mrCancel, 88}};
    for (const auto& b : buttons) {
        // The form owns each button and frees it with itself.
        auto* button = new TButton(form.get());
        button->SetName(b.Name);
        button->SetCaption(b.Caption);
        button->SetModalResult(b.Result);
        button->SetDefault(b.Result == mrOk);
        button->SetCancel(b.Result == mrCancel);
        // Buttons are 25 high with their top 33 above the client bottom, leaving an 8-pixel
        // margin.
        button->SetBounds(form->GetClientWidth() - b.Right, form->GetClientHeight() - 33, 75, 25);
        button->SetParent(form.get());
    }
    return form;
}
