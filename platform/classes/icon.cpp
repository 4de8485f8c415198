/*
 * A shared system icon handle as a graphic: its size comes from the icon, streaming refuses, and
 * drawing scales it into the target rect.
 */
#include "platform/classes/icon.h"

#include "platform/classes/canvas.h"
#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/system/bitmaps.h"

namespace {

int IconSide(HICON Icon)
{
    ICONINFO info;
    BITMAP bitmap;
    // GetWidth and GetHeight both answer the colour bitmap's width; 0 when the handle is 0 or
    // either query fails.
    return GetIconInfo(Icon, info) && GetObject(info.hbmColor, bitmap) ? bitmap.bmWidth : 0;
}

} // namespace

void TIcon::SetHandle(HICON Value)
{
    // Setting the same handle sends no change notice.
    if (Value == handle)
        return;
    handle = Value;
    Changed();
}

int TIcon::GetWidth() const
{
    return IconSide(handle);
}

int TIcon::GetHeight() const
{
    return IconSide(handle);
}

void TIcon::SetWidth(int Value)
{
    // Setting the size it already has is accepted; any other raises.
    if (Value != GetWidth())
        throw EInvalidGraphic(Consts::SChangeIconSize);
}

void TIcon::SetHeight(int Value)
{
    if (Value != GetHeight())
        throw EInvalidGraphic(Consts::SChangeIconSize);
}

void TIcon::Assign(TPersistent* Source)
{
    // Copies only the handle, so both icons share it.
    if (auto* other = dynamic_cast<TIcon*>(Source))
        SetHandle(other->handle);
    else
        inherited::Assign(Source);
}

void TIcon::LoadFromStream(TStream*)
{
    throw EInvalidGraphic(Consts::SInvalidIcon);
}

void TIcon::SaveToStream(TStream*)
{
    throw EInvalidGraphic(Consts::SInvalidIcon);
}

void TIcon::DrawOn(TCanvas* Canvas, const TRect& Rect)
{
    if (handle)
        DrawIconEx(Canvas->GetHandle(), Rect.Left, Rect.Top, handle, Rect.Width(), Rect.Height());
}
