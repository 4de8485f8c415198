// The label: a caption without a window. "&" marks the accelerator that
// moves the focus to FocusControl ("&&" shows "&"); AutoSize fits the
// bounds to the caption, WordWrap wraps it at the label's width.
#pragma once

#include "platform/classes/graphic_control.h"
#include "platform/classes/win_control.h"

enum TTextLayout { tlTop, tlCenter, tlBottom };

class TLabel : public TGraphicControl {
    DECLARE_CLASS(TLabel, TGraphicControl)
    DECLARE_PUBLISHED(TLabel)
public:
    explicit TLabel(TComponent* AOwner);

    bool GetAutoSize() const { return AutoSize; }
    void SetAutoSize(bool Value);
    bool GetWordWrap() const { return WordWrap; }
    void SetWordWrap(bool Value);
    bool GetShowAccelChar() const { return ShowAccelChar; }
    void SetShowAccelChar(bool Value);
    bool GetTransparent() const { return Transparent; }
    void SetTransparent(bool Value);
    TAlignment GetAlignment() const { return Alignment; }
    void SetAlignment(TAlignment Value);
    TTextLayout GetLayout() const { return Layout; }
    void SetLayout(TTextLayout Value);
    TWinControl* GetFocusControl() const { return FocusControl; }
    void SetFocusControl(TWinControl* Value);

    // The caption as shown: accelerator marks removed.
    std::string GetLabelText() const;
    // Fits Width (unless wrapping) and Height to the caption.
    void AdjustBounds();

    void Dispatch(TMessage& Message) override;

protected:
    void Paint() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Loaded() override;

private:
    void CMDialogChar(TMessage& Message);
    void CMTextChanged(TMessage& Message);

    bool AutoSize = true;
    bool WordWrap = false;
    bool ShowAccelChar = true;
    bool Transparent = false;
    TAlignment Alignment = taLeftJustify;
    TTextLayout Layout = tlTop;
    TWinControl* FocusControl = nullptr;
};
