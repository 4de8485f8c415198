// A control's background picture: a bitmap (stretched, centred or tiled) or
// a horizontal or vertical gradient, rendered once into a cached bitmap of
// the control's size that painting copies from.
#pragma once

#include "platform/classes/bitmap.h"
#include "platform/classes/brush.h"
#include "platform/classes/persistent.h"
#include "platform/classes/typinfo.h"

#include <memory>

class TCustomControl;

enum TBkgndOption { boNone, boStretch, boCenter, boTile, boHorzGradient, boVertGradient };
PUBLISH_ENUM(TBkgndOption, boNone, boStretch, boCenter, boTile, boHorzGradient, boVertGradient)

class TControlBackground : public TPersistent {
    DECLARE_CLASS(TControlBackground, TPersistent)
    DECLARE_PUBLISHED(TControlBackground)
public:
    explicit TControlBackground(TCustomControl* AOwner);
    ~TControlBackground() override;

    void Assign(TPersistent* Source) override;

    // A non-empty background rectangle, and for the bitmap options a
    // bitmap with width and height.
    bool HasBackground();
    // Re-renders when there is something to render.
    void Changed();
    virtual void GetBackgroundRect(TRect& R);
    virtual TBrush* GetBackgroundBrush();
    // Renders into the cached bitmap, then the owner repaints.
    virtual void RenderBackground();

    TBitmap* GetBackground() const { return Background.get(); }
    void SetBackground(TBitmap* Value);
    TBkgndOption GetBkgndOption() const { return BkgndOption; }
    void SetBkgndOption(TBkgndOption Value);
    TColor GetGradientBeginColor() const { return GradientBeginColor; }
    void SetGradientBeginColor(TColor Value);
    TColor GetGradientEndColor() const { return GradientEndColor; }
    void SetGradientEndColor(TColor Value);
    // The rendered picture.
    TBitmap* GetBitmap() const { return Rendered.get(); }
    TCustomControl* GetOwnerControl() const { return Owner; }

protected:
    TPersistent* GetOwner() const override;

private:
    void BackgroundChanged(TObject* Sender);

    TCustomControl* Owner;
    std::unique_ptr<TBitmap> Background;
    TBkgndOption BkgndOption = boNone;
    TColor GradientBeginColor = clBlue;
    TColor GradientEndColor = clBlack;
    std::unique_ptr<TBitmap> Rendered;
};
