// The header control: a row of sections (column titles) whose right edges
// the user drags to size them. While a section is dragged, each move sets
// its width and fires OnSizing, so a grid under the header can follow.
#pragma once

#include "platform/classes/collection.h"
#include "platform/classes/custom_control.h"

#include <memory>
#include <string>

class THeaderControl;

class THeaderSection : public TCollectionItem {
    DECLARE_CLASS(THeaderSection, TCollectionItem)
    DECLARE_PUBLISHED(THeaderSection)
public:
    explicit THeaderSection(TCollection* Collection);

    const std::string& GetText() const { return Text; }
    void SetText(const std::string& Value);
    int GetWidth() const { return Width; }
    // Kept within MinWidth..MaxWidth.
    void SetWidth(int Value);
    int GetMinWidth() const { return MinWidth; }
    void SetMinWidth(int Value);
    int GetMaxWidth() const { return MaxWidth; }
    void SetMaxWidth(int Value);
    // The section's edges in the header's client area.
    int GetLeft() const;
    int GetRight() const { return GetLeft() + Width; }

    std::string GetDisplayName() const override { return Text.empty() ? ClassName() : Text; }

private:
    std::string Text;
    int Width = 50;
    int MinWidth = 0;
    int MaxWidth = 10000;
};

class THeaderSections : public TCollection {
    DECLARE_CLASS(THeaderSections, TCollection)
public:
    explicit THeaderSections(THeaderControl* Header);

    THeaderSection* Add() { return static_cast<THeaderSection*>(TCollection::Add()); }
    THeaderSection* GetItem(Integer Index) const { return static_cast<THeaderSection*>(TCollection::GetItem(Index)); }

protected:
    void Update(TCollectionItem* Item) override;

private:
    THeaderControl* Header;
};

using TSectionNotifyEvent = TEvent<void(THeaderControl* HeaderControl, THeaderSection* Section)>;

class THeaderControl : public TCustomControl {
    DECLARE_CLASS(THeaderControl, TCustomControl)
    DECLARE_PUBLISHED(THeaderControl)
public:
    explicit THeaderControl(TComponent* AOwner);
    ~THeaderControl() override;

    THeaderSections* GetSections() const { return Sections.get(); }
    void SetSections(THeaderSections* Value) { Sections->Assign(Value); }
    // The section whose right edge is within reach of X, or -1.
    int DividerAt(int X) const;
    // The section under X, or -1.
    int SectionAt(int X) const;

    TSectionNotifyEvent OnSizing;
    TSectionNotifyEvent OnSectionClick;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    std::unique_ptr<THeaderSections> Sections;
    int Dragging = -1; // the section being sized
    int Pressed = -1;  // the section pressed for a click
};
